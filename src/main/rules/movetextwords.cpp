#include "rules/movetextwords.h"

namespace {

constexpr int PIECE_WORDS = 7;
constexpr int NUMBER_WORDS = 9;
constexpr int DIRECTION_WORDS = 3;
constexpr int ORDER_WORDS = 3;

}  // namespace

const CMoveTextWords& CMoveTextWords::SimplifiedChinese() {
    static const CMoveTextWords words{
        QStringLiteral("車马炮兵相士帅"),     QStringLiteral("俥馬砲卒象仕将"), QStringLiteral("九八七六五四三二一"),
        QStringLiteral("１２３４５６７８９"), QStringLiteral("进退平"),         QStringLiteral("前中后"),
    };
    return words;
}

CMoveTextWords CMoveTextWords::FromLanguage() {
    return SimplifiedChinese();
}

bool CMoveTextWords::IsComplete() const {
    return redPieces.size() == PIECE_WORDS && blackPieces.size() == PIECE_WORDS && redNumbers.size() == NUMBER_WORDS &&
           blackNumbers.size() == NUMBER_WORDS && directions.size() == DIRECTION_WORDS &&
           orderWords.size() == ORDER_WORDS;
}
