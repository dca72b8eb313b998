#include "engines/engine.h"

#include "base/logwriter.h"
#include "base/settings.h"
#include "base/utils.h"
#include "engines/dllmanager.h"
#include "engines/enginereaper.h"
#include "engines/enginereply.h"

#include <cstring>
#include <thread>

namespace {

bool StartsWith(const char* pszLine, const char* pszPrefix) {
    return std::strncmp(pszLine, pszPrefix, std::strlen(pszPrefix)) == 0;
}

// What the handshake learns from the lines before "ucciok".
struct IdentityLine {
    const char* pszPrefix;
    QString CEngineParam::*pField;
};

constexpr IdentityLine kIdentityLines[] = {
    {"id name ", &CEngineParam::m_strName},
    {"id version ", &CEngineParam::m_strVersion},
    {"id copyright ", &CEngineParam::m_strCopyright},
    {"id author ", &CEngineParam::m_strAuthor},
};

// How often a waiting handshake calls the wait hook: often enough that a covered window is painted
// again at once, seldom enough that the handshake is not slowed.
constexpr auto kWaitHookInterval = std::chrono::milliseconds(20);

// How the engine settings choose the hash size and the number of threads.
constexpr int kEngineChooses = 0;
constexpr int kSettingsValue = 1;

}  // namespace

std::atomic<CEngine::WaitHook> CEngine::s_pWaitHook{nullptr};

void CEngine::SetWaitHook(WaitHook pHook) {
    s_pWaitHook = pHook;
}

CEngine::CEngine(const QString& strExePath) {
    m_param.m_strPath = strExePath.isEmpty() ? theUtils.GetDefaultEnginePath() : strExePath;
}

CEngine::CEngine(const CEngineParam& param) : m_param(param) {}

CEngine::CEngine(const CEngine& other) {
    CopyFrom(other);
}

CEngine& CEngine::operator=(const CEngine& other) {
    if (this != &other) {
        CopyFrom(other);
    }
    return *this;
}

void CEngine::CopyFrom(const CEngine& other) {
    std::scoped_lock lock(m_mutex, other.m_mutex);
    m_bInitialized = other.m_bInitialized;
    m_param = other.m_param;
    m_channel = other.m_channel;
    m_nState = other.m_nState;
    m_strPonderMove = other.m_strPonderMove;
    m_phase = other.m_phase;
    m_inFlight = other.m_inFlight;
    m_bWaiting = other.m_bWaiting;
    m_waiting = other.m_waiting;
    m_deadline = other.m_deadline;
    m_bFailed = other.m_bFailed;
    m_bEndReported = other.m_bEndReported;
}

CEngine::~CEngine() {
    Close();
}

bool CEngine::IsSameEngine(const CEngine* pOther) const {
    return pOther != nullptr && m_param.IsSameEngine(pOther->m_param);
}

int CEngine::GetState() const {
    std::lock_guard lock(m_mutex);
    if (m_nState != ENGINE_STATE_IDLE) {
        return m_nState;
    }
    // What a stopped ponder search still says is said in the background.
    const bool bPonder = m_inFlight.nPurpose == CSearchRequest::SEARCH_PONDER;
    switch (m_phase) {
        case Phase::Idle:
            return ENGINE_STATE_IDLE;
        case Phase::Searching:
            return bPonder ? ENGINE_STATE_PONDERING : ENGINE_STATE_THINKING;
        case Phase::Stopping:
            return bPonder ? ENGINE_STATE_PONDERING : ENGINE_STATE_STOPPING;
        case Phase::Syncing:
            // The stopped search has answered: what the engine readies for is the search that waits.
            if (m_bWaiting) {
                return m_waiting.request.nPurpose == CSearchRequest::SEARCH_PONDER ? ENGINE_STATE_PONDERING
                                                                                   : ENGINE_STATE_THINKING;
            }
            return ENGINE_STATE_STOPPING;
    }
    return m_nState;
}

int CEngine::GetOpenRequestCount() const {
    std::lock_guard lock(m_mutex);
    return (m_phase == Phase::Searching ? 1 : 0) + (m_bWaiting ? 1 : 0);
}

bool CEngine::IsWaiting(const CSearchRequest& request) const {
    std::lock_guard lock(m_mutex);
    return m_bWaiting && m_waiting.request.nId == request.nId;
}

bool CEngine::TakeEnd() {
    if (!HasEnded()) {
        return false;
    }
    std::lock_guard lock(m_mutex);
    const bool bFirst = !m_bEndReported;
    m_bEndReported = true;
    return bFirst;
}

void CEngine::ResetConversation() {
    m_phase = Phase::Idle;
    m_inFlight = CSearchRequest();
    m_bWaiting = false;
    m_waiting = WaitingSearch();
    m_bFailed = false;
}

bool CEngine::Open() {
    if (PipeLineOpen == nullptr) {
        theLogWriter.WriteLine(LOG_DEBUG, "PipeLineOpen == NULL");
        return false;
    }
    if (m_param.m_strPath.isEmpty()) {
        theLogWriter.WriteLine(LOG_DEBUG, "strExePath is Empty");
        return false;
    }
    char szExePath[PATH_BYTES] = {};
    if (!theUtils.CStringToChars(m_param.m_strPath, szExePath, PATH_BYTES)) {
        theLogWriter.WriteLine(LOG_DEBUG, "strExePath is too long");
        return false;
    }
    std::memset(&m_channel, 0, sizeof m_channel);
    // Readiness belongs to the running program: a new one has had no handshake yet.
    m_bInitialized = false;
    // A program that cannot be started is found out by the reads: its channel ends at once.
    PipeLineOpen(&m_channel, szExePath);
    {
        std::lock_guard lock(m_mutex);
        m_nState = ENGINE_STATE_OPEN;
        ResetConversation();
        m_bEndReported = false;
    }
    return true;
}

bool CEngine::EnsureOpen() {
    if (GetState() != ENGINE_STATE_CLOSED) {
        return true;
    }
    if (!Open()) {
        return false;
    }
    // A restarted program has lost everything it was told: it gets a whole handshake and the
    // options before the line that restarted it, so that it never meets a command before its
    // "ucci" and is known to be ready once it has answered.
    Init();
    return true;
}

void CEngine::Write(const char* pszLine) {
    if (PipeLineWrite != nullptr) {
        PipeLineWrite(&m_channel, pszLine);
    }
}

void CEngine::Greet(int nProtocol) {
    std::lock_guard lock(m_mutex);
    Write(nProtocol == CEngineProtocol::PROTOCOL_UCI ? "uci" : "ucci");
}

void CEngine::Close() {
    if (PipeLineClose == nullptr || GetState() == ENGINE_STATE_CLOSED) {
        return;
    }
    std::lock_guard lock(m_mutex);
    // Found before the channel closes: afterwards nothing ties the program to us any more.
    theEngineReaper.Watch(m_channel.m_hWrite);
    Write("quit");
    PipeLineClose(&m_channel);
    m_nState = ENGINE_STATE_CLOSED;
    ResetConversation();
    m_bInitialized = false;
}

void CEngine::SendLine(const char* pszLine) {
    if (pszLine == nullptr || PipeLineWrite == nullptr) {
        return;
    }
    if (!EnsureOpen()) {
        return;
    }
    std::lock_guard lock(m_mutex);
    Write(pszLine);
}

void CEngine::SendNow(const CSearchRequest& request, const QByteArray& position, const QByteArray& go) {
    m_phase = Phase::Searching;
    m_inFlight = request;
    m_deadline = Clock::now() + std::chrono::milliseconds(request.nLimitMs);
    Write(position.constData());
    Write(go.constData());
}

void CEngine::Search(const CSearchRequest& request, const QByteArray& position, const QByteArray& go) {
    if (PipeLineWrite == nullptr || !EnsureOpen()) {
        return;
    }
    std::lock_guard lock(m_mutex);
    if (m_phase == Phase::Idle) {
        SendNow(request, position, go);
        return;
    }
    // One search in flight: the one running is stopped, and this one waits for the barrier.
    if (m_phase == Phase::Searching) {
        BeginStop();
    }
    m_bWaiting = true;
    m_waiting = {request, position, go, false};
}

void CEngine::BeginStop() {
    m_phase = Phase::Stopping;
    m_inFlight.bStopped = true;
    m_deadline = Clock::now() + std::chrono::milliseconds(STOP_LIMIT_MS);
    Write("stop");
}

bool CEngine::StopSearch() {
    std::lock_guard lock(m_mutex);
    if (m_bWaiting) {
        // Stopped as soon as it goes out: its answer is then the best the engine has at once.
        m_waiting.bStopAtOnce = true;
    }
    if (m_phase == Phase::Searching) {
        BeginStop();
        return true;
    }
    return m_bWaiting;
}

const char* CEngine::ReadLine(CSearchRequest* pRequest) {
    if (PipeLineRead == nullptr) {
        return nullptr;
    }
    if (!EnsureOpen()) {
        return nullptr;
    }
    for (;;) {
        const char* pszLine = PipeLineRead(&m_channel);
        std::lock_guard lock(m_mutex);
        if (pszLine == nullptr) {
            WatchLimits();
            return nullptr;
        }
        if (TakeLine(pszLine, pRequest)) {
            return pszLine;
        }
    }
}

bool CEngine::TakeLine(const char* pszLine, CSearchRequest* pRequest) {
    const int nKind = CEngineReply::KindOf(pszLine);
    const bool bAnswer = nKind == CEngineReply::REPLY_BESTMOVE || nKind == CEngineReply::REPLY_NOBESTMOVE;
    switch (m_phase) {
        case Phase::Idle:
            // Nothing is in flight: the line answers no request of ours.
            if (pRequest != nullptr) {
                *pRequest = CSearchRequest();
            }
            return true;
        case Phase::Searching:
        case Phase::Stopping:
            // A "readyok" said before the stopped search's answer answers no "isready" of ours.
            if (m_phase == Phase::Stopping && CEngineReply::BeginsWithWord(pszLine, "readyok")) {
                return false;
            }
            if (pRequest != nullptr) {
                *pRequest = m_inFlight;
            }
            if (bAnswer) {
                if (m_phase == Phase::Searching) {
                    m_phase = Phase::Idle;
                } else {
                    // Whatever the engine still says about the stop (a "nobestmove" of an engine
                    // whose search had ended already) comes before its "readyok", and is dropped.
                    m_phase = Phase::Syncing;
                    m_deadline = Clock::now() + std::chrono::milliseconds(READY_LIMIT_MS);
                    Write("isready");
                }
            }
            return true;
        case Phase::Syncing:
            if (CEngineReply::BeginsWithWord(pszLine, "readyok")) {
                m_phase = Phase::Idle;
                m_inFlight = CSearchRequest();
                if (m_bWaiting) {
                    m_bWaiting = false;
                    const WaitingSearch waiting = std::move(m_waiting);
                    m_waiting = WaitingSearch();
                    SendNow(waiting.request, waiting.position, waiting.go);
                    if (waiting.bStopAtOnce) {
                        BeginStop();
                    }
                }
            }
            return false;
    }
    return true;
}

void CEngine::WatchLimits() {
    if (m_bFailed || Clock::now() < m_deadline) {
        return;
    }
    if (m_phase == Phase::Searching) {
        if (m_inFlight.nLimitMs > 0) {
            theLogWriter.Write(LOG_DEBUG, "search not answered within %d ms: stopped\n", m_inFlight.nLimitMs);
            BeginStop();
        }
    } else if (m_phase != Phase::Idle) {
        // An engine that answers neither its "stop" nor its "isready" is not talking to us any more.
        theLogWriter.WriteLine(LOG_DEBUG, m_phase == Phase::Stopping ? "stop not answered" : "isready not answered");
        m_bFailed = true;
    }
}

bool CEngine::HasEnded() const {
    std::lock_guard lock(m_mutex);
    // The pipe library marks a channel whose far end has gone; a closed engine has no program to end.
    return m_nState != ENGINE_STATE_CLOSED && (m_bFailed || m_channel.Ended());
}

bool CEngine::Handshake(int nProtocol) {
    if (nProtocol != CEngineProtocol::PROTOCOL_UCCI && nProtocol != CEngineProtocol::PROTOCOL_UCI) {
        return false;
    }
    if (GetState() == ENGINE_STATE_CLOSED && !Open()) {
        return false;
    }
    Greet(nProtocol);
    const Clock::time_point start = Clock::now();
    Clock::time_point lastHook = start;
    // The limit holds whether lines come or not: an engine that floods us must not hold the
    // program beyond it either.
    while (Clock::now() - start <= std::chrono::milliseconds(HANDSHAKE_LIMIT_MS)) {
        const char* pszLine = ReadLine();
        if (pszLine == nullptr) {
            if (HasEnded()) {
                return false;
            }
            if (const WaitHook pHook = s_pWaitHook; pHook != nullptr && Clock::now() - lastHook >= kWaitHookInterval) {
                lastHook = Clock::now();
                pHook();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        char szReceived[HANDSHAKE_LINE_BYTES] = {};
        std::strncpy(szReceived, pszLine, HANDSHAKE_LINE_BYTES - 1);
        bool bIdentity = false;
        for (const IdentityLine& identity : kIdentityLines) {
            if (StartsWith(szReceived, identity.pszPrefix)) {
                m_param.*identity.pField = QString::fromUtf8(szReceived + std::strlen(identity.pszPrefix));
                bIdentity = true;
                break;
            }
        }
        if (bIdentity) {
            continue;
        }
        // The keywords are read as every reply is, in any letter case, but the line must be the word alone.
        const bool bUcci = qstricmp(szReceived, "ucciok") == 0;
        if (bUcci || qstricmp(szReceived, "uciok") == 0) {
            m_param.m_protocol.Add(bUcci ? CEngineProtocol::PROTOCOL_UCCI : CEngineProtocol::PROTOCOL_UCI);
            std::lock_guard lock(m_mutex);
            m_nState = ENGINE_STATE_IDLE;
            return true;
        }
    }
    return false;
}

bool CEngine::Init() {
    if (m_bInitialized) {
        return true;
    }
    // The greeting is always "ucci", whatever protocol the list names.
    const bool bShaken = Handshake(CEngineProtocol::PROTOCOL_UCCI);
    SetOptions();
    m_bInitialized = bShaken;
    return bShaken;
}

void CEngine::SetOptions() {
    const OPTION_ENGINE& options = theSettings.engine;
    SendLine("setoption usemillisec true");
    // Hash size and threads are each left to the engine, which 0 tells it, or set to the settings' value;
    // a choice the settings do not know sends an empty line, which the engine passes over.
    const auto sendChoice = [this](const char* pszOption, int nChoice, int nValue) {
        const QByteArray line = QByteArray("setoption ").append(pszOption).append(' ');
        switch (nChoice) {
            case kEngineChooses:
                SendLine(QByteArray(line).append('0').constData());
                break;
            case kSettingsValue:
                SendLine(QByteArray(line).append(QByteArray::number(nValue)).constData());
                break;
            default:
                SendLine("");
                break;
        }
    };
    sendChoice("hashsize", options.hashType, options.hashSize);
    sendChoice("threads", options.threadType, options.maxThreads);
    SendLine(options.usingOpenbook != 0 ? "setoption usebook true" : "setoption usebook false");
}

void CEngine::OfferDraw(const CSearchRequest& request, const QByteArray& goLimit) {
    // A draw offer is a search like any other: without a limit it would never end.
    Search(request, QByteArray("position fen ").append(request.strFen.toUtf8()),
           goLimit.isEmpty() ? QByteArray("go draw") : QByteArray("go draw ").append(goLimit));
}
