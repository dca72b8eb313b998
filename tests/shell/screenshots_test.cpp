// Pictures of the window to look at, not checks: run with --gtest_also_run_disabled_tests and a folder
// in MORAVEL_SCREENSHOTS (and QT_SCALE_FACTOR=2 for a high-resolution screen).
#include "shellfixture.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "board/moravelview.h"
#include "rules/myposition.h"
#include "shell/mainfrm.h"

#include <QDir>
#include <QTest>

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
    struct Shot {
        const char* name;
        QSize size;
        int nLanguage;
        int nPieces;
        int nRotation;
    };
    const Shot shots[] = {
        {"wood-1280-cn", QSize(1280, 720), 0, ID_PIECES_WOOD, 0},
        {"stone-1920-en", QSize(1920, 1080), 3, ID_PIECES_STONE, 0},
        {"crystal-1920-cn", QSize(1920, 1080), 0, ID_PIECES_CRYSTAL, 0},
        {"sideways-1280-en", QSize(1280, 720), 3, ID_PIECES_WOOD, 90},
        {"traditional-1280", QSize(1280, 720), 1, ID_PIECES_STONE, 180},
        {"japanese-1280", QSize(1280, 720), 2, ID_PIECES_CRYSTAL, 0},
    };
    for (const Shot& shot : shots) {
        Frame().OnLanguage(shot.nLanguage);
        Frame().RunCommand(shot.nPieces);
        View().GetViewState().SetRotation(shot.nRotation);
        Frame().showNormal();
        Frame().resize(shot.size);
        QTest::qWait(200);
        Frame().grab().save(QDir(folder).filePath(QString::fromLatin1(shot.name) + QStringLiteral(".png")));
    }
}

}  // namespace
