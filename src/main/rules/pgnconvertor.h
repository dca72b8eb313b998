#pragma once

// CPgnConvertor tells what a character of a Chinese move text stands for: a piece, a number or a
// direction. It knows the simplified and the traditional forms that records are written in.

#include <QChar>

// What a leading word says about which of several like pieces on one file moves.
enum PieceOrderWord : int {
    ORDER_NONE = 0,
    ORDER_FRONT,   // 前: nearest the enemy
    ORDER_MIDDLE,  // 中: the middle one of three
    ORDER_REAR,    // 后: farthest from the enemy
};

enum MoveDirection : int {
    DIRECTION_NONE = 0,
    DIRECTION_ADVANCE = 1,   // 进
    DIRECTION_RETREAT = 2,   // 退
    DIRECTION_SIDEWAYS = 3,  // 平
};

class CPgnConvertor {
public:
    virtual ~CPgnConvertor() = default;

    // Kind of piece (rook 0 ... general 6); -1 for any other character.
    int GetPieceType(char16_t ch) const;
    // 1-9 for an ASCII, full-width or Chinese numeral; 0 for any other character.
    int GetNumber(char16_t ch) const;
    // A MoveDirection; DIRECTION_NONE for any other character.
    int GetDirection(char16_t ch) const;
    // A PieceOrderWord for 前, 中, 后 and 後; ORDER_NONE for any other character.
    int GetOrderWord(char16_t ch) const;
};
