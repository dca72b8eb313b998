// The board's sounds: one short wave file an event, played without waiting, each new sound cutting off the
// one still playing. A machine without audio output stays silent at no cost, and so does a missing file.

#include "base/soundevent.h"
#include "base/utils.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <map>

namespace {

// The file of each event, by event number; an empty name has no sound.
constexpr const char* SOUND_FILES[SOUND_EVENT_COUNT] = {
    "illegal.wav",     // SOUND_MOVED_OTHER
    "capture.wav",     // SOUND_CAPTURE
    "check.wav",       // SOUND_CHECK
    "check_kill.wav",  // SOUND_CHECK_KILL
    "check_move.wav",  // SOUND_CHECK_MOVE
    "click.wav",       // SOUND_CLICK
    "",                // SOUND_UNUSED_6
    "illegal.wav",     // SOUND_ILLEGAL
    "loss.wav",        // SOUND_LOSS
    "move.wav",        // SOUND_MOVE
    "",                // SOUND_UNUSED_10
    "",                // SOUND_UNUSED_11
};

// Keeps one loaded effect a file, so that a sound plays at once from the second time on, and remembers which
// one plays, so that the next can cut it off. It is a child of the application object, which ends it.
class SoundBank : public QObject {
public:
    using QObject::QObject;

    void Play(const QString& path) {
        QSoundEffect* effect = EffectFor(path);
        if (m_playing != nullptr && m_playing != effect) {
            m_playing->stop();
        }
        effect->stop();
        effect->play();
        m_playing = effect;
    }

    // The files whose sounds play now.
    QStringList Playing() const {
        QStringList files;
        for (const auto& [path, effect] : m_effects) {
            if (effect->isPlaying()) {
                files.append(QFileInfo(path).fileName());
            }
        }
        return files;
    }

private:
    QSoundEffect* EffectFor(const QString& path) {
        QSoundEffect*& effect = m_effects[path];
        if (effect == nullptr) {
            effect = new QSoundEffect(this);
            effect->setSource(QUrl::fromLocalFile(path));
        }
        return effect;
    }

    std::map<QString, QSoundEffect*> m_effects;  // children of the bank
    QSoundEffect* m_playing = nullptr;
};

// The bank, empty until the first sound is played and again once the application object has ended it.
QPointer<SoundBank>& TheBank() {
    static QPointer<SoundBank> bank;
    return bank;
}

SoundBank* Bank() {
    QPointer<SoundBank>& bank = TheBank();
    if (bank.isNull()) {
        bank = new SoundBank(QCoreApplication::instance());
    }
    return bank.data();
}

bool CanPlay() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread() && !QMediaDevices::defaultAudioOutput().isNull();
}

}  // namespace

QString CUtils::GetSoundFileName(int event) const {
    if (event < 0 || event >= SOUND_EVENT_COUNT) {
        return QString();
    }
    return QString::fromLatin1(SOUND_FILES[event]);
}

void CUtils::PlaySoundEvent(int event) const {
    Q_ASSERT(event >= 0 && event < SOUND_EVENT_COUNT);
    const QString name = GetSoundFileName(event);
    const QString folder = GetSoundDir();
    if (name.isEmpty() || folder.isEmpty()) {
        return;
    }
    const QString path = folder + QLatin1Char('/') + name;
    if (!FileExists(path) || !CanPlay()) {
        return;
    }
    Bank()->Play(path);
}

QStringList CUtils::GetPlayingSoundFiles() const {
    const SoundBank* bank = TheBank().data();
    return bank == nullptr ? QStringList() : bank->Playing();
}
