#include "dialogs/numberbox.h"

#include "controls/subclasscontrol.h"
#include "dialogs/dialogcontrols.h"

#include <algorithm>

namespace {
// The edits take digits only: as many as a whole number of the settings holds.
constexpr int LARGEST_TYPED = 999999999;
}  // namespace

CNumberBox::CNumberBox(int nStepMin, int nStepMax, QWidget* pParent)
    : QSpinBox(pParent), m_nStepMin(nStepMin), m_nStepMax(nStepMax) {
    setRange(std::min(0, nStepMin), std::max(LARGEST_TYPED, nStepMax));
}

void CNumberBox::stepBy(int nSteps) {
    setValue(std::clamp(value() + nSteps * singleStep(), m_nStepMin, m_nStepMax));
    selectAll();
}

QAbstractSpinBox::StepEnabled CNumberBox::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (value() < m_nStepMax) {
        enabled |= StepUpEnabled;
    }
    if (value() > m_nStepMin) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

void UseNumberBoxes(QWidget* pRoot) {
    for (QSpinBox* pBox : pRoot->findChildren<QSpinBox*>()) {
        const int nId = GetControlId(pBox);
        if (nId == 0 || qobject_cast<CNumberBox*>(pBox)) {
            continue;
        }
        const int nValue = pBox->value();
        if (auto* pNumber = static_cast<CNumberBox*>(
                SubclassControl(pRoot, nId, new CNumberBox(pBox->minimum(), pBox->maximum())))) {
            pNumber->setValue(nValue);
        }
    }
}
