#include "controls/controlid.h"

#include <QVariant>
#include <QWidget>

void SetControlId(QWidget* pControl, int nId) {
    pControl->setProperty(kControlIdProperty, nId);
}

int GetControlId(const QWidget* pControl) {
    return pControl ? pControl->property(kControlIdProperty).toInt() : 0;
}

QWidget* FindControl(const QWidget* pDialog, int nId) {
    if (!pDialog) {
        return nullptr;
    }
    for (QWidget* pChild : pDialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (GetControlId(pChild) == nId) {
            return pChild;
        }
    }
    for (QWidget* pChild : pDialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (QWidget* pFound = FindControl(pChild, nId)) {
            return pFound;
        }
    }
    return nullptr;
}
