#pragma once

// Reading and appending to files that someone else may have put in the program's way: only a regular file
// is read or written, never a device, a pipe or a socket, and a read never takes more bytes than it was
// allowed and one more, whatever the file claims to hold. Opening never waits for a writer or reader at
// the other end of a pipe.

#include <QByteArray>
#include <QString>

namespace platform {

enum class FileAccess {
    Done,        // read or written whole
    Missing,     // no such file
    NotRegular,  // a folder, a device, a pipe or a socket
    TooLarge,    // more bytes than the limit
    Failed       // the system refused; the reason is in the text
};

// Reads at most nMaxBytes of a regular file into bytes. TooLarge as soon as one byte more is there.
FileAccess ReadRegularFile(const QString& strPath, qint64 nMaxBytes, QByteArray& bytes, QString* pWhy = nullptr);

// Appends bytes to a regular file, made when missing. A write that cannot be made whole is taken back, so
// that the file ends as it was and never with a part of the bytes.
FileAccess AppendToRegularFile(const QString& strPath, const QByteArray& bytes, QString* pWhy = nullptr);

}  // namespace platform

namespace platform {

// Asks the system to put what was written to the open file on the disk; false, with the reason, when the
// disk refused it. A file system that keeps no disk (or cannot be asked) counts as done.
bool SyncToDisk(int nFd, QString* pWhy = nullptr);

// Gives the file a second name in its folder, which costs the disk no room, so that the file outlives its
// first name being given to another. False when the file is missing or the file system has no such names.
bool AddSecondName(const QString& strPath, const QString& strSecondName, QString* pWhy = nullptr);

// Whether the two names are names of one file.
bool AreOneFile(const QString& strFirst, const QString& strSecond);

// Gives strPath to the file named strFrom, in place of whatever had it; strFrom is no name afterwards.
bool TakeOverName(const QString& strFrom, const QString& strPath, QString* pWhy = nullptr);

}  // namespace platform
