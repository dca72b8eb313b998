#pragma once

// CAIPlayer is a player that stands for an engine: it takes its name and avatar from the engine's
// record. The engine belongs to the engine list; the player only points to it.

#include "records/player.h"

class CEngine;

class CAIPlayer : public CPlayer {
public:
    // Bound to the engine list's default engine.
    CAIPlayer();
    // Bound to the engine given (the default engine is left alone).
    explicit CAIPlayer(CEngine* pEngine);
    CAIPlayer(const CAIPlayer&) = default;
    CAIPlayer& operator=(const CAIPlayer&) = default;
    ~CAIPlayer() override = default;

    // The avatar of the engine's record; a picture file that is missing gives no path.
    int GetAvatarKind() const override;
    int GetAvatarId() const override;
    QString GetAvatarPath() const override;

    CEngine* GetEngine() const { return m_pEngine; }
    // Binds the player to another engine, closing the one it stood for; a null engine changes
    // nothing, and the same engine is not closed but lends its name and avatar again.
    void SetEngine(CEngine* pEngine);
    // The engine is leaving the list: the player stands for nobody until it is bound again.
    void ForgetEngine() { m_pEngine = nullptr; }

private:
    void Bind(CEngine* pEngine);

    CEngine* m_pEngine = nullptr;
};
