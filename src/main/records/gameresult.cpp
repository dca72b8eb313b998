#include "records/gameresult.h"

QString CGameResult::GetPgnText() const {
    switch (m_result) {
        case RESULT_RED_WINS:
            return QStringLiteral("1-0");
        case RESULT_DRAW:
            return QStringLiteral("1/2-1/2");
        case RESULT_BLACK_WINS:
            return QStringLiteral("0-1");
        default:
            return QStringLiteral("*");
    }
}
