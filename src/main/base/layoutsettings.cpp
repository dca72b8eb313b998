#include "base/layoutsettings.h"

#include "base/logwriter.h"
#include "base/userfile.h"
#include "platform/regularfile.h"

#include <QFile>

namespace {

// The store is a few kilobytes; a larger file is none that we wrote.
constexpr qint64 kMaxStoreBytes = qint64{8} * 1024 * 1024;

QString KeptName(const QString& strPath) {
    return strPath + QStringLiteral(".kept");
}

// The store's writer puts every key on a line of its own, "key=value", under "[group]" lines, and ends
// each line with a line feed; a file cut short has lost a line, or ends inside one.
bool HoldsEveryKey(const QString& strPath, qsizetype nKeys, QString& strWhy) {
    if (!QFile::exists(strPath)) {
        strWhy = QStringLiteral("the file is missing");
        return nKeys == 0;
    }
    QByteArray bytes;
    if (!ReadUserFile(strPath, kMaxStoreBytes, bytes, &strWhy)) {
        return false;
    }
    qsizetype nLines = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith('[') && !trimmed.startsWith(';') && trimmed.contains('=')) {
            ++nLines;
        }
    }
    if (nLines != nKeys || (!bytes.isEmpty() && !bytes.endsWith('\n'))) {
        strWhy = QStringLiteral("the file holds %1 of %2 settings").arg(nLines).arg(nKeys);
        return false;
    }
    return true;
}

}  // namespace

bool CLayoutSettings::Commit() {
    const QString strPath = m_settings.fileName();
    const QString strKept = KeptName(strPath);
    // The old file gets a second name, which costs the disk no room; without a file there is nothing to keep.
    QFile::remove(strKept);
    const bool bHadFile = QFile::exists(strPath);
    const bool bKept = bHadFile && platform::AddSecondName(strPath, strKept);

    m_settings.sync();
    QString strWhy;
    if (m_settings.status() != QSettings::NoError) {
        strWhy = QStringLiteral("the settings store could not write it");
    } else if (bKept && platform::AreOneFile(strPath, strKept)) {
        // Nothing had changed, so nothing was written: the file is the old one, whatever a hand made of it.
        QFile::remove(strKept);
        return true;
    } else if (HoldsEveryKey(strPath, CountAllKeys(), strWhy)) {
        QFile::remove(strKept);
        return true;
    }
    if (bKept) {
        platform::TakeOverName(strKept, strPath);
    } else if (!bHadFile) {
        QFile::remove(strPath);  // there was no file before: none is better than a cut one
    }
    theLogWriter.WriteLine(LOG_DEBUG, QStringLiteral("cannot write %1: %2").arg(strPath, strWhy));
    return false;
}

qsizetype CLayoutSettings::CountAllKeys() {
    // The keys of every group, not only of the one the caller has begun.
    const QString strGroup = m_settings.group();
    while (!m_settings.group().isEmpty()) {
        m_settings.endGroup();
    }
    const qsizetype nKeys = m_settings.allKeys().size();
    if (!strGroup.isEmpty()) {
        m_settings.beginGroup(strGroup);
    }
    return nKeys;
}

void CLayoutSettings::PutBackAnInterruptedWrite() {
    const QString strPath = QSettings().fileName();
    const QString strKept = KeptName(strPath);
    if (!QFile::exists(strKept)) {
        return;
    }
    const bool bWritten = !platform::AreOneFile(strKept, strPath);
    if (QString strWhy; !platform::TakeOverName(strKept, strPath, &strWhy)) {
        theLogWriter.WriteLine(LOG_DEBUG, QStringLiteral("cannot put back %1: %2").arg(strPath, strWhy));
    } else if (bWritten) {
        theLogWriter.WriteLine(LOG_DEBUG, QStringLiteral("put back the settings store ") + strPath +
                                              QStringLiteral(", which a run ended before it was seen whole"));
    }
}
