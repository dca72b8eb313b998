// A number box as the dialogs use it: an edit that takes any whole number typed in, with arrows that step
// only within the box's own range. A number typed outside that range stays as typed until the dialog checks
// it, and the user is then told the range.
#pragma once

#include <QSpinBox>

class CNumberBox : public QSpinBox {
    Q_OBJECT
public:
    CNumberBox(int nStepMin, int nStepMax, QWidget* pParent = nullptr);

    int GetStepMin() const { return m_nStepMin; }
    int GetStepMax() const { return m_nStepMax; }

    void stepBy(int nSteps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_nStepMin;
    int m_nStepMax;
};

// Puts a number box in the place of every plain number box of a loaded layout, with the same range.
void UseNumberBoxes(QWidget* pRoot);
