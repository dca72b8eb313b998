// PipeChannel: one line channel to a started program, or to the process's own standard streams.
//
// The record crosses from the program into the pipe library and into the engine, so its layout is fixed
// (4116 bytes of 4-byte fields and one buffer) and it owns nothing but its two descriptors. The caller
// zero-fills it, opens it, reads and writes whole lines through it without ever waiting on a read, and
// closes it.
#pragma once

#include <cstddef>
#include <cstdint>

struct PipeChannel {
    // Largest line handed out, with its terminating zero; also the size of the read buffer.
    static constexpr int kLineSize = 4096;
    // Longest program path Open accepts, with its terminating zero.
    static constexpr int kPathSize = 1024;
    // Longest text WriteLine sends, leaving room for CR LF in one write of kLineSize bytes.
    static constexpr int kMaxWriteText = kLineSize - 2;
    // m_nPending's mark for a read end whose writer has gone: no byte will ever arrive again.
    static constexpr std::int32_t kEnded = -1;

    // Starts the program at szPath in its own folder with its standard input and output on two pipes,
    // or (szPath null) binds the process's standard input and output. Returns this channel.
    PipeChannel* Open(const char* szPath);
    // Closes both descriptors; the started program is neither ended nor waited for.
    int Close();
    // Copies one whole line (without LF, cut at its first CR) into szLine, which holds kLineSize bytes.
    // Reads at most once from the descriptor and never waits: FALSE when no whole line is there.
    int ReadLine(char* szLine);
    // Sends szText followed by CR LF in one write; FALSE when it could not be written whole.
    int WriteLine(const char* szText);
    // TRUE once the writer at the far end has gone and every buffered byte has been handed out.
    bool Ended() const { return m_nPending == kEnded && m_nUsed == 0; }

    std::int32_t m_hRead;     // descriptor read from: the program's output pipe or standard input
    std::int32_t m_hWrite;    // descriptor written to: the program's input pipe or standard output
    std::int32_t m_bConsole;  // non-zero when the read descriptor is a terminal
    std::int32_t m_nPending;  // bytes known to be waiting and not yet read, or kEnded
    std::int32_t m_nUsed;     // bytes held in m_szBuffer
    char m_szBuffer[kLineSize];

private:
    bool HasInput();
    void FillBuffer();
    bool TakeLine(char* szLine);
    static void SplitPath(char* szFileDir, char* szFileName, const char* szPath);
    void StartProgram(const char* szFileDir, const char* szFileName);
};

static_assert(sizeof(PipeChannel) == 4116, "the channel record is shared by separately built programs");
static_assert(offsetof(PipeChannel, m_szBuffer) == 20, "the channel record is shared by separately built programs");
