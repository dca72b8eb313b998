// Every dialog of the window on a small screen: it fits a 1024 × 768 screen and opens centred on the window
// it belongs to, and the preferences keep one size whichever page is shown.
#include "shellfixture.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "controls/dialogtemplate.h"
#include "preferences/preferencesdlg.h"
#include "shell/mainfrm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr QSize kSmallScreen(1024, 768);
// Window frames put a few pixels on either side of what Qt measures.
constexpr int kCentreSlack = 2;

// A dialog as it opened.
struct Opened {
    QString strTitle;
    QRect frame;
    QRect parent;  // the window it belongs to, or nothing when it belongs to none
};

class DialogPlacementTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        ASSERT_TRUE(ResizeFrame(kSmallScreen));
        theSettings.redComputer = 0;
        theSettings.blackComputer = 0;
    }

    // Runs the command as the menu does and notes every dialog that opens. `next` is told each dialog in
    // turn and may open the next one from it by a click (it returns true then); a dialog it leaves is closed.
    std::vector<Opened> OpenFrom(int nCommand, const std::function<bool(QDialog&)>& next = {}) {
        std::vector<Opened> opened;
        // The dialogs seen, and whether each waits for the one it opened to close.
        std::map<QDialog*, bool> seen;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (pDialog == nullptr) {
                return;
            }
            if (const auto known = seen.find(pDialog); known != seen.end()) {
                if (known->second) {
                    pDialog->reject();
                }
                return;
            }
            QWidget* pParent = pDialog->parentWidget() != nullptr ? pDialog->parentWidget()->window() : nullptr;
            opened.push_back(
                {pDialog->windowTitle(), pDialog->frameGeometry(), pParent ? pParent->frameGeometry() : QRect()});
            seen[pDialog] = next && next(*pDialog);
            if (!seen[pDialog]) {
                pDialog->reject();
            }
        });
        watcher.start(20);
        Frame().RunCommand(nCommand);
        // Whatever is still open is closed, the innermost first.
        while (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            pDialog->reject();
        }
        return opened;
    }

    static void ClickLater(QAbstractButton* pButton) {
        QTimer::singleShot(0, pButton, [pButton] { pButton->click(); });
    }

    static void ExpectFitsAndCentred(const Opened& dialog) {
        SCOPED_TRACE(QStringLiteral("%1 at %2,%3 %4x%5 over %6,%7 %8x%9")
                         .arg(dialog.strTitle)
                         .arg(dialog.frame.x())
                         .arg(dialog.frame.y())
                         .arg(dialog.frame.width())
                         .arg(dialog.frame.height())
                         .arg(dialog.parent.x())
                         .arg(dialog.parent.y())
                         .arg(dialog.parent.width())
                         .arg(dialog.parent.height())
                         .toStdString());
        EXPECT_LE(dialog.frame.width(), kSmallScreen.width());
        EXPECT_LE(dialog.frame.height(), kSmallScreen.height());
        ASSERT_TRUE(dialog.parent.isValid()) << "it belongs to no window";
        // Centred on its window, as far as the screen lets it be.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect centred(QPoint(), dialog.frame.size());
        centred.moveCenter(dialog.parent.center());
        centred.moveLeft(std::max(screen.left(), std::min(centred.left(), screen.right() - centred.width() + 1)));
        centred.moveTop(std::max(screen.top(), std::min(centred.top(), screen.bottom() - centred.height() + 1)));
        const QPoint offCentre = dialog.frame.topLeft() - centred.topLeft();
        EXPECT_LE(std::abs(offCentre.x()), kCentreSlack) << offCentre.x();
        EXPECT_LE(std::abs(offCentre.y()), kCentreSlack) << offCentre.y();
    }
};

TEST_F(DialogPlacementTest, EveryDialogFitsASmallScreenAndOpensCentredOnItsWindow) {
    constexpr int kTimeSettings = 1021;  // the time button of the single game's page
    struct Case {
        const char* pszName;
        int nCommand;
        std::function<bool(QDialog&)> next;
        int nDialogs;
    };
    int nStep = 0;
    const Case cases[] = {
        {"about", ID_APP_ABOUT, {}, 1},
        {"donation", ID_HELP_DONATE, {}, 1},
        {"position editor", ID_POSITION_EDIT, {}, 1},
        {"time allotment", ID_ENGINE_TIME_ALLOTMENT, {}, 1},
        {"engine management", ID_ENGINE_MANAGE, {}, 1},
        {"customize toolbars", ID_VIEW_CUSTOMIZE, {}, 1},
        {"new game and its time", ID_GAME_NEW,
         [&](QDialog& dialog) {
             auto* pButton = CDialogTemplate::Control<QAbstractButton>(&dialog, kTimeSettings);
             if (nStep++ > 0 || pButton == nullptr) {
                 return false;
             }
             ClickLater(pButton);
             return true;
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        nStep = 0;
        const std::vector<Opened> opened = OpenFrom(c.nCommand, c.next);
        ASSERT_EQ(static_cast<int>(opened.size()), c.nDialogs);
        for (const Opened& dialog : opened) {
            ExpectFitsAndCentred(dialog);
        }
    }
}

// The preferences open centred on the window and keep their size on every page, within a small screen, and
// every page has the room its controls need, in the words of the language shown.
TEST_F(DialogPlacementTest, ThePreferencesKeepOneSizeOnEveryPage) {
    for (const int nLanguage : {ID_LANGUAGE_SIMPLIFIED_CHINESE, ID_LANGUAGE_ENGLISH}) {
        SCOPED_TRACE(nLanguage);
        ASSERT_TRUE(Frame().RunCommand(nLanguage));
        std::vector<QRect> pages;
        const std::vector<Opened> opened = OpenFrom(ID_TOOLS_OPTIONS, [&](QDialog& dialog) {
            auto* pSheet = qobject_cast<CPreferencesDlg*>(&dialog);
            if (pSheet == nullptr) {
                return false;
            }
            QTreeWidget* pTree = pSheet->GetPageTree();
            for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
                const QRect item = pTree->visualItemRect(pTree->topLevelItem(i));
                QTest::mouseClick(pTree->viewport(), Qt::LeftButton, {}, item.center());
                QApplication::processEvents();
                pages.push_back(pSheet->frameGeometry());
                const QWidget* pPage = pSheet->GetActivePage();
                EXPECT_LE(pPage->minimumSizeHint().width(), pPage->width()) << i;
                EXPECT_LE(pPage->minimumSizeHint().height(), pPage->height()) << i;
            }
            return false;
        });
        ASSERT_EQ(opened.size(), 1u);
        ExpectFitsAndCentred(opened.front());
        ASSERT_EQ(pages.size(), 9u);
        for (const QRect& page : pages) {
            EXPECT_EQ(page, opened.front().frame);
        }
    }
    Frame().RunCommand(ID_LANGUAGE_SIMPLIFIED_CHINESE);
}

// The file dialog opens at a size that shows its places and every column of its list whole, and gives the
// dates in the interface's language, whatever the system's.
TEST_F(DialogPlacementTest, TheFileDialogShowsItsPlacesAndColumnsWithTheInterfacesDates) {
    QTemporaryDir folder;
    // A record named as the program names the games it saves.
    const QString strName = QStringLiteral("Orlo User VS Orlo 1.07(第001局).pgn");
    QFile record(folder.filePath(strName));
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write("[Format \"ICCS\"]\n1. H2-E2 H9-G7\n");
    record.close();

    bool bLooked = false;
    QString strDate;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (pDialog == nullptr) {
            return;
        }
        if (pDialog->directory().absolutePath() != QDir(folder.path()).absolutePath()) {
            pDialog->setDirectory(folder.path());
            return;
        }
        auto* pList = pDialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(pList, nullptr);
        const QModelIndexList found = pList->model()->match(pList->model()->index(0, 0, pList->rootIndex()),
                                                            Qt::DisplayRole, strName, 1, Qt::MatchExactly);
        if (found.isEmpty()) {
            return;  // the folder is still being read
        }
        watcher.stop();
        bLooked = true;
        strDate = found.front().siblingAtColumn(3).data().toString();
        const Opened opened{pDialog->windowTitle(), pDialog->frameGeometry(), Frame().frameGeometry()};
        ExpectFitsAndCentred(opened);
        const QHeaderView* pHeader = pList->header();
        int nColumns = 0;
        for (int i = 0; i < pHeader->count(); ++i) {
            EXPECT_GE(pHeader->sectionSize(i), pHeader->sectionSizeHint(i)) << i;
            nColumns += pHeader->sectionSize(i);
        }
        EXPECT_LE(nColumns, pList->viewport()->width());
        EXPECT_GE(pHeader->sectionSize(0), pList->fontMetrics().horizontalAdvance(strName) + pList->iconSize().width());
        const auto* pPlaces = pDialog->findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(pPlaces, nullptr);
        EXPECT_GE(pPlaces->viewport()->width(), pPlaces->sizeHintForColumn(0));
        pDialog->reject();
    });
    watcher.start(20);
    Frame().RunCommand(ID_GAME_OPEN);
    ASSERT_TRUE(bLooked);
    // The interface is Chinese.
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
    EXPECT_EQ(strDate, QLocale().toString(QFileInfo(record.fileName()).lastModified(), QLocale::ShortFormat));
}

}  // namespace
