#pragma once

// CEngineParam names one engine program and holds what belongs to it: what the engine reported of
// itself, its protocol, where its program lies, its avatar and whether it takes part in leagues.

#include "base/resourceids.h"
#include "engines/engineprotocol.h"
#include "records/player.h"

#include <QString>

class CEngineParam {
public:
    static constexpr int DEFAULT_AVATAR_ID = IDB_AVATAR_ENGINE;  // the built-in engine avatar

    CEngineParam() { Reset(); }

    void Reset();

    // Name, author, protocol text and version agree (letter case counts).
    bool IsSameIdentity(const CEngineParam& other) const;
    // The same identity and the same program path.
    bool IsSameEngine(const CEngineParam& other) const;
    // The same engine with the same avatar; the league flag is not compared.
    bool operator==(const CEngineParam& other) const;
    // Name, protocol text and program path are all there.
    bool IsValid() const;

    QString m_strName;
    QString m_strVersion;
    QString m_strAuthor;
    CEngineProtocol m_protocol;
    QString m_strCopyright;
    QString m_strPath;
    int m_nAvatarType = AVATAR_BUILT_IN;  // an AvatarKind
    int m_nAvatarId = DEFAULT_AVATAR_ID;
    QString m_strAvatar;
    bool m_bInMatch = false;
};
