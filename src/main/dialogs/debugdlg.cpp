#include "dialogs/debugdlg.h"

#include "base/resourceids.h"

CDebugDlg::CDebugDlg(QWidget* pParent) : CLayoutDialog(IDD_ENGINE_CONSOLE, pParent) {}
