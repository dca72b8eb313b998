#include "childprogram.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

extern char** environ;

namespace {

// How much of the program's output one read takes.
constexpr std::size_t kChunkSize = 4096;

void CloseIfOpen(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

}  // namespace

ChildProgram::ChildProgram(const std::string& program, const std::vector<std::string>& arguments) {
    int in[2];
    int out[2];
    if (pipe(in) != 0) {
        return;
    }
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        m_pid = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    m_in = in[1];
    m_out = out[0];
}

ChildProgram::~ChildProgram() {
    CloseIfOpen(m_in);
    CloseIfOpen(m_out);
    if (m_pid > 0) {
        waitpid(m_pid, nullptr, 0);
    }
}

bool ChildProgram::Send(const std::string& line) {
    const std::string text = line + "\n";
    return m_in >= 0 && write(m_in, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

std::optional<std::string> ChildProgram::NextLine(std::chrono::milliseconds patience) {
    for (;;) {
        if (std::size_t end = m_buffer.find('\n'); end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        pollfd ready{m_out, POLLIN, 0};
        if (m_out < 0 || poll(&ready, 1, static_cast<int>(patience.count())) <= 0) {
            return std::nullopt;
        }
        std::array<char, kChunkSize> chunk{};
        const ssize_t n = read(m_out, chunk.data(), chunk.size());
        if (n <= 0) {
            return std::nullopt;
        }
        m_buffer.append(chunk.data(), static_cast<std::size_t>(n));
    }
}
