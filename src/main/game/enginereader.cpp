#include "game/enginereader.h"

#include "engines/engine.h"
#include "pipe/pipechannel.h"

#include <chrono>
#include <cstring>

CEngineReader::~CEngineReader() {
    Stop();
}

void CEngineReader::Start(CEngine* const& rRedSlot, CEngine* const& rBlackSlot, LineHandler onLine, EndHandler onEnd) {
    if (IsRunning()) {
        return;
    }
    m_ppRed = &rRedSlot;
    m_ppBlack = &rBlackSlot;
    m_onLine = std::move(onLine);
    m_onEnd = std::move(onEnd);
    m_pWakeUp = std::make_unique<ThreadWakeUp>([this] { Serve(); });
    {
        std::lock_guard lock(m_mutex);
        m_bStop = false;
        m_bParked = false;
        m_bPosted = false;
    }
    m_thread = std::thread(&CEngineReader::Run, this);
}

void CEngineReader::Stop() {
    if (!IsRunning()) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
        m_bPosted = false;  // a line still waiting is dropped with the thread
    }
    m_changed.notify_all();
    m_thread.join();
    m_pWakeUp.reset();  // a wake still on its way finds nobody
}

void CEngineReader::Hold() {
    std::unique_lock lock(m_mutex);
    ++m_nHolds;
    // Inside a handler the reader is waiting for us: it cannot read until we return.
    if (!IsRunning() || m_nHandling > 0) {
        return;
    }
    while (!m_bParked && !m_bStop) {
        if (m_bPosted) {
            // The reader waits with a line: handle it, as a modal loop would, and it parks after.
            lock.unlock();
            Serve();
            lock.lock();
            continue;
        }
        m_changed.wait(lock);
    }
}

bool CEngineReader::IsHeld() const {
    std::lock_guard lock(m_mutex);
    return m_nHolds > 0;
}

void CEngineReader::Release() {
    {
        std::lock_guard lock(m_mutex);
        if (m_nHolds > 0) {
            --m_nHolds;
        }
    }
    m_changed.notify_all();
}

bool CEngineReader::PassMayGoOn() {
    std::unique_lock lock(m_mutex);
    if (m_nHolds > 0 && !m_bStop) {
        m_bParked = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_nHolds == 0 || m_bStop; });
        m_bParked = false;
    }
    return !m_bStop;
}

void CEngineReader::Run() {
    char szLine[PipeChannel::kLineSize];
    while (PassMayGoOn()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(PASS_PAUSE_MS));
        for (CEngine* const* ppSlot : {m_ppRed, m_ppBlack}) {
            if (!PassMayGoOn()) {
                return;
            }
            CEngine* pEngine = *ppSlot;
            // A closed engine is not read: reading would start its program again behind our back.
            if (pEngine == nullptr || !pEngine->IsOpen()) {
                continue;
            }
            HandOver handOver;
            const char* pszLine = pEngine->ReadLine(&handOver.request);
            if (pszLine != nullptr && pszLine[0] != '\0') {
                // The library's buffer is shared by all engines: copy before anything else reads.
                std::strncpy(szLine, pszLine, PipeChannel::kLineSize - 1);
                szLine[PipeChannel::kLineSize - 1] = '\0';
                handOver.pEngine = pEngine;
                handOver.line = szLine;
                Deliver(std::move(handOver));
            } else if (pszLine == nullptr && pEngine->TakeEnd()) {
                handOver.pEngine = pEngine;
                handOver.bEnded = true;
                Deliver(std::move(handOver));
            }
        }
    }
}

void CEngineReader::Deliver(HandOver handOver) {
    std::unique_lock lock(m_mutex);
    if (m_bStop) {
        return;
    }
    handOver.nSequence = ++m_nPostedSequence;
    const std::uint64_t nSequence = handOver.nSequence;
    m_posted = std::move(handOver);
    m_bPosted = true;
    m_changed.notify_all();
    lock.unlock();
    m_pWakeUp->Wake();
    lock.lock();
    // The blocking hand-over: nothing more is read until the line has been handled.
    m_changed.wait(lock, [&] { return m_nDoneSequence >= nSequence || m_bStop; });
}

void CEngineReader::Serve() {
    HandOver handOver;
    {
        std::lock_guard lock(m_mutex);
        if (!m_bPosted) {
            return;  // handled already, by a hold
        }
        handOver = std::move(m_posted);
        m_bPosted = false;
        ++m_nHandling;
    }
    if (handOver.bEnded) {
        m_onEnd(handOver.pEngine);
    } else {
        m_onLine(handOver.pEngine, handOver.line.c_str(), &handOver.request);
    }
    {
        std::lock_guard lock(m_mutex);
        --m_nHandling;
        if (m_nDoneSequence < handOver.nSequence) {
            m_nDoneSequence = handOver.nSequence;
        }
    }
    m_changed.notify_all();
}
