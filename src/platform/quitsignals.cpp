#include "platform/quitsignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace {

constexpr std::array<int, CQuitSignals::SIGNAL_COUNT> kQuitSignals = {SIGTERM, SIGHUP, SIGINT};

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
    m_nWriteFd = pipeFds[1];
    s_nWriteFd.store(m_nWriteFd);
    m_pNotifier = std::make_unique<QSocketNotifier>(m_nFd, QSocketNotifier::Read);
    QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, [this] { OnActivated(); });

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // A system call that the signal breaks into goes on, so that no read or write elsewhere fails for it.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        ::sigaction(kQuitSignals[i], nullptr, &m_before[i]);
        // A signal that whoever started the program chose to ignore (nohup ignores the terminal's going)
        // stays ignored.
        if (m_before[i].sa_handler != SIG_IGN) {
            ::sigaction(kQuitSignals[i], &action, nullptr);
        }
    }
}

CQuitSignals::~CQuitSignals() {
    if (m_pNotifier == nullptr) {
        return;
    }
    // From here on the signals do what they did before, unless a later watcher has taken them over.
    if (int nOurs = m_nWriteFd; s_nWriteFd.compare_exchange_strong(nOurs, -1)) {
        for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
            ::sigaction(kQuitSignals[i], &m_before[i], nullptr);
        }
    }
    m_pNotifier.reset();
    ::close(m_nWriteFd);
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
