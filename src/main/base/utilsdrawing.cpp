// Small helpers that the board drawer, the board view and the dialogs share: the random background picture,
// the text of a time control and an icon saved as a file.

#include "base/settings.h"
#include "base/timecounter.h"
#include "base/userfile.h"
#include "base/utils.h"

#include <QBuffer>
#include <QDir>
#include <QIcon>
#include <QImageWriter>

#include <chrono>
#include <random>

namespace {

// The picks of this run: the first is random, each later one the next of the listing.
struct RandomPick {
    bool picked = false;
    qsizetype current = 0;
    qsizetype previous = 0;
};
RandomPick randomPick;

QStringList JpegNames(const QString& folder) {
    // Matching ignores case, as cameras write ".JPG".
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.jpg")});
    dir.setFilter(QDir::Files | QDir::Readable);
    dir.setSorting(QDir::Name);
    return dir.entryList();
}

}  // namespace

QString CUtils::PickRandomJpg(const QString& folder) const {
    if (folder.isEmpty() || !DirExists(folder)) {
        return QString();
    }
    const QStringList names = JpegNames(folder);
    const qsizetype count = names.size();
    if (count == 0) {
        return QString();
    }
    if (!randomPick.picked) {
        std::mt19937 generator(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
        randomPick.current = static_cast<qsizetype>(generator() % static_cast<unsigned>(count));
        randomPick.picked = true;
    }
    // The folder may have lost pictures since the last call.
    randomPick.current %= count;
    if (randomPick.current == randomPick.previous) {
        randomPick.current = (randomPick.current + 1) % count;
    }
    randomPick.previous = randomPick.current;

    QString path = folder;
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    return path + names[randomPick.current];
}

QString CUtils::GetTimeControlText(const int& gameType) const {
    if (gameType < 0 || gameType >= GAME_TYPE_COUNT) {
        return QString();
    }
    return CTimeCounter(theSettings.timeControl[static_cast<std::size_t>(gameType)]).GetTimeControlText();
}

bool CUtils::SaveIconToFile(const QIcon& icon, const QString& path) const {
    if (icon.isNull() || path.isEmpty()) {
        return false;
    }
    // The largest picture the icon holds, so that nothing is lost.
    QSize size;
    for (const QSize& available : icon.availableSizes()) {
        if (available.width() * available.height() > size.width() * size.height()) {
            size = available;
        }
    }
    constexpr int FALLBACK_ICON_SIZE = 64;
    if (!size.isValid()) {
        size = QSize(FALLBACK_ICON_SIZE, FALLBACK_ICON_SIZE);
    }
    const QImage image = icon.pixmap(size).toImage();
    if (image.isNull()) {
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    return writer.write(image) && WriteUserFile(path, bytes);
}
