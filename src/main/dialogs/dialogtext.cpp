#include "dialogs/dialogtext.h"

#include "dialogs/dialogcontrols.h"

#include <QComboBox>

QString DialogText(int nStringId) {
    return QString::number(nStringId);
}

QString ProgramText(int nStringId) {
    return QString::number(nStringId);
}

QImage LoadBitmapById(int) {
    return {};
}

QIcon LoadIconById(int) {
    return {};
}

bool ShowBitmap(CImageStatic*, int) {
    return false;
}

void FillComboFromProgramTexts(QComboBox* pCombo, std::initializer_list<int> stringIds, int nSelection) {
    if (!pCombo) {
        return;
    }
    pCombo->clear();
    for (int nId : stringIds) {
        pCombo->addItem(ProgramText(nId));
    }
    pCombo->setCurrentIndex(nSelection);
}

void SetControlTexts(QWidget* pRoot, std::initializer_list<std::pair<int, int>> controlAndString) {
    for (const auto& [nControl, nString] : controlAndString) {
        SetControlText(pRoot, nControl, DialogText(nString));
    }
}
