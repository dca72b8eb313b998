// The number of a control made in code rather than by a dialog layout, given the same way a
// layout gives it (the object name "c" and the number), so that it is found like any other.
#pragma once

class QWidget;

// The numbers that every dialog gives its OK and Cancel buttons, and the commands those buttons send.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

void SetControlId(QWidget* pControl, int nId);
// The control's number; 0 when its name carries none.
int GetControlId(const QWidget* pControl);
// The control of the number below the dialog, the dialog itself included; null when there is none.
QWidget* FindControl(const QWidget* pDialog, int nId);
