// The preferences sheet on the program's own layouts, in each of the four languages: every page shown in
// turn, no text cut off. With MORAVEL_SCREENSHOTS set to a folder, each page is saved there as a picture.
#include "base/languagelibrary.h"
#include "dialogs/layoutsource.h"
#include "preferences/preferencesdlg.h"

#include "languagelayouts.h"
#include "layoutfile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

namespace {

class SheetLanguagesTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadLanguageLibraries(GetParam()));
        SetLayoutSource([](int nId, LayoutOrigin) { return LoadLayoutFrom(theLanguageLibrary.OwnTemplatePath(nId)); });
    }
    void TearDown() override {
        SetLayoutSource({});
        theLanguageLibrary.Unload();
    }
};

TEST_P(SheetLanguagesTest, EveryPageFitsItsTexts) {
    CPreferencesDlg sheet;
    sheet.show();
    QApplication::processEvents();
    const QByteArray folder = qgetenv("MORAVEL_SCREENSHOTS");
    const auto pages = sheet.Pages();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        ASSERT_TRUE(sheet.SetActivePage(i));
        sheet.adjustSize();
        QApplication::processEvents();
        EXPECT_TRUE(pages[i]->IsCreated()) << pages[i]->GetTemplateId();
        EXPECT_EQ(ClippedTexts(&sheet), QStringList{}) << "page " << pages[i]->GetTemplateId();
        if (!folder.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(folder));
            sheet.grab().save(QStringLiteral("%1/%2-%3.png")
                                  .arg(QString::fromLocal8Bit(folder), CLanguageLibrary::LocaleName(GetParam()))
                                  .arg(pages[i]->GetTemplateId()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, SheetLanguagesTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
