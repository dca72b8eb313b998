// The game controller: whose turn it is, the requests to engines and what their answers do.

#include "base/logwriter.h"
#include "base/settings.h"
#include "base/soundevent.h"
#include "base/utils.h"
#include "engines/aiplayer.h"
#include "engines/engine.h"
#include "engines/enginemanager.h"
#include "engines/league.h"
#include "game/moravelapp.h"
#include "records/chessmanuallist.h"
#include "records/game.h"
#include "rules/myposition.h"
#include "rules/squares.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace {

constexpr int kMsPerSecond = 1000;
constexpr int kMsPerMinute = 60 * kMsPerSecond;
constexpr int kLeastSearchMs = 100;  // a side over its time still gets a search that ends
// How far past its time a league search may run before it is stopped: no engine keeps to its time
// to the millisecond, and none should lose a game for that.
constexpr int kSearchMarginMs = 2000;

const char* const kForegroundKind = "前台";
const char* const kBackgroundKind = "后台";

bool IsAttackingPiece(int nCode) {
    return (nCode >= RED_ROOK && nCode <= RED_PAWN) || (nCode >= BLACK_ROOK && nCode <= BLACK_PAWN);
}

}  // namespace

// --- Turns -----------------------------------------------------------------------------------------

bool CMoravelApp::IsComputerSide(int nSide) const {
    return nSide == SIDE_RED ? theSettings.redComputer != 0 : theSettings.blackComputer != 0;
}

// The board may show an earlier ply of the game: the side to move is that of the game's last position.
int CMoravelApp::GetGameSide() const {
    const int nShownSide = g_position.GetSide();
    return g_position.GetPliesAfterCurrent() % PLIES_PER_MOVE == 0 ? nShownSide : 1 - nShownSide;
}

CEngine* CMoravelApp::GetEngineToMove() const {
    return IsBlackSide(GetGameSide()) ? m_pBlackEngine : m_pRedEngine;
}

CEngine* CMoravelApp::GetEngineNotToMove() const {
    return IsBlackSide(GetGameSide()) ? m_pRedEngine : m_pBlackEngine;
}

QByteArray CMoravelApp::MakePositionCommand(const QString& strFen) {
    return QByteArray("position fen ").append(strFen.toUtf8());
}

// The limit of a search for the side's move, without the "go": the fixed time per move, or the
// side's remaining match time with the moves it must make in it, or with its increment.
QByteArray CMoravelApp::MakeGoCommand(int nSide) const {
    const TimeControlBlock& block = theSettings.timeControl[std::clamp(theSettings.gameType, 0, GAME_TYPE_COUNT - 1)];
    const CTimeCounter& clock = *m_clocks[nSide];
    const long long nUsedMs = clock.GetTotalMs();
    const int nSteps = static_cast<int>(clock.GetSteps());
    const auto remaining = [&](long long nBudgetMs) {
        return std::max<long long>(nBudgetMs - nUsedMs, kLeastSearchMs);
    };
    if (block[TC_TIME_MODE] == 0) {
        return QByteArray("time ").append(QByteArray::number(block[TC_SECONDS_PER_STEP] * kMsPerSecond));
    }
    if (block[TC_MATCH_TIME_MODE] == 0) {
        // Two stages: the first stage's minutes for its moves, then the second stage's minutes for
        // each further batch of its moves.
        const int nFirstSteps = std::max(block[TC_FIRST_STAGE_STEPS], 1);
        const int nSecondSteps = std::max(block[TC_SECOND_STAGE_STEPS], 1);
        long long nBudgetMs = static_cast<long long>(block[TC_FIRST_STAGE_MINUTES]) * kMsPerMinute;
        int nToGo = nFirstSteps - nSteps;
        if (nSteps >= nFirstSteps) {
            const int nBatches = (nSteps - nFirstSteps) / nSecondSteps + 1;
            nBudgetMs += static_cast<long long>(nBatches) * block[TC_SECOND_STAGE_MINUTES] * kMsPerMinute;
            nToGo = nSecondSteps - (nSteps - nFirstSteps) % nSecondSteps;
        }
        return QByteArray("time ")
            .append(QByteArray::number(remaining(nBudgetMs)))
            .append(" movestogo ")
            .append(QByteArray::number(nToGo));
    }
    // Game time with a time per move; once the game time is spent, byo-yomi.
    const long long nGameMs = static_cast<long long>(block[TC_GAME_MINUTES]) * kMsPerMinute;
    if (nUsedMs >= nGameMs) {
        return QByteArray("time ")
            .append(QByteArray::number(std::max(block[TC_READ_SECONDS] * kMsPerSecond, kLeastSearchMs)))
            .append(" movestogo 1");
    }
    return QByteArray("time ")
        .append(QByteArray::number(remaining(nGameMs)))
        .append(" increment ")
        .append(QByteArray::number(block[TC_STEP_SECONDS] * kMsPerSecond));
}

// --- Requests --------------------------------------------------------------------------------------

CSearchRequest CMoravelApp::MakeRequest(CSearchRequest::Purpose purpose, const QString& strFen) {
    CSearchRequest request;
    request.nPurpose = purpose;
    request.nId = ++m_nLastRequestId;
    request.nPosition = m_nPosition;
    request.strFen = strFen;
    return request;
}

bool CMoravelApp::ReadyEngine(CEngine* pEngine) {
    if (!pEngine->IsOpen()) {
        // The handshake reads the engine on this thread.
        CReaderHold hold(m_reader);
        pEngine->Init();
    }
    return pEngine->IsOpen();
}

bool CMoravelApp::BeginRequestOrEndGame(CEngine* pEngine, const CSearchRequest& request) {
    if (!ReadyEngine(pEngine)) {
        GiveUpRequestOrEndGame(request);
        return false;
    }
    if (request.nPurpose != CSearchRequest::SEARCH_PONDER) {
        m_owed = {pEngine, request};
    }
    return true;
}

void CMoravelApp::SendSearchOrEndGame(CEngine* pEngine, const QString& strFen, const QByteArray& goLine,
                                      CSearchRequest::Purpose purpose, int nLimitMs) {
    CSearchRequest request = MakeRequest(purpose, strFen);
    request.nLimitMs = nLimitMs;
    if (BeginRequestOrEndGame(pEngine, request)) {
        pEngine->Search(request, MakePositionCommand(strFen), goLine);
    }
}

void CMoravelApp::NewPosition() {
    ++m_nPosition;
}

int CMoravelApp::LeagueSearchLimit(const QByteArray& goLimit) const {
    if (theSettings.gameType != GAME_TYPE_LEAGUE) {
        return 0;  // somebody is there to press Move Now
    }
    // "time N ...": the search may take what the side has, and a margin for the engine's own pace.
    const QList<QByteArray> words = goLimit.split(' ');
    const int nTimeMs = words.size() > 1 && words[0] == "time" ? words[1].toInt() : 0;
    return std::max(nTimeMs, kLeastSearchMs) + kSearchMarginMs;
}

void CMoravelApp::DropOwedAnswer() {
    m_owed = OwedAnswer();
}

int CMoravelApp::SideOf(const CSearchRequest& request) {
    CMyPosition searched;
    searched.FromFen(request.strFen);
    return searched.GetSide();
}

// The request is a copy: it may be the owed one, which is dropped here.
void CMoravelApp::GiveUpRequestOrEndGame(CSearchRequest request) {
    const bool bQuestion =
        request.nPurpose == CSearchRequest::SEARCH_ANALYSIS || request.nPurpose == CSearchRequest::SEARCH_DRAW_OFFER;
    if (bQuestion) {
        EndAnalysisAndDrawWait();  // while the question is still the one waited for
    }
    if (request.nId == m_owed.request.nId) {
        DropOwedAnswer();
    }
    // A ponder search is never waited for.
    if (request.nPurpose == CSearchRequest::SEARCH_MOVE && m_gameState != GAME_STATE_OVER) {
        GameOver(REASON_ENGINE_FAILURE, SideOf(request));
    }
}

void CMoravelApp::EngineGo() {
    const int nSide = GetGameSide();
    if (!IsComputerSide(nSide)) {
        return;
    }
    CEngine* pEngine = nullptr;
    if (nSide == SIDE_RED) {
        StartRedClock();
        pEngine = m_pRedEngine;
    } else {
        StartBlackClock();
        pEngine = m_pBlackEngine;
    }
    // A board that shows another record is not the game's: the engine is asked once the game is back on it.
    if (pEngine == nullptr || !IsGameRecordShown()) {
        return;
    }
    m_gameState = GAME_STATE_PLAYING;
    // The request is for the position at the end of the game, whatever the board shows.
    OnLastMove();
    m_searchInfo.Reset();
    // Pondering on this very engine ends first; its answer is known as a ponder answer and dropped.
    StopSearch(pEngine);
    const QByteArray goLimit = MakeGoCommand(nSide);
    SendSearchOrEndGame(pEngine, g_position.ToFen(), QByteArray("go ").append(goLimit), CSearchRequest::SEARCH_MOVE,
                        LeagueSearchLimit(goLimit));
}

void CMoravelApp::NextTurn() {
    const int nSide = GetGameSide();
    if (IsComputerSide(nSide)) {
        EngineGo();
    } else if (nSide == SIDE_RED) {
        StartRedClock();
    } else {
        StartBlackClock();
    }
}

void CMoravelApp::StopSearch(CEngine* pEngine) {
    theEngineManager.StopEngine(pEngine);
}

void CMoravelApp::StopEngines() {
    StopSearch(m_pRedEngine);
    if (m_pBlackEngine != m_pRedEngine) {
        StopSearch(m_pBlackEngine);
    }
}

// The engine that has just moved thinks on its opponent's time about the reply it expects.
void CMoravelApp::StartPondering(CEngine* pEngine) {
    const CBestMove& best = m_lastBestMove;
    if (pEngine == nullptr || !best.HasPonder() || m_gameState != GAME_STATE_PLAYING || pEngine->HasOpenRequests()) {
        return;
    }
    const QString strFen = g_position.ToFen();
    const CSearchRequest request = MakeRequest(CSearchRequest::SEARCH_PONDER, strFen);
    if (BeginRequestOrEndGame(pEngine, request)) {
        pEngine->Search(request, MakePositionCommand(strFen).append(" moves ").append(best.GetPonderMove()),
                        "go ponder");
    }
}

bool CMoravelApp::IsGameRecordShown() const {
    // A game whose record the full list could not take is the only thing the board can show.
    return m_pGameRecord == &m_overflowRecord ||
           (m_pGameRecord != nullptr && theManualList.GetAt(g_nCurrentManual) == m_pGameRecord);
}

bool CMoravelApp::CanHumanMove() const {
    if (m_gameState == GAME_STATE_OVER || theSettings.gameType == GAME_TYPE_LEAGUE || !IsGameRecordShown()) {
        return false;
    }
    if (theSettings.gameType == GAME_TYPE_SINGLE && theSettings.redComputer != 0 && theSettings.blackComputer != 0) {
        return false;
    }
    return g_position.GetPliesAfterCurrent() % PLIES_PER_MOVE == 0;
}

// --- Moves -----------------------------------------------------------------------------------------

int CMoravelApp::GetMoveSound(int nResultCode) const {
    switch (nResultCode) {
        case MOVE_MADE_QUIET:
            return SOUND_MOVE;
        case MOVE_MADE_CAPTURE:
            return SOUND_CAPTURE;
        default:
            return SOUND_MOVED_OTHER;
    }
}

void CMoravelApp::PlaySound(int nSoundEvent) {
    if (theSettings.other.soundEffect != 0 && m_pUi != nullptr) {
        m_pUi->PlaySound(nSoundEvent);
    }
}

bool CMoravelApp::TryMove(int nFrom, int nTo, MoveVerdict& verdict) {
    int nReason = TRY_MOVE_OK;
    const bool bMade = g_position.TryMove(nFrom, nTo, nReason);
    const int nResultCode = g_position.GetStatus();
    theLogWriter.Write(LOG_DEBUG, "TryMove nPosFrom = %d, nPosTo = %d, nStatus = %d\n", nFrom, nTo, nReason);
    theLogWriter.Write(LOG_DEBUG, "TryMove bTryMoveSuccess = %d\n", bMade ? 1 : 0);
    if (!bMade) {
        verdict = nReason == TRY_MOVE_LEAVES_CHECK ? MoveVerdict::LeavesCheck : MoveVerdict::AgainstRules;
        if (nResultCode != MOVE_SAME_SQUARE) {
            PlaySound(SOUND_ILLEGAL);
        }
        return false;
    }
    if (m_pUi != nullptr) {
        m_pUi->RedrawBoard();
    }
    if (g_position.IsMate()) {
        verdict = MoveVerdict::Mate;
        PlaySound(SOUND_LOSS);
    } else if (g_position.IsInCheck()) {
        verdict = MoveVerdict::Check;
        PlaySound(nResultCode == MOVE_MADE_CAPTURE ? SOUND_CHECK_KILL : SOUND_CHECK_MOVE);
    } else {
        verdict = MoveVerdict::Made;
        PlaySound(GetMoveSound(nResultCode));
    }
    return true;
}

// The ply just made on g_position goes into the running game's own record.
void CMoravelApp::RecordMove(const QString& strText, const CBestMove* pMove) {
    const CMoveRecord* pPly = g_position.GetLastMove();
    if (pPly == nullptr) {
        return;
    }
    const int nPly = g_position.GetMoveCount() - 1;
    if (m_pGameRecord != nullptr && m_pGameRecord->GetMoveCount() == nPly) {
        CManualMove entry;
        entry.move = *pPly;
        entry.moveValue = static_cast<uint16_t>(pPly->from + pPly->to * BOARD_SQUARES);
        entry.texts[MANUAL_TEXT_ICCS] = CMyPosition::GetIccsMoveText(pPly->from, pPly->to);
        entry.texts[MANUAL_TEXT_CHINESE] = theSettings.ICCS != 0 ? QString() : strText;
        if (pMove != nullptr) {
            entry.texts[MANUAL_TEXT_PONDER] =
                pMove->GetPonderText().isEmpty() ? QString::fromLatin1(pMove->GetPonderMove()) : pMove->GetPonderText();
            entry.texts[MANUAL_TEXT_TIME] = m_searchInfo.m_strTime;
            entry.texts[MANUAL_TEXT_SCORE] = m_searchInfo.m_strScore;
        } else {
            entry.texts[MANUAL_TEXT_TIME] = QStringLiteral("---");
            entry.texts[MANUAL_TEXT_SCORE] = QStringLiteral("---");
        }
        m_pGameRecord->AddMove(entry);
    }
    if (m_pUi == nullptr) {
        return;
    }
    if (pMove != nullptr) {
        m_pUi->AddEngineMove(nPly, *pMove, m_searchInfo);
    } else {
        m_pUi->AddUserMove(nPly, strText);
    }
}

bool CMoravelApp::OnUserMove(int nFrom, int nTo) {
    if (!CanHumanMove()) {
        return false;
    }
    const QString strText = g_position.GetMoveText(nFrom, nTo, theSettings.ICCS != 0);
    MoveVerdict verdict = MoveVerdict::Made;
    if (!TryMove(nFrom, nTo, verdict)) {
        return false;
    }
    // Whatever an engine was asked before this move belongs to another position now.
    NewPosition();
    EndAnalysisAndDrawWait();
    DropOwedAnswer();
    m_gameState = GAME_STATE_PLAYING;
    RecordMove(strText, nullptr);
    if (m_pUi != nullptr) {
        m_pUi->ResetBoardInput();
    }
    if (g_position.IsMate()) {
        GameOver(REASON_CHECKMATE);
        return true;
    }
    if (g_position.GetMoveCount() >= MAX_PLIES) {
        GameOver(REASON_UNKNOWN, -1);
        return true;
    }
    if (theSettings.gameType != GAME_TYPE_LAN) {
        // The engine now to move may be pondering, or still thinking on a move the user made for it.
        StopSearch(GetEngineToMove());
    }
    NextTurn();
    return true;
}

bool CMoravelApp::IsNaturalLimitReached() const {
    const CMoveRecord* pLast = g_position.GetFinalMove();
    return pLast != nullptr && pLast->quietPlies >= PLIES_PER_MOVE * theSettings.general.naturalLimit;
}

bool CMoravelApp::HasAttackingPieces() const {
    const auto& board = g_position.GetBoard();
    return std::any_of(board.begin(), board.end(), IsAttackingPiece);
}

// --- Engine lines ----------------------------------------------------------------------------------

bool CMoravelApp::IsAnswerCurrent(const CSearchRequest& request) const {
    return request.nId != 0 && request.nId == m_owed.request.nId && request.nPosition == m_nPosition &&
           m_gameState != GAME_STATE_OVER;
}

int CMoravelApp::OnEngineOutput(CEngine* pEngine, const char* pszLine, const CSearchRequest* pRequest) {
    if (pEngine == nullptr || pszLine == nullptr || pszLine[0] == '\0' || m_bClosing) {
        return 0;
    }
    if (theSettings.engine.usingLog != 0) {
        theLogWriter.Write(LOG_ENGINE, "%s->%s\n", pEngine->GetParam().m_strName.toUtf8().constData(), pszLine);
    }
    const int nKind = m_engineReply.Parse(pszLine);
    const bool bBlackSide = IsBlackSide(g_position.GetSide());

    if (nKind == CEngineReply::REPLY_INFO) {
        CEngineInfo info = m_engineReply.GetInfo();
        const bool bBackground = pEngine->IsPondering();
        info.SetKind(QString::fromUtf8(bBackground ? kBackgroundKind : kForegroundKind));
        m_engineReply.SetInfo(info);
        // What a search that is over reports after its stop is not what the move played next was
        // searched with.
        const bool bOfMove =
            pRequest == nullptr || (pRequest->nPurpose == CSearchRequest::SEARCH_MOVE && IsAnswerCurrent(*pRequest));
        if (!bBackground && bOfMove) {
            m_searchInfo.MergeFrom(info);
        }
        ShowEngineInfo(bBlackSide);
        return 0;
    }
    if (nKind != CEngineReply::REPLY_BESTMOVE && nKind != CEngineReply::REPLY_NOBESTMOVE) {
        return 0;
    }

    if (m_pUi != nullptr) {
        m_pUi->UpdateStatusBar();
    }
    const CSearchRequest request = pRequest != nullptr ? *pRequest : CSearchRequest();
    // An answer is applied only to the request and the position that it belongs to: not the one of
    // a stopped ponder search, nor one from before a take-back, a user's move or a new game.
    if (request.nPurpose == CSearchRequest::SEARCH_NONE || request.nPurpose == CSearchRequest::SEARCH_PONDER ||
        !IsAnswerCurrent(request)) {
        return 0;
    }
    // Answered: what follows asks anew.
    DropOwedAnswer();
    switch (request.nPurpose) {
        case CSearchRequest::SEARCH_ANALYSIS:
            HandleAnalysisAnswer(nKind, request);
            return 0;
        case CSearchRequest::SEARCH_DRAW_OFFER:
            HandleDrawAnswer(nKind);
            return 0;
        default:
            break;
    }
    if (nKind == CEngineReply::REPLY_BESTMOVE) {
        HandleMessageBestmove();
    } else {
        HandleMessageNoBestmove();
    }
    // The engine that has moved ponders, in a game that goes on.
    if (theSettings.ponder != 0 && nKind == CEngineReply::REPLY_BESTMOVE) {
        StartPondering(pEngine);
    }
    return 0;
}

// The analysis or the draw offer of a position that has left the board gets no answer any more:
// neither goes on waiting for one.
void CMoravelApp::EndAnalysisAndDrawWait() {
    theSettings.analysis = 0;
    if (m_owed.request.nPurpose == CSearchRequest::SEARCH_DRAW_OFFER && m_pUi != nullptr) {
        m_pUi->ShowWaiting(QString(), false);
    }
}

void CMoravelApp::ShowEngineInfo(bool bBlackSide) {
    if (m_pUi != nullptr) {
        m_pUi->ShowEngineInfo(m_engineReply.GetInfo(), bBlackSide);
    }
}

void CMoravelApp::HandleAnalysisAnswer(int nKind, const CSearchRequest& request) {
    if (nKind == CEngineReply::REPLY_BESTMOVE) {
        const CBestMove best = m_engineReply.GetBestMove();
        // The move is named on the position analysed, which the user may have browsed away from.
        CMyPosition searched;
        searched.FromFen(request.strFen);
        const QString strText = searched.GetMoveText(best.GetFrom(), best.GetTo(), theSettings.ICCS != 0);
        const QString strIntro = theSettings.analysis != 0 ? QStringLiteral("当前局面引擎分析的最佳着法为: ")
                                                           : QStringLiteral("截至当前时点引擎分析到的最佳着法为: ");
        ShowMessage(strIntro + strText, Icon::Information);
    } else {
        ShowMessage(QStringLiteral("Sorry, best move not found"), Icon::Warning);
    }
    theSettings.analysis = 0;
}

void CMoravelApp::HandleDrawAnswer(int nKind) {
    // Whatever the answer, the waiting ends and the user is to move again.
    if (m_pUi != nullptr) {
        m_pUi->ShowWaiting(QString(), false);
    }
    if (nKind == CEngineReply::REPLY_BESTMOVE && m_engineReply.GetBestMove().IsDraw()) {
        GameOver(REASON_AGREED_DRAW);
        return;
    }
    ShowMessage(QStringLiteral("The Engine ignored your draw request."), Icon::Information);
    NextTurn();
}

void CMoravelApp::HandleMessageBestmove() {
    const CBestMove best = m_engineReply.GetBestMove();
    m_lastBestMove = best;
    if (best.IsDraw()) {
        if (AskYesNo(QStringLiteral("The engine request for draw, do you agree?")) == Answer::Yes) {
            GameOver(REASON_AGREED_DRAW);
            return;
        }
    }
    if (best.IsResign()) {
        GameOver(REASON_RESIGNATION);
        return;
    }
    OnLastMove();
    const int nFrom = best.GetFrom();
    const int nTo = best.GetTo();
    if (theSettings.piece.pieceMoveStyle == 0 && theSettings.piece.picecMoveAnimate != 0 && m_pUi != nullptr) {
        m_pUi->AnimateMove(nFrom, nTo);
    }
    // The text names the piece on its square, so it is made before the move.
    const QString strText = g_position.GetMoveText(nFrom, nTo, theSettings.ICCS != 0);
    MoveVerdict verdict = MoveVerdict::Made;
    if (!TryMove(nFrom, nTo, verdict)) {
        // A game that has filled its record ends drawn; any other refusal is the engine's fault.
        GameOver(g_position.GetStatus() == MOVE_HISTORY_FULL ? REASON_UNKNOWN : REASON_ILLEGAL_MOVE);
        return;
    }
    NewPosition();
    // Both texts are made on the positions they are played on: the move on the one searched, the
    // reply it expects on the one after it.
    m_lastBestMove.SetMoveText(strText);
    if (m_lastBestMove.HasPonder()) {
        m_lastBestMove.SetPonderText(g_position.GetMoveText(m_lastBestMove.GetPonderFrom(),
                                                            m_lastBestMove.GetPonderTo(), theSettings.ICCS != 0));
    }
    m_engineReply.SetBestMove(m_lastBestMove);
    RecordMove(strText, &m_lastBestMove);
    if (m_pUi != nullptr) {
        m_pUi->RefreshGameInfo();
    }
    if (IsNaturalLimitReached()) {
        GameOver(REASON_NO_CAPTURE_60);
        return;
    }
    if (g_position.IsMate()) {
        GameOver(REASON_CHECKMATE);
        return;
    }
    if (g_position.GetMoveCount() >= MAX_PLIES) {
        GameOver(REASON_UNKNOWN);
        return;
    }
    if (m_pUi != nullptr) {
        m_pUi->ResetBoardInput();
    }
    NextTurn();
}

void CMoravelApp::HandleMessageNoBestmove() {
    theLogWriter.WriteLine(LOG_DEBUG, "HandleMessageNoBestmove");
    // The verdict is on the position searched, the game's last, whatever ply the board shows.
    OnLastMove();
    if (g_position.IsMate()) {
        GameOver(REASON_CHECKMATE);
    } else if (!HasAttackingPieces()) {
        // Nobody can win: the engine says so by having no move.
        GameOver(REASON_UNKNOWN, -1);
    } else if (IsNaturalLimitReached()) {
        GameOver(REASON_NO_CAPTURE_60);
    } else {
        // A move was asked for and legal moves are at hand: the engine has failed its side.
        GameOver(REASON_ENGINE_FAILURE);
    }
}

void CMoravelApp::OnEngineEnded(CEngine* pEngine) {
    // Engines told to quit because the program closes end, as they should.
    if (pEngine == nullptr || m_bClosing) {
        return;
    }
    theLogWriter.Write(LOG_DEBUG, "engine ended: %s\n", pEngine->GetParam().m_strName.toUtf8().constData());
    // Closed, the engine is started again, with a whole handshake, when it is next asked. Only an
    // answer it owed is lost with it.
    // A search that never went out, since it waited for the barrier, is asked again of the engine
    // started anew; one the engine had taken is lost with it.
    const bool bOwed = m_owed.pEngine == pEngine && m_owed.request.nId != 0;
    const bool bNeverSent = bOwed && pEngine->IsWaiting(m_owed.request);
    pEngine->Close();
    if (bNeverSent && m_owed.request.nPurpose == CSearchRequest::SEARCH_MOVE) {
        DropOwedAnswer();
        EngineGo();
    } else if (bOwed) {
        GiveUpRequestOrEndGame(m_owed.request);
    }
}

// --- Clocks ----------------------------------------------------------------------------------------

void CMoravelApp::MakeClocks() {
    const TimeControlBlock& block = theSettings.timeControl[std::clamp(theSettings.gameType, 0, GAME_TYPE_COUNT - 1)];
    for (auto& clock : m_clocks) {
        clock = std::make_unique<CTimeCounter>(block);
    }
}

void CMoravelApp::StartRedClock() {
    m_clocks[SIDE_BLACK]->Stop();
    m_clocks[SIDE_RED]->Start();
    if (m_pUi != nullptr) {
        m_pUi->OnRefreshPlayers();
    }
}

void CMoravelApp::StartBlackClock() {
    m_clocks[SIDE_RED]->Stop();
    m_clocks[SIDE_BLACK]->Start();
    if (m_pUi != nullptr) {
        m_pUi->OnRefreshPlayers();
    }
}

void CMoravelApp::StopClocks() {
    for (auto& clock : m_clocks) {
        clock->Stop();
    }
}

void CMoravelApp::ResetClocks() {
    for (auto& clock : m_clocks) {
        clock->Reset();
    }
}

// --- Reading the engines ourselves -----------------------------------------------------------------

void CMoravelApp::DrainEngines(int nLimitMs) {
    constexpr int kSettleMs = 100;
    QElapsedTimer drain;
    drain.start();
    QThread::msleep(kSettleMs);
    bool bRead = true;
    while (bRead && drain.elapsed() < nLimitMs) {
        QThread::msleep(1);
        bRead = false;
        for (CEngine* pEngine : {m_pRedEngine, m_pBlackEngine}) {
            if (pEngine != nullptr && pEngine->IsOpen() && pEngine->ReadLine() != nullptr) {
                bRead = true;
            }
        }
    }
}
