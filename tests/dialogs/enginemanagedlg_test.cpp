// The engine management dialog on its real layout, adding real engine programs after a real handshake.
#include "dialogs/enginemanagedlg.h"

#include "base/languagelibrary.h"
#include "base/resourceids.h"
#include "base/utils.h"
#include "controls/controlid.h"
#include "controls/engineiconcache.h"
#include "controls/sortlistctrl.h"
#include "engines/enginemanager.h"
#include "eventwait.h"
#include "programfixture.h"
#include "rules/myposition.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QTest>

namespace {

constexpr int COL_NUMBER = 0;
constexpr int COL_NAME = 1;

class EngineManageDlgTest : public ProgramFixture {
protected:
    std::unique_ptr<CEngineManageDlg> Open() {
        auto dialog = std::make_unique<CEngineManageDlg>();
        EXPECT_TRUE(dialog->CreateOn(LoadLayoutFile(IDD_ENGINE_MANAGE)));
        dialog->show();
        return dialog;
    }
    static QStringList Names(const CEngineManageDlg& dialog) {
        QStringList names;
        for (const CEngineParam& record : dialog.GetRecords()) {
            names << record.m_strName;
        }
        return names;
    }
    static QStringList Numbers(const CEngineManageDlg& dialog) {
        QStringList numbers;
        for (int nRow = 0; nRow < dialog.GetList()->GetItemCount(); ++nRow) {
            numbers << dialog.GetList()->GetItemText(nRow, COL_NUMBER);
        }
        return numbers;
    }
};

TEST_F(EngineManageDlgTest, AddsARealEngineAfterItsHandshakeWithTheWaitingWindowPainted) {
    if (!HasOrlo()) {
        GTEST_SKIP() << "the engine is not built";
    }
    ASSERT_TRUE(Start({"Alpha"}));
    auto dialog = Open();
    ASSERT_TRUE(dialog->AddEngine(CopyOrlo("second")));
    EXPECT_EQ(Names(*dialog), (QStringList{"Alpha", "Orlo 1.07"}));
    EXPECT_EQ(dialog->GetList()->GetItemText(1, COL_NAME), "Orlo 1.07");
    EXPECT_EQ(dialog->GetRecords()[1].m_protocol.ToText(), "Ucci");
    EXPECT_EQ(m_ui.nWaitsShown, 1);
    EXPECT_EQ(m_ui.strLastWaitingText, theLanguageLibrary.LoadString(IDS_WAITING_ADD_ENGINE));
    EXPECT_FALSE(m_ui.waiting->isVisible());
}

// The handshake of an engine being added reads through the pipe library's one line buffer: the engine-reader
// thread is held for as long as it waits.
TEST_F(EngineManageDlgTest, AddHoldsTheEngineReaderThroughTheHandshake) {
    if (!HasOrlo()) {
        GTEST_SKIP() << "the engine is not built";
    }
    ASSERT_TRUE(Start({"Alpha", "Beta"}));
    const QString strSlow = MakeScript(
        "slow", "#!/bin/sh\nread greeting\nsleep 0.3\necho 'id name Slow'\necho ucciok\nexec cat >/dev/null\n");
    static int s_nWaits = 0;
    static int s_nWaitsUnheld = 0;
    s_nWaits = 0;
    s_nWaitsUnheld = 0;
    CEngine::SetWaitHook([] {
        ++s_nWaits;
        if (!theApp.GetReader().IsHeld()) {
            ++s_nWaitsUnheld;
        }
    });
    auto dialog = Open();
    const bool bAdded = dialog->AddEngine(strSlow);
    CEngine::SetWaitHook(nullptr);
    ASSERT_TRUE(bAdded);
    EXPECT_GT(s_nWaits, 0);
    EXPECT_EQ(s_nWaitsUnheld, 0);
    EXPECT_FALSE(theApp.GetReader().IsHeld());
}

// A new default chosen while the old one thinks on the computer's move is asked for that move.
TEST_F(EngineManageDlgTest, ANewDefaultChosenWhileTheEngineThinksIsAskedForTheMove) {
    if (!HasOrlo()) {
        GTEST_SKIP() << "the engine is not built";
    }
    ASSERT_TRUE(StartPlaying({"A", "B"}));
    theSettings.timeControl[GAME_TYPE_SINGLE][TC_SECONDS_PER_STEP] = 60;  // only Move Now answers in time
    theSettings.engine.usingOpenbook = 0;
    ASSERT_TRUE(theApp.OnUserMove(theUtils.IccsToSquare(std::string_view("h2")),
                                  theUtils.IccsToSquare(std::string_view("e2"))));
    ASSERT_TRUE(theApp.m_pDefaultEngine->IsThinking());
    auto dialog = Open();
    dialog->GetList()->SetSelectedRow(1);
    dialog->OnSetDefault();
    QTest::mouseClick(dialog->Control(1), Qt::LeftButton);
    ASSERT_EQ(theApp.m_pDefaultEngine, theEngineManager.GetEngine(1));
    EXPECT_TRUE(theApp.m_pDefaultEngine->IsThinking());
    theApp.OnMoveNow();
    EXPECT_TRUE(testsupport::WaitFor([] { return g_position.GetMoveCount() == 2; }, 10000));
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
}

TEST_F(EngineManageDlgTest, RefusedEnginesLeaveTheListAsItWas) {
    if (!HasOrlo()) {
        GTEST_SKIP() << "the engine is not built";
    }
    ASSERT_TRUE(Start({"Alpha"}));
    auto dialog = Open();
    ASSERT_TRUE(dialog->AddEngine(CopyOrlo("first")));
    QFile text(m_engines.path() + "/notes.txt");
    text.open(QIODevice::WriteOnly);
    text.write("no engine here\n");
    text.close();
    const struct {
        const char* pszWhat;
        QString strPath;
        int nMessage;
    } cases[] = {
        {"a file that is no program", text.fileName(), IDS_ENGINE_INIT_FAILED},
        {"a program that never answers", MakeMuteProgram("mute"), IDS_ENGINE_INIT_FAILED},
        {"the same program again", m_engines.path() + "/first/first", IDS_ENGINE_EXISTS},
        {"the same engine from another folder", CopyOrlo("again"), IDS_ENGINE_EXISTS},
    };
    for (const auto& c : cases) {
        m_ui.messages.clear();
        EXPECT_FALSE(dialog->AddEngine(c.strPath)) << c.pszWhat;
        EXPECT_TRUE(m_ui.HasMessage(theLanguageLibrary.LoadString(c.nMessage))) << c.pszWhat;
        EXPECT_EQ(Names(*dialog), (QStringList{"Alpha", "Orlo 1.07"})) << c.pszWhat;
        EXPECT_FALSE(m_ui.waiting->isVisible()) << c.pszWhat;
    }
}

TEST_F(EngineManageDlgTest, SeventeenthEngineIsRefused) {
    std::vector<QString> names;
    for (int i = 1; i <= CEngineManageDlg::MAX_ENGINES; ++i) {
        names.push_back(QStringLiteral("E%1").arg(i));
    }
    ASSERT_TRUE(Start(names));
    auto dialog = Open();
    ASSERT_EQ(dialog->GetRecords().size(), 16u);
    EXPECT_FALSE(dialog->AddEngine(CopyOrlo("extra")));
    EXPECT_TRUE(m_ui.HasMessage(theLanguageLibrary.LoadString(IDS_ENGINE_LIST_FULL)));
    EXPECT_EQ(dialog->GetRecords().size(), 16u);
    EXPECT_EQ(m_ui.nWaitsShown, 0) << "nothing is started";
}

TEST_F(EngineManageDlgTest, DefaultFollowsItsEngineThroughMovesAndDeletes) {
    ASSERT_TRUE(Start({"A", "B", "C", "D"}));
    auto dialog = Open();
    auto* pList = dialog->GetList();
    pList->SetSelectedRow(1);
    dialog->OnSetDefault();
    EXPECT_EQ(dialog->GetDefaultRow(), 1);
    dialog->OnMoveDown();
    EXPECT_EQ(dialog->GetDefaultRow(), 2);
    EXPECT_EQ(Names(*dialog), (QStringList{"A", "C", "B", "D"}));
    EXPECT_EQ(pList->GetSelectedRow(), 2);
    pList->SetSelectedRow(0);
    dialog->OnDelete();
    EXPECT_EQ(dialog->GetDefaultRow(), 1) << "a row above the default goes; the default stays on B";
    EXPECT_EQ(Numbers(*dialog), (QStringList{"1", "2", "3"}));
    pList->SetSelectedRow(1);
    dialog->OnDelete();
    EXPECT_EQ(dialog->GetDefaultRow(), 0);
    EXPECT_TRUE(m_ui.HasMessage("Default engine is deleted, so set the first one as the default."));
    EXPECT_EQ(Names(*dialog), (QStringList{"C", "D"}));
}

TEST_F(EngineManageDlgTest, ButtonsFollowTheSelectedRow) {
    ASSERT_TRUE(Start({"A", "B", "C"}));
    auto dialog = Open();
    const struct {
        int nRow;
        bool bUp;
        bool bDown;
    } cases[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    for (const auto& c : cases) {
        dialog->GetList()->SetSelectedRow(c.nRow);
        EXPECT_EQ(dialog->Control(5)->isEnabled(), c.bUp) << c.nRow;
        EXPECT_EQ(dialog->Control(6)->isEnabled(), c.bDown) << c.nRow;
        EXPECT_TRUE(dialog->Control(7)->isEnabled());
    }
    dialog->GetList()->SetSelectedRow(-1);
    EXPECT_FALSE(dialog->Control(7)->isEnabled());
}

// The buttons follow the rule after every change of the list: an Add below the selected last row, and a
// sort that moves the selected row to the end.
TEST_F(EngineManageDlgTest, ButtonsFollowTheListThroughAddsAndSorting) {
    if (!HasOrlo()) {
        GTEST_SKIP() << "the engine is not built";
    }
    ASSERT_TRUE(Start({"Adder", "Boa"}));
    auto dialog = Open();
    dialog->GetList()->SetSelectedRow(1);
    ASSERT_FALSE(dialog->Control(6)->isEnabled());
    ASSERT_TRUE(dialog->AddEngine(CopyOrlo("third")));
    EXPECT_EQ(dialog->GetList()->GetSelectedRow(), 1);
    EXPECT_TRUE(dialog->Control(5)->isEnabled());
    EXPECT_TRUE(dialog->Control(6)->isEnabled()) << "the selected row is no longer the last";

    dialog->GetList()->SetSelectedRow(0);  // Adder
    QHeaderView* pHeader = dialog->GetList()->header();
    const QPoint name(pHeader->sectionViewportPosition(COL_NAME) + 5, 5);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, name);
    if (dialog->GetList()->GetItemText(0, COL_NAME) == "Adder") {
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, name);  // the other way round
    }
    ASSERT_EQ(dialog->GetList()->GetItemText(2, COL_NAME), "Adder");
    EXPECT_EQ(dialog->GetList()->GetSelectedRow(), 2);
    EXPECT_TRUE(dialog->Control(5)->isEnabled());
    EXPECT_FALSE(dialog->Control(6)->isEnabled());
}

// Engine programs carry no extension here: the programs' filter lists the files that may be run, the filter of
// all files every file.
TEST_F(EngineManageDlgTest, TheChooserOffersProgramsUnderItsFirstFilterAndEveryFileUnderItsSecond) {
    ASSERT_TRUE(Start({"A"}));
    const QString strFolder = m_engines.path() + QStringLiteral("/choose");
    QDir().mkpath(strFolder);
    const QString strProgram = MakeScript("choose/engine", "#!/bin/sh\n");
    QFile notes(strFolder + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    auto dialog = Open();
    const std::unique_ptr<QFileDialog> chooser = dialog->MakeEngineChooser();
    ASSERT_EQ(chooser->nameFilters().size(), 2);
    chooser->setDirectory(strFolder);
    chooser->show();
    auto* pView = chooser->findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(pView, nullptr);
    const auto shown = [pView] {
        QStringList names;
        for (int nRow = 0; nRow < pView->model()->rowCount(pView->rootIndex()); ++nRow) {
            names << pView->model()->index(nRow, 0, pView->rootIndex()).data().toString();
        }
        names.sort();
        return names;
    };
    const struct {
        int nFilter;
        QStringList names;
    } cases[] = {{0, {"engine"}}, {1, {"engine", "notes.txt"}}, {0, {"engine"}}};
    for (const auto& c : cases) {
        chooser->selectNameFilter(chooser->nameFilters()[c.nFilter]);
        emit chooser->filterSelected(chooser->nameFilters()[c.nFilter]);
        EXPECT_TRUE(testsupport::WaitFor([&] { return shown() == c.names; }, 5000))
            << c.nFilter << ": " << shown().join(',').toStdString();
    }
}

// The list and the icon buttons put in place of the layout's controls keep their places in the tab order.
TEST_F(EngineManageDlgTest, TabGoesFromTheListThroughItsButtonsToOkAndCancel) {
    ASSERT_TRUE(Start({"A", "B", "C"}));
    auto dialog = Open();
    dialog->activateWindow();
    dialog->GetList()->SetSelectedRow(1);
    dialog->GetList()->setFocus();
    QList<int> order;
    for (QWidget* pWidget = dialog->GetList()->nextInFocusChain(); pWidget != dialog->GetList();
         pWidget = pWidget->nextInFocusChain()) {
        if (pWidget->isEnabled() && pWidget->isVisible() && (pWidget->focusPolicy() & Qt::TabFocus)) {
            order << GetControlId(pWidget);
        }
    }
    EXPECT_EQ(order, (QList<int>{3, 7, 5, 6, 1218, 1, 2}));
}

TEST_F(EngineManageDlgTest, SortingKeepsEveryRowWithItsRecordAndTheDefault) {
    ASSERT_TRUE(Start({"Cobra", "Adder", "Boa"}));
    auto dialog = Open();
    dialog->GetList()->SetSelectedRow(2);
    dialog->OnSetDefault();  // Boa
    QTest::mouseClick(dialog->GetList()->header()->viewport(), Qt::LeftButton, {},
                      QPoint(dialog->GetList()->header()->sectionViewportPosition(COL_NAME) + 5, 5));
    EXPECT_EQ(Names(*dialog), (QStringList{"Adder", "Boa", "Cobra"}));
    for (int nRow = 0; nRow < 3; ++nRow) {
        EXPECT_EQ(dialog->GetList()->GetItemText(nRow, COL_NAME), Names(*dialog)[nRow]);
    }
    EXPECT_EQ(dialog->GetDefaultRow(), 1);
    EXPECT_EQ(Numbers(*dialog), (QStringList{"1", "2", "3"}));
}

TEST_F(EngineManageDlgTest, OkHandsTheListOnAndCancelKeepsTheOldOne) {
    ASSERT_TRUE(Start({"A", "B", "C"}));
    {
        auto dialog = Open();
        dialog->OnClearAll();
        EXPECT_TRUE(m_ui.HasMessage("At least 1 engine should be added."));
        QTest::mouseClick(dialog->Control(1), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible()) << "OK on an empty list is refused";
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    }
    EXPECT_EQ(theEngineManager.GetCount(), 3);
    auto dialog = Open();
    dialog->GetList()->SetSelectedRow(0);
    dialog->OnDelete();
    dialog->GetList()->SetSelectedRow(1);
    dialog->OnSetDefault();
    QTest::mouseClick(dialog->Control(1), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(theEngineManager.GetCount(), 2);
    EXPECT_EQ(theEngineManager.GetEngine(0)->GetParam().m_strName, "B");
    EXPECT_EQ(theEngineManager.GetDefaultIndex(), 1);
}

// The developer's self-test: the engine list file makes a round trip, the console opens, nothing changes.
TEST_F(EngineManageDlgTest, DebugButtonOpensTheConsoleAndChangesNothing) {
    ASSERT_TRUE(Start({"A", "B"}));
    ASSERT_TRUE(theEngineManager.SaveToConfigFile());
    auto dialog = Open();
    dialog->GetList()->SetSelectedRow(1);
    int nConsoles = 0;
    m_ui.onDialog = [&nConsoles](CLayoutDialog& shown) {
        nConsoles += shown.GetTemplateId() == IDD_ENGINE_CONSOLE ? 1 : 0;
    };
    QTest::mouseClick(dialog->Control(1218), Qt::LeftButton);
    m_ui.onDialog = {};
    EXPECT_EQ(nConsoles, 1);
    EXPECT_EQ(Names(*dialog), (QStringList{"A", "B"}));
    EXPECT_EQ(dialog->GetList()->GetSelectedRow(), 1);
    CEngineManager reread;
    ASSERT_TRUE(reread.LoadFromFile(theUtils.GetEnginesXmlPath()));
    ASSERT_EQ(reread.GetCount(), 2);
    EXPECT_EQ(reread.GetEngine(1)->GetParam().m_strName, "B");
}

TEST_F(EngineManageDlgTest, DetailsTakeTheNewAvatarOnOkOnly) {
    ASSERT_TRUE(Start({"A", "B"}));
    auto dialog = Open();
    dialog->GetList()->SetSelectedRow(1);
    for (bool bOk : {false, true}) {
        m_ui.onDialog = [bOk](CLayoutDialog& detail) {
            ASSERT_EQ(detail.GetTemplateId(), IDD_ENGINE_DETAIL);
            QTest::mouseClick(detail.Control(1052), Qt::LeftButton, {}, QPoint(4, 4));
            QTest::mouseClick(detail.Control(bOk ? 1 : 2), Qt::LeftButton);
        };
        const QRect row = dialog->GetList()->visualItemRect(dialog->GetList()->topLevelItem(1));
        QTest::mouseDClick(dialog->GetList()->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(dialog->GetRecords()[1].m_nAvatarType, bOk ? AVATAR_FILE : AVATAR_BUILT_IN)
            << (bOk ? "OK" : "Cancel");
    }
    EXPECT_EQ(Names(*dialog), (QStringList{"A", "B"})) << "the details change the avatar only";
}

TEST_F(EngineManageDlgTest, IconFileStaysInTheCacheFolderWhateverTheEngineCallsItself) {
    const QString strCache = theUtils.GetCacheDir();
    for (const QString& strName :
         {QStringLiteral("../../evil"), QStringLiteral(".."), QStringLiteral("a/b\\c"), QStringLiteral("Orlo 1.07")}) {
        const QFileInfo file(CEngineIconCache::IconFileName(strName));
        EXPECT_EQ(file.absolutePath(), QFileInfo(strCache).absoluteFilePath()) << strName.toStdString();
        EXPECT_TRUE(file.fileName().endsWith(".ico"));
    }
    EXPECT_EQ(QFileInfo(CEngineIconCache::IconFileName("Orlo 1.07")).fileName(), "Orlo 1.07.ico");
}

}  // namespace
