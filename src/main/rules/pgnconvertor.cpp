#include "rules/pgnconvertor.h"

#include <array>
#include <string_view>

namespace {

// The characters records use for each kind, simplified and traditional, red's and black's alike.
constexpr std::array<std::u16string_view, 7> PIECE_CHARACTERS = {
    u"车車俥硨", u"马馬傌", u"炮砲包", u"兵卒", u"相象", u"士仕", u"帅将帥將",
};
constexpr std::u16string_view CHINESE_NUMERALS = u"一二三四五六七八九";
constexpr std::u16string_view FULL_WIDTH_DIGITS = u"１２３４５６７８９";

}  // namespace

int CPgnConvertor::GetPieceType(char16_t ch) const {
    for (std::size_t kind = 0; kind < PIECE_CHARACTERS.size(); ++kind) {
        if (PIECE_CHARACTERS[kind].find(ch) != std::u16string_view::npos) {
            return static_cast<int>(kind);
        }
    }
    return -1;
}

int CPgnConvertor::GetNumber(char16_t ch) const {
    if (ch >= u'1' && ch <= u'9') {
        return ch - u'0';
    }
    if (const auto at = CHINESE_NUMERALS.find(ch); at != std::u16string_view::npos) {
        return static_cast<int>(at) + 1;
    }
    if (const auto at = FULL_WIDTH_DIGITS.find(ch); at != std::u16string_view::npos) {
        return static_cast<int>(at) + 1;
    }
    return 0;
}

int CPgnConvertor::GetDirection(char16_t ch) const {
    switch (ch) {
        case u'进':
        case u'進':
            return DIRECTION_ADVANCE;
        case u'退':
            return DIRECTION_RETREAT;
        case u'平':
            return DIRECTION_SIDEWAYS;
        default:
            return DIRECTION_NONE;
    }
}

int CPgnConvertor::GetOrderWord(char16_t ch) const {
    switch (ch) {
        case u'前':
            return ORDER_FRONT;
        case u'中':
            return ORDER_MIDDLE;
        case u'后':
        case u'後':
            return ORDER_REAR;
        default:
            return ORDER_NONE;
    }
}
