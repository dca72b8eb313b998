// The engine console: a command line and the engine's answers. It is a form only: its Send button does
// nothing and the fields stay as they are until it is closed.
#pragma once

#include "dialogs/layoutdialog.h"

class CDebugDlg : public CLayoutDialog {
    Q_OBJECT
public:
    explicit CDebugDlg(QWidget* pParent = nullptr);
};
