#include "desktopsession.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>

namespace {

// The virtual screen: large enough that the first start's window, nine tenths of it, shows every pane.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 900;
const char kScreenSpec[] = "1280x900x24";

// No tool that the session runs may hang a test.
constexpr int kToolMs = 30000;
constexpr int kStartMs = 30000;
constexpr int kPollMs = 100;
constexpr int kDisplayAttempts = 3;
// Keys and characters follow each other this far apart, so that a busy machine keeps their order.
const char kKeyDelayMs[] = "120";
const char kTypeDelayMs[] = "40";

// The grid's lines are drawn black; a pixel this dark or darker belongs to a line, and a line is a
// run of them at least this long.
constexpr int kDarkGrey = 80;
constexpr int kShortestLine = 150;
// Rows that belong to one line end within this many pixels of each other, and a line is no thicker.
constexpr int kLineSlack = 6;
constexpr int kThickestLine = 5;
// How far the ranks found may stand from where the spacing puts them.
constexpr double kRankSlack = 3.5;
// The ranks of the start position that no piece covers, counted from the top, and the top one's
// distance from the board's first rank.
constexpr std::array<int, 4> kOpenRanks = {1, 4, 5, 8};

struct ScreenLine {
    double y;
    int x0;
    int x1;
    int thickness;
};

bool SameExtent(const ScreenLine& a, const ScreenLine& b) {
    return std::abs(a.x0 - b.x0) <= kLineSlack && std::abs(a.x1 - b.x1) <= kLineSlack;
}

// Every horizontal run of dark pixels long enough to be a grid line, rows of one line merged.
std::vector<ScreenLine> FindLines(const QByteArray& grey, int width, int height) {
    std::vector<ScreenLine> lines;
    std::vector<ScreenLine> open;  // the line that the previous row continued, if any
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(grey.constData()) + static_cast<qsizetype>(y) * width;
        int bestStart = 0;
        int bestLength = 0;
        for (int x = 0; x < width;) {
            if (row[x] > kDarkGrey) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x] <= kDarkGrey) {
                ++x;
            }
            if (x - start > bestLength) {
                bestStart = start;
                bestLength = x - start;
            }
        }
        if (bestLength < kShortestLine) {
            if (!open.empty()) {
                lines.push_back(open.front());
                open.clear();
            }
            continue;
        }
        const ScreenLine here{static_cast<double>(y), bestStart, bestStart + bestLength - 1, 1};
        if (!open.empty() && SameExtent(open.front(), here)) {
            ScreenLine& line = open.front();
            line.y = (line.y * line.thickness + y) / (line.thickness + 1);
            line.thickness += 1;
        } else {
            if (!open.empty()) {
                lines.push_back(open.front());
            }
            open = {here};
        }
    }
    lines.insert(lines.end(), open.begin(), open.end());
    // A block of dark rows is a pane's background, not a line.
    std::erase_if(lines, [](const ScreenLine& line) { return line.thickness > kThickestLine; });
    return lines;
}

}  // namespace

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        QThread::msleep(kPollMs);
    }
    return true;
}

int BoardOnScreen::X(int file) const {
    return static_cast<int>(std::lround(centreX + (file - 4) * cell));
}

int BoardOnScreen::Y(int rank) const {
    return static_cast<int>(std::lround(firstY + rank * cell));
}

DesktopSession::DesktopSession() : m_root(std::make_unique<QTemporaryDir>()) {
    if (!m_root->isValid()) {
        m_failure = QStringLiteral("no temporary folder");
        return;
    }
    for (const QString& folder :
         {Home(), Home() + QStringLiteral("/data"), Home() + QStringLiteral("/config"), RuntimeFolder()}) {
        QDir().mkpath(folder);
    }
    QFile::setPermissions(RuntimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A display whose window manager does not come up (a number that another server had just taken
    // up, say) is given up for a fresh one.
    for (int attempt = 0; attempt < kDisplayAttempts && !m_ready; ++attempt) {
        m_ready = StartDisplay();
        if (!m_ready) {
            Stop(m_windowManager);
            Stop(m_server);
        }
    }
}

bool DesktopSession::StartDisplay() {
    // The server picks a free display itself and names it on its output.
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QString::fromLatin1(kScreenSpec), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    const bool named = WaitFor(
        [&] {
            m_server.waitForReadyRead(kPollMs);
            number += m_server.readAllStandardOutput();
            return number.contains('\n') || m_server.state() == QProcess::NotRunning;
        },
        std::chrono::milliseconds(kStartMs));
    if (!named || !number.contains('\n')) {
        m_failure = QStringLiteral("the virtual display did not start");
        return false;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

    m_windowManager.setProcessEnvironment(Environment());
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    m_windowManager.setStandardErrorFile(QProcess::nullDevice());
    m_windowManager.start(QStringLiteral("openbox"), {});
    m_windowManager.waitForStarted(kStartMs);
    bool managed = false;
    WaitFor(
        [&] {
            managed =
                m_windowManager.state() == QProcess::Running &&
                Tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains("window id");
            return managed || m_windowManager.state() == QProcess::NotRunning;
        },
        std::chrono::milliseconds(kStartMs));
    if (!managed) {
        m_failure = QStringLiteral("the window manager did not start");
        return false;
    }
    m_failure.clear();
    return true;
}

DesktopSession::~DesktopSession() {
    for (auto& program : m_programs) {
        Stop(*program);
    }
    Stop(m_windowManager);
    Stop(m_server);
    // An engine that outlived its program would hold files of the home that is removed now.
    for (const int pid : EnginesOfThisHome()) {
        ::kill(pid, SIGKILL);
    }
}

void DesktopSession::Stop(QProcess& process) {
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kToolMs);
    }
}

QString DesktopSession::Home() const {
    return m_root->path() + QStringLiteral("/家 目录");
}

QString DesktopSession::DataFolder() const {
    return Home() + QStringLiteral("/data/Moravel");
}

QString DesktopSession::RuntimeFolder() const {
    return Home() + QStringLiteral("/run");
}

QString DesktopSession::ProgramPath() const {
    return m_program.isEmpty() ? QStringLiteral(MORAVEL_BIN_DIR "/Moravel") : m_program;
}

QProcessEnvironment DesktopSession::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("HOME"), Home());
    env.insert(QStringLiteral("XDG_DATA_HOME"), Home() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Home() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("XAUTHORITY"));
    return env;
}

QProcess* DesktopSession::StartProgram(const std::function<void(QProcessEnvironment&)>& changeEnvironment) {
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = Environment();
    if (changeEnvironment) {
        changeEnvironment(environment);
    }
    program->setProcessEnvironment(environment);
    program->setProcessChannelMode(QProcess::ForwardedChannels);
    if (!m_workingFolder.isEmpty()) {
        program->setWorkingDirectory(m_workingFolder);
    }
    program->start(ProgramPath(), {});
    program->waitForStarted(kStartMs);
    m_programs.push_back(std::move(program));
    return m_programs.back().get();
}

QByteArray DesktopSession::Tool(const QString& program, const QStringList& arguments, bool* ok) {
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(program, arguments);
    const bool finished = tool.waitForStarted(kToolMs) && tool.waitForFinished(kToolMs);
    if (!finished) {
        Stop(tool);
    }
    if (ok != nullptr) {
        *ok = finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }
    return tool.readAllStandardOutput();
}

QStringList DesktopSession::VisibleWindows(QProcess* program) {
    const QByteArray out =
        Tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--pid"), QString::number(program->processId())});
    // Popups, such as the file name's completions, are no windows of their own to a player.
    QStringList windows = QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    windows.removeIf([this](const QString& window) {
        return Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
            .contains("Override Redirect State: yes");
    });
    return windows;
}

QString DesktopSession::WindowName(const QString& window) {
    return QString::fromUtf8(Tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window})).trimmed();
}

std::string DesktopSession::Describe(QProcess* program) {
    QStringList described;
    for (const QString& window : VisibleWindows(program)) {
        described << window + QStringLiteral(" \"") + WindowName(window) + QLatin1Char('"');
    }
    return QStringLiteral("windows: %1").arg(described.join(QStringLiteral(", "))).toStdString();
}

QString DesktopSession::WaitForMainWindow(QProcess* program, std::chrono::milliseconds deadline) {
    QString found;
    WaitFor(
        [&] {
            // The splash carries the program's name too; the main window is the plain one.
            const QStringList windows = VisibleWindows(program);
            if (windows.size() == 1 && WindowName(windows.front()) == QLatin1String("Moravel") &&
                Tool(QStringLiteral("xprop"),
                     {QStringLiteral("-id"), windows.front(), QStringLiteral("_NET_WM_WINDOW_TYPE")})
                    .trimmed()
                    .endsWith("= _NET_WM_WINDOW_TYPE_NORMAL")) {
                found = windows.front();
            }
            return !found.isEmpty() || program->state() == QProcess::NotRunning;
        },
        deadline);
    return found;
}

QString DesktopSession::WaitForOtherWindow(QProcess* program, const QString& except,
                                           std::chrono::milliseconds deadline) {
    QString found;
    WaitFor(
        [&] {
            for (const QString& window : VisibleWindows(program)) {
                if (window != except) {
                    found = window;
                }
            }
            return !found.isEmpty() || program->state() == QProcess::NotRunning;
        },
        deadline);
    return found;
}

bool DesktopSession::WaitForOnly(QProcess* program, const QString& window, std::chrono::milliseconds deadline) {
    return WaitFor([&] { return VisibleWindows(program) == QStringList{window}; }, deadline);
}

bool DesktopSession::Activate(const QString& window) {
    bool ok = false;
    Tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}, &ok);
    return ok;
}

void DesktopSession::Keys(const QStringList& keys) {
    Tool(QStringLiteral("xdotool"),
         QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QString::fromLatin1(kKeyDelayMs)} + keys);
}

void DesktopSession::Type(const QString& text) {
    Tool(QStringLiteral("xdotool"),
         {QStringLiteral("type"), QStringLiteral("--delay"), QString::fromLatin1(kTypeDelayMs), text});
}

void DesktopSession::Click(int x, int y) {
    Tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(x),
                                     QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

std::optional<BoardOnScreen> DesktopSession::FindBoard() {
    bool ok = false;
    const QByteArray grey = Tool(QStringLiteral("import"),
                                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-depth"),
                                  QStringLiteral("8"), QStringLiteral("gray:-")},
                                 &ok);
    if (!ok || grey.size() != static_cast<qsizetype>(kScreenWidth) * kScreenHeight) {
        return std::nullopt;
    }
    const std::vector<ScreenLine> lines = FindLines(grey, kScreenWidth, kScreenHeight);
    auto lineNear = [&](const ScreenLine& like, double y) {
        return std::any_of(lines.begin(), lines.end(), [&](const ScreenLine& line) {
            return SameExtent(line, like) && std::abs(line.y - y) <= kRankSlack;
        });
    };
    // The first and last open ranks are seven cells apart; the two by the river must lie between them
    // where the spacing puts them, and the lines are about eight cells long.
    for (const ScreenLine& top : lines) {
        for (const ScreenLine& bottom : lines) {
            if (bottom.y <= top.y || !SameExtent(top, bottom)) {
                continue;
            }
            const double cell = (bottom.y - top.y) / (kOpenRanks[3] - kOpenRanks[0]);
            const double length = top.x1 - top.x0;
            if (length < 7.5 * cell || length > 8.5 * cell) {
                continue;
            }
            const double riverTop = top.y + (kOpenRanks[1] - kOpenRanks[0]) * cell;
            const double riverBottom = top.y + (kOpenRanks[2] - kOpenRanks[0]) * cell;
            if (lineNear(top, riverTop) && lineNear(top, riverBottom)) {
                return BoardOnScreen{(top.x0 + top.x1) / 2.0, top.y - kOpenRanks[0] * cell, cell};
            }
        }
    }
    return std::nullopt;
}

bool DesktopSession::SaveScreen(const QString& strPath) {
    bool ok = false;
    Tool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), strPath}, &ok);
    return ok;
}

std::vector<int> DesktopSession::EnginesOfThisHome() const {
    std::vector<int> pids;
    const QByteArray home = QByteArrayLiteral("HOME=") + Home().toUtf8();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const int pid = entry.toInt(&isPid);
        if (!isPid) {
            continue;
        }
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly) || !environment.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray command = cmdline.readAll();
        if (!command.contains("Orlo")) {
            continue;
        }
        if (environment.readAll().split('\0').contains(home)) {
            pids.push_back(pid);
        }
    }
    return pids;
}
