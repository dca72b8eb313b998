// Move texts: ICCS coordinates and the traditional Chinese notation, written from squares and read
// back into squares. The Chinese text names the piece, its file, the direction and the target file or
// step count; where like pieces share a file, a front, middle or rear word (or an ordinal for a crowd of
// pawns) takes the place of the file, as traditional notation has it.

#include <algorithm>
#include <cstdlib>

#include "rules/myposition.h"

namespace {

constexpr int FILES = 9;
constexpr int PAWN_CROWD = 4;  // from this many pawns on one file on, ordinals replace front and rear

// The file of a column as the side counts it, 1-9 from its own right.
int FileOfColumn(int col, int side) {
    return side == SIDE_RED ? COL_RIGHT + 1 - col : col - COL_LEFT + 1;
}
int ColumnOfFile(int file, int side) {
    return side == SIDE_RED ? COL_RIGHT + 1 - file : file + COL_LEFT - 1;
}

bool MovesAlongFile(int kind) {
    return kind == KIND_ROOK || kind == KIND_CANNON || kind == KIND_PAWN || kind == KIND_GENERAL;
}

// The numeral n (1-9) in the side's own numerals.
QChar Numeral(const CMoveTextWords& words, int side, int n) {
    return side == SIDE_RED ? words.redNumbers[FILES - n] : words.blackNumbers[n - 1];
}

// Which way a move goes for the side that makes it.
int DirectionOf(int from, int to, int side) {
    if (RowOf(from) == RowOf(to)) {
        return DIRECTION_SIDEWAYS;
    }
    const bool towardBlack = RowOf(to) < RowOf(from);
    return towardBlack == (side == SIDE_RED) ? DIRECTION_ADVANCE : DIRECTION_RETREAT;
}

int Square(int row, int col) {
    const int sq = SquareAt(row, col);
    return IsPlayable(sq) && row >= ROW_TOP && row <= ROW_BOTTOM && col >= COL_LEFT && col <= COL_RIGHT ? sq : 0;
}

}  // namespace

QString CMyPosition::GetIccsMoveText(int nFrom, int nTo) {
    if (!IsPlayable(nFrom) || !IsPlayable(nTo)) {
        return {};
    }
    return QString::asprintf("%c%d%c%d", ColOf(nFrom) + 'A' - COL_LEFT, ROW_BOTTOM - RowOf(nFrom),
                             ColOf(nTo) + 'A' - COL_LEFT, ROW_BOTTOM - RowOf(nTo));
}

QString CMyPosition::GetMoveText(int nFrom, int nTo, bool bICCS) const {
    if (bICCS) {
        return GetIccsMoveText(nFrom, nTo);
    }
    return GetChineseMoveText(nFrom, nTo, CMoveTextWords::FromLanguage());
}

// Piece, source file, direction and target, as if no other like piece stood on the file.
QString CMyPosition::BaseChineseText(int nFrom, int nTo, const CMoveTextWords& words) const {
    const int code = PieceAt(nFrom);
    if (!IsPlayable(nFrom) || !IsPlayable(nTo) || !IsValidPiece(code) || !words.IsComplete()) {
        return {};
    }
    const int side = SideOfPiece(code);
    const int kind = KindOf(code);
    const int direction = DirectionOf(nFrom, nTo, side);
    QString text;
    text += side == SIDE_RED ? words.redPieces[kind] : words.blackPieces[kind];
    text += Numeral(words, side, FileOfColumn(ColOf(nFrom), side));
    text += words.directions[direction - 1];
    if (direction != DIRECTION_SIDEWAYS && MovesAlongFile(kind)) {
        text += Numeral(words, side, std::abs(RowOf(nTo) - RowOf(nFrom)));
    } else {
        text += Numeral(words, side, FileOfColumn(ColOf(nTo), side));
    }
    return text;
}

namespace {

// The like pieces on a column, nearest the enemy first.
std::vector<int> LikePiecesOnColumn(const std::array<int, BOARD_SQUARES>& board, int code, int col) {
    std::vector<int> squares;
    for (int row = ROW_TOP; row <= ROW_BOTTOM; ++row) {
        if (board[SquareAt(row, col)] == code) {
            squares.push_back(SquareAt(row, col));
        }
    }
    if (IsBlackPiece(code)) {
        std::reverse(squares.begin(), squares.end());
    }
    return squares;
}

// The word that singles out the piece at index `at` of `count` like pieces on its file.
QChar OrderWord(const CMoveTextWords& words, int side, int kind, int at, int count) {
    if (kind == KIND_PAWN && count >= PAWN_CROWD) {
        return Numeral(words, side, at + 1);
    }
    if (at == 0) {
        return words.orderWords[0];
    }
    return at == count - 1 ? words.orderWords[2] : words.orderWords[1];
}

}  // namespace

QString CMyPosition::GetChineseMoveText(int nFrom, int nTo, const CMoveTextWords& words) const {
    QString base = BaseChineseText(nFrom, nTo, words);
    const int code = PieceAt(nFrom);
    if (base.isEmpty()) {
        return base;
    }
    const std::vector<int> onFile = LikePiecesOnColumn(m_board, code, ColOf(nFrom));
    if (onFile.size() < 2) {
        return base;
    }
    const int side = SideOfPiece(code);
    const int kind = KindOf(code);

    // The order word, then the piece, the direction and the target of the plain text.
    auto ordered = [&](int from, int to) {
        const std::vector<int> like = LikePiecesOnColumn(m_board, code, ColOf(from));
        const auto at = std::find(like.begin(), like.end(), from) - like.begin();
        const QString plain = BaseChineseText(from, to, words);
        return QString(OrderWord(words, side, kind, static_cast<int>(at), static_cast<int>(like.size()))) + plain[0] +
               plain.mid(2);
    };
    // Like pieces on one file are always named by their order, even where the plain text would name one
    // legal move: readers that take the plain text for the foremost piece would misread it otherwise.
    QString text = ordered(nFrom, nTo);
    // Pawns crowd more than one file: when another file's pawn would read alike, name the file too.
    CMyPosition probe(*this);
    probe.m_side = side;
    const std::vector<CMoveRecord> legal = probe.GenLegalMoves();
    const bool stillAmbiguous = std::any_of(legal.begin(), legal.end(), [&](const CMoveRecord& move) {
        return probe.m_board[move.from] == code && ColOf(move.from) != ColOf(nFrom) &&
               LikePiecesOnColumn(m_board, code, ColOf(move.from)).size() >= 2 && ordered(move.from, move.to) == text;
    });
    if (stillAmbiguous) {
        return text.left(2) + base[1] + text.mid(2);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Reading texts back into squares.

CMoveRecord CMyPosition::FindChineseMove(int code, int nFile, int nOrder, int nOrdinal, int nDirection, int nTarget) {
    const int side = SideOfPiece(code);
    const int kind = KindOf(code);
    std::vector<int> columns;
    if (nFile >= 1 && nFile <= FILES) {
        columns.push_back(ColumnOfFile(nFile, side));
    } else if (nOrder != ORDER_NONE || nOrdinal > 0) {
        for (int col = COL_LEFT; col <= COL_RIGHT; ++col) {
            columns.push_back(col);
        }
    }

    // Candidates in the order the plain reader would take them: row 3 down to row 12.
    std::vector<int> candidates;
    for (const int col : columns) {
        std::vector<int> like = LikePiecesOnColumn(m_board, code, col);
        const int count = static_cast<int>(like.size());
        if (nOrder == ORDER_NONE && nOrdinal == 0) {
            std::sort(like.begin(), like.end());
            candidates.insert(candidates.end(), like.begin(), like.end());
            continue;
        }
        // Order words and ordinals only single out a piece among two or more on its file.
        int at = -1;
        if (count < 2) {
            continue;
        }
        if (nOrdinal > 0) {
            at = nOrdinal <= count ? nOrdinal - 1 : -1;  // counted from the front
        } else {
            at = nOrder == ORDER_FRONT ? 0 : nOrder == ORDER_REAR ? count - 1 : (count == 3 ? 1 : -1);
        }
        if (at >= 0) {
            candidates.push_back(like[at]);
        }
    }

    auto targetOf = [&](int from) {
        if (nTarget < 1 || nTarget > FILES) {
            return 0;
        }
        const int row = RowOf(from);
        const int sign = (nDirection == DIRECTION_ADVANCE) == (side == SIDE_RED) ? -1 : 1;
        switch (nDirection) {
            case DIRECTION_SIDEWAYS:
                return Square(row, ColumnOfFile(nTarget, side));
            case DIRECTION_ADVANCE:
            case DIRECTION_RETREAT:
                if (MovesAlongFile(kind)) {
                    return Square(row + sign * nTarget, ColOf(from));
                } else {
                    const int col = ColumnOfFile(nTarget, side);
                    const int step = kind == KIND_ADVISOR  ? 1
                                     : kind == KIND_BISHOP ? 2
                                                           : (std::abs(col - ColOf(from)) == 1 ? 2 : 1);
                    return Square(row + sign * step, col);
                }
            default:
                return 0;
        }
    };

    CMoveRecord move;
    move.piece = code;
    for (const int from : candidates) {
        const int to = targetOf(from);
        if (to != 0 && CanPlay(from, to)) {
            move.from = from;
            move.to = to;
            return move;
        }
    }
    // None can make the move: the plain reader's choice, which the caller will find illegal.
    if (!candidates.empty()) {
        move.from = candidates.front();
        move.to = targetOf(candidates.front());
    }
    return move;
}

CMoveRecord CMyPosition::ChineseToMove(const QString& strText, int nSide, int nNotation) const {
    if (nNotation != 0) {
        return {};
    }
    const QString text = strText.trimmed();
    auto at = [&](qsizetype i) { return i < text.size() ? text[i].unicode() : char16_t{0}; };
    int kind = m_convertor.GetPieceType(at(0));
    int file = 0;
    int order = ORDER_NONE;
    int ordinal = 0;
    qsizetype next = 1;
    if (kind >= 0) {
        file = m_convertor.GetNumber(at(1));
        next = 2;
    } else {
        // A leading word that tells like pieces apart: front, middle, rear or an ordinal.
        kind = m_convertor.GetPieceType(at(1));
        if (kind < 0) {
            return {};
        }
        order = m_convertor.GetOrderWord(at(0));
        ordinal = order == ORDER_NONE ? m_convertor.GetNumber(at(0)) : 0;
        if (order == ORDER_NONE && ordinal == 0) {
            return {};
        }
        next = 2;
        if (m_convertor.GetNumber(at(2)) > 0 && m_convertor.GetDirection(at(3)) != DIRECTION_NONE) {
            file = m_convertor.GetNumber(at(2));
            next = 3;
        }
    }
    const int direction = m_convertor.GetDirection(at(next));
    const int target = m_convertor.GetNumber(at(next + 1));
    const int code = PieceOf(nSide == SIDE_BLACK ? SIDE_BLACK : SIDE_RED, kind);
    if (order == ORDER_NONE && ordinal == 0 && file == 0) {
        CMoveRecord move;
        move.piece = code;
        return move;
    }
    CMyPosition probe(*this);
    probe.m_side = SideOfPiece(code);
    return probe.FindChineseMove(code, file, order, ordinal, direction, target);
}

CMoveRecord CMyPosition::IccsToMove(const QString& strText) const {
    QString text = strText.trimmed().toLower();
    if (text.size() == 5 && text[2] == u'-') {
        text.remove(2, 1);
    }
    if (text.size() != 4) {
        return {};
    }
    auto square = [&](int i) {
        const char16_t file = text[i].unicode();
        const char16_t rank = text[i + 1].unicode();
        if (file < u'a' || file > u'i' || rank < u'0' || rank > u'9') {
            return 0;
        }
        return SquareAt(ROW_BOTTOM - (rank - u'0'), COL_LEFT + (file - u'a'));
    };
    CMoveRecord move;
    move.from = square(0);
    move.to = square(2);
    if (move.from == 0 || move.to == 0) {
        return {};
    }
    return move;
}

CMoveRecord CMyPosition::WxfToMove(const QString& strText) const {
    const QString text = strText.trimmed().toUpper();
    if (text.size() < 4) {
        return {};
    }
    auto kindOfLetter = [](char16_t ch) {
        switch (ch) {
            case u'R':
                return static_cast<int>(KIND_ROOK);
            case u'H':
            case u'N':
                return static_cast<int>(KIND_KNIGHT);
            case u'C':
                return static_cast<int>(KIND_CANNON);
            case u'P':
                return static_cast<int>(KIND_PAWN);
            case u'E':
            case u'B':
                return static_cast<int>(KIND_BISHOP);
            case u'A':
                return static_cast<int>(KIND_ADVISOR);
            case u'K':
                return static_cast<int>(KIND_GENERAL);
            default:
                return -1;
        }
    };
    auto orderOfSign = [](char16_t ch) { return ch == u'+' ? ORDER_FRONT : ch == u'-' ? ORDER_REAR : ORDER_NONE; };
    auto digit = [](char16_t ch) { return ch >= u'1' && ch <= u'9' ? ch - u'0' : 0; };

    int kind = kindOfLetter(text[0].unicode());
    int file = 0;
    int order = ORDER_NONE;
    if (kind >= 0) {
        file = digit(text[1].unicode());
        order = file == 0 ? orderOfSign(text[1].unicode()) : ORDER_NONE;
    } else {
        order = orderOfSign(text[0].unicode());
        kind = kindOfLetter(text[1].unicode());
    }
    if (kind < 0 || (file == 0 && order == ORDER_NONE)) {
        return {};
    }
    const char16_t sign = text[2].unicode();
    const int direction = sign == u'+'                   ? DIRECTION_ADVANCE
                          : sign == u'-'                 ? DIRECTION_RETREAT
                          : sign == u'.' || sign == u'=' ? DIRECTION_SIDEWAYS
                                                         : DIRECTION_NONE;
    CMyPosition probe(*this);
    const CMoveRecord move =
        probe.FindChineseMove(PieceOf(m_side, kind), file, order, 0, direction, digit(text[3].unicode()));
    CMoveRecord squares;
    squares.from = move.from;
    squares.to = move.to;
    return squares;
}
