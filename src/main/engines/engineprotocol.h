#pragma once

// CEngineProtocol is the set of protocols an engine speaks, with the text under which the engine
// list stores it.

#include <QString>

class CEngineProtocol {
public:
    enum Bits {
        PROTOCOL_UCCI = 1,     // speaks UCCI
        PROTOCOL_UCI = 2,      // speaks UCI
        PROTOCOL_BOTH = 3,     // both of them
        PROTOCOL_UNKNOWN = 4,  // nobody has found out
    };

    CEngineProtocol() = default;
    explicit CEngineProtocol(int nValue) : m_nValue(nValue) {}

    int GetValue() const { return m_nValue; }
    void SetValue(int nValue) { m_nValue = nValue; }
    void Add(int nBits) { m_nValue |= nBits; }

    // "UCCI", "UCI" and "Both" in any letter case; any other text counts as unknown.
    void FromText(const QString& strText);
    // "Ucci", "Uci", "Both", "Unkown"; a value outside the four has no text.
    QString ToText() const;

    bool operator==(const CEngineProtocol&) const = default;

private:
    int m_nValue = PROTOCOL_UCCI;
};
