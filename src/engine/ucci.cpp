#include "engine/ucci.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/enginesettings.h"
#include "engine/hashtable.h"
#include "engine/lineoutput.h"
#include "engine/search.h"
#include "engine/tables.h"
#include "engine/timecontrol.h"
#include "pipe/pipechannel.h"

namespace orlo {

namespace {

PipeChannel g_channel;

constexpr const char* kBookFileName = "Orlo.bin";
constexpr int kDefaultHashMegabytes = 16;
constexpr int kMaxHashMegabytes = 1024;
constexpr int kMaxThreads = 32;
// The moves without a capture after which a game is drawn, as a caller may set them.
constexpr int kLeastDrawMoves = 100;
constexpr int kMostDrawMoves = 200;
constexpr std::int64_t kMaxNodes = 1000000000;
constexpr std::int64_t kMaxTime = 100000000;
constexpr std::int64_t kMaxMovesToGo = 100000;
constexpr std::int64_t kMaxIncrement = 600000;
constexpr int kMoveTextStride = 5;  // four characters and a blank

struct NamedPosition {
    const char* name;
    const char* fen;
};
constexpr NamedPosition kNamedPositions[] = {
    {"startpos", "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1"},
    {"midgamepos", "2bakab1r/6r2/1cn4c1/p1p1p3p/9/2P3p2/PC2P1n1P/2N1B1NC1/R4R3/3AKAB2 w - - 0 1"},
    {"checkmatepos", "4kar2/4a2rn/4bc3/RN1c5/2bC5/9/4p4/9/4p4/3p1K3 w - - 0 1"},
    {"zugzwangpos", "3k5/4PP3/4r4/3P5/9/9/9/9/9/5K3 w - - 0 1"},
    {"endgamepos", "4k4/4a4/4P4/9/9/9/9/4B4/9/4K4 w - - 0 1"},
};

struct NamedOption {
    const char* name;  // with its trailing blank when a value follows
    int id;
};
constexpr NamedOption kOptions[] = {
    {"batch ", kOptionBatch},         {"debug ", kOptionDebug},         {"ponder ", kOptionPonder},
    {"usebook ", kOptionUseBook},     {"useegtb ", kOptionUseEgtb},     {"usemillisec ", kOptionUseMillisec},
    {"bookfiles ", kOptionBookFiles}, {"egtbpaths ", kOptionEgtbPaths}, {"hashsize ", kOptionHashSize},
    {"threads ", kOptionThreads},     {"drawmoves ", kOptionDrawMoves}, {"repetition ", kOptionRepetition},
    {"pruning ", kOptionPruning},     {"knowledge ", kOptionKnowledge}, {"selectivity ", kOptionSelectivity},
    {"style ", kOptionStyle},         {"newgame", kOptionNewGame},
};

// Every command word is matched without regard to case, as a prefix of the text.
bool Starts(const char* szText, const char* szWord) {
    return strncasecmp(szText, szWord, std::strlen(szWord)) == 0;
}

// Skips a word when the text starts with it; true when it did.
bool Take(const char*& p, const char* szWord) {
    if (!Starts(p, szWord)) {
        return false;
    }
    p += std::strlen(szWord);
    return true;
}

// What follows the first place the text holds a word, in any case; null when it holds none.
const char* After(const char* szText, const char* szWord) {
    const char* found = strcasestr(szText, szWord);
    return found != nullptr ? found + std::strlen(szWord) : nullptr;
}

// A list of four-character move texts, five bytes apart, as far as the line goes.
void ListMoveTexts(const char* szTexts, UcciCommand& command) {
    command.szMoveTexts = szTexts;
    command.moveCount = std::min<int>((static_cast<int>(std::strlen(szTexts)) + 1) / kMoveTextStride, kMaxListedMoves);
}

// A decimal number; anything unparsable, and anything below the floor, reads as the floor.
std::int64_t Number(const char* p, std::int64_t floor, std::int64_t ceiling) {
    bool bNegative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    if (*p < '0' || *p > '9') {
        return floor;
    }
    std::int64_t n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        n = std::min<std::int64_t>(n * 10 + (*p - '0'), INT64_MAX / 20);
    }
    if (bNegative) {
        n = -n;
    }
    return n <= floor ? floor : n >= ceiling ? ceiling : n;
}

bool OnOrTrue(const char* p) {
    return Starts(p, "on") || Starts(p, "true");
}
bool NotOffOrFalse(const char* p) {
    return !(Starts(p, "off") || Starts(p, "false"));
}

// The place of the word the text starts with among `words`; a word not listed reads as szOtherwise.
int Choice(const char* p, std::initializer_list<const char*> words, const char* szOtherwise) {
    int i = 0;
    int otherwise = 0;
    for (const char* word : words) {
        if (Starts(p, word)) {
            return i;
        }
        if (std::strcmp(word, szOtherwise) == 0) {
            otherwise = i;
        }
        ++i;
    }
    return otherwise;
}

int ParseOption(const char* p, UcciCommand& command) {
    command.option = kOptionUnknown;
    command.value = 0;
    for (const NamedOption& option : kOptions) {
        if (Take(p, option.name)) {
            command.option = option.id;
            break;
        }
    }
    switch (command.option) {
        case kOptionBatch:
        case kOptionDebug:
        case kOptionPonder:
        case kOptionUseMillisec:
            command.value = OnOrTrue(p);
            break;
        case kOptionUseBook:
        case kOptionUseEgtb:
            command.value = NotOffOrFalse(p);
            break;
        case kOptionHashSize:
            command.value = static_cast<int>(Number(p, 0, kMaxHashMegabytes));
            break;
        case kOptionThreads:
            command.value = static_cast<int>(Number(p, 0, kMaxThreads));
            break;
        case kOptionDrawMoves:
            command.value = static_cast<int>(Number(p, kLeastDrawMoves, kMostDrawMoves));
            break;
        case kOptionRepetition:
            command.value = Choice(p, {"alwaysdraw", "checkban", "asianrule", "chineserule"}, "chineserule");
            break;
        case kOptionPruning:
        case kOptionKnowledge:
            command.value = Choice(p, {"none", "small", "medium", "large"}, "large");
            break;
        case kOptionSelectivity:
            command.value = Choice(p, {"none", "small", "medium", "large"}, "none");
            break;
        case kOptionStyle:
            command.value = Choice(p, {"solid", "normal", "risky"}, "normal");
            break;
        default:
            break;
    }
    return kCommandSetOption;
}

// Cuts a move list off the text at " moves " and counts its four-character moves.
void SplitMoves(char* szText, UcciCommand& command) {
    command.szMoveTexts = "";
    command.moveCount = 0;
    if (char* moves = strcasestr(szText, " moves ")) {
        *moves = '\0';
        ListMoveTexts(moves + std::strlen(" moves "), command);
    }
}

int ParsePosition(char* p, UcciCommand& command) {
    if (Starts(p, "fen ")) {
        p += std::strlen("fen ");
        SplitMoves(p, command);
        command.szFen = p;
        return kCommandPosition;
    }
    for (const NamedPosition& named : kNamedPositions) {
        if (Starts(p, named.name)) {
            SplitMoves(p, command);
            command.szFen = named.fen;
            return kCommandPosition;
        }
    }
    return kCommandNone;
}

// A word followed by a blank, or ending the line.
bool TakeFlag(const char*& p, const char* szWord) {
    size_t n = std::strlen(szWord);
    if (strncasecmp(p, szWord, n) != 0 || (p[n] != ' ' && p[n] != '\0')) {
        return false;
    }
    p += p[n] == ' ' ? n + 1 : n;
    return true;
}

int ParseGo(const char* p, UcciCommand& command) {
    command.bPonder = TakeFlag(p, "ponder");
    command.bDraw = TakeFlag(p, "draw");
    command.blackTime = 0;
    command.movesOrIncrement = 0;
    command.bInfinite = false;
    if (Take(p, "depth ")) {
        command.goMode = kGoDepth;
        command.limit = Number(p, 0, kMaxDepth);
        return kCommandGo;
    }
    if (Take(p, "nodes ")) {
        command.goMode = kGoNodes;
        command.limit = Number(p, 0, kMaxNodes);
        return kCommandGo;
    }
    const char* rest = nullptr;
    if (Take(p, "time ")) {
        command.limit = command.blackTime = Number(p, 0, kMaxTime);
        rest = p;
    } else if (Take(p, "wtime ")) {
        command.limit = Number(p, 0, kMaxTime);
        const char* black = After(p, " btime ");
        command.blackTime = black ? Number(black, 0, kMaxTime) : command.limit;
        rest = p;
    } else {
        command.goMode = kGoDepth;
        command.limit = kMaxDepth;
        command.bInfinite = true;
        return kCommandGo;
    }
    if (const char* m = After(rest, " movestogo ")) {
        command.goMode = kGoMovesToGo;
        command.movesOrIncrement = Number(m, 1, kMaxMovesToGo);
    } else if (const char* inc = After(rest, " increment ")) {
        command.goMode = kGoIncrement;
        command.movesOrIncrement = Number(inc, 0, kMaxIncrement);
    } else {
        command.goMode = kGoMovesToGo;
        command.movesOrIncrement = 1;
    }
    return kCommandGo;
}

// The book beside the program: the folder of the program file itself, whatever folder it was started from.
void SetBookPath(int argc, char** argv) {
    char szProgram[kPathBufferSize] = "";
    ssize_t n = readlink("/proc/self/exe", szProgram, sizeof szProgram - 1);
    if (n > 0) {
        szProgram[n] = '\0';
    } else if (argc >= 1 && argv[0]) {
        std::snprintf(szProgram, sizeof szProgram, "%s", argv[0]);
    }
    const char* slash = std::strrchr(szProgram, '/');
    int folder = slash ? static_cast<int>(slash - szProgram + 1) : 0;
    if (folder + std::strlen(kBookFileName) >= sizeof g_settings.szBookPath) {
        folder = 0;  // a folder too long for the path: the book is looked for where the engine was started
    }
    std::snprintf(g_settings.szBookPath, sizeof g_settings.szBookPath, "%.*s%s", folder, szProgram, kBookFileName);
}

bool WaitUcciLine() {
    char szLine[kLineSize];
    g_channel.Open(nullptr);
    for (;;) {
        if (g_channel.ReadLine(szLine)) {
            return Starts(szLine, "ucci");
        }
        if (g_channel.Ended()) {
            return false;
        }
        usleep(kIdlePollMicroseconds);
    }
}

void ApplyOption(const UcciCommand& command) {
    switch (command.option) {
        case kOptionBatch:
            g_settings.bBatch = command.value;
            break;
        case kOptionDebug:
            g_settings.bDebug = command.value;
            break;
        case kOptionPonder:
            g_settings.bPonder = command.value;
            break;
        case kOptionUseBook:
            g_settings.bUseBook = command.value;
            break;
        case kOptionUseMillisec:
            g_settings.bUseMillisec = command.value;
            break;
        case kOptionHashSize:
            g_hashTable.Allocate(command.value);
            break;
        case kOptionPruning:
            g_settings.bPruning = command.value != 0;
            break;
        case kOptionKnowledge:
            g_settings.bKnowledge = command.value != 0;
            break;
        case kOptionSelectivity:
            g_settings.selectivityMask = (1 << command.value) - 1;
            break;
        case kOptionNewGame:
            g_hashTable.Clear();
            break;
        default:
            break;  // accepted, and without effect
    }
}

void Go(const UcciCommand& command) {
    g_search.bPondering = command.bPonder;
    g_search.bInfinite = command.bInfinite;
    g_search.bDraw = command.bDraw;
    g_search.nodeLimit = 0;
    g_search.limitMode = kLimitNone;
    int depth = kMaxDepth;
    switch (command.goMode) {
        case kGoDepth:
            depth = static_cast<int>(command.limit);
            break;
        case kGoNodes:
            g_search.limitMode = kLimitNodes;
            g_search.nodeLimit = command.limit;
            break;
        default:
            SetTimeBudget(command.goMode, g_gamePosition.m_side == kRed ? command.limit : command.blackTime,
                          command.movesOrIncrement);
            break;
    }
    SearchBestMove(depth);
}

}  // namespace

// The move of the i-th four-character text of a command's list.
int ListedMove(const UcciCommand& command, int i) {
    return MoveFromText(command.szMoveTexts + static_cast<std::ptrdiff_t>(i) * kMoveTextStride);
}

void SetPosition(const UcciCommand& command) {
    g_gamePosition.LoadFen(command.szFen);
    for (int i = 0; i < command.moveCount; ++i) {
        int mv = ListedMove(command, i);
        if (mv == 0 || !g_gamePosition.IsLegalMove(mv) || !g_gamePosition.MakeMove(mv)) {
            break;
        }
    }
    g_bannedCount = 0;
}

void SetBannedMoves(const UcciCommand& command) {
    g_bannedCount = 0;
    for (int i = 0; i < command.moveCount; ++i) {
        BanMove(ListedMove(command, i));
    }
}

int MoveFromText(const char* szText) {
    int squares[2];
    for (int i = 0; i < 2; ++i, szText += 2) {
        int file = szText[0] - 'a';
        int rank = szText[1] - '0';
        if (file < 0 || file > kFileRight - kFileLeft || rank < 0 || rank > kRankBottom - kRankTop) {
            return 0;
        }
        squares[i] = MakeSquare(kFileLeft + file, kRankBottom - rank);
    }
    return MakeMove(squares[0], squares[1]);
}

int ParseIdleLine(char* szLine, UcciCommand& command) {
    std::memset(static_cast<void*>(&command), 0, sizeof command);
    command.szFen = "";
    command.szMoveTexts = "";
    const char* p = szLine;
    if (Starts(p, "isready")) {
        return kCommandIsReady;
    }
    if (Take(p, "setoption ")) {
        return ParseOption(p, command);
    }
    if (Starts(p, "position ")) {
        return ParsePosition(szLine + std::strlen("position "), command);
    }
    if (Take(p, "banmoves ")) {
        ListMoveTexts(p, command);
        return kCommandBanMoves;
    }
    if (Take(p, "go ")) {
        return ParseGo(p, command);
    }
    if (Starts(p, "stop")) {
        return kCommandStop;
    }
    if (Starts(p, "quit")) {
        return kCommandQuit;
    }
    return kCommandNone;
}

int ReadIdleLine(UcciCommand& command, char* szLine, bool bDebug) {
    while (!g_channel.ReadLine(szLine)) {
        if (g_channel.Ended()) {
            return kCommandQuit;  // the caller has gone: end as if it had said so
        }
        usleep(kIdlePollMicroseconds);
    }
    if (bDebug) {
        PrintLine("info idleline [%s]", szLine);
    }
    return ParseIdleLine(szLine, command);
}

int ReadBusyLine(bool bDebug) {
    char szLine[kLineSize];
    if (!g_channel.ReadLine(szLine)) {
        // A caller that has gone can no longer stop the search: it ends as if told to quit.
        return g_channel.Ended() ? kCommandQuit : kCommandNone;
    }
    if (bDebug) {
        PrintLine("info busyline [%s]", szLine);
    }
    if (Starts(szLine, "isready"))
        return kCommandIsReady;
    if (Starts(szLine, "ponderhit draw"))
        return kCommandPonderHitDraw;
    if (Starts(szLine, "ponderhit"))
        return kCommandPonderHit;
    if (Starts(szLine, "stop"))
        return kCommandStop;
    if (Starts(szLine, "quit"))
        return kCommandQuit;
    return kCommandNone;
}

int RunEngine(int argc, char** argv) {
    PrintLine("===================================");
    PrintLine("Welcome to Chinese Chess Engine");
    PrintLine("Enter UCCI command to go!");
    PrintLine("===================================");
    if (!WaitUcciLine()) {
        return 0;
    }
    SetBookPath(argc, argv);
    InitPopcountTable();
    PregenerateTables();
    g_hashTable.Allocate(kDefaultHashMegabytes);
    g_gamePosition.LoadFen(kNamedPositions[0].fen);
    g_settings.Reset(static_cast<std::uint32_t>(std::time(nullptr)));
    g_bannedCount = 0;

    PrintLine("id name Orlo 1.07");
    PrintLine("id copyright Copyright (C) 2026 the Moravel developers");
    PrintLine("id author Orlo");
    PrintLine("id user Orlo Engine User");
    PrintLine("option usemillisec type check default false");
    PrintLine("option ponder type check default false");
    PrintLine("option usebook type check default true");
    PrintLine("option hashsize type spin min 16 max 1024 default 16");
    PrintLine("ucciok");

    char szLine[kLineSize];
    UcciCommand command;
    while (!g_settings.bQuit) {
        switch (ReadIdleLine(command, szLine, g_settings.bDebug)) {
            case kCommandIsReady:
                PrintLine("readyok");
                break;
            case kCommandSetOption:
                ApplyOption(command);
                break;
            case kCommandPosition:
                SetPosition(command);
                break;
            case kCommandBanMoves:
                SetBannedMoves(command);
                break;
            case kCommandGo:
                Go(command);
                break;
            case kCommandStop:
                PrintLine("nobestmove");
                break;
            case kCommandQuit:
                g_settings.bQuit = true;
                break;
            default:
                break;
        }
    }
    g_hashTable.Release();
    PrintLine("bye");
    return 0;
}

}  // namespace orlo
