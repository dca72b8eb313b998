// The comment box of the move list: a plain-text edit that shows a comment of any length at once. Laying
// out one line of a million letters takes the window minutes, and the edit lays out a whole line at a time;
// so a line longer than a piece is shown as pieces, each laid out only when it comes into sight, and the
// comment is given back whole, its pieces joined again.
#pragma once

#include <QPlainTextEdit>
#include <QString>

class CCommentEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CCommentEdit(QWidget* pParent = nullptr);

    void SetComment(const QString& strComment);
    // The comment as the box holds it, its pieces joined and its lines ended by LF.
    QString Comment() const;

    // The longest piece of a line that the box lays out at once.
    static constexpr int kPieceLength = 4096;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    // The text between two places of the box, each joint of pieces within it joined again.
    QString TextBetween(int nFrom, int nTo) const;
    bool JoinsPrevious(const QTextBlock& block) const;
};
