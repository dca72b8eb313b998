// The please-wait window shown while the program waits for an engine. It is made once, shown and hidden
// with a message, and never closes itself.
#pragma once

#include "dialogs/layoutdialog.h"

class CWaitingDlg : public CLayoutDialog {
    Q_OBJECT
public:
    explicit CWaitingDlg(QWidget* pParent = nullptr);

    // Puts the text into the message and paints it at once, so that it shows while the program is busy.
    void SetMessage(const QString& strText);
    // Shows the dialog and returns once it is painted, with whatever a window closed just before left
    // uncovered: the program is busy from here on and paints nothing until the wait is over.
    void ShowNow();
    QString GetMessage() const;
    // The waiting message and caption of the active language.
    void UpdateLanguageTexts();

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
};
