#include "orloprocess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <thread>

namespace orlo {

OrloProcess::OrloProcess(bool bHandshake, const std::string& path) {
    m_channel.Open(path.c_str());
    m_bOpen = true;
    if (bHandshake) {
        Send("ucci");
        EXPECT_TRUE(WaitFor("ucciok")) << "no handshake from " << path;
    }
}

OrloProcess::~OrloProcess() {
    if (m_bOpen) {
        m_channel.WriteLine("quit");
        WaitEnded(std::chrono::seconds(5));
        m_channel.Close();
    }
}

std::string OrloProcess::DefaultPath() {
    return std::string(MORAVEL_BIN_DIR) + "/Engines/Orlo";
}

void OrloProcess::CloseInput() {
    close(m_channel.m_hWrite);
    m_channel.m_hWrite = -1;
}

bool OrloProcess::Send(const std::string& line) {
    return m_channel.WriteLine(line.c_str()) != 0;
}

std::optional<std::string> OrloProcess::NextLine(std::chrono::milliseconds patience) {
    static char szLine[PipeChannel::kLineSize];
    auto until = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < until) {
        if (m_channel.ReadLine(szLine)) {
            return std::string(szLine);
        }
        if (m_channel.Ended()) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> OrloProcess::WaitFor(const std::string& prefix,
                                                             std::chrono::milliseconds patience) {
    std::vector<std::string> lines;
    auto until = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < until) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        std::optional<std::string> line = NextLine(left);
        if (!line) {
            return std::nullopt;
        }
        lines.push_back(*line);
        if (line->rfind(prefix, 0) == 0) {
            return lines;
        }
    }
    return std::nullopt;
}

std::vector<std::string> OrloProcess::Sync() {
    Send("isready");
    auto lines = WaitFor("readyok");
    EXPECT_TRUE(lines) << "no readyok";
    if (!lines) {
        return {};
    }
    lines->pop_back();
    return *lines;
}

bool OrloProcess::WaitEnded(std::chrono::milliseconds patience) {
    auto until = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < until) {
        static char szLine[PipeChannel::kLineSize];
        if (!m_channel.ReadLine(szLine) && m_channel.Ended()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

std::vector<std::string> OrloProcess::Go(const std::string& command) {
    Send(command);
    std::vector<std::string> lines;
    for (;;) {
        std::optional<std::string> line = NextLine();
        EXPECT_TRUE(line) << "no answer to " << command;
        if (!line) {
            return lines;
        }
        lines.push_back(*line);
        if (line->rfind("bestmove", 0) == 0 || *line == "nobestmove") {
            return lines;
        }
    }
}

std::string LastLine(const std::vector<std::string>& lines) {
    return lines.empty() ? "" : lines.back();
}

std::optional<std::string> FindLine(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& line : lines) {
        if (line.rfind(prefix, 0) == 0) {
            return line;
        }
    }
    return std::nullopt;
}

}  // namespace orlo
