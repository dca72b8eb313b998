#include "dialogs/aboutdlg.h"

#include "base/productinfo.h"
#include "base/resourceids.h"
#include "controls/hyperlink.h"
#include "controls/subclasscontrol.h"
#include "dialogs/dialogtext.h"
#include "game/moravelapp.h"

#include <QLabel>
#include <QPushButton>

namespace {
enum : int { IDC_BUILD_TIME = 1233, IDC_WEB_LINK = 1234, IDC_DONATE = 1219, ID_OK = 1 };
constexpr int UNDERLINE_ALWAYS = 1;
}  // namespace

CAboutDlg::CAboutDlg(QWidget* pParent) : CLayoutDialog(IDD_ABOUTBOX, pParent) {}

QString CAboutDlg::BuildStamp() {
    return QStringLiteral(__DATE__ " " __TIME__);
}

bool CAboutDlg::OnInitDialog() {
    constexpr int ICON_SIDE = 48;
    if (auto* pIcon = findChild<QLabel*>(QStringLiteral("s_icon"))) {
        pIcon->setPixmap(LoadIconById(IDI_MAINFRAME).pixmap(ICON_SIDE, ICON_SIDE));
    }
    SetControlText(this, IDC_BUILD_TIME, BuildStamp());
    m_pLink = SubclassControl<CHyperLink>(this, IDC_WEB_LINK);
    m_pLink->setText(QString::fromLatin1(kProductWebSite));
    m_pLink->SetURL(QString::fromLatin1(kProductWebSite));
    m_pLink->SetUnderlineMode(UNDERLINE_ALWAYS);
    // The donation dialog opens over the About box, which stays open beneath it.
    connect(Control<QPushButton>(IDC_DONATE), &QPushButton::clicked, this, [] { theApp.OnHelpDonate(); });
    // The box opens on OK, so that Enter closes it rather than following the link.
    if (auto* pOk = Control<QPushButton>(ID_OK)) {
        pOk->setFocus();
    }
    return true;
}
