#pragma once

// CEngineReader is the engine-reader thread: engines print whenever they like, so one thread of its
// own polls the red and the black engine and hands every whole line over to the interface thread,
// where all game logic runs, and waits until it has been handled.
//
// The interface thread may hold the reader while it reads engines itself or changes them: a hold
// takes effect between two reads, never between a read and the hand-over of its line. A hold asked
// for while a line waits for the interface thread handles that line first; one asked for inside the
// handling of a line takes effect at once, since the reader is waiting for that handling. Holds nest.
// Stopping ends the thread, also while it waits in a hand-over.

#include "engines/searchrequest.h"
#include "platform/threadwakeup.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class CEngine;

class CEngineReader {
public:
    // A line (without line end, never empty) that an engine printed, with the request it belongs to:
    // the one it answers when it ends a search, else the search it reports on.
    using LineHandler = std::function<void(CEngine* pEngine, const char* pszLine, const CSearchRequest* pRequest)>;
    // The engine's program has gone.
    using EndHandler = std::function<void(CEngine* pEngine)>;

    static constexpr int PASS_PAUSE_MS = 1;

    CEngineReader() = default;
    ~CEngineReader();
    CEngineReader(const CEngineReader&) = delete;
    CEngineReader& operator=(const CEngineReader&) = delete;

    // Starts the thread on the interface thread, which must run an event loop. It reads the engines
    // that the two slots name afresh before every read; the slots change only while the reader is
    // held or inside the handling of a line.
    void Start(CEngine* const& rRedSlot, CEngine* const& rBlackSlot, LineHandler onLine, EndHandler onEnd);
    void Stop();
    bool IsRunning() const { return m_thread.joinable(); }

    void Hold();
    void Release();
    // Some hold is in force.
    bool IsHeld() const;

private:
    struct HandOver {
        CEngine* pEngine = nullptr;
        std::string line;
        CSearchRequest request;
        bool bEnded = false;
        std::uint64_t nSequence = 0;
    };

    void Run();
    bool PassMayGoOn();
    void Deliver(HandOver handOver);
    void Serve();

    CEngine* const* m_ppRed = nullptr;
    CEngine* const* m_ppBlack = nullptr;
    LineHandler m_onLine;
    EndHandler m_onEnd;
    std::thread m_thread;
    std::unique_ptr<ThreadWakeUp> m_pWakeUp;  // wakes the interface thread for a hand-over

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_nHolds = 0;
    bool m_bStop = false;
    bool m_bParked = false;  // the reader waits between reads because of a hold
    bool m_bPosted = false;  // m_posted waits to be handled
    int m_nHandling = 0;     // the interface thread is inside a handler
    HandOver m_posted;
    std::uint64_t m_nPostedSequence = 0;
    std::uint64_t m_nDoneSequence = 0;
};

// Holds the reader for as long as it lives, or until it lets go earlier.
class CReaderHold {
public:
    explicit CReaderHold(CEngineReader& reader, bool bHold = true) : m_pReader(bHold ? &reader : nullptr) {
        if (m_pReader != nullptr) {
            m_pReader->Hold();
        }
    }
    ~CReaderHold() { Release(); }
    CReaderHold(const CReaderHold&) = delete;
    CReaderHold& operator=(const CReaderHold&) = delete;

    void Release() {
        if (m_pReader != nullptr) {
            m_pReader->Release();
            m_pReader = nullptr;
        }
    }

private:
    CEngineReader* m_pReader;
};
