#pragma once

// CEngine is the program's handle on one engine program: its identity and settings, the line channel
// to it, and the state of the conversation. It starts the program through the pipe library, runs the
// UCCI handshake, sends the engine options, sends commands and reads replies. What the replies mean
// is read elsewhere.
//
// An engine has at most one search in flight. Stopping it is a barrier: "stop", then that search's
// "bestmove" or "nobestmove", then "isready", and every line dropped until "readyok"; a search asked
// for meanwhile waits here and goes out only then. So every line read belongs to the one search in
// flight, and is handed over with its request. Each wait of the barrier has a limit: an engine that
// passes it counts as ended, and is started again, with a whole handshake, when it is next asked.
//
// Lines are read by one thread at a time (the pipe library hands every line out in one buffer), but
// commands may be sent from the interface thread while the engine-reader thread reads, and the reader
// sends what the barrier lets through: the conversation and the writes are guarded for that.

#include "engines/engineparam.h"
#include "engines/searchrequest.h"
#include "pipe/pipechannel.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <mutex>

enum EngineState {
    ENGINE_STATE_CLOSED = 0,     // no program started
    ENGINE_STATE_OPEN = 1,       // started, handshake not finished
    ENGINE_STATE_IDLE = 2,       // ready, no search running
    ENGINE_STATE_THINKING = 3,   // a search was asked for
    ENGINE_STATE_PONDERING = 4,  // a search on the opponent's time was asked for
    ENGINE_STATE_STOPPING = 5,   // "stop" was sent to a search
};

class CEngine {
public:
    static constexpr int HANDSHAKE_LIMIT_MS = 10000;
    static constexpr int HANDSHAKE_LINE_BYTES = 1024;          // longer lines of the handshake are cut
    static constexpr int PATH_BYTES = PipeChannel::kPathSize;  // the longest program path the pipe library takes
    // The barrier's waits: for the stopped search's answer, then for "readyok".
    static constexpr int STOP_LIMIT_MS = 3000;
    static constexpr int READY_LIMIT_MS = 3000;

    // The engine of a program file; without one, the built-in engine.
    explicit CEngine(const QString& strExePath = QString());
    explicit CEngine(const CEngineParam& param);
    CEngine(const CEngine& other);
    CEngine& operator=(const CEngine& other);
    ~CEngine();

    bool IsSameEngine(const CEngine* pOther) const;

    // Called now and then while a handshake waits for its lines, so that whoever waits on the
    // interface thread can keep its windows painted; none by default. Pass nullptr to remove it.
    using WaitHook = void (*)();
    static void SetWaitHook(WaitHook pHook);

    // Starts the program; false when the pipe library is not bound or the path is empty or too long.
    bool Open();
    // "quit" and the channel closed; nothing for an engine that is not open. A program that is still
    // running a short grace later is ended (CEngineReaper).
    void Close();
    // The handshake and the options, once per start of the program: a program started again is not
    // ready until its own handshake. A program that does not answer "ucciok" within ten seconds
    // (lines or no lines) or that ends fails; the options are sent all the same. Reads lines: the
    // caller keeps the engine-reader thread from reading meanwhile.
    bool Init();
    bool IsInitialized() const { return m_bInitialized; }

    // Sends one line (the pipe library adds the line end). An engine that is closed is started again
    // with a whole handshake first (Init: the caller keeps the engine-reader thread from reading).
    // Searches go through Search and StopSearch, never through here.
    void SendLine(const char* pszLine);
    // Asks for the search of the request: the position line and the go line (the whole line, "go"
    // included) go out at once when no search is in flight, else once the search in flight has been
    // stopped and the barrier passed. A search asked for while another waits for the barrier takes
    // its place. A request with a limit is stopped, as "move now" stops it, once the limit has passed.
    void Search(const CSearchRequest& request, const QByteArray& position, const QByteArray& go);
    // Stops the search in flight (the barrier follows); a search that waits for the barrier is
    // stopped as soon as it goes out. False when there was neither.
    bool StopSearch();
    // One reply line, or null when no whole line is waiting. The text stays valid until the next read
    // of any engine. *pRequest gets the request of the search the line belongs to, the one it answers
    // when it ends a search (purpose SEARCH_NONE when there is none). Lines that the barrier drops are
    // not handed out. Also where the limits of the search and of the barrier are watched.
    const char* ReadLine(CSearchRequest* pRequest = nullptr);
    // The program has gone (ended, killed, never started, or failed the barrier's limit) and every
    // line it printed has been read. Asked by the thread that reads.
    bool HasEnded() const;
    // True once for each end of the program: the first time the thread that reads finds it ended.
    bool TakeEnd();
    // The request was asked for and has not gone out yet: it waits for the barrier.
    bool IsWaiting(const CSearchRequest& request) const;

    // The user offers a draw: "position fen" and "go draw" with the limit of an ordinary move, such
    // as "time 5000", as a search of the request.
    void OfferDraw(const CSearchRequest& request, const QByteArray& goLimit = QByteArray());
    void SetOptions();

    int GetState() const;
    bool IsOpen() const { return GetState() != ENGINE_STATE_CLOSED; }
    bool IsThinking() const { return GetState() == ENGINE_STATE_THINKING; }
    bool IsIdle() const { return GetState() == ENGINE_STATE_IDLE; }
    bool IsPondering() const { return GetState() == ENGINE_STATE_PONDERING; }
    // Searches asked for and neither answered nor stopped: the one in flight and the one that waits.
    int GetOpenRequestCount() const;
    bool HasOpenRequests() const { return GetOpenRequestCount() > 0; }

    CEngineParam& GetParam() { return m_param; }
    const CEngineParam& GetParam() const { return m_param; }
    void SetPonderMove(const QString& strMove) { m_strPonderMove = strMove; }
    QString GetPonderMove() const { return m_strPonderMove; }

private:
    using Clock = std::chrono::steady_clock;

    // Where the conversation stands.
    enum class Phase {
        Idle,       // no search in flight
        Searching,  // a search runs
        Stopping,   // "stop" sent; the search's answer is awaited
        Syncing,    // "isready" sent; every line is dropped until "readyok"
    };
    // A search asked for while the barrier stood.
    struct WaitingSearch {
        CSearchRequest request;
        QByteArray position;
        QByteArray go;
        bool bStopAtOnce = false;  // StopSearch came while it waited
    };

    bool Handshake(int nProtocol);
    bool EnsureOpen();
    void Greet(int nProtocol);
    void CopyFrom(const CEngine& other);
    void Write(const char* pszLine);
    // The conversation's part of a line read; false when the barrier drops it. m_mutex is held.
    bool TakeLine(const char* pszLine, CSearchRequest* pRequest);
    // The limits of the search and of the barrier, checked when no line came. m_mutex is held.
    void WatchLimits();
    // m_mutex is held for these three.
    void BeginStop();
    void SendNow(const CSearchRequest& request, const QByteArray& position, const QByteArray& go);
    void ResetConversation();

    bool m_bInitialized = false;
    CEngineParam m_param;
    PipeChannel m_channel{};
    QString m_strPonderMove;

    static std::atomic<WaitHook> s_pWaitHook;

    // The conversation, and every write to the channel, which both threads make.
    mutable std::mutex m_mutex;
    int m_nState = ENGINE_STATE_CLOSED;  // closed, open or ready; the phase says the rest
    Phase m_phase = Phase::Idle;
    CSearchRequest m_inFlight;  // the search of the phase, while it is not Idle
    bool m_bWaiting = false;    // m_waiting is asked for
    WaitingSearch m_waiting;
    Clock::time_point m_deadline;  // of the search's limit, or of the barrier's wait
    bool m_bFailed = false;        // the program passed a limit of the barrier
    bool m_bEndReported = false;
};
