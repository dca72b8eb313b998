// The league page of the new-game dialog: the engines of the engine list with their league flags, the
// challenger of the challenge mode, the league mode and the number of loops. The rows stand for the engine
// list's own records, so joining or leaving the match changes the engine list at once.
#pragma once

#include "dialogs/layoutpage.h"

#include <memory>

class CCommandActions;
class CEngineParam;
class CSortListCtrl;
class QMenu;

class CPageTypeLeague : public CLayoutPage {
    Q_OBJECT
public:
    explicit CPageTypeLeague(QWidget* pParent = nullptr);

    static constexpr int MIN_LOOPS = 1;
    static constexpr int MAX_LOOPS = 1000;

    bool Validate() override;
    void ApplyToEngineManager();
    void StoreLeagueSettings();

    bool IsChallengeMode() const;
    // The challenger as an index of the engine list; -1 for none.
    int GetChallenger() const;
    int CountInMatch() const;
    CSortListCtrl* GetList() const { return m_pList; }

    void OnSetChallenger();
    void OnJoinMatch();
    void OnQuitMatch();
    void OnJoinAll();
    void OnQuitAll();
    void OnTimeSettings();
    void OnEngineManagement();
    // The list's popup menu for a click on the row (-1: below the last row).
    std::unique_ptr<QMenu> MakePopupMenu(int nRowUnderCursor);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void InitList();
    void InitModeCombo();
    // The rows anew from the engine list; the challenger is the engine of the same identity and path as
    // the record given, or the first row when there is none.
    void ReloadEngineList(const CEngineParam* pChallenger);
    void AddEngineRow(CEngineParam& record);
    CEngineParam* RowRecord(int nRow) const;
    int RowOfRecord(const CEngineParam* pRecord) const;
    void SetRowInMatch(int nRow, bool bInMatch);
    void MarkChallenger();
    void UpdateLanguageTexts();
    void OnListRightClick(const QPoint& position);

    int m_nLoops = 1;
    // The commands of the list's menu, whose texts follow the language.
    CCommandActions* m_pCommands = nullptr;
    CSortListCtrl* m_pList = nullptr;
    // The challenger is held by its record, so that it stays with its engine when the rows are sorted.
    CEngineParam* m_pChallenger = nullptr;
};
