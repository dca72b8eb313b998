#include "controls/controlid.h"

#include <QWidget>

#include "controls/dialogtemplate.h"

void SetControlId(QWidget* pControl, int nId) {
    pControl->setObjectName(CDialogTemplate::ControlName(nId));
}

int GetControlId(const QWidget* pControl) {
    if (!pControl) {
        return 0;
    }
    const QString strName = pControl->objectName();
    if (!strName.startsWith(u'c')) {
        return 0;
    }
    bool bOk = false;
    const int nId = strName.mid(1).toInt(&bOk);
    return bOk ? nId : 0;
}

QWidget* FindControl(const QWidget* pDialog, int nId) {
    return CDialogTemplate::FindControl(pDialog, nId);
}
