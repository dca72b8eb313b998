// File and folder tests, folder creation, relative paths and the 8-bit form of texts.

#include "base/utils.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace {

// A shorter path names no folder that could be created or resolved.
constexpr qsizetype MIN_PATH_LENGTH = 2;

}  // namespace

bool CUtils::FileExists(const QString& path) const {
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool CUtils::DirExists(const QString& path) const {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool CUtils::CreateDirPath(QString& path) const {
    if (path.size() < MIN_PATH_LENGTH) {
        return false;
    }
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    if (DirExists(path)) {
        return true;
    }
    // Makes every missing level, then asks again: another program may have made it meanwhile, and a file in
    // the way is no folder.
    QDir().mkpath(path);
    return DirExists(path);
}

bool CUtils::CreateDirPath(const QString& path) const {
    QString copy = path;
    return CreateDirPath(copy);
}

bool CUtils::IsRelativePath(const QString& path) const {
    if (path.size() < MIN_PATH_LENGTH) {
        return false;
    }
    if (path.startsWith(QLatin1String("./")) || path.startsWith(QLatin1String("../"))) {
        return true;
    }
    return !path.startsWith(QLatin1Char('/'));
}

QString CUtils::MakeAbsolutePath(const QString& relative, const QString& base) const {
    if (!IsRelativePath(relative)) {
        return QString();
    }
    // Paths written on other systems may use backslashes.
    QString path = relative;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString folder = base;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Every "." and ".." is resolved, wherever it stands; more ".." than levels stop at the root.
    return QDir::cleanPath(folder + QLatin1Char('/') + path);
}

std::string CUtils::CStringToChars(const QString& text) const {
    return text.toStdString();
}

bool CUtils::CStringToChars(const QString& text, char* buffer, int size) const {
    if (buffer == nullptr || size < 1) {
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() >= size) {
        return false;
    }
    std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    buffer[bytes.size()] = '\0';
    return true;
}
