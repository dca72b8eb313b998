// Keeps a slider and a number box in step: moving the slider writes its position into the box, typing a
// number moves the slider (to its end for a number beyond it).
#pragma once

class QSlider;
class QSpinBox;

void PairSliderWithNumber(QSlider* pSlider, QSpinBox* pNumber);
