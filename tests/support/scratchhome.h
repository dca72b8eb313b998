#pragma once

// A home of the test's own for a program run in-process, so that no real settings, layouts or locks
// are read or touched.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace testsupport {

// Points the data, configuration, run-time and cache folders into home, made there (the run-time one
// for its owner alone, as the system makes it), and draws off screen where there is no display.
inline void UseScratchHome(const QString& strHome) {
    struct Folder {
        const char* pszVariable;
        const char* pszName;
    };
    for (const Folder& folder : {Folder{"XDG_DATA_HOME", "data"}, Folder{"XDG_CONFIG_HOME", "config"},
                                 Folder{"XDG_RUNTIME_DIR", "runtime"}, Folder{"XDG_CACHE_HOME", "cache"}}) {
        const QString strPath = strHome + QLatin1Char('/') + QLatin1String(folder.pszName);
        QDir().mkpath(strPath);
        qputenv(folder.pszVariable, strPath.toUtf8());
    }
    QFile::setPermissions(strHome + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

}  // namespace testsupport
