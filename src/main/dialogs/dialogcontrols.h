// The controls of a window that was built from a layout, found by their numbers (the kit's control
// numbers); a radio group is named after its first button, "g<n>".
#pragma once

#include "controls/controlid.h"
#include "controls/dialogtemplate.h"

#include <QButtonGroup>
#include <QLayout>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <memory>

QString GroupName(int nFirstId);

QButtonGroup* FindRadioGroup(const QObject* pRoot, int nFirstId);

class QSpinBox;
class QLineEdit;
// The edit inside a number box: its text changes with every key, also while it is empty or out of range.
QLineEdit* NumberEdit(const QSpinBox* pBox);

void EnableControls(const QWidget* pRoot, std::initializer_list<int> ids, bool bEnable);
void EnableControl(const QWidget* pRoot, int nId, bool bEnable);

// OK and then Cancel become the last controls that Tab reaches, after any added since the layout was loaded.
void PutClosingButtonsLast(QWidget* pDialog);

// Sets the text of a label, button, group box or edit; nothing for a missing control.
void SetControlText(const QWidget* pRoot, int nId, const QString& strText);
QString GetControlText(const QWidget* pRoot, int nId);

// Moves the content of a loaded layout into the host window: its layout, its widgets, its radio groups and
// its title. The loaded root is destroyed.
void AdoptLayout(QWidget* pHost, std::unique_ptr<QWidget> pLoaded);
