// Pictures of the window to look at, not checks: run with --gtest_also_run_disabled_tests and a folder
// in MORAVEL_SCREENSHOTS, on a display of the screen size to see (and QT_SCALE_FACTOR=2 for a
// high-resolution screen). The window is the one of a first start on that screen.
#include "shellfixture.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "board/moravelview.h"
#include "controls/pickerkinds.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "panes/playertimewnd.h"
#include "rules/myposition.h"
#include "shell/customizedlg.h"
#include "shell/mainfrm.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTest>
#include <QToolBar>

namespace {

// A middle game: both sides developed, a few pieces off.
const char kMiddleGame[] = "r1bakab1r/9/1cn3nc1/p1p1p3p/6p2/2P6/P3P1P1P/1C2C1N2/9/RNBAKAB1R w";

TEST_F(ShellTest, DISABLED_Screenshots) {
    const QString folder = qEnvironmentVariable("MORAVEL_SCREENSHOTS");
    ASSERT_FALSE(folder.isEmpty());
    QDir().mkpath(folder);
    ASSERT_TRUE(Start());
    g_position.FromFen(QString::fromLatin1(kMiddleGame));
    theSettings.piece.showEngineNextMove = 1;
    g_position.SetShownMove(10 * 16 + 4, 6 * 16 + 4);
    const QSize screen =
        QGuiApplication::primaryScreen()->size() * QGuiApplication::primaryScreen()->devicePixelRatio();
    const QString prefix = QStringLiteral("%1x%2-x%3-")
                               .arg(screen.width())
                               .arg(screen.height())
                               .arg(QGuiApplication::primaryScreen()->devicePixelRatio());
    struct Shot {
        const char* name;
        int nLanguage;
        int nPieces;
        int nRotation;
    };
    const Shot shots[] = {
        {"wood-cn", 0, ID_PIECES_WOOD, 0},          {"stone-en", 3, ID_PIECES_STONE, 0},
        {"crystal-cn", 0, ID_PIECES_CRYSTAL, 0},    {"sideways-en", 3, ID_PIECES_WOOD, 90},
        {"sideways-cn", 0, ID_PIECES_CRYSTAL, 270}, {"traditional", 1, ID_PIECES_STONE, 180},
        {"japanese", 2, ID_PIECES_CRYSTAL, 0},
    };
    for (const Shot& shot : shots) {
        Frame().OnLanguage(shot.nLanguage);
        Frame().RunCommand(shot.nPieces);
        View().GetViewState().SetRotation(shot.nRotation);
        View().repaint();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
        // The rebuilt toolbar lays its buttons out in posted events.
        ASSERT_TRUE(WaitFor([this] {
            QToolBar* pBar = Frame().GetToolBar();
            QWidget* pButton = pBar->widgetForAction(pBar->actions().front());
            return pButton != nullptr && pButton->isVisible();
        }));
        Frame().grab().save(QDir(folder).filePath(prefix + QString::fromLatin1(shot.name) + QStringLiteral(".png")));
    }
    // The toolbar customisation, with a strip of the user's own pictures.
    QImage strip(16 * 6, 15, QImage::Format_RGB888);
    for (int i = 0; i < 6; ++i) {
        QPainter(&strip).fillRect(QRect(16 * i, 0, 16, 15), QColor::fromHsv(i * 60, 200, 220));
    }
    const QString strStrip = QDir(folder).filePath(QStringLiteral("UserImages.bmp"));
    strip.save(strStrip, "BMP");
    Frame().LoadUserImages(strStrip);
    CCustomizeDlg dialog(Frame());
    dialog.NewToolBar(QStringLiteral("Mine"));
    dialog.AddCommand(ID_ROTATE_90);
    dialog.SetButtonImage(1, 2);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab().save(QDir(folder).filePath(prefix + QStringLiteral("customize.png")));
    dialog.close();
    // The page setup and the print preview, in the words of the program's language.
    for (const char* language : {"cn", "en"}) {
        Frame().OnLanguage(QByteArray(language) == "cn" ? 0 : 3);
        QTimer grabber;
        QObject::connect(&grabber, &QTimer::timeout, [&] {
            QWidget* pModal = QApplication::activeModalWidget();
            const char* name = qobject_cast<QPageSetupDialog*>(pModal)      ? "pagesetup-"
                               : qobject_cast<QPrintPreviewDialog*>(pModal) ? "printpreview-"
                                                                            : nullptr;
            if (name != nullptr) {
                pModal->grab().save(QDir(folder).filePath(prefix + name + language + ".png"));
                qobject_cast<QDialog*>(pModal)->reject();
            }
        });
        grabber.start(500);
        Frame().RunCommand(ID_FILE_PRINT_SETUP);
        Frame().RunCommand(ID_FILE_PRINT_PREVIEW);
    }
}

// The window's modes and panes: full screen, the players before the first move, the record box
// with two opened files, and a board border of width 0 with the line picker that chooses it.
TEST_F(ShellTest, DISABLED_PaneScreenshots) {
    const QString folder = qEnvironmentVariable("MORAVEL_SCREENSHOTS");
    ASSERT_FALSE(folder.isEmpty());
    QDir().mkpath(folder);
    QDir(folder).mkpath(QStringLiteral("records"));
    const QDir records(QDir(folder).filePath(QStringLiteral("records")));
    for (const char* name : {"梅花谱 第一局", "Endgame study"}) {
        QFile file(records.filePath(QString::fromUtf8(name) + QStringLiteral(".pgn")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Format \"ICCS\"]\n1. H2-E2 H9-G7 2. H0-G2 I9-H9\n");
    }
    ASSERT_TRUE(Start());
    theSettings.chessboard.borderStyle = 0;
    theSettings.chessboard.borderThickness = 0;
    theSettings.chessboard.borderColor = 1;
    ASSERT_TRUE(ResizeFrame(QSize(1280, 860)));
    for (const auto& [nLanguage, suffix] : {std::pair{0, "cn"}, std::pair{3, "en"}}) {
        Frame().OnLanguage(nLanguage);
        const auto save = [&](QWidget& widget, const char* name) {
            widget.grab().save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(name, suffix)));
        };
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
        save(*Frame().GetPlayerTimeWnd(), "players-before-first-move");
        save(View(), "border-width-0");
        // The one-pixel line, four times as large.
        constexpr int kCorner = 80;
        constexpr int kZoom = 4;
        View()
            .grab(QRect(0, 0, kCorner, kCorner))
            .scaled(kZoom * kCorner, kZoom * kCorner)
            .save(QDir(folder).filePath(QStringLiteral("border-width-0-corner-%1.png").arg(suffix)));
        CPickerLineWidth picker(&Frame());
        picker.SetLineWidth(1.0f);
        picker.setGeometry(20, 80, 90, 24);
        picker.show();
        QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_NE(picker.GetPopup(), nullptr);
        save(*picker.GetPopup(), "line-picker");
        picker.GetPopup()->EndSelection(CGenericPickerPopup::Ending::Cancel);
        picker.hide();

        Frame().OnFullScreen();
        ASSERT_TRUE(WaitFor([this] { return Frame().geometry() == Frame().screen()->geometry(); }));
        save(Frame(), "full-screen");
        Frame().OnFullScreen();
        ASSERT_TRUE(WaitFor([this] { return Frame().size() == QSize(1280, 860); }));
    }
    for (const char* name : {"梅花谱 第一局", "Endgame study"}) {
        CFileChooser chooser(records.filePath(QString::fromUtf8(name) + QStringLiteral(".pgn")));
        theApp.OnOpenManual();
    }
    for (const auto& [nLanguage, suffix] : {std::pair{0, "cn"}, std::pair{3, "en"}}) {
        Frame().OnLanguage(nLanguage);
        CChessManualWnd& pane = *Frame().GetChessManualWnd();
        pane.raise();
        pane.GetGameCombo()->showPopup();
        QTest::qWait(200);
        pane.grab().save(QDir(folder).filePath(QStringLiteral("record-box-%1.png").arg(suffix)));
        if (QWidget* pList = pane.GetGameCombo()->view()->window()) {
            pList->grab().save(QDir(folder).filePath(QStringLiteral("record-box-list-%1.png").arg(suffix)));
        }
        pane.GetGameCombo()->hidePopup();
    }
}

}  // namespace
