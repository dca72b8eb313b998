// ChildProgram: a program started on two pipes of our own, so that whoever drives it can also watch
// its process. Lines go in whole; lines come out one at a time, each wait with a time limit.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class ChildProgram {
public:
    // Starts `program` with `arguments` after its name. A program that cannot be started reads as one
    // that has already ended: Send fails and NextLine answers nothing.
    ChildProgram(const std::string& program, const std::vector<std::string>& arguments);
    // Closes both pipes and waits for the process, which a closed input ends.
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // Sends `line` and a line feed; false when it could not be written.
    bool Send(const std::string& line);
    // The next whole line; nullopt once the program stays silent for `patience` or closes its output.
    std::optional<std::string> NextLine(std::chrono::milliseconds patience);
    // The process, for reading what the system reports of it; 0 when none was started.
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = 0;
    int m_in = -1;
    int m_out = -1;
    std::string m_buffer;
};
