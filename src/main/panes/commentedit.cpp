#include "panes/commentedit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

#include <vector>

namespace {

// The mark of a block that goes on the line of the block before it: a piece of a long line.
constexpr int kJoinsPrevious = 1;
constexpr int kOwnLine = -1;

// The characters at which the box's document begins a new line.
bool IsLineEnd(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) ||
           c == QChar(0xFDD1);
}

// Where the piece that begins at nStart ends: at the line's end when that is near enough, else after the
// last blank of the piece's second half, else at its full length, never between the halves of a character.
qsizetype PieceEnd(const QString& strText, qsizetype nStart, qsizetype nLineEnd) {
    if (nLineEnd - nStart <= CCommentEdit::kPieceLength) {
        return nLineEnd;
    }
    qsizetype nEnd = nStart + CCommentEdit::kPieceLength;
    const qsizetype nBlank = strText.lastIndexOf(QLatin1Char(' '), nEnd - 1);
    if (nBlank >= nStart + CCommentEdit::kPieceLength / 2) {
        return nBlank + 1;
    }
    if (strText[nEnd - 1].isHighSurrogate()) {
        --nEnd;
    }
    return nEnd;
}

}  // namespace

CCommentEdit::CCommentEdit(QWidget* pParent) : QPlainTextEdit(pParent) {}

void CCommentEdit::SetComment(const QString& strComment) {
    QString strShown;
    strShown.reserve(strComment.size() + strComment.size() / kPieceLength + 1);
    // For each block after the first: whether it goes on the line before it.
    std::vector<bool> joins;
    const qsizetype nSize = strComment.size();
    qsizetype nLine = 0;
    for (;;) {
        qsizetype nLineEnd = nLine;
        while (nLineEnd < nSize && !IsLineEnd(strComment[nLineEnd])) {
            ++nLineEnd;
        }
        for (qsizetype nStart = nLine;;) {
            const qsizetype nEnd = PieceEnd(strComment, nStart, nLineEnd);
            strShown += QStringView(strComment).mid(nStart, nEnd - nStart);
            if (nEnd == nLineEnd) {
                break;
            }
            strShown += QLatin1Char('\n');
            joins.push_back(true);
            nStart = nEnd;
        }
        if (nLineEnd == nSize) {
            break;
        }
        // The line's own end, as it stands: CR LF counts once.
        qsizetype nNext = nLineEnd + 1;
        if (strComment[nLineEnd] == QLatin1Char('\r') && nNext < nSize && strComment[nNext] == QLatin1Char('\n')) {
            ++nNext;
        }
        strShown += QStringView(strComment).mid(nLineEnd, nNext - nLineEnd);
        joins.push_back(false);
        nLine = nNext;
    }
    setPlainText(strShown);
    QTextBlock block = document()->firstBlock().next();
    for (const bool bJoins : joins) {
        if (!block.isValid()) {
            break;
        }
        block.setUserState(bJoins ? kJoinsPrevious : kOwnLine);
        block = block.next();
    }
}

QString CCommentEdit::Comment() const {
    return TextBetween(0, document()->characterCount() - 1);
}

bool CCommentEdit::JoinsPrevious(const QTextBlock& block) const {
    return block.isValid() && block.userState() == kJoinsPrevious;
}

QString CCommentEdit::TextBetween(int nFrom, int nTo) const {
    QString strText;
    for (QTextBlock block = document()->findBlock(nFrom); block.isValid() && block.position() <= nTo;
         block = block.next()) {
        // The break before this block lies between the two places.
        if (block.position() > nFrom && !JoinsPrevious(block)) {
            strText += QLatin1Char('\n');
        }
        const int nStart = std::max(nFrom - block.position(), 0);
        const int nEnd = std::min(nTo - block.position(), block.length() - 1);
        strText += block.text().mid(nStart, nEnd - nStart);
    }
    return strText;
}

void CCommentEdit::keyPressEvent(QKeyEvent* pEvent) {
    // At a joint of pieces both sides are one place of the line: Backspace and Delete take the letter
    // beyond the joint, as they would in the line the pieces make.
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() && !isReadOnly()) {
        const QTextBlock block = cursor.block();
        if (pEvent->key() == Qt::Key_Backspace && pEvent->modifiers() == Qt::NoModifier && cursor.atBlockStart() &&
            JoinsPrevious(block) && block.previous().length() > 1) {
            cursor.setPosition(block.position() - 1);
            cursor.deletePreviousChar();
            return;
        }
        if (pEvent->matches(QKeySequence::Delete) && cursor.atBlockEnd() && JoinsPrevious(block.next()) &&
            block.next().length() > 1) {
            cursor.setPosition(block.next().position());
            cursor.deleteChar();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(pEvent);
}

QMimeData* CCommentEdit::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    auto* pData = new QMimeData;
    pData->setText(TextBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return pData;
}
