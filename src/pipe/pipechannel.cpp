#include "pipe/pipechannel.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
// Descriptors 0–2 are the process's own standard streams; a channel never closes them.
constexpr int kFirstOwnDescriptor = 3;
// In the started program until it runs: the descriptor on which it reports that it could not.
constexpr int kStartReport = kFirstOwnDescriptor;
// What the short-lived launcher reports when the program cannot be run.
constexpr int kExecFailed = 127;
// The lowest priority there is: an engine thinks with what the desktop leaves over.
constexpr int kIdleNiceness = 19;

// Moves a descriptor above the standard streams, so that the program's own 0–2 never collide with it.
int AboveStandardStreams(int fd) {
    if (fd >= kFirstOwnDescriptor) {
        return fd;
    }
    int lifted = fcntl(fd, F_DUPFD_CLOEXEC, kFirstOwnDescriptor);
    close(fd);
    return lifted;
}

// Both ends of a pipe that no started program inherits unless it is handed to it on purpose.
bool MakePipe(int ends[2]) {
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return false;
    }
    ends[0] = AboveStandardStreams(ends[0]);
    ends[1] = AboveStandardStreams(ends[1]);
    if (ends[0] < 0 || ends[1] < 0) {
        if (ends[0] >= 0)
            close(ends[0]);
        if (ends[1] >= 0)
            close(ends[1]);
        return false;
    }
    return true;
}

// Closes a descriptor the channel owns and forgets it: its number will soon belong to something else.
bool CloseOwn(std::int32_t& fd) {
    bool bOk = fd < kFirstOwnDescriptor || close(fd) == 0;
    fd = -1;
    return bOk;
}

// Tells the caller why the program could not be run, and ends the process meant for it.
[[noreturn]] void ReportStartFailure(int reportFd) {
    const int nError = errno;
    (void)!write(reportFd, &nError, sizeof nError);
    _exit(kExecFailed);
}

// Runs in the started program's process, between fork and exec: only async-signal-safe calls. The
// report descriptor closes by itself when the program runs, so silence on it means a start.
[[noreturn]] void BecomeProgram(const char* szFileDir, const char* szCommand, char* const argv[], int inputFd,
                                int outputFd, int reportFd) {
    setsid();  // a group of its own: the terminal's interrupt meant for the program is not the engine's
    // A long search must leave the desktop responsive. Lowering one's own priority is always allowed.
    setpriority(PRIO_PROCESS, 0, kIdleNiceness);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (szFileDir[0] != '\0' && chdir(szFileDir) != 0) {
        ReportStartFailure(reportFd);
    }
    if (dup2(inputFd, STDIN_FILENO) < 0 || dup2(outputFd, STDOUT_FILENO) < 0 || dup2(outputFd, STDERR_FILENO) < 0) {
        ReportStartFailure(reportFd);
    }
    if (reportFd != kStartReport && dup3(reportFd, kStartReport, O_CLOEXEC) < 0) {
        ReportStartFailure(reportFd);
    }
    close_range(kStartReport + 1, ~0U, 0);
    execv(szCommand, argv);
    ReportStartFailure(kStartReport);
}

// Waits until the started program runs or reports that it cannot: true when it runs.
bool StartSucceeded(int reportFd) {
    int nError = 0;
    ssize_t n;
    do {
        n = read(reportFd, &nError, sizeof nError);
    } while (n < 0 && errno == EINTR);
    return n == 0;
}

}  // namespace

PipeChannel* PipeChannel::Open(const char* szPath) {
    m_nPending = 0;
    m_nUsed = 0;
    m_bConsole = 0;
    if (szPath == nullptr) {
        m_hRead = STDIN_FILENO;
        m_hWrite = STDOUT_FILENO;
        m_bConsole = isatty(m_hRead) ? 1 : 0;
        if (m_bConsole) {
            tcflush(m_hRead, TCIFLUSH);  // keystrokes typed before the program was ready are not commands
        }
        return this;
    }

    m_hRead = -1;
    m_hWrite = -1;
    m_nPending = kEnded;  // until the program runs, the channel yields nothing and takes nothing
    if (std::strlen(szPath) >= static_cast<size_t>(kPathSize)) {
        return this;
    }
    char szFileDir[kPathSize];
    char szFileName[kPathSize];
    SplitPath(szFileDir, szFileName, szPath);
    StartProgram(szFileDir, szFileName);
    return this;
}

// The program is started by a short-lived launcher process that exits at once, so the program belongs to
// the system's reaper rather than to the caller, and no ended program is ever left waiting to be reaped.
void PipeChannel::StartProgram(const char* szFileDir, const char* szFileName) {
    // The program is started by exactly the path given: no search, no shell. The file is named relative
    // to its own folder, which becomes the program's current folder, and only the program's.
    // Both buffers hold the name with room to spare: Open refused any path of kPathSize bytes or more.
    const size_t nName = std::strlen(szFileName);
    constexpr char kHere[] = "./";
    constexpr size_t nHere = sizeof kHere - 1;
    char szCommand[kPathSize + nHere];
    std::copy_n(kHere, nHere, szCommand);
    std::copy_n(szFileName, nName + 1, szCommand + nHere);
    char szArg0[kPathSize];
    std::copy_n(szFileName, nName + 1, szArg0);
    char* argv[] = {szArg0, nullptr};

    int toProgram[2];
    int fromProgram[2];
    int report[2];
    if (!MakePipe(toProgram)) {
        return;
    }
    if (!MakePipe(fromProgram)) {
        close(toProgram[0]);
        close(toProgram[1]);
        return;
    }
    if (!MakePipe(report)) {
        for (int fd : {toProgram[0], toProgram[1], fromProgram[0], fromProgram[1]}) {
            close(fd);
        }
        return;
    }

    pid_t launcher = fork();
    if (launcher == 0) {
        pid_t program = _Fork();
        if (program == 0) {
            BecomeProgram(szFileDir, szCommand, argv, toProgram[0], fromProgram[1], report[1]);
        }
        _exit(program < 0 ? kExecFailed : 0);
    }
    close(toProgram[0]);
    close(fromProgram[1]);
    close(report[1]);
    int nLauncherStatus = 0;
    while (launcher > 0 && waitpid(launcher, &nLauncherStatus, 0) < 0 && errno == EINTR) {
    }
    // A program that cannot be run leaves the channel inert at once: no line to wait for, no write taken.
    const bool bStarted =
        launcher > 0 && WIFEXITED(nLauncherStatus) && WEXITSTATUS(nLauncherStatus) == 0 && StartSucceeded(report[0]);
    close(report[0]);
    if (!bStarted) {
        close(toProgram[1]);
        close(fromProgram[0]);
        return;
    }
    m_hRead = fromProgram[0];
    m_hWrite = toProgram[1];
    m_nPending = 0;
}

int PipeChannel::Close() {
    bool bOk = CloseOwn(m_hRead);
    bOk = CloseOwn(m_hWrite) && bOk;
    m_nPending = kEnded;
    m_nUsed = 0;
    return bOk ? 1 : 0;
}

int PipeChannel::ReadLine(char* szLine) {
    if (TakeLine(szLine)) {
        return 1;
    }
    if (!HasInput()) {
        return 0;
    }
    FillBuffer();
    if (TakeLine(szLine)) {
        return 1;
    }
    if (m_nUsed == kLineSize) {
        // A full buffer without a line end is handed out in pieces rather than left to block the channel.
        std::memcpy(szLine, m_szBuffer, kLineSize - 1);
        szLine[kLineSize - 1] = '\0';
        m_szBuffer[0] = m_szBuffer[kLineSize - 1];
        m_nUsed = 1;
        return 1;
    }
    return 0;
}

int PipeChannel::WriteLine(const char* szText) {
    size_t nText = std::strlen(szText);
    if (nText > static_cast<size_t>(kMaxWriteText) || m_hWrite < 0) {
        return 0;
    }
    char szWriteBuffer[kLineSize];
    std::copy_n(szText, nText, szWriteBuffer);
    szWriteBuffer[nText] = kCarriageReturn;
    szWriteBuffer[nText + 1] = kLineFeed;
    size_t nTotal = nText + sizeof kCarriageReturn + sizeof kLineFeed;

    // A program that has ended must cost the caller a FALSE, not the signal that would end the caller too.
    sigset_t pipeSignal;
    sigset_t previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    sigset_t pendingBefore;
    sigpending(&pendingBefore);

    size_t nWritten = 0;
    bool bBroken = false;
    while (nWritten < nTotal) {
        ssize_t n = write(m_hWrite, szWriteBuffer + nWritten, nTotal - nWritten);
        if (n > 0) {
            nWritten += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            bBroken = n < 0 && errno == EPIPE;
            break;
        }
    }
    if (bBroken && !sigismember(&pendingBefore, SIGPIPE)) {
        timespec noWait{};
        sigtimedwait(&pipeSignal, nullptr, &noWait);  // swallow the signal this write raised
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return nWritten == nTotal ? 1 : 0;
}

// A read end counts as having input when bytes are waiting, and also when its writer has gone or it
// has failed: then the read that follows returns at once instead of the channel looking idle forever.
bool PipeChannel::HasInput() {
    if (m_nPending > 0 || m_nPending == kEnded) {
        return true;
    }
    pollfd request{m_hRead, POLLIN, 0};
    int nReady;
    do {
        nReady = poll(&request, 1, 0);
    } while (nReady < 0 && errno == EINTR);
    if (nReady == 0) {
        return false;
    }
    int nWaiting = 0;
    if (nReady > 0 && ioctl(m_hRead, FIONREAD, &nWaiting) == 0 && nWaiting > 0) {
        m_nPending = nWaiting;
    }
    return true;
}

void PipeChannel::FillBuffer() {
    ssize_t n;
    do {
        n = read(m_hRead, m_szBuffer + m_nUsed, static_cast<size_t>(kLineSize - m_nUsed));
    } while (n < 0 && errno == EINTR);
    if (n > 0) {
        m_nUsed += static_cast<std::int32_t>(n);
        if (m_nPending > 0) {
            m_nPending = n >= m_nPending ? 0 : m_nPending - static_cast<std::int32_t>(n);
        }
    } else if (n == 0 || errno != EAGAIN) {
        // End of input, or a descriptor that can no longer be read. What is left is a line its writer
        // never finished, and never will: it is dropped, so that the end shows.
        m_nPending = kEnded;
        m_nUsed = 0;
    }
}

bool PipeChannel::TakeLine(char* szLine) {
    const void* pEnd = std::memchr(m_szBuffer, kLineFeed, static_cast<size_t>(m_nUsed));
    if (pEnd == nullptr) {
        return false;
    }
    auto n = static_cast<std::int32_t>(static_cast<const char*>(pEnd) - m_szBuffer);
    std::memcpy(szLine, m_szBuffer, static_cast<size_t>(n));
    szLine[n] = '\0';
    m_nUsed -= n + 1;
    std::memmove(m_szBuffer, m_szBuffer + n + 1, static_cast<size_t>(m_nUsed));
    if (char* pReturn = std::strchr(szLine, kCarriageReturn)) {
        *pReturn = '\0';
    }
    return true;
}

// The folder is everything before the last '/', the file name everything after it; a path without one
// names a file in the current folder.
void PipeChannel::SplitPath(char* szFileDir, char* szFileName, const char* szPath) {
    const char* pSlash = std::strrchr(szPath, '/');
    if (pSlash == nullptr) {
        szFileDir[0] = '\0';
        std::copy_n(szPath, std::strlen(szPath) + 1, szFileName);
        return;
    }
    size_t nDir = pSlash == szPath ? 1 : static_cast<size_t>(pSlash - szPath);  // "/prog" lives in "/"
    std::memcpy(szFileDir, szPath, nDir);
    szFileDir[nDir] = '\0';
    std::copy_n(pSlash + 1, std::strlen(pSlash + 1) + 1, szFileName);
}
