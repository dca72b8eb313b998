#include "dialogs/donatedlg.h"

#include "base/resourceids.h"
#include "controls/imagestatic.h"
#include "controls/subclasscontrol.h"
#include "dialogs/dialogtext.h"

namespace {
enum : int { IDC_FIRST_CODE = 1234, IDC_SECOND_CODE = 1235 };
}

CDonateDlg::CDonateDlg(QWidget* pParent) : CLayoutDialog(IDD_DONATE, pParent) {}

bool CDonateDlg::OnInitDialog() {
    // A missing picture leaves its place empty; the dialog opens all the same.
    ShowBitmap(SubclassControl<CImageStatic>(this, IDC_FIRST_CODE), IDB_DONATE_CODE_1);
    ShowBitmap(SubclassControl<CImageStatic>(this, IDC_SECOND_CODE), IDB_DONATE_CODE_2);
    return true;
}
