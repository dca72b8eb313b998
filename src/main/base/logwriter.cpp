#include "base/logwriter.h"

#include "base/utils.h"

#include "platform/regularfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cstdarg>
#include <cstdio>
#include <vector>

CLogWriter theLogWriter;

namespace {

// The file name of each kind, in the order of LogKind.
constexpr const char* LOG_FILE_NAMES[] = {"Debug.log", "Engines.log"};
constexpr int LOG_KIND_COUNT = static_cast<int>(std::size(LOG_FILE_NAMES));

}  // namespace

bool CLogWriter::SetFolder(const QString& folder) {
    if (folder.isEmpty()) {
        return false;
    }
    return SetFolder(theUtils.CStringToChars(folder).c_str());
}

bool CLogWriter::SetFolder(const char* folder) {
    if (folder == nullptr) {
        return false;
    }
    std::lock_guard lock(m_mutex);
    m_folder = folder;
    m_enabled = false;
    QString path = QString::fromStdString(m_folder);
    if (!theUtils.DirExists(path)) {
        theUtils.CreateDirPath(path);
    }
    m_enabled = theUtils.DirExists(path);
    return m_enabled;
}

void CLogWriter::SetStampOn() {
    std::lock_guard lock(m_mutex);
    m_timeStamp = true;
}

void CLogWriter::SetStampOff() {
    std::lock_guard lock(m_mutex);
    m_timeStamp = false;
}

bool CLogWriter::IsEnabled() const {
    std::lock_guard lock(m_mutex);
    return m_enabled;
}

QString CLogWriter::GetFolder() const {
    std::lock_guard lock(m_mutex);
    return QString::fromStdString(m_folder);
}

QString CLogWriter::GetLogPath(int kind) const {
    if (kind < 0 || kind >= LOG_KIND_COUNT) {
        return QString();
    }
    return GetFolder() + QLatin1Char('/') + QLatin1String(LOG_FILE_NAMES[kind]);
}

void CLogWriter::Write(const int& kind, const char* format, ...) {
    if (format == nullptr) {
        return;
    }
    // Measured first, then printed: a line has no length limit.
    va_list arguments;
    va_start(arguments, format);
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): started on the line above
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (length <= 0) {
        return;
    }
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    Append(kind, std::string(text.data(), static_cast<std::size_t>(length)));
}

void CLogWriter::WriteLine(const int& kind, const char* text) {
    std::string line(text != nullptr ? text : "");
    line.push_back('\n');
    Append(kind, line);
}

void CLogWriter::WriteLine(const int& kind, const QString& text) {
    std::string line = text.toStdString();
    line.push_back('\n');
    Append(kind, line);
}

void CLogWriter::WriteTimeStamp(const char* label) {
    if (label == nullptr || label[0] == '\0') {
        return;
    }
    const QTime now = QDateTime::currentDateTimeUtc().time();
    Write(LOG_DEBUG, "%s: %d:%d:%d\n", label, now.hour(), now.minute(), now.second());
}

void CLogWriter::Append(int kind, const std::string& line) {
    if (kind < 0 || kind >= LOG_KIND_COUNT) {
        return;
    }
    std::lock_guard lock(m_mutex);
    if (!m_enabled) {
        return;
    }
    QByteArray bytes;
    if (m_timeStamp) {
        const QDateTime now = QDateTime::currentDateTime();
        const QLocale locale = QLocale::system();
        bytes = QStringLiteral("[%1 %2] - ")
                    .arg(locale.toString(now.date(), QLocale::ShortFormat),
                         locale.toString(now.time(), QLocale::ShortFormat))
                    .toUtf8();
    }
    bytes.append(line.data(), static_cast<qsizetype>(line.size()));
    const QString path = QString::fromStdString(m_folder) + QLatin1Char('/') + QLatin1String(LOG_FILE_NAMES[kind]);
    // A long session's log is kept within its bound: the full log becomes the one earlier log, replacing the
    // one before it, and a new one begins, so that the logs never fill the disk that holds the records.
    if (const QFileInfo file(path); file.isFile() && file.size() + bytes.size() > MAX_LOG_BYTES) {
        const QByteArray from = QFile::encodeName(path);
        const QByteArray to = QFile::encodeName(path + QStringLiteral(".1"));
        std::rename(from.constData(), to.constData());
    }
    // Open, append, close: the line is on disk when the call returns, whatever happens to the program next.
    // A line that the disk cannot take is lost whole; the log has no other place to say so.
    QString why;
    if (platform::AppendToRegularFile(path, bytes, &why) != platform::FileAccess::Done && !m_bFailing) {
        qWarning("the log %s cannot be written: %s", qUtf8Printable(path), qUtf8Printable(why));
    }
    m_bFailing = !why.isEmpty();
}
