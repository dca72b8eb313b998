#include "engines/engineprotocol.h"

#include <array>

namespace {

struct ProtocolText {
    int nValue;
    const char* pszText;
};

// The stored texts, spelling included: engine lists already written keep reading back.
constexpr std::array<ProtocolText, 4> kProtocolTexts{{
    {CEngineProtocol::PROTOCOL_UCCI, "Ucci"},
    {CEngineProtocol::PROTOCOL_UCI, "Uci"},
    {CEngineProtocol::PROTOCOL_BOTH, "Both"},
    {CEngineProtocol::PROTOCOL_UNKNOWN, "Unkown"},
}};

}  // namespace

void CEngineProtocol::FromText(const QString& strText) {
    for (const ProtocolText& entry : kProtocolTexts) {
        if (entry.nValue != PROTOCOL_UNKNOWN &&
            strText.compare(QLatin1String(entry.pszText), Qt::CaseInsensitive) == 0) {
            m_nValue = entry.nValue;
            return;
        }
    }
    m_nValue = PROTOCOL_UNKNOWN;
}

QString CEngineProtocol::ToText() const {
    for (const ProtocolText& entry : kProtocolTexts) {
        if (entry.nValue == m_nValue) {
            return QLatin1String(entry.pszText);
        }
    }
    return {};
}
