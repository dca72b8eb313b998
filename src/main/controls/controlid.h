// Every control of a dialog can be found by its number, as the dialog layouts name it.
#pragma once

class QWidget;

// The number is kept on the widget itself, under this property name.
inline constexpr char kControlIdProperty[] = "controlId";

void SetControlId(QWidget* pControl, int nId);
// The control's number; 0 when it has none.
int GetControlId(const QWidget* pControl);
// The first widget below the dialog (in creation order, depth first) that carries the number;
// null when there is none.
QWidget* FindControl(const QWidget* pDialog, int nId);
