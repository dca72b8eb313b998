#include "controls/subclasscontrol.h"

#include <QLayout>
#include <QMetaProperty>
#include <QVariant>

#include "controls/controlid.h"

namespace {

// The ordinary properties a control shows that both kinds of control may have.
constexpr const char* kCarriedProperties[] = {"text", "alignment", "wordWrap", "checkable", "flat", "default"};

void CarryProperty(const QWidget& from, QWidget& to, const char* name) {
    const int nFrom = from.metaObject()->indexOfProperty(name);
    const int nTo = to.metaObject()->indexOfProperty(name);
    if (nFrom < 0 || nTo < 0 || !to.metaObject()->property(nTo).isWritable()) {
        return;
    }
    const QVariant value = from.metaObject()->property(nFrom).read(&from);
    to.metaObject()->property(nTo).write(&to, value);
}

}  // namespace

QWidget* SubclassControl(QWidget* pRoot, int nControlId, QWidget* pReplacement) {
    QWidget* pOld = FindControl(pRoot, nControlId);
    if (!pOld || pOld == pRoot || !pReplacement) {
        delete pReplacement;
        return nullptr;
    }
    QWidget* pParent = pOld->parentWidget();
    pReplacement->setParent(pParent);
    pReplacement->setObjectName(pOld->objectName());
    // A control that needs room of its own (a picker's arrow) keeps it in a smaller place.
    pReplacement->setMinimumSize(pReplacement->minimumSize().expandedTo(pOld->minimumSize()));
    pReplacement->setMaximumSize(pOld->maximumSize().expandedTo(pReplacement->minimumSize()));
    pReplacement->setGeometry(pOld->geometry());
    pReplacement->setSizePolicy(pOld->sizePolicy());
    pReplacement->setToolTip(pOld->toolTip());
    pReplacement->setEnabled(pOld->isEnabled());
    pReplacement->setFocusPolicy(pOld->focusPolicy() == Qt::NoFocus ? pReplacement->focusPolicy()
                                                                    : pOld->focusPolicy());
    for (const char* name : kCarriedProperties) {
        CarryProperty(*pOld, *pReplacement, name);
    }
    // The texts the control names by number follow it, so that a change of language reaches it.
    for (const QByteArray& name : pOld->dynamicPropertyNames()) {
        pReplacement->setProperty(name.constData(), pOld->property(name.constData()));
    }
    if (QLayout* pLayout = pParent ? pParent->layout() : nullptr) {
        delete pLayout->replaceWidget(pOld, pReplacement, Qt::FindChildrenRecursively);  // the old control's item
    }
    // The replacement takes the old control's place in the tab order, also when no control before it takes
    // the focus. An order is set only after a control that takes the focus, so the old one does for a moment.
    pOld->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(pOld, pReplacement);
    pReplacement->setVisible(!pOld->isHidden());
    delete pOld;
    return pReplacement;
}
