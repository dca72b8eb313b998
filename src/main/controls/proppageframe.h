// The frame a tree property sheet shows its pages in: it holds the page caption's text and icon,
// and paints a message in the page's place when no page is shown (an inner node of the tree is
// chosen). CPropPageFrame is the frame's state and drawing; CPropPageFrameDefault is the window.
#pragma once

#include <QColor>
#include <QIcon>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

class CPropPageFrame {
public:
    // Flags of the message, as text drawing takes them.
    static constexpr int kDefaultMessageFormat = Qt::AlignCenter | Qt::TextSingleLine;

    virtual ~CPropPageFrame();

    virtual QWidget* GetWnd() = 0;
    const QWidget* GetWnd() const { return const_cast<CPropPageFrame*>(this)->GetWnd(); }
    virtual void ShowCaption(bool bShow) { m_bShowCaption = bShow; }
    virtual void SetCaptionHeight(int nHeight) { m_nCaptionHeight = nHeight; }
    virtual void SetCaption(const QString& strCaption, const QIcon& icon = QIcon());
    virtual void SetMessageText(const QString& strText);
    virtual void SetMessageFormat(int nFormat);
    // Paints the message in the message area.
    virtual void Draw(QPainter& painter);
    // The client area, below the caption when one is shown.
    virtual QRect CalcMessageArea() const;
    virtual void DrawMessage(QPainter& painter, const QRect& rect, const QString& strText, int nFormat) const;

    bool GetShowCaption() const { return m_bShowCaption; }
    int GetCaptionHeight() const { return m_nCaptionHeight; }
    QString GetCaption(QIcon* pIcon = nullptr) const;
    QString GetMessageText() const { return m_strMsg; }
    int GetMessageFormat() const { return m_nMsgFormat; }

protected:
    void InvalidateArea(const QRect& rect);

private:
    bool m_bShowCaption = false;
    int m_nCaptionHeight = 0;
    QString m_strCaption;
    QIcon m_captionIcon;
    QString m_strMsg;
    int m_nMsgFormat = kDefaultMessageFormat;
};

class CPropPageFrameDefault : public QWidget, public CPropPageFrame {
    Q_OBJECT
public:
    explicit CPropPageFrameDefault(QWidget* pParent = nullptr);
    ~CPropPageFrameDefault() override;

    QWidget* GetWnd() override { return this; }
    void SetCaption(const QString& strCaption, const QIcon& icon = QIcon()) override;
    bool HasCaptionImage() const { return !m_captionImage.isNull(); }
    // Fills a rectangle with a colour running from left to right, one column at a time.
    static void FillGradient(QPainter& painter, const QRect& rect, QColor crFrom, QColor crTo);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QIcon m_captionImage;  // a copy of the caption icon
};
