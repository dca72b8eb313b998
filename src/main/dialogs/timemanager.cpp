#include "dialogs/timemanager.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "base/utils.h"
#include "controls/imagestatic.h"
#include "controls/subclasscontrol.h"
#include "dialogs/dialogtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <array>

namespace {

// Controls of layout 343.
enum : int {
    IDC_PRACTICE = 1251,
    IDC_SECONDS_PER_STEP = 1077,
    IDC_SECONDS_PER_STEP_LABEL = 1141,
    IDC_LEVEL_LIST = 1056,
    IDC_LEVEL_PICTURE = 1253,
    IDC_STAGED = 1137,
    IDC_TIME_LIMIT = 1138,
    IDC_FIRST_STAGE_LABEL = 1142,
    IDC_FIRST_STAGE_MINUTES = 1139,
    IDC_FIRST_STAGE_MINUTES_UNIT = 1143,
    IDC_FIRST_STAGE_STEPS = 1140,
    IDC_FIRST_STAGE_STEPS_UNIT = 1144,
    IDC_SECOND_STAGE_LABEL = 1145,
    IDC_SECOND_STAGE_MINUTES = 1059,
    IDC_SECOND_STAGE_MINUTES_UNIT = 1146,
    IDC_SECOND_STAGE_STEPS = 1060,
    IDC_SECOND_STAGE_STEPS_UNIT = 1147,
    IDC_GAME_MINUTES_LABEL = 1148,
    IDC_GAME_MINUTES = 1063,
    IDC_GAME_MINUTES_UNIT = 1149,
    IDC_STEP_SECONDS_LABEL = 1150,
    IDC_STEP_SECONDS = 1067,
    IDC_STEP_SECONDS_UNIT = 1151,
    IDC_READ_SECONDS_LABEL = 1152,
    IDC_READ_SECONDS = 1064,
    IDC_READ_SECONDS_UNIT = 1153,
    IDC_INCREMENT_LABEL = 1154,
    IDC_INCREMENT = 1068,
    IDC_INCREMENT_UNIT = 1155,
    IDC_NETWORK_DELAY = 1071,
    IDC_MANUAL_DELAY = 1073,
    IDC_TIMEOUT_MARGIN = 1075,
};

// The number boxes of fields 3 to 13, with their ranges.
struct FieldBox {
    TimeControlField field;
    int nControl;
    int nMin;
    int nMax;
};
constexpr std::array<FieldBox, 11> FIELD_BOXES = {{
    {TC_FIRST_STAGE_MINUTES, IDC_FIRST_STAGE_MINUTES, 1, 120},
    {TC_FIRST_STAGE_STEPS, IDC_FIRST_STAGE_STEPS, 1, 120},
    {TC_SECOND_STAGE_MINUTES, IDC_SECOND_STAGE_MINUTES, 1, 120},
    {TC_SECOND_STAGE_STEPS, IDC_SECOND_STAGE_STEPS, 1, 120},
    {TC_GAME_MINUTES, IDC_GAME_MINUTES, 1, 120},
    {TC_STEP_SECONDS, IDC_STEP_SECONDS, 1, 3000},
    {TC_READ_SECONDS, IDC_READ_SECONDS, 1, 3000},
    {TC_INCREMENT_SECONDS, IDC_INCREMENT, 1, 120},
    {TC_NETWORK_DELAY_MS, IDC_NETWORK_DELAY, 1, 3000},
    {TC_MANUAL_DELAY_MS, IDC_MANUAL_DELAY, 1, 3000},
    {TC_TIMEOUT_SECONDS, IDC_TIMEOUT_MARGIN, 1, 3000},
}};
constexpr int SECONDS_PER_STEP_MIN = 1;
constexpr int SECONDS_PER_STEP_MAX = 3600;

constexpr std::array<int, CTimeManager::LEVEL_COUNT> LEVEL_SECONDS = {1, 3, 5, 7, 10, 30, 3600};
constexpr std::array<const char*, CTimeManager::LEVEL_COUNT> LEVEL_PICTURES = {
    "level_newbie.jpg", "level_beginner.jpg", "level_junior.jpg",      "level_middle.jpg",
    "level_senior.jpg", "level_master.jpg",   "level_grand_master.jpg"};

const std::initializer_list<int> PRACTICE_CONTROLS = {IDC_SECONDS_PER_STEP, IDC_SECONDS_PER_STEP_LABEL, IDC_LEVEL_LIST};
const std::initializer_list<int> STAGED_CONTROLS = {
    IDC_FIRST_STAGE_LABEL,      IDC_FIRST_STAGE_MINUTES,    IDC_FIRST_STAGE_MINUTES_UNIT, IDC_FIRST_STAGE_STEPS,
    IDC_FIRST_STAGE_STEPS_UNIT, IDC_SECOND_STAGE_LABEL,     IDC_SECOND_STAGE_MINUTES,     IDC_SECOND_STAGE_MINUTES_UNIT,
    IDC_SECOND_STAGE_STEPS,     IDC_SECOND_STAGE_STEPS_UNIT};
const std::initializer_list<int> TIME_LIMIT_CONTROLS = {IDC_GAME_MINUTES_LABEL, IDC_GAME_MINUTES, IDC_GAME_MINUTES_UNIT,
                                                        IDC_STEP_SECONDS_LABEL, IDC_STEP_SECONDS, IDC_STEP_SECONDS_UNIT,
                                                        IDC_READ_SECONDS_LABEL, IDC_READ_SECONDS, IDC_READ_SECONDS_UNIT,
                                                        IDC_INCREMENT_LABEL,    IDC_INCREMENT,    IDC_INCREMENT_UNIT};

}  // namespace

CTimeManager::CTimeManager(QWidget* pParent) : CTimeManager(-1, pParent) {}

CTimeManager::CTimeManager(int nGameType, QWidget* pParent)
    : CLayoutDialog(IDD_TIME_MANAGER, pParent), m_nGameType(nGameType) {}

int CTimeManager::GetGameType() const {
    const int nType = m_nGameType >= 0 ? m_nGameType : theSettings.gameType;
    return nType >= 0 && nType < GAME_TYPE_COUNT ? nType : GAME_TYPE_SINGLE;
}

int CTimeManager::LevelSeconds(int nLevel) {
    return nLevel >= 0 && nLevel < LEVEL_COUNT ? LEVEL_SECONDS[nLevel] : LEVEL_SECONDS[0];
}

int CTimeManager::LevelOfSeconds(int nSeconds) {
    if (nSeconds < 0 || nSeconds > SECONDS_PER_STEP_MAX) {
        nSeconds = 1;
    }
    // An empty box reads 0, which is not a level's time and so lands on the second level.
    if (nSeconds >= 1 && nSeconds <= LEVEL_SECONDS[0]) {
        return 0;
    }
    for (int nLevel = 1; nLevel < LEVEL_COUNT - 1; ++nLevel) {
        if (nSeconds <= LEVEL_SECONDS[nLevel]) {
            return nLevel;
        }
    }
    return LEVEL_COUNT - 1;
}

QString CTimeManager::LevelPictureFile(int nLevel) {
    if (nLevel < 0 || nLevel >= LEVEL_COUNT) {
        return {};
    }
    return theUtils.GetResDir() + QStringLiteral("/head_photos/") + QString::fromLatin1(LEVEL_PICTURES[nLevel]);
}

void CTimeManager::DoDataExchange(CDataExchange& dx) {
    dx.Check(IDC_PRACTICE, m_bPractice);
    dx.Int(IDC_SECONDS_PER_STEP, m_block[TC_SECONDS_PER_STEP], SECONDS_PER_STEP_MIN, SECONDS_PER_STEP_MAX);
    dx.Radio(IDC_STAGED, m_nMatchTimeMode, 0, 1);
    for (const FieldBox& box : FIELD_BOXES) {
        dx.Int(box.nControl, m_block[box.field], box.nMin, box.nMax);
    }
}

bool CTimeManager::OnInitDialog() {
    setWindowIcon(QIcon(LoadIconById(IDI_TIME_ALLOTMENT)));
    m_pLevelPicture = SubclassControl<CImageStatic>(this, IDC_LEVEL_PICTURE);
    FillLevelList();
    LoadFromSettings();
    CLayoutDialog::OnInitDialog();

    // The box tells of values it is given, its edit of every key typed, also an empty box.
    auto* pSeconds = Control<QSpinBox>(IDC_SECONDS_PER_STEP);
    connect(pSeconds, &QSpinBox::textChanged, this, [this] { UpdateLevelFromSeconds(); });
    connect(NumberEdit(pSeconds), &QLineEdit::textChanged, this, [this] { UpdateLevelFromSeconds(); });
    connect(Control<QComboBox>(IDC_LEVEL_LIST), &QComboBox::activated, this,
            [this](int nRow) { OnLevelSelected(nRow); });
    connect(Control<QCheckBox>(IDC_PRACTICE), &QCheckBox::clicked, this, [this] { OnPracticeClicked(); });
    for (int nId : {IDC_STAGED, IDC_TIME_LIMIT}) {
        connect(Control<QRadioButton>(nId), &QRadioButton::clicked, this, [this] { OnMatchModeClicked(); });
    }
    OnPracticeClicked();
    UpdateLevelFromSeconds();
    return true;
}

void CTimeManager::FillLevelList() {
    auto* pList = Control<QComboBox>(IDC_LEVEL_LIST);
    pList->clear();
    for (int nLevel = 0; nLevel < LEVEL_COUNT; ++nLevel) {
        pList->addItem(DialogText(IDS_LEVEL_FIRST + nLevel));
    }
    pList->setCurrentIndex(0);
}

void CTimeManager::LoadFromSettings() {
    m_block = theSettings.timeControl[GetGameType()];
    // The box says "practice", the block says "match time": the one is the other inverted.
    m_bPractice = m_block[TC_TIME_MODE] == 0 ? 1 : 0;
    m_nMatchTimeMode = m_block[TC_MATCH_TIME_MODE];
}

void CTimeManager::StoreToSettings() const {
    TimeControlBlock block = m_block;
    block[TC_TIME_MODE] = m_bPractice ? 0 : 1;
    block[TC_MATCH_TIME_MODE] = m_nMatchTimeMode != 0 ? 1 : 0;
    theSettings.timeControl[GetGameType()] = block;
}

void CTimeManager::UpdateLevelFromSeconds() {
    const int nSeconds = Control<QSpinBox>(IDC_SECONDS_PER_STEP)->cleanText().trimmed().toInt();
    const int nLevel = LevelOfSeconds(nSeconds);
    auto* pList = Control<QComboBox>(IDC_LEVEL_LIST);
    if (nLevel < pList->count()) {
        pList->setCurrentIndex(nLevel);
    }
    if (m_pLevelPicture) {
        m_pLevelPicture->SetImageFile(LevelPictureFile(nLevel));
        m_pLevelPicture->update();
    }
}

void CTimeManager::OnLevelSelected(int nRow) {
    if (nRow < 0 || nRow >= LEVEL_COUNT) {
        return;
    }
    // Setting the box runs its change step, so the picture follows.
    Control<QSpinBox>(IDC_SECONDS_PER_STEP)->setValue(LevelSeconds(nRow));
}

void CTimeManager::OnPracticeClicked() {
    // The state of the box decides; a value that fails its check is reported but changes nothing here.
    UpdateData(true);
    const bool bPractice = Control<QCheckBox>(IDC_PRACTICE)->isChecked();
    EnablePractice(bPractice);
    EnableMatch(!bPractice);
}

void CTimeManager::OnMatchModeClicked() {
    UpdateData(true);
    EnableMatchSystems();
}

void CTimeManager::EnablePractice(bool bEnable) {
    EnableControls(this, PRACTICE_CONTROLS, bEnable);
}

void CTimeManager::EnableMatch(bool bEnable) {
    EnableControls(this, {IDC_STAGED, IDC_TIME_LIMIT}, bEnable);
    if (bEnable) {
        EnableMatchSystems();
    } else {
        EnableControls(this, STAGED_CONTROLS, false);
        EnableControls(this, TIME_LIMIT_CONTROLS, false);
    }
}

void CTimeManager::EnableMatchSystems() {
    const bool bStaged = GetRadioValue(this, IDC_STAGED) != 1;
    EnableControls(this, STAGED_CONTROLS, bStaged);
    EnableControls(this, TIME_LIMIT_CONTROLS, !bStaged);
}

void CTimeManager::OnOK() {
    // Every box is checked, the disabled ones too: a hidden value out of range also keeps the dialog open.
    if (!UpdateData(true)) {
        return;
    }
    StoreToSettings();
    accept();
}
