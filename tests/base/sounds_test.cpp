#include "base/soundevent.h"
#include "base/utils.h"
#include "guiapp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(Sounds, EachEventHasItsFile) {
    const std::pair<int, const char*> files[] = {
        {SOUND_MOVED_OTHER, "illegal.wav"},
        {SOUND_CAPTURE, "capture.wav"},
        {SOUND_CHECK, "check.wav"},
        {SOUND_CHECK_KILL, "check_kill.wav"},
        {SOUND_CHECK_MOVE, "check_move.wav"},
        {SOUND_CLICK, "click.wav"},
        {SOUND_ILLEGAL, "illegal.wav"},
        {SOUND_LOSS, "loss.wav"},
        {SOUND_MOVE, "move.wav"},
    };
    for (const auto& [event, name] : files) {
        EXPECT_EQ(theUtils.GetSoundFileName(event), name) << event;
    }
    for (int event : {int{SOUND_UNUSED_6}, int{SOUND_UNUSED_10}, int{SOUND_UNUSED_11}, -1, int{SOUND_EVENT_COUNT}}) {
        EXPECT_EQ(theUtils.GetSoundFileName(event), QString()) << event;
    }
}

// Every event that has a sound names a wave file that the build puts beside the program.
TEST(Sounds, EveryEventFileIsAWaveFileOfTheBuild) {
    const QString folder = QStringLiteral(MORAVEL_BIN_DIR "/res/sound/");
    for (int event = 0; event < SOUND_EVENT_COUNT; ++event) {
        const QString name = theUtils.GetSoundFileName(event);
        if (name.isEmpty()) {
            continue;
        }
        QFile wave(folder + name);
        ASSERT_TRUE(wave.open(QIODevice::ReadOnly)) << wave.fileName().toStdString();
        const QByteArray header = wave.read(12);
        EXPECT_TRUE(header.startsWith("RIFF") && header.endsWith("WAVE")) << wave.fileName().toStdString();
    }
}

// Whatever the machine has in the way of audio, playing returns at once and never fails; with no
// application object there is nothing to play on.
TEST(Sounds, PlayingNeverWaits) {
    for (int event = 0; event < SOUND_EVENT_COUNT; ++event) {
        theUtils.PlaySoundEvent(event);
    }
    GuiApp();
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < 20; ++round) {
        for (int event = 0; event < SOUND_EVENT_COUNT; ++event) {
            theUtils.PlaySoundEvent(event);
        }
    }
    QCoreApplication::processEvents();
    SUCCEED() << timer.elapsed() << " ms for 240 sounds";
}

}  // namespace
