#pragma once

// The one way to read and write the files that hold what the user wrote or chose: game records, the
// settings, the engine list, pictures. A read takes only a regular file and never more than its limit, so
// that a name that leads to a device or a pipe answers at once; a write replaces the old file only once
// the new one is whole on the disk, and leaves the old one as it was whenever anything failed. Each
// failure is written to the debug log with its reason.

#include <QByteArray>
#include <QString>

class QImage;

// No picture a user would choose comes near this; a larger file is not read at all.
constexpr qint64 MAX_PICTURE_FILE_BYTES = qint64{64} * 1024 * 1024;

// The file's bytes, at most nMaxBytes of them. False, with bytes untouched, when it is missing, is no
// regular file, holds more or cannot be read; pWhy then says which.
bool ReadUserFile(const QString& strPath, qint64 nMaxBytes, QByteArray& bytes, QString* pWhy = nullptr);

// Writes bytes as the whole new content of the file. False when any step failed, a full disk included; the
// old file is then whole and no unfinished copy is left beside it. Something other than a regular file
// already standing at the path is never replaced.
bool WriteUserFile(const QString& strPath, const QByteArray& bytes, QString* pWhy = nullptr);

// A picture file read through ReadUserFile and decoded by its content; a null image when either fails.
// A path into the program's own picture library (":/...") is read from there.
// With bAutoTransform a photograph is turned the way its camera marked it.
QImage ReadUserPicture(const QString& strPath, qint64 nMaxBytes = MAX_PICTURE_FILE_BYTES, bool bAutoTransform = false);

// Removes the unfinished copies that a write stopped half-way (the program killed, the machine off) left
// beside the file: its name, a dot and six letters and digits. The number removed.
int RemoveUnfinishedWrites(const QString& strPath);
