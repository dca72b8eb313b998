// Makes sure that only one copy of the program works on a data folder: a lock file in that folder, held
// for the whole run, which the system frees when the process ends, so a crash never leaves it taken.
// Whatever run-time folder or display a copy was started with, copies that share the data folder share
// the lock.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

class CSingleInstance {
public:
    // `strFolder` is the data folder, made when missing; `name` names the lock, such as the program's name.
    CSingleInstance(const QString& strFolder, const QString& name);
    ~CSingleInstance();

    // True when this process holds the lock now; false when another one does or it cannot be made.
    bool Acquire();
    bool IsHeld() const { return m_held; }
    QString Path() const { return m_path; }

private:
    QString m_folder;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};
