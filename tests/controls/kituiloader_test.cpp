#include "controls/kituiloader.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "controls/controlid.h"
#include "controls/hyperlink.h"
#include "controls/pickerkinds.h"
#include "controls/sortlistctrl.h"

namespace {

// A layout that names controls of the kit beside a plain one.
constexpr char kLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <layout class="QVBoxLayout">
   <item><widget class="CSortListCtrl" name="c1039"/></item>
   <item><widget class="CHyperLink" name="c1071"><property name="text"><string>moravel.example</string></property></widget></item>
   <item><widget class="CPickerFillStyle" name="c1170"/></item>
   <item><widget class="QLabel" name="c1000"/></item>
  </layout>
 </widget>
 <customwidgets>
  <customwidget><class>CSortListCtrl</class><extends>QTreeWidget</extends></customwidget>
  <customwidget><class>CHyperLink</class><extends>QLabel</extends></customwidget>
  <customwidget><class>CPickerFillStyle</class><extends>QAbstractButton</extends></customwidget>
 </customwidgets>
</ui>
)";

TEST(KitUiLoader, LayoutsNameTheKitsControlsDirectly) {
    QByteArray bytes(kLayout);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CKitUiLoader loader;
    std::unique_ptr<QWidget> form(loader.load(&buffer));
    ASSERT_NE(form, nullptr) << loader.errorString().toStdString();
    auto* pList = qobject_cast<CSortListCtrl*>(FindControl(form.get(), 1039));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetDlgCtrlID(), 1039);  // the layout's number keeps its widths
    auto* pLink = qobject_cast<CHyperLink*>(FindControl(form.get(), 1071));
    ASSERT_NE(pLink, nullptr);
    EXPECT_EQ(pLink->GetURL(), "moravel.example");
    EXPECT_NE(qobject_cast<CPickerFillStyle*>(FindControl(form.get(), 1170)), nullptr);
    EXPECT_NE(FindControl(form.get(), 1000), nullptr);
    EXPECT_EQ(CKitUiLoader::CreateKitWidget("QLabel", nullptr), nullptr);
    EXPECT_EQ(CKitUiLoader::KitClassNames().size(), 10);
}

}  // namespace
