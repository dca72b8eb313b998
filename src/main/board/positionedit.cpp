#include "board/positionedit.h"

#include "controls/controlid.h"

#include <QAbstractButton>

CPositionEdit::CPositionEdit(QWidget* parent) : QDialog(parent) {}

void CPositionEdit::OnAdd() {
    // The editor offers its button and keeps the position as it is.
}

void CPositionEdit::showEvent(QShowEvent* event) {
    // The layout is put in just before the dialog shows.
    if (!m_bConnected) {
        if (auto* pAdd = qobject_cast<QAbstractButton*>(FindControl(this, kAddButton))) {
            connect(pAdd, &QAbstractButton::clicked, this, &CPositionEdit::OnAdd);
            m_bConnected = true;
        }
    }
    QDialog::showEvent(event);
}
