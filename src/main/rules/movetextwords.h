#pragma once

// The words a Chinese move text is made of: the pieces of each side, the file and step numerals of
// each side, the three direction words and the words that tell like pieces on one file apart.

#include <QString>

struct CMoveTextWords {
    QString redPieces;  // rook, knight, cannon, pawn, bishop, advisor, general
    QString blackPieces;
    QString redNumbers;    // "九八七六五四三二一": red's file 1 is its right-most column
    QString blackNumbers;  // "１２３４５６７８９"
    QString directions;    // advance, retreat, sideways
    QString orderWords;    // front, middle, rear

    // The words of saved records, whatever the language shown.
    static const CMoveTextWords& SimplifiedChinese();
    // The words of the active language, each taken from the language's texts when it has them whole.
    static CMoveTextWords FromLanguage();

    // True when every list has its full length, so that any index the writer takes is inside.
    bool IsComplete() const;
};
