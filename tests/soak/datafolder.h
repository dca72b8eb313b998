// The data folder as the walk puts it under strain: on a small file system of its own that a step fills
// up to its last byte, and shared with a second copy of the program started beside the first. What the
// folder held is taken as a snapshot, so that a step can tell which files changed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

// Gives the test program a table of mounts of its own, which ends with it: a file system mounted for the
// walk is never left behind. Called once, before any thread starts.
void TakeOwnMountTable();

// A small file system mounted over a folder, to the end of the test program.
class CSmallDisk {
public:
    CSmallDisk() = default;
    ~CSmallDisk();
    CSmallDisk(const CSmallDisk&) = delete;
    CSmallDisk& operator=(const CSmallDisk&) = delete;

    // Mounts it over the folder, which must be empty; the reason when that is refused, else the empty
    // string.
    QString Mount(const QString& strFolder);
    bool IsMounted() const { return !m_strFolder.isEmpty(); }
    // Fills it to the last byte with a file of its own; Free gives the room back.
    void Fill();
    void Free();
    bool IsFull() const { return m_nFiller >= 0; }

private:
    QString m_strFolder;
    int m_nFiller = -1;  // the descriptor of the filling file while it is full
};

// Every file below the folder, by its path, with what it holds; the logs, which the running program
// writes on its own, and its lock are left out.
using FolderSnapshot = std::map<QString, QByteArray>;
FolderSnapshot TakeSnapshot(const QString& strFolder);
// The files that differ between two snapshots: changed, new or gone.
QStringList ChangedFiles(const FolderSnapshot& before, const FolderSnapshot& after);

// Whether this test program was started as the second copy of another; the second copy's run of the
// program.
bool IsSecondCopy();
// Starts this test program as a second copy of the program on the same data folder, with a run-time
// folder of its own, and waits for its end; the empty string when it was refused as it should be, else
// what went wrong, in words.
QString RunSecondCopy(const QString& strRuntimeFolder);
