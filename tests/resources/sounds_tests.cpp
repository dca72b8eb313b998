#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <set>

namespace {

QByteArray ReadSound(const char* name) {
    QFile file(QDir(QStringLiteral(MORAVEL_BIN_DIR "/res/sound")).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 Le32(const QByteArray& data, int at) {
    return static_cast<quint8>(data[at]) | static_cast<quint8>(data[at + 1]) << 8 |
           static_cast<quint8>(data[at + 2]) << 16 | static_cast<quint32>(static_cast<quint8>(data[at + 3])) << 24;
}

}  // namespace

TEST(Sounds, EveryEventHasAShortDistinctWaveFile) {
    const char* const files[] = {"move.wav",       "capture.wav", "check.wav",   "check_move.wav",
                                 "check_kill.wav", "click.wav",   "illegal.wav", "loss.wav"};
    std::set<QByteArray> seen;
    for (const char* name : files) {
        const QByteArray wav = ReadSound(name);
        ASSERT_GT(wav.size(), 44) << name;
        EXPECT_EQ(wav.left(4), QByteArray("RIFF")) << name;
        EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt ")) << name;
        const quint32 rate = Le32(wav, 24), bytesPerSecond = Le32(wav, 28);
        EXPECT_EQ(rate, 44100u) << name;
        const double seconds = static_cast<double>(Le32(wav, 40)) / bytesPerSecond;
        EXPECT_GT(seconds, 0.02) << name;
        EXPECT_LT(seconds, 2.0) << name;
        // Not silent, and not clipped: the loudest sample stays below full scale.
        int loudest = 0;
        for (int i = 44; i + 1 < wav.size(); i += 2)
            loudest = std::max(loudest, std::abs(static_cast<qint16>(static_cast<quint8>(wav[i]) | wav[i + 1] << 8)));
        EXPECT_GT(loudest, 3000) << name;
        EXPECT_LT(loudest, 32000) << name;
        EXPECT_TRUE(seen.insert(wav).second) << name << " sounds like another event";
    }
}
