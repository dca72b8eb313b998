#include "dialogs/leveldialog.h"

#include "base/resourceids.h"
#include "base/utils.h"
#include "controls/imagestatic.h"
#include "controls/subclasscontrol.h"
#include "dialogs/dialogtext.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {
enum : int { IDC_PICTURE = 1079, IDC_TEXT = 1170, IDC_FIRST_LEVEL = 1128 };

const std::array<CLevelDialog::LevelRow, CLevelDialog::LEVEL_COUNT> LEVELS = {{
    {1128, 1136, 1156, 1, 3, 1, "profile0.bmp", 3},
    {1129, 1137, 1157, 4, 6, 5, "profile1.bmp", 4},
    {1130, 1138, 1158, 7, 9, 8, "profile2.bmp", 5},
    {1131, 1139, 1159, 10, 12, 10, "profile3.bmp", 6},
    {1132, 1140, 1160, 13, 15, 13, "profile4.bmp", 7},
    {1133, 1141, 1161, 16, 20, 16, "profile5.bmp", 8},
    {1134, 1142, 1162, 21, 30, 21, "profile6.bmp", 9},
    {1135, 1143, 1163, 1, 3600, 1, "profile7.bmp", 10},
}};
}  // namespace

const std::array<CLevelDialog::LevelRow, CLevelDialog::LEVEL_COUNT>& CLevelDialog::Levels() {
    return LEVELS;
}

CLevelDialog::CLevelDialog(QWidget* pParent) : CLayoutDialog(IDD_LEVEL, pParent) {
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        m_seconds[i] = LEVELS[i].nDefault;
    }
}

void CLevelDialog::DoDataExchange(CDataExchange& dx) {
    dx.Radio(IDC_FIRST_LEVEL, m_nLevel, 0, LEVEL_COUNT - 1);
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        dx.Int(LEVELS[i].nEdit, m_seconds[i], LEVELS[i].nMin, LEVELS[i].nMax);
    }
}

bool CLevelDialog::OnInitDialog() {
    m_pPicture = SubclassControl<CImageStatic>(this, IDC_PICTURE);
    m_nAccepted = 0;
    ShowLevel(0);
    CLayoutDialog::OnInitDialog();
    EnableLevel(m_nLevel);
    if (QButtonGroup* pGroup = FindRadioGroup(this, IDC_FIRST_LEVEL)) {
        connect(pGroup, &QButtonGroup::buttonClicked, this, [this] { OnLevelClicked(); });
    }
    return true;
}

void CLevelDialog::OnLevelClicked() {
    if (UpdateData(true) && m_nLevel >= 0 && m_nLevel < LEVEL_COUNT) {
        EnableLevel(m_nLevel);
        ShowLevel(m_nLevel);
        m_nAccepted = m_nLevel;
        return;
    }
    // A count outside its row's range: back to the last level that passed, with its default count.
    m_nLevel = m_nAccepted;
    m_seconds[m_nLevel] = LEVELS[m_nLevel].nDefault;
    UpdateData(false);
}

void CLevelDialog::EnableLevel(int nLevel) {
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        EnableControls(this, {LEVELS[i].nEdit, LEVELS[i].nLabel}, i == nLevel);
    }
}

void CLevelDialog::ShowLevel(int nLevel) {
    if (m_pPicture) {
        m_pPicture->SetImageFile(theUtils.GetAppDir() + QStringLiteral("/res/head_photos/") +
                                 QString::fromLatin1(LEVELS[nLevel].pszPicture));
    }
    SetControlText(this, IDC_TEXT, DialogText(LEVELS[nLevel].nTextId));
}
