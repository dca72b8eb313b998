#include "preferences/sliderpair.h"

#include "dialogs/dialogcontrols.h"

#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

void PairSliderWithNumber(QSlider* pSlider, QSpinBox* pNumber) {
    if (!pSlider || !pNumber) {
        return;
    }
    QObject::connect(pSlider, &QSlider::valueChanged, pNumber, [pNumber](int nPosition) {
        if (pNumber->cleanText().toInt() != nPosition || pNumber->cleanText().isEmpty()) {
            pNumber->setValue(nPosition);
        }
    });
    QObject::connect(pNumber, &QSpinBox::textChanged, pSlider,
                     [pSlider, pNumber] { pSlider->setValue(pNumber->cleanText().trimmed().toInt()); });
}
