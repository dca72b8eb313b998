// The real engine program behind two pipes, as the windowed program drives it: lines in, lines out,
// and a time limit on every wait.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "pipe/pipechannel.h"

namespace orlo {

class OrloProcess {
public:
    static constexpr auto kPatience = std::chrono::seconds(20);

    // Starts the program at `path` (the built one by default) and, when asked, completes the handshake.
    explicit OrloProcess(bool bHandshake = true, const std::string& path = DefaultPath());
    ~OrloProcess();
    OrloProcess(const OrloProcess&) = delete;
    OrloProcess& operator=(const OrloProcess&) = delete;

    static std::string DefaultPath();

    bool Send(const std::string& line);
    // Every line up to and including the first that starts with `prefix`; nullopt when none comes in time.
    std::optional<std::vector<std::string>> WaitFor(const std::string& prefix,
                                                    std::chrono::milliseconds patience = kPatience);
    // The next line, or nullopt when none comes in time.
    std::optional<std::string> NextLine(std::chrono::milliseconds patience = kPatience);
    // Sends "isready" and returns every line before "readyok": what the commands before it printed.
    std::vector<std::string> Sync();
    // True once the program has closed its output.
    bool WaitEnded(std::chrono::milliseconds patience = kPatience);
    // Closes the program's input, as a caller that ends does.
    void CloseInput();
    // Sends "go ..." and returns the final line (bestmove or nobestmove) with everything before it.
    std::vector<std::string> Go(const std::string& command);

private:
    PipeChannel m_channel{};
    bool m_bOpen = false;
};

// The last line of a search's output, and the first line starting with a prefix, if any.
std::string LastLine(const std::vector<std::string>& lines);
std::optional<std::string> FindLine(const std::vector<std::string>& lines, const std::string& prefix);

}  // namespace orlo
