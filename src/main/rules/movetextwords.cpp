#include "rules/movetextwords.h"

#include <array>

#include "base/languagelibrary.h"
#include "base/resourceids.h"

namespace {

constexpr int PIECE_WORDS = 7;
constexpr int NUMBER_WORDS = 9;
constexpr int DIRECTION_WORDS = 3;
constexpr int ORDER_WORDS = 3;

// Front, middle and rear in each language's own way of writing moves; English writes its moves in
// signs, so its order words are signs as well.
const std::array<QString, CLanguageLibrary::LANGUAGE_COUNT>& OrderWordsByLanguage() {
    static const std::array<QString, CLanguageLibrary::LANGUAGE_COUNT> words = {
        QStringLiteral("前中后"), QStringLiteral("前中後"), QStringLiteral("前中後"), QStringLiteral("+=-")};
    return words;
}

// A language's text where it has the full count of words, so that no index can fall outside it.
QString WordsOrDefault(int id, const QString& fallback) {
    const QString text = theLanguageLibrary.LoadString(id);
    return text.size() == fallback.size() ? text : fallback;
}

}  // namespace

const CMoveTextWords& CMoveTextWords::SimplifiedChinese() {
    static const CMoveTextWords words{
        QStringLiteral("車马炮兵相士帅"),     QStringLiteral("俥馬砲卒象仕将"), QStringLiteral("九八七六五四三二一"),
        QStringLiteral("１２３４５６７８９"), QStringLiteral("进退平"),         QStringLiteral("前中后"),
    };
    return words;
}

CMoveTextWords CMoveTextWords::FromLanguage() {
    const CMoveTextWords& fallback = SimplifiedChinese();
    const int language = theLanguageLibrary.IsLoaded() ? CLanguageLibrary::Normalize(theLanguageLibrary.LoadedIndex())
                                                       : CLanguageLibrary::LANGUAGE_SIMPLIFIED_CHINESE;
    return CMoveTextWords{
        WordsOrDefault(IDS_MOVE_RED_PIECES, fallback.redPieces),
        WordsOrDefault(IDS_MOVE_BLACK_PIECES, fallback.blackPieces),
        WordsOrDefault(IDS_MOVE_RED_NUMBERS, fallback.redNumbers),
        WordsOrDefault(IDS_MOVE_BLACK_NUMBERS, fallback.blackNumbers),
        WordsOrDefault(IDS_MOVE_DIRECTIONS, fallback.directions),
        OrderWordsByLanguage()[static_cast<std::size_t>(language)],
    };
}

bool CMoveTextWords::IsComplete() const {
    return redPieces.size() == PIECE_WORDS && blackPieces.size() == PIECE_WORDS && redNumbers.size() == NUMBER_WORDS &&
           blackNumbers.size() == NUMBER_WORDS && directions.size() == DIRECTION_WORDS &&
           orderWords.size() == ORDER_WORDS;
}
