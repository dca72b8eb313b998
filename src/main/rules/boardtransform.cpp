// The board transforms of the utility object: where a square of the position is drawn when the board is
// mirrored and turned, and back again for the mouse; and the squares of coordinate texts such as "h2e2".
//
// Squares are the 16 x 16 index of the position, row * 16 + column. The position's board is rows 3..12 and
// columns 3..11; turned by 90 or 270 degrees, the drawn board is rows 3..11 and columns 3..12. Every square
// outside a table's domain maps to 0, which lies off the board.

#include "base/utils.h"
#include "rules/squares.h"

#include <QString>

#include <array>

namespace {

constexpr int TURNED_RIGHT_COLUMN = COL_RIGHT + 1;  // a turned board is one column wider and one row shorter
constexpr int TURNED_BOTTOM_ROW = ROW_BOTTOM - 1;
// A line of the board counted from its far end: row r becomes RANK_SPAN - r, column c becomes FILE_SPAN - c.
constexpr int RANK_SPAN = ROW_TOP + ROW_BOTTOM;
constexpr int FILE_SPAN = COL_LEFT + COL_RIGHT;

constexpr int MIRROR_LEFT_RIGHT = 1;
constexpr int MIRROR_TOP_BOTTOM = 2;

using SquareTable = std::array<int, BOARD_SQUARES>;

constexpr int Square(int row, int column) {
    return SquareAt(row, column);
}

constexpr bool OnBoard(int row, int column) {
    return row >= ROW_TOP && row <= ROW_BOTTOM && column >= COL_LEFT && column <= COL_RIGHT;
}
constexpr bool OnTurnedBoard(int row, int column) {
    return row >= ROW_TOP && row <= TURNED_BOTTOM_ROW && column >= COL_LEFT && column <= TURNED_RIGHT_COLUMN;
}

// A table over one of the two shapes, from a mapping of (row, column) to a square.
template <class Domain, class Map>
constexpr SquareTable MakeTable(Domain inDomain, Map map) {
    SquareTable table{};
    for (int row = 0; row < BOARD_WIDTH; ++row) {
        for (int column = 0; column < BOARD_WIDTH; ++column) {
            table[static_cast<std::size_t>(Square(row, column))] = inDomain(row, column) ? map(row, column) : 0;
        }
    }
    return table;
}

constexpr SquareTable MIRROR_LR = MakeTable(OnBoard, [](int r, int c) { return Square(r, FILE_SPAN - c); });
constexpr SquareTable MIRROR_TB = MakeTable(OnBoard, [](int r, int c) { return Square(RANK_SPAN - r, c); });
constexpr SquareTable TURN_90 = MakeTable(OnBoard, [](int r, int c) { return Square(c, RANK_SPAN - r); });
constexpr SquareTable TURN_270 = MakeTable(OnBoard, [](int r, int c) { return Square(FILE_SPAN - c, r); });
constexpr SquareTable UNDO_90 = MakeTable(OnTurnedBoard, [](int r, int c) { return Square(RANK_SPAN - c, r); });
constexpr SquareTable UNDO_270 = MakeTable(OnTurnedBoard, [](int r, int c) { return Square(c, FILE_SPAN - r); });

int Apply(const SquareTable& table, int square) {
    return InBoardRange(square) ? table[static_cast<std::size_t>(square)] : 0;
}

int ApplyMirrors(int square, int mirror) {
    if ((mirror & MIRROR_LEFT_RIGHT) != 0) {
        square = Apply(MIRROR_LR, square);
    }
    if ((mirror & MIRROR_TOP_BOTTOM) != 0) {
        square = Apply(MIRROR_TB, square);
    }
    return square;
}

int ApplyRotation(int square, int rotation) {
    switch (rotation) {
        case 90:
            return Apply(TURN_90, square);
        case 270:
            return Apply(TURN_270, square);
        case 180:
            // A half turn is both mirrors at once.
            return Apply(MIRROR_TB, Apply(MIRROR_LR, square));
        default:
            return square;
    }
}

int UndoRotation(int square, int rotation) {
    switch (rotation) {
        case 90:
            return Apply(UNDO_90, square);
        case 270:
            return Apply(UNDO_270, square);
        case 180:
            return Apply(MIRROR_TB, Apply(MIRROR_LR, square));
        default:
            return square;
    }
}

constexpr int ICCS_SQUARE_LENGTH = 2;
constexpr int ICCS_MOVE_LENGTH = 4;

// A file letter a..i (either case) and a rank digit 0..9; anything else lies off the board and gives 0.
int SquareOfText(char file, char rank) {
    if (file >= 'A' && file <= 'Z') {
        file = static_cast<char>(file - 'A' + 'a');
    }
    if (file < 'a' || file > 'i' || rank < '0' || rank > '9') {
        return 0;
    }
    return Square(ROW_BOTTOM - (rank - '0'), COL_LEFT + (file - 'a'));
}

std::string Latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

}  // namespace

int CUtils::TransformSquare(const int& square, const int& mirror, const int& rotation) const {
    return ApplyRotation(ApplyMirrors(square, mirror), rotation);
}

int CUtils::InverseTransformSquare(const int& square, const int& mirror, const int& rotation) const {
    // The rotation was applied last, so it is undone first.
    return ApplyMirrors(UndoRotation(square, rotation), mirror);
}

int CUtils::MirrorSquare(const int& square, const int& mirror, const int& skip) const {
    return skip != 0 ? square : ApplyMirrors(square, mirror);
}

int CUtils::RotateSquare(const int& square, const int& rotation, const int& skip) const {
    return skip != 0 ? square : ApplyRotation(square, rotation);
}

int CUtils::IccsToSquare(std::string_view text) const {
    return text.size() < ICCS_SQUARE_LENGTH ? 0 : SquareOfText(text[0], text[1]);
}

int CUtils::IccsToSquare(const QString& text) const {
    return IccsToSquare(Latin1(text));
}

int CUtils::IccsMoveFrom(std::string_view text) const {
    return text.size() < ICCS_MOVE_LENGTH ? 0 : IccsToSquare(text.substr(0, ICCS_SQUARE_LENGTH));
}

int CUtils::IccsMoveFrom(const QString& text) const {
    return IccsMoveFrom(Latin1(text));
}

int CUtils::IccsMoveTo(std::string_view text) const {
    return text.size() < ICCS_MOVE_LENGTH ? 0 : IccsToSquare(text.substr(ICCS_SQUARE_LENGTH, ICCS_SQUARE_LENGTH));
}

int CUtils::IccsMoveTo(const QString& text) const {
    return IccsMoveTo(Latin1(text));
}
