#include "dialogs/dataexchange.h"

#include "dialogs/dialogcontrols.h"
#include "dialogs/dialogtext.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QSpinBox>

namespace {

QList<QAbstractButton*> GroupButtons(const QWidget* pRoot, int nFirstId) {
    if (QButtonGroup* pGroup = FindRadioGroup(pRoot, nFirstId)) {
        // The group's order is the layout's order of its buttons.
        return pGroup->buttons();
    }
    if (auto* pButton = CDialogTemplate::Control<QAbstractButton>(pRoot, nFirstId)) {
        return {pButton};
    }
    return {};
}

// The text of a number control, as typed.
QString NumberText(QWidget* pControl) {
    if (auto* pSpin = qobject_cast<QSpinBox*>(pControl)) {
        return pSpin->cleanText();
    }
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) {
        return pEdit->text();
    }
    return {};
}

void SetNumber(QWidget* pControl, int nValue) {
    if (auto* pSpin = qobject_cast<QSpinBox*>(pControl)) {
        // A stored value outside the box's range still shows as it is, so that the check can refuse it.
        pSpin->setRange(std::min(pSpin->minimum(), nValue), std::max(pSpin->maximum(), nValue));
        pSpin->setValue(nValue);
    } else if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) {
        pEdit->setText(QString::number(nValue));
    }
}

}  // namespace

int GetRadioValue(const QWidget* pRoot, int nFirstId) {
    const auto buttons = GroupButtons(pRoot, nFirstId);
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) {
            return i;
        }
    }
    return -1;
}

void SetRadioValue(const QWidget* pRoot, int nFirstId, int nValue) {
    QButtonGroup* pGroup = FindRadioGroup(pRoot, nFirstId);
    const auto buttons = GroupButtons(pRoot, nFirstId);
    // An exclusive group never lets its last button go, so it is opened while it is cleared.
    if (pGroup) {
        pGroup->setExclusive(false);
    }
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setChecked(i == nValue);
    }
    if (pGroup) {
        pGroup->setExclusive(true);
    }
}

CDataExchange::CDataExchange(QWidget* pRoot, Direction direction, bool bQuiet)
    : m_pRoot(pRoot), m_direction(direction), m_bQuiet(bQuiet) {}

QString CDataExchange::RangeMessage(int nMin, int nMax) {
    return DialogText(IDS_ENTER_INTEGER_BETWEEN).arg(nMin).arg(nMax);
}

QString CDataExchange::LengthMessage(int nMaxLength) {
    return DialogText(IDS_ENTER_AT_MOST_CHARACTERS).arg(nMaxLength);
}

void CDataExchange::Fail(QWidget* pControl, const QString& strMessage) {
    m_bFailed = true;
    m_pFailed = pControl;
    if (m_bQuiet) {
        return;
    }
    QMessageBox::warning(m_pRoot, m_pRoot->window()->windowTitle(), strMessage);
    if (pControl) {
        pControl->setFocus(Qt::OtherFocusReason);
        if (auto* pSpin = qobject_cast<QSpinBox*>(pControl)) {
            pSpin->selectAll();
        } else if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) {
            pEdit->selectAll();
        }
    }
}

void CDataExchange::Check(int nId, int& value) {
    auto* pButton = CDialogTemplate::Control<QAbstractButton>(m_pRoot, nId);
    if (!Active() || !pButton) {
        return;
    }
    if (IsSaving()) {
        value = pButton->isChecked() ? 1 : 0;
    } else {
        pButton->setChecked(value != 0);
    }
}

void CDataExchange::Radio(int nFirstId, int& value, int nMin, int nMax) {
    if (!Active()) {
        return;
    }
    if (!IsSaving()) {
        SetRadioValue(m_pRoot, nFirstId, value);
        return;
    }
    const int nRead = GetRadioValue(m_pRoot, nFirstId);
    if (nRead < nMin || nRead > nMax) {
        Fail(FindControl(m_pRoot, nFirstId), RangeMessage(nMin, nMax));
        return;
    }
    value = nRead;
}

void CDataExchange::Int(int nId, int& value, int nMin, int nMax) {
    QWidget* pControl = FindControl(m_pRoot, nId);
    if (!Active() || !pControl) {
        return;
    }
    if (!IsSaving()) {
        SetNumber(pControl, value);
        return;
    }
    bool bOk = false;
    const int nRead = NumberText(pControl).trimmed().toInt(&bOk);
    if (!bOk || nRead < nMin || nRead > nMax) {
        Fail(pControl, RangeMessage(nMin, nMax));
        return;
    }
    value = nRead;
}

void CDataExchange::Int(int nId, int& value) {
    QWidget* pControl = FindControl(m_pRoot, nId);
    if (!Active() || !pControl) {
        return;
    }
    if (IsSaving()) {
        value = NumberText(pControl).trimmed().toInt();
    } else {
        SetNumber(pControl, value);
    }
}

void CDataExchange::Text(int nId, QString& value, int nMaxLength) {
    auto* pEdit = CDialogTemplate::Control<QLineEdit>(m_pRoot, nId);
    if (!Active() || !pEdit) {
        return;
    }
    if (!IsSaving()) {
        pEdit->setText(value);
        return;
    }
    const QString strText = pEdit->text();
    if (nMaxLength >= 0 && strText.size() > nMaxLength) {
        Fail(pEdit, LengthMessage(nMaxLength));
        return;
    }
    value = strText;
}

void CDataExchange::ComboIndex(int nId, int& value) {
    auto* pCombo = CDialogTemplate::Control<QComboBox>(m_pRoot, nId);
    if (!Active() || !pCombo) {
        return;
    }
    if (IsSaving()) {
        value = pCombo->currentIndex();
    } else {
        pCombo->setCurrentIndex(value >= 0 && value < pCombo->count() ? value : -1);
    }
}

void CDataExchange::Slider(int nId, int& value) {
    auto* pSlider = CDialogTemplate::Control<QSlider>(m_pRoot, nId);
    if (!Active() || !pSlider) {
        return;
    }
    if (IsSaving()) {
        value = pSlider->value();
    } else {
        pSlider->setValue(value);
    }
}
