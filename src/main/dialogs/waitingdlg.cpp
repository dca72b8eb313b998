#include "dialogs/waitingdlg.h"

#include "base/resourceids.h"
#include "dialogs/dialogtext.h"
#include "dialogs/layoutsource.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace {
constexpr int IDC_MESSAGE = 1285;
// How long the window system may take to show a new window.
constexpr int kShowLimitMs = 1000;
}  // namespace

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

void CWaitingDlg::ShowNow() {
    show();
    raise();
    // The window system tells of the shown window, and of what a closed one uncovered, by events that the
    // busy program would leave waiting; they are handled now, and the user's input is left for later.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(kShowLimitMs);
    const auto shown = [this] { return windowHandle() != nullptr && windowHandle()->isExposed(); };
    while (!shown() && limit.isActive()) {
        loop.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        if (pWindow->isVisible()) {
            pWindow->repaint();
        }
    }
}

QString CWaitingDlg::GetMessage() const {
    return GetControlText(this, IDC_MESSAGE);
}

void CWaitingDlg::UpdateLanguageTexts() {
    // The caption is the layout's own, as the active language has it.
    if (const auto pLayout = LoadLayout(IDD_WAITING)) {
        setWindowTitle(pLayout->windowTitle());
    }
    SetMessage(DialogText(IDS_WAITING_ENGINE));
}

// Esc does not close it: the program hides it when the wait is over.
void CWaitingDlg::OnCancel() {}
