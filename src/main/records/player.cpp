#include "records/player.h"

#include "base/settings.h"
#include "base/utils.h"

namespace {

// What the general settings' avatar type stands for.
enum AvatarChoice : int {
    AVATAR_CHOICE_FIRST = 0,
    AVATAR_CHOICE_SECOND = 1,
};

}  // namespace

CPlayer::CPlayer() : m_name(QStringLiteral("Moravel User")), m_team(QStringLiteral("ManKind Team")) {
    switch (theSettings.general.playerAvatarType) {
        case AVATAR_CHOICE_FIRST:
            m_avatarKind = AVATAR_BUILT_IN;
            m_avatarId = AVATAR_USER_FIRST;
            break;
        case AVATAR_CHOICE_SECOND:
            m_avatarKind = AVATAR_BUILT_IN;
            m_avatarId = AVATAR_USER_SECOND;
            break;
        default:
            m_avatarKind = AVATAR_FILE;
            m_avatarPath = theUtils.GetPlayerPhotoPath();
            break;
    }
}

CPlayer::CPlayer(const QString& strName) : CPlayer() {
    m_name = strName;
}
