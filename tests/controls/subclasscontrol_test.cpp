#include "controls/subclasscontrol.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "controls/controlid.h"
#include "controls/hyperlink.h"
#include "controls/imagestatic.h"

namespace {

TEST(SubclassControl, KitControlTakesThePlaceOfTheLayoutControl) {
    QWidget dialog;
    auto* pGrid = new QGridLayout(&dialog);
    auto* pFirst = new QLineEdit(&dialog);
    auto* pLabel = new QLabel("https://moravel.example/", &dialog);
    SetControlId(pLabel, 1071);
    pLabel->setProperty("toolTipId", 12);
    pLabel->setToolTip("our site");
    auto* pLast = new QLineEdit(&dialog);
    pGrid->addWidget(pFirst, 0, 0);
    pGrid->addWidget(pLabel, 1, 0);
    pGrid->addWidget(pLast, 2, 0);

    auto* pLink = SubclassControl<CHyperLink>(&dialog, 1071);
    ASSERT_NE(pLink, nullptr);
    EXPECT_EQ(FindControl(&dialog, 1071), pLink);
    EXPECT_EQ(pLink->text(), "https://moravel.example/");
    EXPECT_EQ(pLink->toolTip(), "our site");
    EXPECT_EQ(pLink->property("toolTipId").toInt(), 12);
    EXPECT_EQ(pGrid->itemAtPosition(1, 0)->widget(), pLink);
    EXPECT_EQ(dialog.findChildren<QLabel*>().size(), 1);  // the link itself; the plain label is gone

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    pFirst->setFocus();
    ASSERT_TRUE(pFirst->hasFocus());
    QTest::keyClick(pFirst, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pLink);  // the tab order goes through the link
    EXPECT_EQ(SubclassControl<CImageStatic>(&dialog, 4242), nullptr);
}

}  // namespace
