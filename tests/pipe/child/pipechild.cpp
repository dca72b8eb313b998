// A small program for the channel tests to start: it answers commands on its standard input with
// exactly the bytes asked for, so each way a line can arrive can be shown.
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Put(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n <= 0) {
            std::exit(1);
        }
        done += static_cast<size_t>(n);
    }
}

// "\n", "\r" and "\\" in a command stand for the bytes themselves.
std::string Unescape(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p == '\\' && p[1] != '\0') {
            ++p;
            out += *p == 'n' ? '\n' : *p == 'r' ? '\r' : *p;
        } else {
            out += *p;
        }
    }
    return out;
}

std::string OpenDescriptors() {
    std::string list;
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) {
        return "?";
    }
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == dirfd(dir)) {
            continue;
        }
        list += list.empty() ? "" : " ";
        list += entry->d_name;
    }
    closedir(dir);
    return list;
}

}  // namespace

int main(int, char** argv) {
    char line[8192];
    while (std::fgets(line, sizeof line, stdin)) {
        std::string command(line);
        if (!command.empty() && command.back() == '\n') {
            command.pop_back();
        }
        std::string shown = command;  // what arrived, the CR the sender adds made visible
        if (!shown.empty() && shown.back() == '\r') {
            shown.replace(shown.size() - 1, 1, "<CR>");
            command.pop_back();
        }
        if (command.rfind("say ", 0) == 0) {
            Put(Unescape(command.c_str() + 4));
        } else if (command.rfind("bulk ", 0) == 0) {
            Put(std::string(static_cast<size_t>(std::atoi(command.c_str() + 5)), 'x'));
        } else if (command == "cwd") {
            char cwd[4096];
            Put(std::string(getcwd(cwd, sizeof cwd) ? cwd : "?") + "\n");
        } else if (command == "arg0") {
            Put(std::string(argv[0]) + "\n");
        } else if (command == "pid") {
            Put(std::to_string(getpid()) + "\n");
        } else if (command == "fds") {
            Put(OpenDescriptors() + "\n");
        } else if (command == "exit") {
            return 0;
        } else {
            Put("echo:" + shown + "\n");
        }
    }
    return 0;
}
