// A dialog whose controls come from a layout: it is constructed bare, built on the layout of its number,
// and then runs like any dialog. Buttons 1 and 2 are OK and Cancel; Enter presses the default button and Esc
// cancels. Subclasses exchange their fields with the controls in DoDataExchange.
#pragma once

#include "dialogs/dataexchange.h"
#include "dialogs/dialogcontrols.h"

#include <QDialog>

#include <memory>

class CLayoutDialog : public QDialog {
    Q_OBJECT
public:
    explicit CLayoutDialog(int nTemplateId, QWidget* pParent = nullptr);
    ~CLayoutDialog() override;

    int GetTemplateId() const { return m_nTemplateId; }

    // Takes the controls of the loaded layout and initialises the dialog; false when there is no layout.
    bool CreateOn(std::unique_ptr<QWidget> pLayout);
    bool IsCreated() const { return m_bCreated; }

    // Fields into the controls (bSave false), or the controls checked and read into the fields (true);
    // false when a check failed.
    bool UpdateData(bool bSave = true);

    template <class T = QWidget>
    T* Control(int nId) const {
        return CDialogTemplate::Control<T>(this, nId);
    }

    // Esc and the window's close button end here as well as button 2.
    void reject() override;

protected:
    virtual void DoDataExchange(CDataExchange& dx);
    // Runs once the controls are there; the base loads the fields into them.
    virtual bool OnInitDialog();
    // Button 1 and Enter: the base reads and checks the controls and closes with Accepted when they pass.
    virtual void OnOK();
    virtual void OnCancel();

private:
    int m_nTemplateId;
    bool m_bCreated = false;
};
