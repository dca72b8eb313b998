#include "dialogs/enginedetail.h"

#include "base/resourceids.h"
#include "base/userfile.h"
#include "base/utils.h"
#include "controls/filedialogs.h"
#include "controls/plainlabel.h"
#include "controls/subclasscontrol.h"
#include "dialogs/dialogtext.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

namespace {
enum : int {
    IDC_NAME = 1235,
    IDC_AUTHOR = 1236,
    IDC_PROTOCOL = 1237,
    IDC_VERSION = 1238,
    IDC_COPYRIGHT = 1239,
    IDC_PATH = 1240,
    IDC_AVATAR = 1079,
    IDC_PRESET = 1051,
    IDC_OWN_FILE = 1052,
    IDC_AVATAR_FILE = 1241,
    IDC_BROWSE = 1111,
};

// The texts the engine and its list give, each shown as it stands on one line: names cut at their end,
// paths in their middle, so that the file's name stays in sight.
struct IdentityLabel {
    int nId;
    Qt::TextElideMode elide;
};
constexpr IdentityLabel kIdentityLabels[] = {
    {IDC_NAME, Qt::ElideRight},         {IDC_AUTHOR, Qt::ElideRight},    {IDC_PROTOCOL, Qt::ElideRight},
    {IDC_VERSION, Qt::ElideRight},      {IDC_COPYRIGHT, Qt::ElideRight}, {IDC_PATH, Qt::ElideMiddle},
    {IDC_AVATAR_FILE, Qt::ElideMiddle},
};

// The picture inside the control's frame, never over it.
void ShowPicture(QLabel* pLabel, const QImage& picture) {
    pLabel->setPixmap(QPixmap::fromImage(picture).scaled(pLabel->contentsRect().size(), Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));
}
}  // namespace

CEngineDetail::CEngineDetail(QWidget* pParent) : CLayoutDialog(IDD_ENGINE_DETAIL, pParent) {}

CEngineDetail::CEngineDetail(const CEngineParam& param, QWidget* pParent)
    : CLayoutDialog(IDD_ENGINE_DETAIL, pParent), m_param(param) {}

bool CEngineDetail::OnInitDialog() {
    for (const IdentityLabel& label : kIdentityLabels) {
        if (auto* pLabel = SubclassControl<CPlainLabel>(this, label.nId)) {
            pLabel->SetElideMode(label.elide);
        }
    }
    // The picture's file takes the width the picture and its buttons give, however long its path.
    if (auto* pFile = Control<QLabel>(IDC_AVATAR_FILE)) {
        pFile->setSizePolicy(QSizePolicy::Ignored, pFile->sizePolicy().verticalPolicy());
    }
    SetControlText(this, IDC_NAME, m_param.m_strName);
    SetControlText(this, IDC_AUTHOR, m_param.m_strAuthor);
    SetControlText(this, IDC_PROTOCOL, m_param.m_protocol.ToText());
    SetControlText(this, IDC_VERSION, m_param.m_strVersion);
    SetControlText(this, IDC_COPYRIGHT, m_param.m_strCopyright);
    SetControlText(this, IDC_PATH, m_param.m_strPath);
    SetControlText(this, IDC_AVATAR_FILE, m_param.m_strAvatar);
    if (QButtonGroup* pGroup = FindRadioGroup(this, IDC_PRESET)) {
        connect(pGroup, &QButtonGroup::buttonClicked, this, [this] { OnAvatarClicked(); });
    }
    connect(Control<QPushButton>(IDC_BROWSE), &QPushButton::clicked, this, [this] { OnBrowse(); });
    ShowAvatar();
    return true;
}

void CEngineDetail::ShowAvatar() {
    if (m_param.m_nAvatarType == AVATAR_FILE) {
        // An own picture without a file checks neither button and leaves the picture as it is.
        if (!m_param.m_strAvatar.isEmpty()) {
            SetRadioValue(this, IDC_PRESET, 1);
            ShowFile(m_param.m_strAvatar);
        }
    } else {
        SetRadioValue(this, IDC_PRESET, 0);
        ShowPreset();
    }
    EnableControls(this, {IDC_AVATAR_FILE, IDC_BROWSE}, m_param.m_nAvatarType != AVATAR_BUILT_IN);
}

void CEngineDetail::ShowPreset() {
    QImage picture = LoadBitmapById(m_param.m_nAvatarId);
    if (picture.isNull()) {
        picture = LoadBitmapById(CEngineParam::DEFAULT_AVATAR_ID);
    }
    ShowPicture(Control<QLabel>(IDC_AVATAR), picture);
}

void CEngineDetail::ShowFile(const QString& strPath) {
    auto* pPicture = Control<QLabel>(IDC_AVATAR);
    if (const QImage picture = ReadUserPicture(strPath); !picture.isNull()) {
        ShowPicture(pPicture, picture);
    } else {
        pPicture->setPixmap(QPixmap());
        pPicture->setText(QString::fromLatin1(NOT_AVAILABLE));
    }
}

void CEngineDetail::OnAvatarClicked() {
    if (GetRadioValue(this, IDC_PRESET) == 0) {
        EnableControls(this, {IDC_AVATAR_FILE, IDC_BROWSE}, false);
        m_param.m_nAvatarType = AVATAR_BUILT_IN;
        ShowPreset();
    } else if (GetRadioValue(this, IDC_PRESET) == 1) {
        EnableControls(this, {IDC_AVATAR_FILE, IDC_BROWSE}, true);
        m_param.m_nAvatarType = AVATAR_FILE;
        m_param.m_strAvatar = GetControlText(this, IDC_AVATAR_FILE);
        ShowFile(m_param.m_strAvatar);
    }
}

void CEngineDetail::OnBrowse() {
    const QString strPath = AskOpenFile(this, QString(), QString(), QStringLiteral("头像文件(*.jpg);;所有文件(*)"));
    if (strPath.isEmpty()) {
        return;
    }
    m_param.m_strAvatar = strPath;
    SetControlText(this, IDC_AVATAR_FILE, strPath);
    ShowAvatar();
}
