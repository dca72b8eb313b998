// The time allotment dialog: edits the time control of one game type, either a fixed time for every move
// or match time in one of two systems, with three safety margins. It works on a copy of the type's block in
// the settings and writes the copy back only on OK.
#pragma once

#include "base/timecontrol.h"
#include "dialogs/layoutdialog.h"

#include <QString>

class CImageStatic;

class CTimeManager : public CLayoutDialog {
    Q_OBJECT
public:
    // Edits the block of the game type being played now.
    explicit CTimeManager(QWidget* pParent = nullptr);
    // Edits the block of the given game type.
    CTimeManager(int nGameType, QWidget* pParent);

    int GetGameType() const;

    // The practice levels: level i allows LevelSeconds(i) seconds per move.
    static constexpr int LEVEL_COUNT = 7;
    static int LevelSeconds(int nLevel);
    // The level of a number of seconds per move; values outside 0..3600 count as 1 second, and 0 (an empty
    // box) gives level 1.
    static int LevelOfSeconds(int nSeconds);
    static QString LevelPictureFile(int nLevel);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void FillLevelList();
    void LoadFromSettings();
    void StoreToSettings() const;
    void UpdateLevelFromSeconds();
    void OnLevelSelected(int nRow);
    void OnPracticeClicked();
    void OnMatchModeClicked();
    void EnablePractice(bool bEnable);
    void EnableMatch(bool bEnable);
    void EnableMatchSystems();

    int m_nGameType;  // -1: the type the settings name when the dialog opens
    int m_bPractice = 1;
    int m_nMatchTimeMode = 0;
    TimeControlBlock m_block = DEFAULT_TIME_CONTROL;
    CImageStatic* m_pLevelPicture = nullptr;
};
