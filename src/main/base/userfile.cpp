#include "base/userfile.h"

#include "base/logwriter.h"
#include "platform/regularfile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

void LogFailure(const char* pszWhat, const QString& strPath, const QString& strWhy) {
    theLogWriter.WriteLine(LOG_DEBUG, QStringLiteral("%1 %2: %3").arg(QLatin1String(pszWhat), strPath, strWhy));
}

bool Fail(const char* pszWhat, const QString& strPath, const QString& strWhy, QString* pWhy) {
    LogFailure(pszWhat, strPath, strWhy);
    if (pWhy != nullptr) {
        *pWhy = strWhy;
    }
    return false;
}

}  // namespace

bool ReadUserFile(const QString& strPath, qint64 nMaxBytes, QByteArray& bytes, QString* pWhy) {
    QString strWhy;
    const platform::FileAccess access = platform::ReadRegularFile(strPath, nMaxBytes, bytes, &strWhy);
    if (access == platform::FileAccess::Done) {
        return true;
    }
    // A file that is not there is an answer, not a failure: many of them are optional.
    if (access == platform::FileAccess::Missing) {
        if (pWhy != nullptr) {
            *pWhy = strWhy;
        }
        return false;
    }
    return Fail("cannot read", strPath, strWhy, pWhy);
}

bool WriteUserFile(const QString& strPath, const QByteArray& bytes, QString* pWhy) {
    if (const QFileInfo existing(strPath); existing.exists() && !existing.isFile()) {
        return Fail("cannot write", strPath, QStringLiteral("not a regular file"), pWhy);
    }
    // The new text goes to a file beside the old one, which it replaces only once it is whole. The save
    // file's own commit does not see a buffered write that fails as it closes (a full disk takes the last
    // bytes), so every byte is written, flushed and put on the disk before it is asked to replace anything;
    // a save file left uncommitted removes its copy.
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly)) {
        return Fail("cannot write", strPath, file.errorString(), pWhy);
    }
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString strWhy = file.errorString();
        file.cancelWriting();
        return Fail("cannot write", strPath, strWhy, pWhy);
    }
    if (QString strWhy; !platform::SyncToDisk(file.handle(), &strWhy)) {
        file.cancelWriting();
        return Fail("cannot write", strPath, strWhy, pWhy);
    }
    if (!file.commit()) {
        return Fail("cannot write", strPath, file.errorString(), pWhy);
    }
    return true;
}

QImage ReadUserPicture(const QString& strPath, qint64 nMaxBytes, bool bAutoTransform) {
    if (strPath.isEmpty()) {
        return {};
    }
    // The pictures of the program's own library are no user's files; they are read as they stand.
    if (strPath.startsWith(QLatin1Char(':'))) {
        QImageReader reader(strPath);
        reader.setAutoTransform(bAutoTransform);
        return reader.read();
    }
    QByteArray bytes;
    if (!ReadUserFile(strPath, nMaxBytes, bytes)) {
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(bAutoTransform);
    QImage image = reader.read();
    if (image.isNull()) {
        LogFailure("cannot decode", strPath, reader.errorString());
    }
    return image;
}

int RemoveUnfinishedWrites(const QString& strPath) {
    const QFileInfo target(strPath);
    QDir folder = target.absoluteDir();
    // The six characters of a copy are drawn from letters of both cases and digits, so one of them that is
    // all of one kind ("backup", say) is a name the user chose, and stays.
    static const QRegularExpression kCopySuffix(QStringLiteral("^[A-Za-z0-9]{6}$"));
    static const QRegularExpression kOneKind(QStringLiteral("^([a-z]+|[A-Z]+|[0-9]+)$"));
    int nRemoved = 0;
    const QString strPrefix = target.fileName() + QLatin1Char('.');
    for (const QFileInfo& entry :
         folder.entryInfoList({strPrefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString strSuffix = entry.fileName().mid(strPrefix.size());
        if (!kCopySuffix.match(strSuffix).hasMatch() || kOneKind.match(strSuffix).hasMatch()) {
            continue;
        }
        if (folder.remove(entry.fileName())) {
            theLogWriter.WriteLine(LOG_DEBUG, QStringLiteral("removed the unfinished copy ") + entry.filePath());
            ++nRemoved;
        }
    }
    return nRemoved;
}
