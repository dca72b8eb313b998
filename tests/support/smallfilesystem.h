#pragma once

// A small file system of the test's own, mounted over a folder, that a test fills to its last byte: the
// disk of a user whose disk is full, really full, so that every write the program makes meets it as it
// would. Mounting needs the administrator's rights; without them the test says so and is skipped.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace testsupport {

// Gives the calling thread, and the threads and programs it starts later, mounts of their own, so that
// nothing a test mounts is seen outside the test program or outlives it. Called before other threads start
// where they are to share the mounts. False when the system does not allow it.
inline bool UsePrivateMounts() {
    static const bool bPrivate =
        ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return bPrivate;
}

class SmallFileSystem {
public:
    // Mounts a file system of nBytes over strFolder, which is made when missing.
    SmallFileSystem(const QString& strFolder, qint64 nBytes) : m_folder(strFolder) {
        if (!UsePrivateMounts()) {
            m_failure = QStringLiteral("this test program may not have mounts of its own: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        QDir().mkpath(strFolder);
        const QByteArray options = "size=" + QByteArray::number(nBytes);
        if (::mount("tmpfs", QFile::encodeName(strFolder).constData(), "tmpfs", 0, options.constData()) != 0) {
            m_failure = QStringLiteral("a small file system cannot be mounted here: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~SmallFileSystem() {
        if (m_mounted) {
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool IsMounted() const { return m_mounted; }
    const QString& Failure() const { return m_failure; }

    // Takes every free byte with one file of its own; true once the disk refused a byte more.
    bool Fill() {
        QFile filler(FillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            return false;
        }
        const QByteArray block(4096, 'f');
        for (int i = 0; i < kMostBlocks; ++i) {
            if (filler.write(block) != block.size()) {
                return true;
            }
        }
        return false;
    }
    // Gives the bytes back.
    void Empty() { QFile::remove(FillerPath()); }
    // Gives back the last nBytes that Fill took: room for the beginning of a file, not for all of it.
    bool Free(qint64 nBytes) {
        QFile filler(FillerPath());
        return filler.size() >= nBytes && filler.resize(filler.size() - nBytes);
    }

private:
    static constexpr int kMostBlocks = 1 << 20;
    QString FillerPath() const { return m_folder + QStringLiteral("/.filler"); }

    QString m_folder;
    QString m_failure;
    bool m_mounted = false;
};

}  // namespace testsupport
