// The About box: the program's name and version, when it was built, its web site, and a way to the
// donation dialog.
#pragma once

#include "dialogs/layoutdialog.h"

class CHyperLink;

class CAboutDlg : public CLayoutDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);

    // The build's date and time as the compiler stamps them, "Mmm dd yyyy hh:mm:ss".
    static QString BuildStamp();

protected:
    bool OnInitDialog() override;

private:
    CHyperLink* m_pLink = nullptr;
};
