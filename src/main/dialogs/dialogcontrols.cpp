#include "dialogs/dialogcontrols.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {
// The numbers of a dialog's closing buttons.
constexpr int ID_OK = 1;
constexpr int ID_CANCEL = 2;
}  // namespace

QString GroupName(int nFirstId) {
    return QStringLiteral("g%1").arg(nFirstId);
}

QButtonGroup* FindRadioGroup(const QObject* pRoot, int nFirstId) {
    return pRoot->findChild<QButtonGroup*>(GroupName(nFirstId));
}

QLineEdit* NumberEdit(const QSpinBox* pBox) {
    return pBox ? pBox->findChild<QLineEdit*>() : nullptr;
}

void EnableControl(const QWidget* pRoot, int nId, bool bEnable) {
    if (auto* pControl = FindControl(pRoot, nId)) {
        pControl->setEnabled(bEnable);
    }
}

void EnableControls(const QWidget* pRoot, std::initializer_list<int> ids, bool bEnable) {
    for (int nId : ids) {
        EnableControl(pRoot, nId, bEnable);
    }
}

void SetControlText(const QWidget* pRoot, int nId, const QString& strText) {
    QWidget* pControl = FindControl(pRoot, nId);
    if (auto* pButton = qobject_cast<QAbstractButton*>(pControl)) {
        pButton->setText(strText);
    } else if (auto* pLabel = qobject_cast<QLabel*>(pControl)) {
        pLabel->setText(strText);
    } else if (auto* pGroup = qobject_cast<QGroupBox*>(pControl)) {
        pGroup->setTitle(strText);
    } else if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) {
        pEdit->setText(strText);
    } else if (auto* pText = qobject_cast<QPlainTextEdit*>(pControl)) {
        pText->setPlainText(strText);
    }
}

QString GetControlText(const QWidget* pRoot, int nId) {
    QWidget* pControl = FindControl(pRoot, nId);
    if (auto* pButton = qobject_cast<QAbstractButton*>(pControl)) {
        return pButton->text();
    }
    if (auto* pLabel = qobject_cast<QLabel*>(pControl)) {
        return pLabel->text();
    }
    if (auto* pGroup = qobject_cast<QGroupBox*>(pControl)) {
        return pGroup->title();
    }
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) {
        return pEdit->text();
    }
    return {};
}

void AdoptLayout(QWidget* pHost, std::unique_ptr<QWidget> pLoaded) {
    if (!pLoaded) {
        return;
    }
    pHost->setWindowTitle(pLoaded->windowTitle());
    if (!pLoaded->windowIcon().isNull()) {
        pHost->setWindowIcon(pLoaded->windowIcon());
    }
    const auto groups = pLoaded->findChildren<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    for (QButtonGroup* pGroup : groups) {
        pGroup->setParent(pHost);
    }
    if (QLayout* pLayout = pLoaded->layout()) {
        // Installing the layout on the host moves every widget it manages along with it.
        pHost->setLayout(pLayout);
    }
    const auto rest = pLoaded->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* pWidget : rest) {
        pWidget->setParent(pHost);
    }
}

void PutClosingButtonsLast(QWidget* pDialog) {
    QWidget* pOk = CDialogTemplate::Control<QWidget>(pDialog, ID_OK);
    QWidget* pCancel = CDialogTemplate::Control<QWidget>(pDialog, ID_CANCEL);
    // The last control of the chain that is neither of the two.
    QWidget* pLast = pDialog->previousInFocusChain();
    while (pLast != pDialog && (pLast == pOk || pLast == pCancel || !(pLast->focusPolicy() & Qt::TabFocus))) {
        pLast = pLast->previousInFocusChain();
    }
    if (pLast == pDialog) {
        return;
    }
    for (QWidget* pButton : {pOk, pCancel}) {
        if (pButton != nullptr) {
            QWidget::setTabOrder(pLast, pButton);
            pLast = pButton;
        }
    }
}
