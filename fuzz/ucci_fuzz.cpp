// Orlo's command reader fed any stream: the lines come through the same channel as from a caller, are
// parsed as idle commands, and set up what they ask for. A position is loaded and its moves played as
// the engine plays them, banned moves are listed, and each search runs to a shallow depth on what was
// set up, so that the boards a hostile FEN makes are searched as well as read.

#include "engine/enginesettings.h"
#include "engine/hashtable.h"
#include "engine/piecesquaretables.h"
#include "engine/search.h"
#include "engine/tables.h"
#include "engine/timecontrol.h"
#include "engine/ucci.h"
#include "pipe/pipechannel.h"

#include "fuzzsupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// Less than a pipe holds, so the whole stream is written before the first line is read.
constexpr std::size_t MAX_STREAM_BYTES = 60000;
constexpr int SEARCH_DEPTH = 2;
constexpr int MAX_SEARCHES = 2;
constexpr std::uint32_t SEED = 1;

void Search(const orlo::UcciCommand& command) {
    orlo::g_search.bPondering = false;
    orlo::g_search.bDraw = command.bDraw;
    orlo::g_search.nodeLimit = 0;
    orlo::g_search.limitMode = orlo::kLimitNone;
    const int depth = command.goMode == orlo::kGoDepth ? static_cast<int>(command.limit) : SEARCH_DEPTH;
    orlo::SearchBestMove(std::min(depth, SEARCH_DEPTH));
}

// A channel whose far end has written the whole stream and gone.
bool OpenStream(PipeChannel& channel, const std::uint8_t* data, std::size_t size) {
    int ends[2];
    if (pipe(ends) != 0) {
        return false;
    }
    const std::size_t length = std::min(size, MAX_STREAM_BYTES);
    const bool bWritten = length == 0 || write(ends[1], data, length) == static_cast<ssize_t>(length);
    close(ends[1]);
    channel = PipeChannel{};
    channel.m_hRead = ends[0];
    channel.m_hWrite = -1;
    return bWritten;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The searches answer on standard output, which is not the fuzzer's to fill.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        return 1;
    }
    orlo::RestoreStaticTables();
    orlo::InitPopcountTable();
    orlo::PregenerateTables();
    // The searches run without a table, as they do when none could be had: walking the smallest one to age
    // it after each search costs more than the rest of an input together.
    orlo::g_hashTable.Release();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every input starts from the state of a fresh engine, so that what it shows shows again.
    orlo::g_settings.Reset(SEED);
    orlo::g_settings.bBatch = true;  // no reading of the busy commands while a search runs
    orlo::g_settings.bUseBook = false;
    orlo::g_gamePosition.LoadFen("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1");
    orlo::g_bannedCount = 0;

    PipeChannel channel;
    fuzz::Check(OpenStream(channel, data, size), "the stream is handed over");
    char szLine[orlo::kLineSize];
    orlo::UcciCommand command;
    int searches = 0;
    while (!channel.Ended()) {
        if (!channel.ReadLine(szLine)) {
            continue;
        }
        fuzz::Check(std::strlen(szLine) < sizeof szLine, "a line fits its buffer");
        switch (orlo::ParseIdleLine(szLine, command)) {
            case orlo::kCommandPosition:
                orlo::SetPosition(command);
                break;
            case orlo::kCommandBanMoves:
                orlo::SetBannedMoves(command);
                break;
            case orlo::kCommandGo:
                if (searches++ < MAX_SEARCHES) {
                    Search(command);
                }
                break;
            default:
                break;
        }
    }
    channel.Close();
    return 0;
}
