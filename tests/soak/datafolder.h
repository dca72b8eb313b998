// The data folder as the walk puts it under strain: on a small file system of its own that a step fills
// up to its last byte (smallfilesystem.h), and shared with a second copy of the program started beside
// the first. What the folder held is taken as a snapshot, so that a step can tell which files changed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

// Every file below the folder, by its path, with what it holds; the logs, which the running program
// writes on its own, its lock and the small file system's filler are left out.
using FolderSnapshot = std::map<QString, QByteArray>;
FolderSnapshot TakeSnapshot(const QString& strFolder);
// The files that differ between two snapshots: changed, new or gone.
QStringList ChangedFiles(const FolderSnapshot& before, const FolderSnapshot& after);

// Whether this test program was started by another as its second copy.
bool IsSecondCopy();
// Starts this test program as a second copy of the program on the same data folder, with a run-time
// folder of its own, and waits for its end; the empty string when it was refused as it should be, else
// what went wrong, in words.
QString RunSecondCopy(const QString& strRuntimeFolder);
