// The voluntary-donation dialog: a note that the program is free, and two payment codes to scan.
#pragma once

#include "dialogs/layoutdialog.h"

class CImageStatic;

class CDonateDlg : public CLayoutDialog {
    Q_OBJECT
public:
    explicit CDonateDlg(QWidget* pParent = nullptr);

protected:
    bool OnInitDialog() override;
};
