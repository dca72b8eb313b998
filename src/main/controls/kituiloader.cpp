#include "controls/kituiloader.h"

#include "controls/hyperlink.h"
#include "controls/iconbutton.h"
#include "controls/imagestatic.h"
#include "controls/pickerkinds.h"
#include "controls/previewrect.h"
#include "controls/sortlistctrl.h"
#include "controls/styledlabel.h"

namespace {

struct KitClass {
    const char* name;
    QWidget* (*create)(QWidget* pParent);
};

template <typename T>
QWidget* Make(QWidget* pParent) {
    return new T(pParent);
}

constexpr KitClass kKitClasses[] = {
    {"CSortListCtrl", Make<CSortListCtrl>},
    {"CImageStatic", Make<CImageStatic>},
    {"CIconButton", Make<CIconButton>},
    {"CHyperLink", Make<CHyperLink>},
    {"CStyledLabel", Make<CStyledLabel>},
    {"CPreviewRect", Make<CPreviewRect>},
    {"CPickerDefaultColour", Make<CPickerDefaultColour>},
    {"CPickerLineStyle", Make<CPickerLineStyle>},
    {"CPickerLineWidth", Make<CPickerLineWidth>},
    {"CPickerFillStyle", Make<CPickerFillStyle>},
};

}  // namespace

CKitUiLoader::CKitUiLoader(QObject* pParent) : QUiLoader(pParent) {}

QWidget* CKitUiLoader::createWidget(const QString& strClassName, QWidget* pParent, const QString& strName) {
    if (QWidget* pWidget = CreateKitWidget(strClassName, pParent)) {
        pWidget->setObjectName(strName);
        return pWidget;
    }
    return QUiLoader::createWidget(strClassName, pParent, strName);
}

QStringList CKitUiLoader::KitClassNames() {
    QStringList names;
    for (const KitClass& kit : kKitClasses) {
        names << QString::fromLatin1(kit.name);
    }
    return names;
}

QWidget* CKitUiLoader::CreateKitWidget(const QString& strClassName, QWidget* pParent) {
    for (const KitClass& kit : kKitClasses) {
        if (strClassName == QLatin1String(kit.name)) {
            return kit.create(pParent);
        }
    }
    return nullptr;
}
