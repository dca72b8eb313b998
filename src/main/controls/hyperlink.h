// A text that behaves as a web link: link colours, a hand cursor and a tooltip with its address;
// a click, Enter or Space opens the address in the user's browser.
#pragma once

#include <QColor>
#include <QCursor>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <optional>

class CHyperLink : public QLabel {
    Q_OBJECT
public:
    enum UnderlineMode { UNDERLINE_HOVER = -1, UNDERLINE_NEVER = 0, UNDERLINE_ALWAYS = 1 };

    explicit CHyperLink(QWidget* pParent = nullptr);
    explicit CHyperLink(const QString& strText, QWidget* pParent = nullptr);
    ~CHyperLink() override;

    // An empty text shows the address; an empty address opens the text.
    void SetURL(const QString& strURL);
    QString GetURL() const;
    void SetUnderlineMode(int nMode);
    int GetUnderlineMode() const { return m_nUnderlineMode; }
    // Until these are set the link is blue, purple once followed and red under the mouse, each
    // lifted to a light shade on a dark look so that it stays readable. An invalid hover colour
    // takes the look's highlight colour.
    void SetLinkColours(QColor crLink, QColor crVisited, QColor crHover = QColor());
    QColor GetLinkColor() const;
    QColor GetVisitedColor() const;
    QColor GetHoverColor() const;
    void SetVisited(bool bVisited = true);
    bool IsVisited() const { return m_bVisited; }
    void SetLinkCursor(const std::optional<QCursor>& cursor);
    QCursor GetLinkCursor() const { return m_linkCursor; }
    void SetAutoSize(bool bAutoSize = true);
    bool IsAutoSize() const { return m_bAutoSize; }
    bool IsHover() const { return m_bHover; }

    // Opens an address: through the desktop first, then through the user's own browsers in turn,
    // the address never parted. True when one of them took it.
    static bool OpenLink(const QString& strURL);
    // The program and arguments that start a browser command line for an address: each "%s" of
    // the command becomes the address, and a command without one gets the address as its last
    // argument. Empty when the command names no program.
    static QStringList BuildBrowserCommand(const QString& strCommand, const QString& strURL);
    // "Unable to open hyperlink:" and what an error code means.
    static QString OpenErrorText(int nCode);

    // The codes of OpenErrorText that this control reports itself.
    static constexpr int kErrorFileNotFound = 2;
    static constexpr int kErrorNoAssociation = 31;

signals:
    // The link was followed (true) or could not be opened (false).
    void linkFollowed(bool bOpened);

protected:
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    void Attach();
    void OnLinkClicked();
    void FitToText();
    void ApplyLook();
    void ApplyColour();
    QColor OwnColour(const std::optional<QColor>& colour, QColor crDefault) const;
    // One argument of a browser command with its placeholders filled in; notes whether the address went in.
    static QString FillBrowserPlaceholders(const QString& strArg, const QString& strURL, bool& bPlaced);

    std::optional<QColor> m_crLink, m_crVisited, m_crHover;  // unset: the defaults
    bool m_bHover = false;
    bool m_bVisited = false;
    int m_nUnderlineMode = UNDERLINE_HOVER;
    bool m_bAutoSize = true;
    QString m_strURL;
    QCursor m_linkCursor{Qt::PointingHandCursor};
};
