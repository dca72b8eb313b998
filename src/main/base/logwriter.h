#pragma once

// The log writer: appends trace lines to "Debug.log" and the engine traffic to "Engines.log" in one log
// folder. Every line opens, appends to and closes its file, so the logs are whole on disk after each call and
// can be read while the program runs. Nothing is written before a folder has been set and exists. Each log
// is kept within a bound, with one earlier copy beside it, so that the logs of a long session cannot fill a
// disk.

#include <QString>

#include <mutex>
#include <string>

// Which of the two logs a line goes to.
enum LogKind {
    LOG_DEBUG = 0,  // the program's own trace lines
    LOG_ENGINE = 1  // every line read from an engine, when the engine log is switched on
};

class CLogWriter {
public:
    CLogWriter() = default;

    // Sets the log folder, creating it with every missing level; logging is on exactly when the folder exists
    // afterwards, and that is the result. An empty folder changes nothing and gives false.
    bool SetFolder(const QString& folder);
    // The same for a UTF-8 folder; a null text changes nothing and gives false.
    bool SetFolder(const char* folder);

    // Lines start with "[date time] - " while the stamp is on; it is off from the start.
    void SetStampOn();
    void SetStampOff();

    // A line in the C library's print style; the caller puts "\n" in the format. A kind other than
    // LOG_DEBUG or LOG_ENGINE writes nothing, and a file that cannot be opened loses the line.
    void Write(const int& kind, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // The text followed by "\n".
    void WriteLine(const int& kind, const char* text);
    void WriteLine(const int& kind, const QString& text);
    // "label: h:m:s\n" with the current UTC time to the debug log; an empty label writes nothing.
    void WriteTimeStamp(const char* label);

    bool IsEnabled() const;
    QString GetFolder() const;
    // The full path of a log's file, or the empty string for an unknown kind.
    QString GetLogPath(int kind) const;

private:
    void Append(int kind, const std::string& line);

    mutable std::mutex m_mutex;  // a line from another thread must not interleave with the interface thread's
    std::string m_folder;        // UTF-8
    bool m_enabled = false;
    bool m_timeStamp = false;
    bool m_bFailing = false;  // the last line could not be written, and that has been said
};

// A log grows to this size; the next line moves it to the log's one earlier copy, its name followed by ".1".
constexpr qint64 MAX_LOG_BYTES = qint64{8} * 1024 * 1024;

extern CLogWriter theLogWriter;
