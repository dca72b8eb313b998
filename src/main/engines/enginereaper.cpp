#include "engines/enginereaper.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

CEngineReaper& theEngineReaper = *new CEngineReaper;

namespace {

// How often the waiting reaper looks whether its programs have gone by themselves.
constexpr auto kLookInterval = std::chrono::milliseconds(20);

std::string PipeLink(ino_t nPipe) {
    return "pipe:[" + std::to_string(nPipe) + "]";
}

// The process reads its standard input from the pipe: it is the program we started on it, or one
// that program started in its turn.
bool ReadsFrom(pid_t nPid, const std::string& strLink) {
    char szPath[64];
    std::snprintf(szPath, sizeof szPath, "/proc/%d/fd/0", static_cast<int>(nPid));
    char szTarget[64] = {};
    const ssize_t nLength = readlink(szPath, szTarget, sizeof szTarget - 1);
    return nLength > 0 && strLink == szTarget;
}

std::vector<pid_t> ReadersOf(ino_t nPipe) {
    std::vector<pid_t> readers;
    DIR* pProc = opendir("/proc");
    if (pProc == nullptr) {
        return readers;
    }
    const std::string strLink = PipeLink(nPipe);
    const pid_t nSelf = getpid();
    while (const dirent* pEntry = readdir(pProc)) {
        char* pEnd = nullptr;
        const long nPid = std::strtol(pEntry->d_name, &pEnd, 10);
        if (pEnd == pEntry->d_name || *pEnd != '\0' || nPid == nSelf) {
            continue;
        }
        if (ReadsFrom(static_cast<pid_t>(nPid), strLink)) {
            readers.push_back(static_cast<pid_t>(nPid));
        }
    }
    closedir(pProc);
    return readers;
}

}  // namespace

CEngineReaper::~CEngineReaper() {
    EndAll();
}

void CEngineReaper::Watch(int nWriteFd) {
    struct stat info {};
    if (nWriteFd < 0 || fstat(nWriteFd, &info) != 0 || !S_ISFIFO(info.st_mode)) {
        return;
    }
    const std::vector<pid_t> readers = ReadersOf(info.st_ino);
    if (readers.empty()) {
        return;
    }
    std::lock_guard lock(m_mutex);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(GRACE_MS);
    for (const pid_t nPid : readers) {
        m_watched.push_back({nPid, info.st_ino, deadline});
    }
    if (!m_thread.joinable()) {
        m_bStop = false;
        m_thread = std::thread(&CEngineReaper::Run, this);
    }
    m_changed.notify_all();
}

int CEngineReaper::GetWatchedCount() {
    std::lock_guard lock(m_mutex);
    Sweep();
    return static_cast<int>(m_watched.size());
}

void CEngineReaper::Sweep() {
    const Clock::time_point now = Clock::now();
    std::erase_if(m_watched, [&](const Watched& watched) {
        // A program that still reads our old pipe is the one we started: its number is not reused.
        if (!ReadsFrom(watched.nPid, PipeLink(watched.nPipe))) {
            return true;
        }
        if (now < watched.deadline) {
            return false;
        }
        kill(watched.nPid, SIGKILL);
        return true;
    });
}

void CEngineReaper::Run() {
    std::unique_lock lock(m_mutex);
    while (!m_bStop) {
        Sweep();
        if (m_watched.empty()) {
            m_changed.wait(lock, [this] { return m_bStop || !m_watched.empty(); });
        } else {
            m_changed.wait_for(lock, kLookInterval);
        }
    }
}

void CEngineReaper::EndAll() {
    {
        std::unique_lock lock(m_mutex);
        // Each program has its grace to end by itself, and no more: Sweep ends it then.
        for (Sweep(); !m_watched.empty(); Sweep()) {
            m_changed.wait_for(lock, kLookInterval);
        }
        m_bStop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}
