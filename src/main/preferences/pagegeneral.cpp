#include "preferences/pagegeneral.h"

#include "base/resourceids.h"
#include "base/utils.h"
#include "controls/filedialogs.h"
#include "controls/imagestatic.h"
#include "controls/subclasscontrol.h"
#include "dialogs/dialogtext.h"
#include "preferences/pagerefresh.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
enum : int {
    IDC_MY_INFO = 1304,
    IDC_NICKNAME_LABEL = 1305,
    IDC_NICKNAME = 1058,
    IDC_AVATAR_LABEL = 1306,
    IDC_AVATAR_MALE = 1247,
    IDC_AVATAR_FEMALE = 1248,
    IDC_AVATAR_CUSTOM = 1053,
    IDC_AVATAR_PATH = 1060,
    IDC_BROWSE = 1111,
    IDC_AVATAR_PICTURE = 1249,
    IDC_RULES = 1307,
    IDC_RULE_LABEL = 1308,
    IDC_RULE = 1057,
    IDC_NATURAL_LIMIT_LABEL = 1309,
    IDC_NATURAL_LIMIT = 1059,
    IDC_TIMEOUT_LOSE = 1209,
    IDC_DEFAULTS = 1169,
};

enum AvatarType { AVATAR_MALE = 0, AVATAR_FEMALE = 1, AVATAR_CUSTOM = 2 };
}  // namespace

CPageGeneral::CPageGeneral(QWidget* pParent) : TRecordPage(IDD_PAGE_GENERAL, IDI_PAGE_GENERAL, pParent) {}

void CPageGeneral::SetUpControls() {
    m_pAvatar = SubclassControl<CImageStatic>(this, IDC_AVATAR_PICTURE);
    FillComboFromProgramTexts(Control<QComboBox>(IDC_RULE), {IDS_RULE_CHINESE_1999, IDS_RULE_ASIAN_2003}, 0);
    FillComboFromProgramTexts(Control<QComboBox>(IDC_NATURAL_LIMIT), {IDS_NATURAL_LIMIT_50, IDS_NATURAL_LIMIT_60}, 0);
    connect(Control<QPushButton>(IDC_BROWSE), &QPushButton::clicked, this, [this] { OnBrowse(); });
}

bool CPageGeneral::InitPage() {
    TRecordPage::InitPage();
    SetPageTexts(*this);
    return true;
}

void CPageGeneral::SetPageTexts(QWidget& root) const {
    SetControlTexts(&root, {{IDC_MY_INFO, IDS_GENERAL_MY_INFO},
                            {IDC_NICKNAME_LABEL, IDS_GENERAL_NICKNAME},
                            {IDC_AVATAR_LABEL, IDS_GENERAL_AVATAR},
                            {IDC_AVATAR_MALE, IDS_GENERAL_AVATAR_MALE},
                            {IDC_AVATAR_FEMALE, IDS_GENERAL_AVATAR_FEMALE},
                            {IDC_AVATAR_CUSTOM, IDS_CUSTOM},
                            {IDC_BROWSE, IDS_BROWSE},
                            {IDC_RULES, IDS_GENERAL_MATCH_RULES},
                            {IDC_RULE_LABEL, IDS_GENERAL_RULE},
                            {IDC_NATURAL_LIMIT_LABEL, IDS_GENERAL_NATURAL_LIMIT},
                            {IDC_TIMEOUT_LOSE, IDS_GENERAL_TIMEOUT_LOSE},
                            {IDC_DEFAULTS, IDS_DEFAULTS}});
}

TBindings<GeneralValues> CPageGeneral::MakeBindings() {
    using V = GeneralValues;
    auto* pLimits = Control<QComboBox>(IDC_NATURAL_LIMIT);
    // The list offers the default limit and 60: any stored value but the default shows as 60.
    CustomAccess limit{
        .read = [this, pLimits] { return GetCopy().NaturalLimitFromIndex(pLimits->currentIndex()); },
        .write = [pLimits](int nLimit) { pLimits->setCurrentIndex(nLimit == GeneralValues{}.naturalLimit ? 0 : 1); },
        .watch =
            [this, pLimits](const std::function<void()>& onChange) {
                connect(pLimits, &QComboBox::currentIndexChanged, this, [onChange](int) { onChange(); });
            }};
    return {
        bind::Text(IDC_NICKNAME, &V::playerNickname, -1, false, Marking::Always),
        bind::Radio(IDC_AVATAR_MALE, &V::playerAvatarType, AVATAR_MALE, AVATAR_CUSTOM, Marking::Never),
        bind::Text(IDC_AVATAR_PATH, &V::playerCustomAvatar, MAX_AVATAR_PATH, false, Marking::Always),
        bind::Combo(IDC_RULE, &V::gameRule),
        bind::Custom(IDC_NATURAL_LIMIT, &V::naturalLimit, limit),
        bind::Check(IDC_TIMEOUT_LOSE, &V::timeoutLose, Marking::Always),
    };
}

void CPageGeneral::OnControlsLoaded() {
    UpdateAvatarPicture();
    EnableCustomAvatar(GetRadioValue(this, IDC_AVATAR_MALE) == AVATAR_CUSTOM);
}

void CPageGeneral::OnControlChanged(int nId) {
    if (nId == IDC_AVATAR_MALE) {
        OnAvatarClicked();
    }
}

void CPageGeneral::OnAvatarClicked() {
    // The avatar group goes into the copy at once, so that the picture shows the choice.
    const int nOldType = m_values.playerAvatarType;
    m_values.playerAvatarType = GetRadioValue(this, IDC_AVATAR_MALE);
    m_values.playerCustomAvatar = Control<QLineEdit>(IDC_AVATAR_PATH)->text();
    UpdateAvatarPicture();
    EnableCustomAvatar(m_values.playerAvatarType == AVATAR_CUSTOM);
    if (m_values.playerAvatarType != nOldType) {
        SetModified(true);
    }
}

void CPageGeneral::OnBrowse() {
    const QString strPath = AskOpenFile(this, QString(), QString(), QStringLiteral("头像文件(*.jpg);;所有文件(*)"));
    if (strPath.isEmpty()) {
        return;
    }
    Control<QLineEdit>(IDC_AVATAR_PATH)->setText(strPath);
    if (strPath != m_values.playerCustomAvatar) {
        UpdateAvatarPicture();
        SetModified(true);
    }
}

void CPageGeneral::UpdateAvatarPicture() {
    if (!m_pAvatar) {
        return;
    }
    switch (GetRadioValue(this, IDC_AVATAR_MALE)) {
        case AVATAR_MALE:
            ShowBitmap(m_pAvatar, IDB_AVATAR_MALE);
            break;
        case AVATAR_FEMALE:
            ShowBitmap(m_pAvatar, IDB_AVATAR_FEMALE);
            break;
        case AVATAR_CUSTOM: {
            const QString strPath = Control<QLineEdit>(IDC_AVATAR_PATH)->text().trimmed();
            if (strPath.isEmpty() || !theUtils.FileExists(strPath) || !m_pAvatar->SetImageFile(strPath)) {
                ShowBitmap(m_pAvatar, IDB_AVATAR_MALE);
            }
            break;
        }
        default:
            break;  // no choice: the picture stays as it is
    }
}

void CPageGeneral::EnableCustomAvatar(bool bEnable) {
    EnableControls(this, {IDC_AVATAR_PATH, IDC_BROWSE}, bEnable);
}

void CPageGeneral::Refresh() {
    RefreshView(ViewRefresh::HumanPlayer);
}
