#pragma once

// The engine list a test starts the program with, written where the program looks for it in a data
// folder of the test's own.

#include "base/resourceids.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <vector>

namespace testsupport {

// One row of the list: the engine's name, its program and whether it plays in leagues.
struct EngineListRow {
    QString strName;
    QString strPath;
    bool bInMatch = false;
};

// Writes `engines.xml` below the data folder, with the row numbered nDefault as the default engine.
inline bool WriteEngineListFile(const QString& strDataFolder, const std::vector<EngineListRow>& rows,
                                int nDefault = 0) {
    const auto xmlText = [](const QString& strText) { return strText.toHtmlEscaped().toUtf8(); };
    QByteArray body = "<engines><default>" + QByteArray::number(nDefault) + "</default>";
    for (const EngineListRow& row : rows) {
        body += "<engine><name>" + xmlText(row.strName) +
                "</name><author>T</author><protocal>Ucci</protocal><version>1</version><path>" + xmlText(row.strPath) +
                "</path><inmatch>" + (row.bInMatch ? "yes" : "no") +
                "</inmatch><copyright>c</copyright><avatarType>0</avatarType><avatarId>" +
                QByteArray::number(IDB_AVATAR_ENGINE) + "</avatarId><avatar></avatar></engine>";
    }
    body += "</engines>";
    const QString strFolder = strDataFolder + QStringLiteral("/Moravel");
    QDir().mkpath(strFolder);
    QFile file(strFolder + QStringLiteral("/engines.xml"));
    return file.open(QIODevice::WriteOnly) && file.write(body) == body.size();
}

}  // namespace testsupport
