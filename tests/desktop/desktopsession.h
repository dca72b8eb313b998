// A desktop of its own for the tests of the whole program: a virtual display with a window manager,
// a home folder whose path holds a blank and Chinese characters, and the built program started in it
// and driven with real X input, as a player would drive it.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

// Waits until `condition` holds or the deadline passes; true when it held.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds deadline);

// Where the board's points lie on the screen, found from the picture on the screen alone: the four
// ranks that no piece covers in the start position are long unbroken lines, and the grid's spacing
// and middle follow from them.
struct BoardOnScreen {
    double centreX = 0;  // the middle file
    double firstY = 0;   // the top rank
    double cell = 0;
    // The screen point of the intersection on `file` (0 left) and `rank` (0 top) as shown.
    int X(int file) const;
    int Y(int rank) const;
};

class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();

    // Whether the display and the window manager came up; the reason when they did not.
    bool IsReady() const { return m_ready; }
    const QString& Failure() const { return m_failure; }

    QString Home() const;
    QString DataFolder() const;  // the program's own folder below the data home
    QString RuntimeFolder() const;
    QString ProgramPath() const;

    // The program to start, the built one unless another is named, and the folder it starts in, the
    // test's own unless another is named.
    void SetProgram(const QString& strPath) { m_program = strPath; }
    void SetWorkingFolder(const QString& strFolder) { m_workingFolder = strFolder; }

    // Starts the program, in the session's environment as changeEnvironment leaves it; it is killed, if
    // still running, when the session ends.
    QProcess* StartProgram(const std::function<void(QProcessEnvironment&)>& changeEnvironment = nullptr);
    // The program's one visible window titled "Moravel", once its splash has gone; 0 on timeout.
    QString WaitForMainWindow(QProcess* program, std::chrono::milliseconds deadline = 60s);
    // A visible window of the program other than `except`, such as a message box or a file dialog.
    QString WaitForOtherWindow(QProcess* program, const QString& except, std::chrono::milliseconds deadline = 30s);
    // Waits until only `window` is left visible of the program's windows.
    bool WaitForOnly(QProcess* program, const QString& window, std::chrono::milliseconds deadline = 30s);
    QStringList VisibleWindows(QProcess* program);
    QString WindowName(const QString& window);
    // The program's visible windows with their titles, for a failure's message.
    std::string Describe(QProcess* program);

    // Real input through the X server's test extension, to the window that has the focus.
    bool Activate(const QString& window);
    void Keys(const QStringList& keys);
    void Type(const QString& text);
    void Click(int x, int y);

    // The board of the main window, from a picture of the screen; empty while it is not found.
    std::optional<BoardOnScreen> FindBoard();

    // A picture of the whole screen in a PNG file, to show what went wrong.
    bool SaveScreen(const QString& strPath);

    // The engine processes still alive that run in this session's home.
    std::vector<int> EnginesOfThisHome() const;

    // Runs a tool on the session's display, with a time limit; its output, or empty on failure.
    QByteArray Tool(const QString& program, const QStringList& arguments, bool* ok = nullptr);

private:
    bool StartDisplay();
    QProcessEnvironment Environment() const;
    void Stop(QProcess& process);

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_program;
    QString m_workingFolder;
    QString m_display;
    QProcess m_server;
    QProcess m_windowManager;
    std::vector<std::unique_ptr<QProcess>> m_programs;
    bool m_ready = false;
    QString m_failure;
};
