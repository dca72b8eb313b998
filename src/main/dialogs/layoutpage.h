// A page of the new-game dialog built on a layout: it takes the layout's controls and initialises itself.
#pragma once

#include "controls/stackdialog.h"
#include "dialogs/dataexchange.h"
#include "dialogs/dialogcontrols.h"

#include <memory>

class CLayoutPage : public TStackedPage {
    Q_OBJECT
public:
    explicit CLayoutPage(QWidget* pParent = nullptr);

    bool CreateOn(std::unique_ptr<QWidget> pLayout);
    bool UpdateData(bool bSave = true);

    template <class T = QWidget>
    T* Control(int nId) const {
        return CDialogTemplate::Control<T>(this, nId);
    }

    // The check of the page on the dialog's OK; true when it may close.
    virtual bool Validate() { return UpdateData(true); }

protected:
    virtual void DoDataExchange(CDataExchange& dx);
    virtual bool OnInitDialog();
};
