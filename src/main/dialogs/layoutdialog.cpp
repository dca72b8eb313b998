#include "dialogs/layoutdialog.h"

#include "dialogs/numberbox.h"

#include <QPushButton>

namespace {
constexpr int ID_OK = 1;
constexpr int ID_CANCEL = 2;
}  // namespace

CLayoutDialog::CLayoutDialog(int nTemplateId, QWidget* pParent) : QDialog(pParent), m_nTemplateId(nTemplateId) {}

CLayoutDialog::~CLayoutDialog() = default;

bool CLayoutDialog::CreateOn(std::unique_ptr<QWidget> pLayout) {
    if (!pLayout || m_bCreated) {
        return false;
    }
    AdoptLayout(this, std::move(pLayout));
    UseNumberBoxes(this);
    if (auto* pOk = Control<QPushButton>(ID_OK)) {
        connect(pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    }
    if (auto* pCancel = Control<QPushButton>(ID_CANCEL)) {
        connect(pCancel, &QPushButton::clicked, this, [this] { reject(); });
    }
    m_bCreated = true;
    return OnInitDialog();
}

bool CLayoutDialog::UpdateData(bool bSave) {
    CDataExchange dx(this, bSave ? CDataExchange::Direction::Save : CDataExchange::Direction::Load);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CLayoutDialog::DoDataExchange(CDataExchange&) {}

bool CLayoutDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CLayoutDialog::OnOK() {
    if (UpdateData(true)) {
        accept();
    }
}

void CLayoutDialog::OnCancel() {
    QDialog::reject();
}

void CLayoutDialog::reject() {
    OnCancel();
}
