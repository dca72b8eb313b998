// The kit's pickers on the preference pages: each is put in the place of its layout control and bound to a
// whole-number field. A line width is stored in whole units, the picker's half units cut toward zero. The
// page hears of a change when the picker's popup closes.
#pragma once

#include "preferences/fieldbinding.h"

class CGenericPicker;
class QWidget;

enum class PickerKind { Colour, LineStyle, LineWidth, FillStyle };

// Returns the picker, now in the layout with the control's number; null when the layout lacks the control.
CGenericPicker* AttachPicker(QWidget* pRoot, int nId, PickerKind kind, int nStart = 0);
// The picker's value as its field holds it, and back.
int ReadPicker(const QWidget* pRoot, int nId);
void WritePicker(const QWidget* pRoot, int nId, int nValue);
// How a binding reaches the picker: its value, and its popup closing.
CustomAccess PickerAccess(QWidget* pRoot, int nId);
