#include "records/gameresult.h"

#include <iterator>

namespace {

// Each result's marker in a game record; one table serves writing and reading.
struct PgnMarker {
    int result;
    const char* text;
};
constexpr PgnMarker PGN_MARKERS[] = {
    {RESULT_RED_WINS, "1-0"},
    {RESULT_DRAW, "1/2-1/2"},
    {RESULT_BLACK_WINS, "0-1"},
    {RESULT_UNKNOWN, "*"},
};
constexpr const PgnMarker& UNKNOWN_MARKER = PGN_MARKERS[std::size(PGN_MARKERS) - 1];

}  // namespace

QString CGameResult::GetPgnText() const {
    for (const PgnMarker& marker : PGN_MARKERS) {
        if (marker.result == m_result) {
            return QLatin1String(marker.text);
        }
    }
    return QLatin1String(UNKNOWN_MARKER.text);
}

int CGameResult::ResultOfPgnText(QStringView marker) {
    for (const PgnMarker& entry : PGN_MARKERS) {
        if (marker == QLatin1String(entry.text)) {
            return entry.result;
        }
    }
    return RESULT_UNKNOWN;
}

QString CGameResult::PgnTextAt(QStringView text) {
    for (const PgnMarker& marker : PGN_MARKERS) {
        if (text.startsWith(QLatin1String(marker.text))) {
            return QLatin1String(marker.text);
        }
    }
    return {};
}
