#include "platform/regularfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int nFd) : m_nFd(nFd) {}
    ~Descriptor() {
        if (m_nFd >= 0) {
            ::close(m_nFd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_nFd; }

private:
    int m_nFd;
};

FileAccess Refuse(FileAccess access, const QString& strWhy, QString* pWhy) {
    if (pWhy != nullptr) {
        *pWhy = strWhy;
    }
    return access;
}

FileAccess FromErrno(int nError, QString* pWhy) {
    return Refuse(nError == ENOENT ? FileAccess::Missing : FileAccess::Failed,
                  QString::fromLocal8Bit(std::strerror(nError)), pWhy);
}

// Opens without waiting on the far end of a pipe and without taking a terminal, then makes sure that what
// was opened is a regular file.
FileAccess OpenRegular(const QString& strPath, int nFlags, int& nFd, QString* pWhy) {
    nFd = ::open(QFile::encodeName(strPath).constData(), nFlags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (nFd < 0) {
        // A pipe with nobody reading it refuses a writer at once.
        return errno == ENXIO ? Refuse(FileAccess::NotRegular, QStringLiteral("not a regular file"), pWhy)
                              : FromErrno(errno, pWhy);
    }
    struct stat status {};
    if (::fstat(nFd, &status) != 0) {
        return FromErrno(errno, pWhy);
    }
    if (!S_ISREG(status.st_mode)) {
        return Refuse(FileAccess::NotRegular, QStringLiteral("not a regular file"), pWhy);
    }
    return FileAccess::Done;
}

}  // namespace

FileAccess ReadRegularFile(const QString& strPath, qint64 nMaxBytes, QByteArray& bytes, QString* pWhy) {
    int nFd = -1;
    const FileAccess opened = OpenRegular(strPath, O_RDONLY, nFd, pWhy);
    const Descriptor file(nFd);
    if (opened != FileAccess::Done) {
        return opened;
    }
    // One byte beyond the limit tells a file that is too large from one that fills it exactly.
    const qint64 nWanted = nMaxBytes + 1;
    QByteArray read;
    constexpr qint64 kChunk = qint64{64} * 1024;
    while (read.size() < nWanted) {
        const qint64 nOld = read.size();
        const qint64 nStep = std::min(kChunk, nWanted - nOld);
        read.resize(nOld + nStep);
        const ssize_t nGot = ::read(file.Get(), read.data() + nOld, static_cast<size_t>(nStep));
        if (nGot < 0) {
            if (errno == EINTR) {
                read.resize(nOld);
                continue;
            }
            return FromErrno(errno, pWhy);
        }
        read.resize(nOld + nGot);
        if (nGot == 0) {
            break;
        }
    }
    if (read.size() > nMaxBytes) {
        return Refuse(FileAccess::TooLarge, QStringLiteral("larger than %1 bytes").arg(nMaxBytes), pWhy);
    }
    bytes = std::move(read);
    return FileAccess::Done;
}

FileAccess AppendToRegularFile(const QString& strPath, const QByteArray& bytes, QString* pWhy) {
    int nFd = -1;
    const FileAccess opened = OpenRegular(strPath, O_WRONLY | O_APPEND | O_CREAT, nFd, pWhy);
    const Descriptor file(nFd);
    if (opened != FileAccess::Done) {
        return opened;
    }
    const off_t nBefore = ::lseek(file.Get(), 0, SEEK_END);
    qint64 nDone = 0;
    while (nDone < bytes.size()) {
        const ssize_t nWritten =
            ::write(file.Get(), bytes.constData() + nDone, static_cast<size_t>(bytes.size() - nDone));
        if (nWritten < 0 && errno == EINTR) {
            continue;
        }
        if (nWritten <= 0) {
            const int nError = nWritten < 0 ? errno : ENOSPC;
            // A part of the bytes would leave a cut line for the next line to run into.
            if (nBefore >= 0) {
                [[maybe_unused]] const int nCut = ::ftruncate(file.Get(), nBefore);
            }
            return FromErrno(nError, pWhy);
        }
        nDone += nWritten;
    }
    return FileAccess::Done;
}

}  // namespace platform

namespace platform {

bool SyncToDisk(int nFd, QString* pWhy) {
    if (::fsync(nFd) == 0 || errno == EINVAL || errno == EROFS) {
        return true;
    }
    FromErrno(errno, pWhy);
    return false;
}

bool AddSecondName(const QString& strPath, const QString& strSecondName, QString* pWhy) {
    if (::link(QFile::encodeName(strPath).constData(), QFile::encodeName(strSecondName).constData()) == 0) {
        return true;
    }
    FromErrno(errno, pWhy);
    return false;
}

bool AreOneFile(const QString& strFirst, const QString& strSecond) {
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(strFirst).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(strSecond).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool TakeOverName(const QString& strFrom, const QString& strPath, QString* pWhy) {
    // Two names of one file: the system leaves both, so the one that goes is taken away here.
    if (AreOneFile(strFrom, strPath)) {
        return QFile::remove(strFrom);
    }
    if (::rename(QFile::encodeName(strFrom).constData(), QFile::encodeName(strPath).constData()) == 0) {
        return true;
    }
    FromErrno(errno, pWhy);
    return false;
}

}  // namespace platform
