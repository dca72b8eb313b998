#pragma once

// A test's own data home: XDG_DATA_HOME points into a fresh temporary folder for as long as it lives, so that
// the program's data folder, settings and logs land there.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

class ScratchHome {
public:
    ScratchHome() {
        EXPECT_TRUE(m_dir.isValid());
        const char* old = std::getenv("XDG_DATA_HOME");
        if (old != nullptr) {
            m_old = old;
            m_hadOld = true;
        }
        setenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit().constData(), 1);
    }
    ~ScratchHome() {
        if (m_hadOld) {
            setenv("XDG_DATA_HOME", m_old.c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    QString Path() const { return m_dir.path(); }
    QString File(const QString& name) const { return m_dir.filePath(name); }

    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    std::string m_old;
    bool m_hadOld = false;
};
