// Pictures of the finer points of the window to look at, not checks: run with
// --gtest_also_run_disabled_tests and a folder in MORAVEL_SCREENSHOTS, on a display of the screen size
// to see. The players pane, the Board page's river preview, crystal pieces, the league statistics,
// the toolbar customisation, the preferences tree, the pane buttons, the small window, the league
// information, the coordinates and the donation pictures, in Chinese and in English.
#include "playedleague.h"
#include "shellfixture.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "board/moravelview.h"
#include "dialogs/gameleagueinfodlg.h"
#include "dialogs/leagueresultdlg.h"
#include "engines/engine.h"
#include "engines/enginemanager.h"
#include "engines/league.h"
#include "game/moravelapp.h"
#include "panes/playertimewnd.h"
#include "preferences/preferencepage.h"
#include "preferences/preferencesdlg.h"
#include "rules/myposition.h"
#include "shell/customizedlg.h"
#include "shell/mainfrm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QGuiApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

TEST_F(ShellTest, DISABLED_LookScreenshots) {
    const QString folder = qEnvironmentVariable("MORAVEL_SCREENSHOTS");
    ASSERT_FALSE(folder.isEmpty());
    QDir().mkpath(folder);
    ASSERT_TRUE(Start());
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QString prefix = QStringLiteral("%1x%2-").arg(screen.width()).arg(screen.height());
    Frame().showMaximized();
    ASSERT_TRUE(WaitFor([this] { return Frame().isVisible(); }));
    QTest::qWait(500);

    for (const auto& [nLanguage, suffix] : {std::pair{0, "cn"}, std::pair{3, "en"}}) {
        Frame().OnLanguage(nLanguage);
        const auto save = [&](QWidget& widget, const QString& name) {
            widget.grab().save(QDir(folder).filePath(prefix + name + QStringLiteral("-%1.png").arg(suffix)));
        };
        Frame().showMaximized();
        QTest::qWait(300);
        save(Frame(), QStringLiteral("window"));
        save(*Frame().GetPlayerTimeWnd(), QStringLiteral("players"));

        // Crystal pieces, opaque, over red board lines; the coordinates beside them.
        const OPTION_PIECE piece = theSettings.piece;
        const OPTION_BOARD board = theSettings.chessboard;
        theSettings.piece.transpency = 0;
        theSettings.chessboard.boardLineColor = 249;
        Frame().RunCommand(ID_PIECES_CRYSTAL);
        View().repaint();
        save(View(), QStringLiteral("crystal-red-lines"));
        theSettings.piece = piece;
        theSettings.chessboard = board;
        Frame().RunCommand(ID_PIECES_WOOD);

        // The Board page with each kind of river, and the tree with its page chosen.
        QTimer::singleShot(0, [&] {
            auto* pSheet = qobject_cast<CPreferencesDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(pSheet, nullptr);
            pSheet->SetActivePage(1);
            CPreferencePage* pPage = pSheet->Pages()[1];
            for (const auto& [nId, name] :
                 {std::pair{1176, "common"}, std::pair{1177, "picture"}, std::pair{1053, "custom"}}) {
                QTest::mouseClick(pPage->Control(nId), Qt::LeftButton, {}, QPoint(4, 6));
                QTest::qWait(100);
                save(*pSheet, QStringLiteral("board-page-river-%1").arg(QLatin1String(name)));
                pPage->Control(1274)
                    ->grab()
                    .scaled(pPage->Control(1274)->size() * 3)
                    .save(
                        QDir(folder).filePath(prefix + QStringLiteral("river-preview-%1-x3-%2.png").arg(name, suffix)));
            }
            pSheet->reject();
        });
        Frame().RunCommand(ID_TOOLS_OPTIONS);

        // The toolbar customisation and the box that names a new toolbar.
        {
            CCustomizeDlg dialog(Frame());
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            save(dialog, QStringLiteral("customize"));
            QTimer::singleShot(300, [&] {
                if (auto* pBox = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                    save(*pBox, QStringLiteral("customize-new-toolbar"));
                    pBox->reject();
                }
            });
            for (QPushButton* pButton : dialog.findChildren<QPushButton*>()) {
                if (pButton->text() == QStringLiteral("+")) {
                    pButton->click();
                }
            }
            dialog.close();
        }

        // The league's windows over a league of three engines, a few games played.
        CLeague& league = PlayedLeague();
        if (CGameLeagueInfoDlg* pInfo = Frame().GetLeagueInfoDlg()) {
            pInfo->show();
            QTest::qWait(200);
            save(*pInfo, QStringLiteral("league-info"));
            pInfo->hide();
        }
        if (CLeagueResultDlg* pResults = Frame().GetLeagueResultDlg()) {
            pResults->SetLeague(&league);
            pResults->ReloadGames();
            pResults->show();
            QTest::qWait(200);
            save(*pResults, QStringLiteral("league-result"));
            QTimer::singleShot(300, [&] {
                if (QWidget* pBox = QApplication::activeModalWidget()) {
                    save(*pBox, QStringLiteral("league-statistics"));
                    qobject_cast<QDialog*>(pBox)->reject();
                }
            });
            pResults->OnStatistics();
            pResults->hide();
        }

        // The donation pictures.
        QTimer::singleShot(300, [&] {
            if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                save(*pDialog, QStringLiteral("donate"));
                pDialog->reject();
            }
        });
        theApp.OnHelpDonate();

        // The pane buttons, four times as large, and the preferences tree with its page chosen.
        {
            QDockWidget* pPane = Frame().GetPlayerTimeWnd();
            auto* pClose = pPane->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"));
            auto* pFloat = pPane->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton"));
            if (pClose != nullptr && pFloat != nullptr) {
                const QRect both = pClose->geometry().united(pFloat->geometry()).adjusted(-8, -4, 4, 4);
                pPane->grab(both)
                    .scaled(both.size() * 4)
                    .save(QDir(folder).filePath(prefix + QStringLiteral("pane-buttons-x4-%1.png").arg(suffix)));
            }
        }
    }
    // A small window: the board keeps its share.
    ASSERT_TRUE(ResizeFrame(QSize(800, 600)));
    for (const auto& [nLanguage, suffix] : {std::pair{0, "cn"}, std::pair{3, "en"}}) {
        Frame().OnLanguage(nLanguage);
        QTest::qWait(300);
        Frame().grab().save(QDir(folder).filePath(prefix + QStringLiteral("window-800x600-%1.png").arg(suffix)));
    }
}

}  // namespace
