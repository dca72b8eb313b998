#include "engines/aiplayer.h"

#include "base/utils.h"
#include "engines/engine.h"
#include "engines/enginemanager.h"

CAIPlayer::CAIPlayer() : CAIPlayer(theEngineManager.GetDefaultEngine()) {}

CAIPlayer::CAIPlayer(CEngine* pEngine) {
    m_team = QStringLiteral("AI Team");
    Bind(pEngine);
    if (m_pEngine != nullptr) {
        const CEngineParam& param = m_pEngine->GetParam();
        if (!param.m_strAvatar.isEmpty() && theUtils.FileExists(param.m_strAvatar)) {
            m_avatarKind = AVATAR_FILE;
            m_avatarId = 0;
            m_avatarPath = param.m_strAvatar;
        }
    }
}

void CAIPlayer::Bind(CEngine* pEngine) {
    m_pEngine = pEngine;
    if (pEngine == nullptr) {
        return;
    }
    const CEngineParam& param = pEngine->GetParam();
    m_name = param.m_strName;
    m_avatarKind = param.m_nAvatarType;
    m_avatarId = param.m_nAvatarId;
    m_avatarPath = param.m_strAvatar;
}

void CAIPlayer::SetEngine(CEngine* pEngine) {
    if (pEngine == nullptr || (pEngine != m_pEngine && pEngine->IsSameEngine(m_pEngine))) {
        return;
    }
    // The engine bound already stays open; its record is taken again, since a handshake may have
    // renamed it.
    if (m_pEngine != nullptr && pEngine != m_pEngine) {
        m_pEngine->Close();
    }
    Bind(pEngine);
}

int CAIPlayer::GetAvatarKind() const {
    return m_pEngine != nullptr ? m_pEngine->GetParam().m_nAvatarType : m_avatarKind;
}

int CAIPlayer::GetAvatarId() const {
    return m_pEngine != nullptr ? m_pEngine->GetParam().m_nAvatarId : m_avatarId;
}

QString CAIPlayer::GetAvatarPath() const {
    const QString strAvatar = m_pEngine != nullptr ? m_pEngine->GetParam().m_strAvatar : m_avatarPath;
    return !strAvatar.isEmpty() && theUtils.FileExists(strAvatar) ? strAvatar : QString();
}
