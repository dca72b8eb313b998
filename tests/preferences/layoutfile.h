// The dialogs' layouts as the sources hold them, for tests that build a dialog without the language files.
#pragma once

#include <QFile>
#include <QUiLoader>
#include <QWidget>

#include <memory>

inline std::unique_ptr<QWidget> LoadLayoutFile(int nTemplateId) {
    QFile file(QStringLiteral(MORAVEL_SOURCE_DIR "/resources/layouts/%1.ui").arg(nTemplateId));
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    QUiLoader loader;
    return std::unique_ptr<QWidget>(loader.load(&file));
}
