#pragma once

// CEngine is the program's handle on one engine program: its identity and settings, the line channel
// to it, and the state of the conversation, which it follows from every line that passes in either
// direction. It starts the program through the pipe library, runs the UCCI handshake, sends the
// engine options, sends commands and reads replies. What the replies mean is read elsewhere.
//
// Lines are read by one thread at a time (the pipe library hands every line out in one buffer), but
// commands may be sent from the interface thread while the engine-reader thread reads: the state and
// the list of open requests are guarded for that.

#include "engines/engineparam.h"
#include "engines/searchrequest.h"
#include "pipe/pipechannel.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <deque>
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
    // What SendRequest is asked to do.
    static constexpr int REQUEST_DRAW = 6;  // search the position as an answer to a draw offer
    static constexpr int REQUEST_STOP = 7;  // stop the running search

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
    // "quit" and the channel closed; nothing for an engine that is not open.
    void Close();
    // The handshake and the options, once per start of the program: a program started again is not
    // ready until its own handshake. A program that does not answer "ucciok" within ten seconds
    // (lines or no lines) or that ends fails; the options are sent all the same. Reads lines: the
    // caller keeps the engine-reader thread from reading meanwhile.
    bool Init();
    bool IsInitialized() const { return m_bInitialized; }

    // Sends one line (the pipe library adds the line end). An engine that is closed is started again
    // with a whole handshake first (Init: the caller keeps the engine-reader thread from reading).
    void SendLine(const char* pszLine);
    // The request that the next "go" line answers to.
    void SetNextRequest(const CSearchRequest& request);
    // One reply line, or null when no whole line is waiting. The text stays valid until the next read
    // of any engine. *pRequest gets the request the line belongs to: the one it answers when it ends
    // a search, else the search the engine works on (purpose SEARCH_NONE when there is none).
    const char* ReadLine(CSearchRequest* pRequest = nullptr);
    // The program has gone (ended, killed, or never started) and every line it printed has been read.
    // Asked by the thread that reads.
    bool HasEnded() const;

    // Stops the searches that are open and not stopped yet; false when there is none. An engine that
    // has just ended its search on its own may answer the "stop" with a "nobestmove" of its own, so
    // "isready" follows, and such a reply before the "readyok" is known for what it is, however
    // many searches were stopped and asked for again before the engine's answers are read.
    bool StopSearch();

    // 6: the user offers a draw ("position fen" and "go draw" with the limit of an ordinary move,
    // such as "time 5000"); 7: "stop". Other codes do nothing.
    void SendRequest(int nCode, const QString& strFen = QString(), const QByteArray& goLimit = QByteArray());
    void SetOptions();

    int GetState() const;
    void SetState(const int& nState);
    bool IsOpen() const { return GetState() != ENGINE_STATE_CLOSED; }
    bool IsThinking() const { return GetState() == ENGINE_STATE_THINKING; }
    bool IsIdle() const { return GetState() == ENGINE_STATE_IDLE; }
    bool IsPondering() const { return GetState() == ENGINE_STATE_PONDERING; }
    // Searches asked for and not answered yet.
    int GetOpenRequestCount() const;
    bool HasOpenRequests() const { return GetOpenRequestCount() > 0; }

    CEngineParam& GetParam() { return m_param; }
    const CEngineParam& GetParam() const { return m_param; }
    void SetPonderMove(const QString& strMove) { m_strPonderMove = strMove; }
    QString GetPonderMove() const { return m_strPonderMove; }

    // Set once the engine-reader thread has reported the program's end; cleared by the next start.
    bool m_bEndReported = false;

private:
    bool Handshake(int nProtocol);
    void TrackState(const char* pszLine, CSearchRequest* pRequest);
    bool EnsureOpen();
    void Greet(int nProtocol);
    void CopyFrom(const CEngine& other);

    bool m_bInitialized = false;
    CEngineParam m_param;
    PipeChannel m_channel{};
    int m_nState = ENGINE_STATE_CLOSED;
    QString m_strPonderMove;

    static std::atomic<WaitHook> s_pWaitHook;

    mutable std::mutex m_mutex;  // m_nState, m_requests, m_readyMarks and m_nextRequest
    std::deque<CSearchRequest> m_requests;
    CSearchRequest m_nextRequest;
    // An "isready" sent after a "stop" and not answered yet: how many of the open searches were asked
    // for before it and have not had their answer, and whether the "stop" has had its own reply.
    struct ReadyMark {
        int nAhead = 0;
        bool bStopReplied = false;
    };
    std::deque<ReadyMark> m_readyMarks;  // oldest first
};
