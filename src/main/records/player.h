#pragma once

// CPlayer is who sits on one side of a game: a name, an avatar, a team and a rating. This one is the
// program's user; the player that stands for an engine derives from it.

#include <QString>

enum AvatarKind : int {
    AVATAR_BUILT_IN = 0,  // a picture of the resource library, by number
    AVATAR_FILE = 1,      // a picture file
};

constexpr int AVATAR_USER_FIRST = 407;  // the two built-in avatars of the user
constexpr int AVATAR_USER_SECOND = 408;

class CPlayer {
public:
    CPlayer();
    explicit CPlayer(const QString& strName);
    CPlayer(const CPlayer&) = default;
    CPlayer& operator=(const CPlayer&) = default;
    virtual ~CPlayer() = default;

    virtual QString GetName() const { return m_name; }
    virtual void SetName(const QString& strName) { m_name = strName; }
    virtual int GetAvatarKind() const { return m_avatarKind; }
    virtual int GetAvatarId() const { return m_avatarId; }
    virtual QString GetAvatarPath() const { return m_avatarPath; }

    QString GetTeam() const { return m_team; }
    void SetTeam(const QString& strTeam) { m_team = strTeam; }
    int GetElo() const { return m_elo; }
    void SetElo(int nElo) { m_elo = nElo; }
    void SetAvatarKind(int nKind) { m_avatarKind = nKind; }
    void SetAvatarId(int nId) { m_avatarId = nId; }
    void SetAvatarPath(const QString& strPath) { m_avatarPath = strPath; }

protected:
    QString m_name;
    int m_avatarKind = AVATAR_BUILT_IN;
    int m_avatarId = AVATAR_USER_FIRST;
    QString m_avatarPath;
    QString m_team;
    int m_elo = 0;
};
