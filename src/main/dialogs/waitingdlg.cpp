#include "dialogs/waitingdlg.h"

#include "base/resourceids.h"
#include "dialogs/dialogtext.h"

#include <QLabel>
#include <QStyle>

namespace {
constexpr int IDC_MESSAGE = 1285;
}

CWaitingDlg::CWaitingDlg(QWidget* pParent) : CLayoutDialog(IDD_WAITING, pParent) {
    setModal(false);
}

bool CWaitingDlg::OnInitDialog() {
    if (auto* pIcon = findChild<QLabel*>(QStringLiteral("s_icon"))) {
        const int nSide = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        pIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(nSide, nSide));
    }
    UpdateLanguageTexts();
    return true;
}

void CWaitingDlg::SetMessage(const QString& strText) {
    SetControlText(this, IDC_MESSAGE, strText);
    adjustSize();
    repaint();
}

QString CWaitingDlg::GetMessage() const {
    return GetControlText(this, IDC_MESSAGE);
}

void CWaitingDlg::UpdateLanguageTexts() {
    SetMessage(DialogText(IDS_WAITING_ENGINE));
}

// Esc does not close it: the program hides it when the wait is over.
void CWaitingDlg::OnCancel() {}
