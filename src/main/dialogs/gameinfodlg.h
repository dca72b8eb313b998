// The game information window: event, date, site, both players with team and avatar, the result, and the
// moves played so far between two marker lines. It shows the game it was last given; what the user types
// into it stays in the window and is never written back to the game.
#pragma once

#include "dialogs/layoutdialog.h"

#include <QStringList>

class CGame;
class CImageStatic;

class CGameInfoDlg : public CLayoutDialog {
    Q_OBJECT
public:
    explicit CGameInfoDlg(QWidget* pParent = nullptr);
    CGameInfoDlg(CGame* pGame, QWidget* pParent);
    ~CGameInfoDlg() override;

    // Every window that shows the game lets go of it: the game is about to go away with its league. The
    // windows keep what they show until they are given another game.
    static void ForgetGame(const CGame* pGame);

    void SetGame(CGame* pGame) { m_pGame = pGame; }
    CGame* GetGame() const { return m_pGame; }
    // Refills every control from the game; nothing while no game is set.
    void ShowGameInfo();
    void UpdateLanguageTexts();
    // The labels of the general section, which the game's and the league's information windows share.
    static void SetGeneralTexts(QWidget* pRoot);

    // The lines of the move list: a start marker, one line per ply numbered by move, an end marker.
    static QStringList MoveLines(const QStringList& moveTexts, bool bFinished);

protected:
    bool OnInitDialog() override;

private:
    void ShowAvatar(CImageStatic* pPicture, bool bRed);

    CGame* m_pGame = nullptr;
    CImageStatic* m_pRedAvatar = nullptr;
    CImageStatic* m_pBlackAvatar = nullptr;
};
