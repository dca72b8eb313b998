#include "platform/singleinstance.h"

#include <QDir>

CSingleInstance::CSingleInstance(const QString& strFolder, const QString& name)
    : m_folder(strFolder), m_path(QDir(strFolder).filePath(name + QStringLiteral(".lock"))) {
    m_lock = std::make_unique<QLockFile>(m_path);
    // A lock whose process has gone is taken over at once, however young it is.
    m_lock->setStaleLockTime(0);
}

CSingleInstance::~CSingleInstance() = default;

bool CSingleInstance::Acquire() {
    if (!m_held) {
        QDir().mkpath(m_folder);
        m_held = m_lock->tryLock(0);
    }
    return m_held;
}
