#include "dialogs/dialogtext.h"

#include "base/languagelibrary.h"
#include "base/picturelibrary.h"
#include "base/utils.h"
#include "controls/imagestatic.h"
#include "dialogs/dialogcontrols.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <vector>

QString DialogText(int nStringId) {
    return theLanguageLibrary.LoadString(nStringId);
}

QString ProgramText(int nStringId) {
    return theLanguageLibrary.LoadOwnString(nStringId);
}

QImage LoadBitmapById(int nBitmapId) {
    return thePictureLibrary.Bitmap(nBitmapId);
}

QIcon LoadIconById(int nIconId) {
    return thePictureLibrary.Icon(nIconId);
}

bool ShowBitmap(CImageStatic* pPicture, int nBitmapId) {
    return pPicture && pPicture->SetBitmapResource(nBitmapId);
}

void FillComboFromProgramTexts(QComboBox* pCombo, std::initializer_list<int> stringIds, int nSelection) {
    if (!pCombo) {
        return;
    }
    const std::vector<unsigned> ids(stringIds.begin(), stringIds.end());
    theUtils.FillComboBox(pCombo, ids.data(), static_cast<int>(ids.size()), nSelection);
}

void SetControlTexts(QWidget* pRoot, std::initializer_list<std::pair<int, int>> controlAndString) {
    for (const auto& [nControl, nString] : controlAndString) {
        SetControlText(pRoot, nControl, DialogText(nString));
    }
}
