// Puts a control of the kit in the place of a plain control of a dialog layout, found by its
// number: the way a dialog binds its picture, list, button or link controls to its layout.
#pragma once

#include <QWidget>

// The replacement takes the old control's number and name, its place in the layout (or its
// geometry), its size rules, text, tooltip, enabled and visible state, its place in the tab order
// and the texts it names by number; the old control is deleted. Null (and the replacement
// deleted) when the layout has no control of the number.
QWidget* SubclassControl(QWidget* pRoot, int nControlId, QWidget* pReplacement);

template <typename T>
T* SubclassControl(QWidget* pRoot, int nControlId) {
    return static_cast<T*>(SubclassControl(pRoot, nControlId, new T));
}
