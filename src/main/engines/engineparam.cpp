#include "engines/engineparam.h"

void CEngineParam::Reset() {
    m_strName.clear();
    m_strVersion.clear();
    m_strAuthor.clear();
    // Nothing is known of the protocol until the engine answers or the list says.
    m_protocol.SetValue(0);
    m_strCopyright = QStringLiteral("unkown");
    m_strPath.clear();
    m_nAvatarType = AVATAR_BUILT_IN;
    m_nAvatarId = DEFAULT_AVATAR_ID;
    m_strAvatar.clear();
    m_bInMatch = false;
}

bool CEngineParam::IsSameIdentity(const CEngineParam& other) const {
    if (this == &other) {
        return true;
    }
    // The protocol is compared by its text, as it is stored.
    return m_strName == other.m_strName && m_strAuthor == other.m_strAuthor &&
           m_protocol.ToText() == other.m_protocol.ToText() && m_strVersion == other.m_strVersion;
}

bool CEngineParam::IsSameEngine(const CEngineParam& other) const {
    return IsSameIdentity(other) && m_strPath == other.m_strPath;
}

bool CEngineParam::operator==(const CEngineParam& other) const {
    return IsSameEngine(other) && m_nAvatarType == other.m_nAvatarType && m_nAvatarId == other.m_nAvatarId &&
           m_strAvatar == other.m_strAvatar;
}

bool CEngineParam::IsValid() const {
    return !m_strName.isEmpty() && !m_protocol.ToText().isEmpty() && !m_strPath.isEmpty();
}
