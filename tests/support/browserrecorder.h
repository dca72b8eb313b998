#pragma once

// A web browser of the test's own, for the addresses that the desktop cannot open (off screen it opens
// none): while it lives the session's BROWSER names a browser that is missing and then a script that
// notes the arguments it was started with, one a line.

#include "eventwait.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

class CBrowserRecorder {
public:
    // The recorder's command line is its program followed by strArguments, "%s" standing for the address.
    explicit CBrowserRecorder(const QString& strArguments) : m_savedBrowser(qgetenv("BROWSER")) {
        const QString strScript = m_folder.filePath(QStringLiteral("browser"));
        QFile script(strScript);
        if (!script.open(QIODevice::WriteOnly)) {
            return;
        }
        // The notes appear whole: they are written aside and then renamed.
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.part'\n"
                                    "mv '%1.part' '%1'\n")
                         .arg(NotesPath())
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("BROWSER",
                (m_folder.filePath(QStringLiteral("missing")) + u':' + strScript + u' ' + strArguments).toUtf8());
    }
    ~CBrowserRecorder() { qputenv("BROWSER", m_savedBrowser); }
    CBrowserRecorder(const CBrowserRecorder&) = delete;
    CBrowserRecorder& operator=(const CBrowserRecorder&) = delete;

    // The arguments that the browser was started with, once it has been, within the limit.
    std::optional<QStringList> WaitForArguments(int nLimitMs) const {
        if (!testsupport::WaitFor([this] { return QFile::exists(NotesPath()); }, nLimitMs)) {
            return std::nullopt;
        }
        QFile notes(NotesPath());
        if (!notes.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        return QString::fromUtf8(notes.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString NotesPath() const { return m_folder.filePath(QStringLiteral("arguments")); }

    QTemporaryDir m_folder;
    QByteArray m_savedBrowser;
};
