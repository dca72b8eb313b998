// A label for a text that comes from outside the program: an engine's words, an engine list, a record,
// a file name. It shows the text as it stands, never as markup, on one line; where the room ends the text
// is cut with an ellipsis and the whole of it is in the tooltip. However long the text, the label needs
// no more than a few characters' room, so that no window has to grow past the screen for it.
#pragma once

#include <QLabel>
#include <QString>

class CPlainLabel : public QLabel {
    Q_OBJECT
public:
    explicit CPlainLabel(QWidget* pParent = nullptr);

    // Where the text is cut: at its end for a name, in its middle for a path, whose file name matters.
    void SetElideMode(Qt::TextElideMode mode);
    // The text as it is drawn: whole, or cut to the label's width.
    QString ShownText() const;
    // What the tooltip shows: the whole text when it is cut, else nothing.
    QString ToolTipText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // One line, whatever the width: the text is cut, never wrapped.
    bool hasHeightForWidth() const override;

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QString OneLine() const;
    QRect TextRect() const;

    Qt::TextElideMode m_elide = Qt::ElideRight;
};

// A tooltip that shows a text from outside the program as it stands: never read as markup, broken
// into lines that fit the screen of the widget, and cut with an ellipsis when even those would not.
QString PlainToolTip(const QString& strText, const QWidget* pWidget);
