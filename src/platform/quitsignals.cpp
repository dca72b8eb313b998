#include "platform/quitsignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace {

constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe that the handler marks; a handler may only do what is safe in it.
std::atomic<int> s_nWriteFd{-1};

void OnSignal(int nSignal) {
    const int nSaved = errno;
    const int nFd = s_nWriteFd.load();
    if (nFd >= 0) {
        const auto cSignal = static_cast<unsigned char>(nSignal);
        [[maybe_unused]] const ssize_t nWritten = ::write(nFd, &cSignal, 1);
    }
    errno = nSaved;
}

}  // namespace

CQuitSignals::CQuitSignals(std::function<void(int)> onQuit) : m_onQuit(std::move(onQuit)) {
    std::array<int, 2> pipeFds{-1, -1};
    if (::pipe2(pipeFds.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    m_nFd = pipeFds[0];
    s_nWriteFd.store(pipeFds[1]);
    m_pNotifier = std::make_unique<QSocketNotifier>(m_nFd, QSocketNotifier::Read);
    QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, [this] { OnActivated(); });

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // A system call that the signal breaks into goes on, so that no read or write elsewhere fails for it.
    action.sa_flags = SA_RESTART;
    for (const int nSignal : kQuitSignals) {
        ::sigaction(nSignal, &action, nullptr);
    }
}

CQuitSignals::~CQuitSignals() {
    if (m_pNotifier == nullptr) {
        return;
    }
    // From here on the signals end the program again, as they would without it.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int nSignal : kQuitSignals) {
        ::sigaction(nSignal, &action, nullptr);
    }
    const int nWriteFd = s_nWriteFd.exchange(-1);
    m_pNotifier.reset();
    ::close(nWriteFd);
    ::close(m_nFd);
}

void CQuitSignals::OnActivated() {
    unsigned char cSignal = 0;
    while (::read(m_nFd, &cSignal, 1) == 1) {
        if (m_nReceived == 0) {
            m_nReceived = cSignal;
        }
    }
    if (m_nReceived != 0 && m_onQuit) {
        // Once: what the first signal began, later ones do not begin again.
        auto onQuit = std::move(m_onQuit);
        m_onQuit = nullptr;
        onQuit(m_nReceived);
    }
}
