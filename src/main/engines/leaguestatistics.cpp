#include "engines/leaguestatistics.h"

#include "engines/aiplayer.h"
#include "engines/engine.h"
#include "engines/league.h"
#include "records/gameresult.h"

namespace {

// A league's table counts two points a win and one a draw.
constexpr int kPointsPerWin = 2;
constexpr int kPointsPerDraw = 1;

// The columns a character takes in a face of one width: two for the wide characters of the East
// Asian scripts, one for any other.
int ColumnsOf(char32_t c) {
    const bool bWide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                       (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                       (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return bWide ? 2 : 1;
}

// The name cut to the columns and right-aligned in them, as the report's first column shows it: a
// Chinese name lines up with a Latin one.
QString InColumns(const QString& strName, int nColumns) {
    QString strCut;
    int nUsed = 0;
    for (const char32_t c : strName.toUcs4()) {
        if (nUsed + ColumnsOf(c) > nColumns) {
            break;
        }
        nUsed += ColumnsOf(c);
        strCut += QString::fromUcs4(&c, 1);
    }
    return QString(nColumns - nUsed, QLatin1Char(' ')) + strCut;
}

}  // namespace

void CLeagueStatistics::AddGames(CLeague* pLeague) {
    if (pLeague == nullptr || pLeague->GetCurrentIndex() < 0) {
        return;
    }
    const int nLast = std::min(pLeague->GetCurrentIndex(), pLeague->GetGameCount() - 1);
    Reset();
    for (int i = 0; i <= nLast; ++i) {
        const CGame* pGame = pLeague->GetGame(i);
        const auto* pRed = dynamic_cast<const CAIPlayer*>(pGame->GetPlayer(true));
        const auto* pBlack = dynamic_cast<const CAIPlayer*>(pGame->GetPlayer(false));
        if (pRed == nullptr || pBlack == nullptr || pRed->GetEngine() == nullptr || pBlack->GetEngine() == nullptr) {
            continue;
        }
        AddGame(pRed->GetEngine()->GetParam(), pBlack->GetEngine()->GetParam(), pGame->GetGameResult());
    }
}

CLeagueStatistics::Row& CLeagueStatistics::RowOf(const CEngineParam& engine) {
    for (Row& row : m_rows) {
        if (row.engine == engine) {
            return row;
        }
    }
    m_rows.push_back(Row{engine});
    return m_rows.back();
}

void CLeagueStatistics::AddGame(const CEngineParam& red, const CEngineParam& black, const CGameResult& result) {
    // Rows are found by value, so the second look-up may move the first row: keep indexes.
    RowOf(red);
    RowOf(black);
    Row* pRed = nullptr;
    Row* pBlack = nullptr;
    for (Row& row : m_rows) {
        if (pRed == nullptr && row.engine == red) {
            pRed = &row;
        }
        if (pBlack == nullptr && row.engine == black) {
            pBlack = &row;
        }
    }
    switch (result.GetResult()) {
        case RESULT_RED_WINS:
            ++pRed->nWinsAsRed;
            ++pBlack->nLossesAsBlack;
            break;
        case RESULT_BLACK_WINS:
            ++pRed->nLossesAsRed;
            ++pBlack->nWinsAsBlack;
            break;
        case RESULT_DRAW:
            ++pRed->nDrawsAsRed;
            ++pBlack->nDrawsAsBlack;
            break;
        default:
            break;
    }
}

int CLeagueStatistics::GetWins(int nRow) const {
    return m_rows[nRow].nWinsAsRed + m_rows[nRow].nWinsAsBlack;
}
int CLeagueStatistics::GetDraws(int nRow) const {
    return m_rows[nRow].nDrawsAsRed + m_rows[nRow].nDrawsAsBlack;
}
int CLeagueStatistics::GetLosses(int nRow) const {
    return m_rows[nRow].nLossesAsRed + m_rows[nRow].nLossesAsBlack;
}
int CLeagueStatistics::GetTotal(int nRow) const {
    return GetWins(nRow) + GetDraws(nRow) + GetLosses(nRow);
}
int CLeagueStatistics::GetScore(int nRow) const {
    return kPointsPerWin * GetWins(nRow) + kPointsPerDraw * GetDraws(nRow);
}

QString CLeagueStatistics::GetReport() const {
    constexpr int kNameWidth = 10;
    constexpr int kPercent = 100;
    QString strReport = QStringLiteral("Statistics:\n");
    for (int i = 0; i < GetCount(); ++i) {
        const int nTotal = GetTotal(i);
        if (nTotal <= 0) {
            strReport += QStringLiteral("~~~~~~\n");
            continue;
        }
        const QString strName = InColumns(m_rows[i].engine.m_strName, kNameWidth);
        strReport += QString::asprintf("%s: Score:%3d, Total: %3d, Win %3d(%2d%%), Draw %3d(%2d%%), Lose %3d(%2d%%)\n",
                                       strName.toUtf8().constData(), GetScore(i), nTotal, GetWins(i),
                                       GetWins(i) * kPercent / nTotal, GetDraws(i), GetDraws(i) * kPercent / nTotal,
                                       GetLosses(i), GetLosses(i) * kPercent / nTotal);
    }
    return strReport;
}
