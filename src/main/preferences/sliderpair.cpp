#include "preferences/sliderpair.h"

#include "dialogs/dialogcontrols.h"

#include <QLineEdit>
#include <QSignalBlocker>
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
    // The slider follows the number without writing back: a number beyond the slider's end stays as typed.
    // The box tells of values it is given, its edit of every key typed.
    const auto follow = [pSlider, pNumber] {
        const QSignalBlocker quiet(pSlider);
        pSlider->setValue(pNumber->cleanText().trimmed().toInt());
    };
    QObject::connect(pNumber, &QSpinBox::textChanged, pSlider, follow);
    QObject::connect(NumberEdit(pNumber), &QLineEdit::textChanged, pSlider, follow);
}
