// The texts of a game's result and end reason, in the active language.

#include <array>

#include "base/languagelibrary.h"
#include "base/resourceids.h"
#include "records/gameresult.h"

namespace {

// Index 0 is also the text of any value outside the table.
constexpr std::array<int, 4> RESULT_TEXTS = {IDS_RESULT_UNKNOWN, IDS_RESULT_RED_WINS, IDS_RESULT_DRAW,
                                             IDS_RESULT_BLACK_WINS};
constexpr std::array<int, 10> REASON_TEXTS = {
    IDS_REASON_UNKNOWN,        IDS_REASON_CHECKMATE,       IDS_REASON_AGREED_DRAW,      IDS_REASON_RESIGNATION,
    IDS_REASON_TIMEOUT,        IDS_REASON_PERPETUAL_CHECK, IDS_REASON_PERPETUAL_THREAT, IDS_REASON_ILLEGAL_MOVE,
    IDS_REASON_ENGINE_FAILURE, IDS_REASON_NO_CAPTURE,
};

template <std::size_t N>
int TextOf(const std::array<int, N>& table, int value) {
    return value >= 0 && value < static_cast<int>(N) ? table[static_cast<std::size_t>(value)] : table[0];
}

}  // namespace

QString CGameResult::GetResultText() const {
    return theLanguageLibrary.LoadString(TextOf(RESULT_TEXTS, m_result));
}

QString CGameResult::GetReasonText() const {
    return theLanguageLibrary.LoadString(TextOf(REASON_TEXTS, m_reason));
}

QString CGameResult::GetText() const {
    if (m_result == RESULT_UNKNOWN) {
        return GetResultText();
    }
    return GetResultText() + QStringLiteral(": ") + GetReasonText();
}
