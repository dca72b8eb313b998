// FEN text of a position: written with the board field and the side, read leniently, and checked
// strictly before a pasted text is trusted.

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "rules/myposition.h"

namespace {

// Indexed by piece code; 0 and the bad code are never written.
constexpr char PIECE_LETTERS[] = "xRNCPBAKrncpbakx";

// "H" and "E" are the letters some writers use for the knight and the bishop.
int CodeOfLetter(char16_t ch) {
    switch (ch) {
        case u'R':
            return RED_ROOK;
        case u'N':
        case u'H':
            return RED_KNIGHT;
        case u'C':
            return RED_CANNON;
        case u'P':
            return RED_PAWN;
        case u'B':
        case u'E':
            return RED_BISHOP;
        case u'A':
            return RED_ADVISOR;
        case u'K':
            return RED_GENERAL;
        case u'r':
            return BLACK_ROOK;
        case u'n':
        case u'h':
            return BLACK_KNIGHT;
        case u'c':
            return BLACK_CANNON;
        case u'p':
            return BLACK_PAWN;
        case u'b':
        case u'e':
            return BLACK_BISHOP;
        case u'a':
            return BLACK_ADVISOR;
        case u'k':
            return BLACK_GENERAL;
        default:
            return PIECE_BAD;
    }
}

bool IsAsciiLetter(char16_t ch) {
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z');
}

// A move-number field: digits only, and no leading zero unless it is the single digit.
bool IsFenNumber(const QString& field) {
    if (field.isEmpty() || (field.size() > 1 && field[0] == u'0')) {
        return false;
    }
    for (const QChar ch : field) {
        if (ch < u'0' || ch > u'9') {
            return false;
        }
    }
    return true;
}

}  // namespace

QString CMyPosition::ToFen() const {
    QString fen;
    for (int row = ROW_TOP; row <= ROW_BOTTOM; ++row) {
        int empties = 0;
        for (int col = COL_LEFT; col <= COL_RIGHT; ++col) {
            const int code = m_board[SquareAt(row, col)];
            if (!IsValidPiece(code)) {
                ++empties;
                continue;
            }
            if (empties > 0) {
                fen += QChar(u'0' + empties);
                empties = 0;
            }
            fen += QLatin1Char(PIECE_LETTERS[code]);
        }
        if (empties > 0) {
            fen += QChar(u'0' + empties);
        }
        fen += row < ROW_BOTTOM ? u'/' : u' ';
    }
    fen += m_side == SIDE_RED ? u'w' : u'b';
    return fen;
}

void CMyPosition::FromFen(const QString& strFen) {
    Clear();
    const qsizetype length = strFen.size();
    // Fields are parted by runs of blanks or tabs and rows by runs of "/", as the strict check takes
    // them, so that a text it accepts is read with the pieces and the side it names.
    auto skipBlanks = [&](qsizetype at) {
        while (at < length && strFen[at].isSpace()) {
            ++at;
        }
        return at;
    };
    qsizetype i = skipBlanks(0);
    int row = ROW_TOP;
    int col = COL_LEFT;
    bool boardDone = false;
    bool rowStarted = false;
    // The board field, up to the first blank; past the tenth row the next character is the side.
    for (; i < length && !strFen[i].isSpace() && !boardDone; ++i) {
        const char16_t ch = strFen[i].unicode();
        if (ch == u'/' && !rowStarted) {
            continue;  // an empty row between two "/" is no row
        }
        rowStarted = ch != u'/';
        if (ch == u'/') {
            col = COL_LEFT;
            if (++row > ROW_BOTTOM) {
                boardDone = true;
            }
        } else if (ch >= u'1' && ch <= u'9') {
            col = std::min(col + (ch - u'0'), COL_RIGHT + 1);
        } else if (IsAsciiLetter(ch) && col <= COL_RIGHT) {
            const int code = CodeOfLetter(ch);
            if (IsValidPiece(code)) {
                AddPiece(SquareAt(row, col), code);
            }
            ++col;
        }
    }
    // Past the tenth row, a side field of its own names the side, as the strict check reads it, and the
    // rest of the board field is passed over; without one, the character after the tenth "/" is the side.
    qsizetype side = i;
    if (boardDone) {
        qsizetype fieldEnd = i;
        while (fieldEnd < length && !strFen[fieldEnd].isSpace()) {
            ++fieldEnd;
        }
        if (const qsizetype next = skipBlanks(fieldEnd); next < length) {
            side = next;
        }
    } else {
        side = skipBlanks(i);
    }
    if (side < length && strFen[side] == u'b') {
        m_side = SIDE_BLACK;
    }
}

bool CMyPosition::IsValidFen(const QString& strFen) {
    const QStringList fields = strFen.trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (fields.size() < 6) {
        return false;
    }
    const QStringList rows = fields[0].split(u'/', Qt::SkipEmptyParts);
    if (rows.size() < BOARD_ROWS) {
        return false;
    }
    int redGenerals = 0;
    int blackGenerals = 0;
    for (int r = 0; r < BOARD_ROWS; ++r) {
        int files = 0;
        for (const QChar ch : rows[r]) {
            if (ch >= u'0' && ch <= u'9') {
                if (ch == u'0') {
                    return false;
                }
                files += ch.unicode() - u'0';
            } else if (QStringLiteral("rnbakcpeRNBAKCPE").contains(ch)) {
                ++files;
                redGenerals += ch == u'K';
                blackGenerals += ch == u'k';
            } else {
                return false;
            }
            if (files > BOARD_COLS) {
                return false;
            }
        }
        if (files != BOARD_COLS) {
            return false;
        }
    }
    if (redGenerals != 1 || blackGenerals != 1) {
        return false;
    }
    if (fields[1] != u"w" && fields[1] != u"b") {
        return false;
    }
    if (fields[2] != u"-" || fields[3] != u"-") {
        return false;
    }
    return IsFenNumber(fields[4]) && IsFenNumber(fields[5]);
}
