#include "preferences/pickerbinding.h"

#include "controls/genericpicker.h"
#include "controls/pickerkinds.h"
#include "controls/subclasscontrol.h"
#include "dialogs/dialogcontrols.h"

#include <cmath>
#include <utility>

CGenericPicker* AttachPicker(QWidget* pRoot, int nId, PickerKind kind, int nStart) {
    std::unique_ptr<CGenericPicker> picker;
    switch (kind) {
        case PickerKind::Colour:
            picker = std::make_unique<CPickerDefaultColour>();
            break;
        case PickerKind::LineStyle:
            picker = std::make_unique<CPickerLineStyle>();
            break;
        case PickerKind::LineWidth:
            picker = std::make_unique<CPickerLineWidth>();
            break;
        case PickerKind::FillStyle:
            picker = std::make_unique<CPickerFillStyle>();
            break;
    }
    auto* pPicker = static_cast<CGenericPicker*>(SubclassControl(pRoot, nId, picker.release()));
    WritePicker(pRoot, nId, nStart);
    return pPicker;
}

int ReadPicker(const QWidget* pRoot, int nId) {
    QWidget* pControl = FindControl(pRoot, nId);
    if (auto* pColour = qobject_cast<CPickerDefaultColour*>(pControl)) {
        return pColour->GetColorIndex();
    }
    if (auto* pStyle = qobject_cast<CPickerLineStyle*>(pControl)) {
        return pStyle->GetLineStyle();
    }
    if (auto* pWidth = qobject_cast<CPickerLineWidth*>(pControl)) {
        return static_cast<int>(std::trunc(pWidth->GetLineWidth()));
    }
    if (auto* pFill = qobject_cast<CPickerFillStyle*>(pControl)) {
        return pFill->GetFillStyle();
    }
    return 0;
}

void WritePicker(const QWidget* pRoot, int nId, int nValue) {
    QWidget* pControl = FindControl(pRoot, nId);
    if (auto* pColour = qobject_cast<CPickerDefaultColour*>(pControl)) {
        pColour->SetColorIndex(nValue);
    } else if (auto* pStyle = qobject_cast<CPickerLineStyle*>(pControl)) {
        pStyle->SetLineStyle(nValue);
    } else if (auto* pWidth = qobject_cast<CPickerLineWidth*>(pControl)) {
        pWidth->SetLineWidth(static_cast<float>(nValue));
    } else if (auto* pFill = qobject_cast<CPickerFillStyle*>(pControl)) {
        pFill->SetFillStyle(nValue);
    }
}

CustomAccess PickerAccess(QWidget* pRoot, int nId) {
    CustomAccess access;
    access.read = [pRoot, nId] { return ReadPicker(pRoot, nId); };
    access.write = [pRoot, nId](int nValue) { WritePicker(pRoot, nId, nValue); };
    access.watch = [pRoot, nId](std::function<void()> onChange) {
        if (auto* pPicker = qobject_cast<CGenericPicker*>(FindControl(pRoot, nId))) {
            QObject::connect(pPicker, &CGenericPicker::closeUp, pRoot, std::move(onChange));
        }
    };
    return access;
}
