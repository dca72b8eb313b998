#include "dialogs/layoutpage.h"

#include "dialogs/numberbox.h"

CLayoutPage::CLayoutPage(QWidget* pParent) : TStackedPage(pParent) {}

bool CLayoutPage::CreateOn(std::unique_ptr<QWidget> pLayout) {
    if (!pLayout) {
        return false;
    }
    AdoptLayout(this, std::move(pLayout));
    UseNumberBoxes(this);
    return OnInitDialog();
}

bool CLayoutPage::UpdateData(bool bSave) {
    CDataExchange dx(this, bSave ? CDataExchange::Direction::Save : CDataExchange::Direction::Load);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CLayoutPage::DoDataExchange(CDataExchange&) {}

bool CLayoutPage::OnInitDialog() {
    UpdateData(false);
    return true;
}
