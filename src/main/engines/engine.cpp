#include "engines/engine.h"

#include "base/logwriter.h"
#include "base/settings.h"
#include "base/utils.h"
#include "engines/dllmanager.h"

#include <algorithm>
#include <chrono>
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
    m_requests = other.m_requests;
    m_readyMarks = other.m_readyMarks;
    m_nextRequest = other.m_nextRequest;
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
    return m_nState;
}

void CEngine::SetState(const int& nState) {
    std::lock_guard lock(m_mutex);
    m_nState = nState;
}

int CEngine::GetOpenRequestCount() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_requests.size());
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
        m_requests.clear();
        m_readyMarks.clear();
    }
    m_bEndReported = false;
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

void CEngine::Greet(int nProtocol) {
    if (PipeLineWrite != nullptr) {
        PipeLineWrite(&m_channel, nProtocol == CEngineProtocol::PROTOCOL_UCI ? "uci" : "ucci");
    }
}

void CEngine::Close() {
    if (PipeLineClose == nullptr || GetState() == ENGINE_STATE_CLOSED) {
        return;
    }
    if (PipeLineWrite != nullptr) {
        PipeLineWrite(&m_channel, "quit");
    }
    PipeLineClose(&m_channel);
    {
        std::lock_guard lock(m_mutex);
        m_nState = ENGINE_STATE_CLOSED;
        m_requests.clear();
        m_readyMarks.clear();
    }
    m_bInitialized = false;
}

void CEngine::SendLine(const char* pszLine) {
    if (pszLine == nullptr || PipeLineWrite == nullptr) {
        return;
    }
    if (!EnsureOpen()) {
        return;
    }
    // The state first: the answer to a "go" may be read by the other thread before the write returns.
    TrackState(pszLine, nullptr);
    PipeLineWrite(&m_channel, pszLine);
}

void CEngine::SetNextRequest(const CSearchRequest& request) {
    std::lock_guard lock(m_mutex);
    m_nextRequest = request;
}

const char* CEngine::ReadLine(CSearchRequest* pRequest) {
    if (PipeLineRead == nullptr) {
        return nullptr;
    }
    if (!EnsureOpen()) {
        return nullptr;
    }
    const char* pszLine = PipeLineRead(&m_channel);
    TrackState(pszLine, pRequest);
    return pszLine;
}

bool CEngine::HasEnded() const {
    // The pipe library marks a channel whose far end has gone; a closed engine has no program to end.
    return GetState() != ENGINE_STATE_CLOSED && m_channel.Ended();
}

void CEngine::TrackState(const char* pszLine, CSearchRequest* pRequest) {
    if (pszLine == nullptr) {
        return;
    }
    std::lock_guard lock(m_mutex);
    // Any other line read comes from the search the engine works on now, the oldest one open.
    if (pRequest != nullptr && !StartsWith(pszLine, "bestmove") && !StartsWith(pszLine, "nobestmove")) {
        *pRequest = m_requests.empty() ? CSearchRequest() : m_requests.front();
    }
    if (std::strcmp(pszLine, "readyok") == 0) {
        // The oldest "isready" is answered once every search asked before it has had its answer; a
        // "readyok" said before the answer of a stopped search is not the reply to it.
        if (!m_readyMarks.empty() && m_readyMarks.front().nAhead == 0) {
            m_readyMarks.pop_front();
        }
    } else if (StartsWith(pszLine, "bestmove") || StartsWith(pszLine, "nobestmove")) {
        // Searches are answered in the order they were asked for. A "nobestmove" that comes when
        // every search asked before a "stop" has had its own, and the "readyok" that follows that
        // "stop" has not come yet, is the engine's reply to a "stop" that came after its search had
        // ended: it answers no request. Each "stop" gets one such reply at most, also from an engine
        // that never says "readyok".
        const auto stopReply = std::find_if(m_readyMarks.begin(), m_readyMarks.end(), [](const ReadyMark& mark) {
            return mark.nAhead == 0 && !mark.bStopReplied;
        });
        const bool bStray =
            m_requests.empty() || (StartsWith(pszLine, "nobestmove") && stopReply != m_readyMarks.end());
        CSearchRequest answered;
        if (!bStray) {
            answered = m_requests.front();
            m_requests.pop_front();
            for (ReadyMark& mark : m_readyMarks) {
                mark.nAhead = std::max(mark.nAhead - 1, 0);
            }
        } else if (stopReply != m_readyMarks.end()) {
            stopReply->bStopReplied = true;
        }
        if (pRequest != nullptr) {
            *pRequest = answered;
        }
        if (m_requests.empty()) {
            m_nState = ENGINE_STATE_IDLE;
        } else {
            m_nState = m_requests.front().nPurpose == CSearchRequest::SEARCH_PONDER ? ENGINE_STATE_PONDERING
                                                                                    : ENGINE_STATE_THINKING;
        }
    } else if (StartsWith(pszLine, "go")) {
        const bool bPonder = StartsWith(pszLine, "go ponder");
        CSearchRequest request = m_nextRequest;
        m_nextRequest = CSearchRequest();
        if (bPonder) {
            request.nPurpose = CSearchRequest::SEARCH_PONDER;
        }
        m_requests.push_back(request);
        // The engine works on its searches in turn: the state is that of the one it works on now, so
        // that what a ponder search still says after its "stop" is known as said in the background.
        m_nState = m_requests.front().nPurpose == CSearchRequest::SEARCH_PONDER ? ENGINE_STATE_PONDERING
                                                                                : ENGINE_STATE_THINKING;
    } else if (StartsWith(pszLine, "stop")) {
        for (CSearchRequest& request : m_requests) {
            request.bStopped = true;
        }
        if (m_nState == ENGINE_STATE_THINKING) {
            m_nState = ENGINE_STATE_STOPPING;
        }
    } else if (std::strcmp(pszLine, "isready") == 0) {
        m_readyMarks.push_back({static_cast<int>(m_requests.size()), false});
    }
}

bool CEngine::Handshake(int nProtocol) {
    if (nProtocol != CEngineProtocol::PROTOCOL_UCCI && nProtocol != CEngineProtocol::PROTOCOL_UCI) {
        return false;
    }
    if (GetState() == ENGINE_STATE_CLOSED && !Open()) {
        return false;
    }
    Greet(nProtocol);
    using Clock = std::chrono::steady_clock;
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
        const bool bUcci = std::strcmp(szReceived, "ucciok") == 0;
        if (bUcci || std::strcmp(szReceived, "uciok") == 0) {
            m_param.m_protocol.Add(bUcci ? CEngineProtocol::PROTOCOL_UCCI : CEngineProtocol::PROTOCOL_UCI);
            SetState(ENGINE_STATE_IDLE);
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

void CEngine::SendRequest(int nCode, const QString& strFen, const QByteArray& goLimit) {
    if (nCode == REQUEST_DRAW) {
        SendLine(QByteArray("position fen ").append(strFen.toUtf8()).constData());
        // A draw offer is a search like any other: without a limit it would never end.
        SendLine(goLimit.isEmpty() ? "go draw" : QByteArray("go draw ").append(goLimit).constData());
    } else if (nCode == REQUEST_STOP) {
        StopSearch();
    }
}

bool CEngine::StopSearch() {
    {
        std::lock_guard lock(m_mutex);
        if (std::none_of(m_requests.begin(), m_requests.end(),
                         [](const CSearchRequest& request) { return !request.bStopped; })) {
            return false;
        }
    }
    SendLine("stop");
    SendLine("isready");
    return true;
}
