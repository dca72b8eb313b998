#include "platform/threadwakeup.h"

#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

ThreadWakeUp::ThreadWakeUp(std::function<void()> onWake) : m_onWake(std::move(onWake)) {
    m_nFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_nFd >= 0) {
        m_pNotifier = std::make_unique<QSocketNotifier>(m_nFd, QSocketNotifier::Read);
        QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, [this] { OnActivated(); });
    }
}

ThreadWakeUp::~ThreadWakeUp() {
    m_pNotifier.reset();
    if (m_nFd >= 0) {
        close(m_nFd);
    }
}

void ThreadWakeUp::Wake() {
    const std::uint64_t nOne = 1;
    if (m_nFd >= 0) {
        [[maybe_unused]] const ssize_t nWritten = write(m_nFd, &nOne, sizeof nOne);
    }
}

void ThreadWakeUp::OnActivated() {
    std::uint64_t nCount = 0;
    [[maybe_unused]] const ssize_t nRead = read(m_nFd, &nCount, sizeof nCount);
    m_onWake();
}
