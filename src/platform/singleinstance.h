// Makes sure that only one copy of the program runs for a user: a lock file in the user's runtime
// folder, which the system frees when the process ends, so a crash never leaves it taken.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

class CSingleInstance {
public:
    // `name` names the lock, such as the program's name.
    explicit CSingleInstance(const QString& name);
    ~CSingleInstance();

    // True when this process holds the lock now; false when another one does or it cannot be made.
    bool Acquire();
    bool IsHeld() const { return m_held; }
    QString Path() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};
