// The kit follows the palette of the chosen look: a dark look gives dark controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "controls/hyperlink.h"
#include "controls/iconbutton.h"
#include "controls/pickerkinds.h"
#include "controls/sortlistctrl.h"
#include "controls/styledlabel.h"
#include "rendering.h"

namespace {

QPalette DarkLook() {
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(40, 42, 46));
    pal.setColor(QPalette::WindowText, QColor(220, 220, 220));
    pal.setColor(QPalette::Button, QColor(56, 58, 64));
    pal.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    pal.setColor(QPalette::Base, QColor(30, 31, 34));
    pal.setColor(QPalette::Text, QColor(230, 230, 230));
    pal.setColor(QPalette::Light, QColor(90, 92, 100));
    pal.setColor(QPalette::Midlight, QColor(72, 74, 80));
    pal.setColor(QPalette::Dark, QColor(24, 25, 28));
    pal.setColor(QPalette::Mid, QColor(48, 50, 54));
    pal.setColor(QPalette::Shadow, QColor(0, 0, 0));
    pal.setColor(QPalette::Highlight, QColor(200, 120, 40));
    return pal;
}

TEST(Look, ControlsTakeTheirColoursFromTheLook) {
    QWidget dialog;
    dialog.setPalette(DarkLook());
    dialog.setAutoFillBackground(true);
    auto* pLayout = new QVBoxLayout;
    dialog.setLayout(pLayout);
    auto* pButton = new CIconButton("确定 OK", &dialog);
    pButton->SetFlat(false);
    auto* pLabel = new CStyledLabel("棋盘颜色 Board colour", &dialog);
    auto* pLink = new CHyperLink("moravel.example", &dialog);
    auto* pPicker = new CPickerLineStyle(&dialog);
    pPicker->SetLineStyle(2);
    auto* pList = new CSortListCtrl(&dialog);
    pList->SetColumnHeadings("序号,50;红方,120;黑方,120");
    pList->AddRow("1", "Orlo", "棋手");
    pList->Sort(1, true);
    for (QWidget* w : {static_cast<QWidget*>(pButton), static_cast<QWidget*>(pLabel), static_cast<QWidget*>(pLink),
                       static_cast<QWidget*>(pPicker), static_cast<QWidget*>(pList)}) {
        pLayout->addWidget(w);
    }
    dialog.resize(320, 260);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    Render(dialog, "look-dark");

    const QImage button = Render(*pButton);
    EXPECT_EQ(PixelAt(button, button.width() / 2 / int(button.devicePixelRatio()), 4), qRgb(56, 58, 64));
    const QImage label = Render(*pLabel);
    EXPECT_EQ(PixelAt(label, 1, label.height() / int(label.devicePixelRatio()) - 2), qRgb(56, 58, 64));
    // The link keeps its blue, lifted so that it can be read on the dark ground.
    const QColor link = pLink->palette().color(QPalette::WindowText);
    EXPECT_EQ(link.hslHue(), 240);
    EXPECT_GT(link.lightness(), 160);
}

// Tab walks the kit's controls in layout order, and each shows that it holds the focus: a dialog
// can be worked without a mouse.
TEST(Look, TabReachesEachControlAndEachShowsItsFocus) {
    QWidget dialog;
    auto* pLayout = new QVBoxLayout;
    dialog.setLayout(pLayout);
    auto* pButton = new CIconButton("确定 OK", &dialog);
    pButton->SetFlat(false);
    auto* pPicker = new CPickerDefaultColour(&dialog);
    pPicker->SetColorIndex(20);
    auto* pLink = new CHyperLink("moravel.example", &dialog);
    pLink->SetUnderlineMode(CHyperLink::UNDERLINE_ALWAYS);
    auto* pList = new CSortListCtrl(&dialog);
    pList->SetColumnHeadings("序号,50;引擎,120");
    pList->AddRow("1", "Orlo");
    const QList<QWidget*> controls = {pButton, pPicker, pLink, pList};
    for (QWidget* w : controls) {
        pLayout->addWidget(w);
    }
    dialog.resize(260, 220);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    if (QWidget* pFocus = QApplication::focusWidget()) {
        pFocus->clearFocus();  // the walk starts from the dialog itself
    }

    QList<QImage> unfocused;
    for (QWidget* w : controls) {
        unfocused << Render(*w);
    }
    for (int i = 0; i < controls.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), controls[i]) << "step " << i;
        const QString strName = QStringLiteral("focus-%1").arg(controls[i]->metaObject()->className());
        EXPECT_NE(Render(*controls[i], strName.toLower()), unfocused[i]) << strName.toStdString();
    }
}

}  // namespace
