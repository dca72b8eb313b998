#pragma once

// CEngineIconCache keeps each engine's icon as a file in the data folder's cache, so that an engine
// keeps the icon it was first shown with, even when its program's own icon changes later.

#include "engines/engineparam.h"

#include <QIcon>
#include <QString>

class CEngineIconCache {
public:
    // The icon of the engine: the cached file when there is one, else its program's icon, which is
    // cached for the next time; none for an engine without a program path.
    static QIcon IconOf(const CEngineParam& param);
    // The icon file of an engine in the cache folder, named after the engine with every character that
    // could lead out of the folder replaced.
    static QString IconFileName(const QString& strEngineName);
};
