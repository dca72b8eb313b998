#pragma once

// The line channel record that the pipe library works on. The program owns one for every engine and
// passes its address to each call; the library keeps nothing per channel. Its layout is shared with
// the library, so it is fixed field by field.

#include <cstdint>

inline constexpr int PIPE_LINE_BYTES = 4096;  // one line, and the channel's input buffer

struct PipeChannel {
    std::int32_t m_hRead;     // read end of the engine's output
    std::int32_t m_hWrite;    // write end of the engine's input
    std::int32_t m_bConsole;  // the read end is a terminal (never for a started engine)
    std::int32_t m_nPending;  // bytes known to be waiting and not read yet
    std::int32_t m_nUsed;     // bytes held in m_szBuffer
    char m_szBuffer[PIPE_LINE_BYTES];
};

static_assert(sizeof(PipeChannel) == 4116, "the channel record is shared with the pipe library");
