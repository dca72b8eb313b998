// The level dialog: one of eight computer levels with the seconds per move that go with it, a picture and
// a line of text for each. Nothing in the program opens it; it is kept complete for the time dialog's
// hidden level button.
#pragma once

#include "dialogs/layoutdialog.h"

#include <array>

class CImageStatic;

class CLevelDialog : public CLayoutDialog {
    Q_OBJECT
public:
    static constexpr int LEVEL_COUNT = 8;
    struct LevelRow {
        int nRadio;
        int nEdit;
        int nLabel;
        int nMin;
        int nMax;
        int nDefault;
        const char* pszPicture;
        int nTextId;
    };
    static const std::array<LevelRow, LEVEL_COUNT>& Levels();

    explicit CLevelDialog(QWidget* pParent = nullptr);

    int m_nLevel = 0;
    std::array<int, LEVEL_COUNT> m_seconds{};

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void OnLevelClicked();
    void EnableLevel(int nLevel);
    void ShowLevel(int nLevel);

    CImageStatic* m_pPicture = nullptr;
    int m_nAccepted = 0;
};
