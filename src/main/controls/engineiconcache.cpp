#include "controls/engineiconcache.h"

#include "base/utils.h"
#include "game/moravelapp.h"

#include <QFileIconProvider>
#include <QFileInfo>

QString CEngineIconCache::IconFileName(const QString& strEngineName) {
    QString strName;
    for (const QChar c : strEngineName) {
        const bool bSafe = c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
                           c == QLatin1Char('_') || c == QLatin1Char('.');
        strName += bSafe ? c : QLatin1Char('_');
    }
    // A name of dots alone would still name a folder.
    if (strName.isEmpty() || strName.count(QLatin1Char('.')) == strName.size()) {
        strName = QStringLiteral("engine") + strName;
    }
    return CMoravelApp::MakeIconPath(theUtils.GetCacheDir(), strName);
}

QIcon CEngineIconCache::IconOf(const CEngineParam& param) {
    theUtils.CreateDirPath(theUtils.GetCacheDir());
    const QString strIconFile = IconFileName(param.m_strName);
    if (theUtils.FileExists(strIconFile)) {
        QIcon cached(strIconFile);
        if (!cached.isNull()) {
            return cached;
        }
    }
    if (param.m_strPath.isEmpty()) {
        return {};
    }
    QIcon programIcon = QFileIconProvider().icon(QFileInfo(param.m_strPath));
    if (!programIcon.isNull()) {
        theUtils.SaveIconToFile(programIcon, strIconFile);
    }
    return programIcon;
}
