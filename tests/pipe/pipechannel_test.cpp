// The pipe library as the program uses it: loaded by name, driving a real started program.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "pipe/sluva.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 10s;  // the longest any test waits for the started program

class SluvaTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_library = dlopen(SLUVA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_library, nullptr) << dlerror();
        m_open = reinterpret_cast<PipeOpenCall>(dlsym(m_library, "PipeOpen"));
        m_close = reinterpret_cast<PipeCloseCall>(dlsym(m_library, "PipeClose"));
        m_input = reinterpret_cast<PipeLineInputCall>(dlsym(m_library, "PipeLineInput"));
        m_output = reinterpret_cast<PipeLineOutputCall>(dlsym(m_library, "PipeLineOutput"));
        ASSERT_TRUE(m_open && m_close && m_input && m_output);
        m_scratch = fs::temp_directory_path() / ("sluva-" + std::to_string(getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_scratch);
    }

    void TearDown() override {
        for (PipeChannel* channel : {&m_channel, &m_other}) {
            if (channel->m_hWrite > 2) {
                m_output(channel, "exit");
                m_close(channel);
            }
        }
        if (m_library) {
            dlclose(m_library);
        }
        fs::remove_all(m_scratch);
    }

    // A copy of the test program at a path of the test's choosing.
    std::string PlaceChild(const fs::path& relative) {
        fs::path target = m_scratch / relative;
        fs::create_directories(target.parent_path());
        fs::copy_file(PIPE_CHILD, target);
        return target.string();
    }

    void Start(PipeChannel& channel, const std::string& path) { ASSERT_EQ(m_open(&channel, path.c_str()), &channel); }

    std::optional<std::string> WaitLine(PipeChannel& channel) {
        auto until = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < until) {
            if (const char* line = m_input(&channel)) {
                return std::string(line);
            }
            std::this_thread::sleep_for(1ms);
        }
        return std::nullopt;
    }

    std::string Ask(PipeChannel& channel, const std::string& command) {
        EXPECT_TRUE(m_output(&channel, command.c_str()));
        return WaitLine(channel).value_or("<no line>");
    }

    // Writes until the program's end shows as a failed write; false when it never does.
    bool WaitWriteFails(PipeChannel& channel) {
        auto until = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < until) {
            if (!m_output(&channel, "anyone there")) {
                return true;
            }
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    void* m_library = nullptr;
    PipeOpenCall m_open = nullptr;
    PipeCloseCall m_close = nullptr;
    PipeLineInputCall m_input = nullptr;
    PipeLineOutputCall m_output = nullptr;
    PipeChannel m_channel{};
    PipeChannel m_other{};
    fs::path m_scratch;
};

TEST(SluvaLibrary, ExportsExactlyTheFourCalls) {
    std::string command = std::string("nm -D --defined-only '") + SLUVA_LIBRARY + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> names;
    std::array<char, 512> line{};
    while (fgets(line.data(), line.size(), pipe)) {
        std::istringstream fields(line.data());
        std::string address, kind, name;
        fields >> address >> kind >> name;
        names.insert(name);
    }
    ASSERT_EQ(pclose(pipe), 0);
    EXPECT_EQ(names, (std::set<std::string>{"PipeClose", "PipeLineInput", "PipeLineOutput", "PipeOpen"}));
    EXPECT_EQ(sizeof(PipeChannel), 4116u);
}

// Each case: what the program writes at once, then the lines successive reads must give
// (nullopt: the read finds no whole line). They run in order on one program.
struct Framing {
    const char* name;
    std::string written;
    std::vector<std::optional<std::string>> reads;
};

TEST_F(SluvaTest, HandsOutWholeLinesOnly) {
    const std::string bulk4095(4095, 'x');
    const std::vector<Framing> cases = {
        {"two lines in one write", "say one\\ntwo\\n", {"one", "two", std::nullopt}},
        {"a CR inside a line cuts it", "say ab\\rcd\\n", {"ab", std::nullopt}},
        {"an empty line is a line", "say \\n", {"", std::nullopt}},
        {"a line and half of the next", "say bestmove h2e2\\r\\ninfo dep", {"bestmove h2e2", std::nullopt}},
    };
    Start(m_channel, PIPE_CHILD);
    for (const Framing& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_output(&m_channel, c.written.c_str()));
        ASSERT_EQ(WaitLine(m_channel), c.reads.front());
        for (size_t i = 1; i < c.reads.size(); ++i) {
            const char* line = m_input(&m_channel);
            EXPECT_EQ(line ? std::optional<std::string>(line) : std::nullopt, c.reads[i]);
        }
    }
    // The half line is finished by the next write and comes out whole.
    ASSERT_TRUE(m_output(&m_channel, "say th 3\\n"));
    EXPECT_EQ(WaitLine(m_channel), "info depth 3");

    // A run longer than the buffer comes out in pieces, the last one ending at its line end.
    ASSERT_TRUE(m_output(&m_channel, "bulk 5000"));
    EXPECT_EQ(WaitLine(m_channel), bulk4095);
    ASSERT_TRUE(m_output(&m_channel, "say \\n"));
    EXPECT_EQ(WaitLine(m_channel), std::string(905, 'x'));
}

TEST_F(SluvaTest, WritesEachLineWithCrLf) {
    Start(m_channel, PIPE_CHILD);
    EXPECT_EQ(Ask(m_channel, "position startpos"), "echo:position startpos<CR>");
    EXPECT_FALSE(m_output(&m_channel, std::string(PipeChannel::kMaxWriteText + 1, 'y').c_str()));
    EXPECT_EQ(Ask(m_channel, std::string(PipeChannel::kMaxWriteText - 20, 'y')).size(), 4074u + 9u);
}

TEST_F(SluvaTest, StartsExactlyThePathGivenInItsOwnFolder) {
    const fs::path before = fs::current_path();
    const std::string path = PlaceChild("engines with blanks/my engine");
    Start(m_channel, path);
    EXPECT_EQ(Ask(m_channel, "cwd"), fs::path(path).parent_path().string());
    EXPECT_EQ(Ask(m_channel, "arg0"), "my engine");
    EXPECT_EQ(fs::current_path(), before) << "only the program's folder changes";

    // A relative path is taken from the caller's folder.
    fs::current_path(m_scratch);
    Start(m_other, "engines with blanks/my engine");
    fs::current_path(before);
    EXPECT_EQ(Ask(m_other, "cwd"), fs::path(path).parent_path().string());
}

// The process whose standard output is the pipe that `channel` reads, found by the pipe's inode.
std::optional<pid_t> WriterOf(const PipeChannel& channel) {
    struct stat pipe {};
    if (fstat(channel.m_hRead, &pipe) != 0) {
        return std::nullopt;
    }
    const std::string link = "pipe:[" + std::to_string(pipe.st_ino) + "]";
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        std::error_code error;
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") == std::string::npos &&
            fs::read_symlink(entry.path() / "fd" / "1", error).string() == link) {
            return std::stoi(name);
        }
    }
    return std::nullopt;
}

// The niceness of a running process, the 19th field of its status line.
std::optional<int> NicenessOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t end = text.rfind(')');  // past the name, which may hold blanks; the state is field 3
    if (end == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(text.substr(end + 1));
    std::string field;
    for (int i = 3; i < 19 && fields >> field; ++i) {
    }
    int niceness = 0;
    return fields >> niceness ? std::optional<int>(niceness) : std::nullopt;
}

TEST_F(SluvaTest, AnEngineThinksAtIdlePriorityAndTheCallerDoesNot) {
    const std::optional<int> own = NicenessOf(getpid());
    ASSERT_TRUE(own);
    Start(m_channel, MORAVEL_BIN_DIR "/Engines/Orlo");
    ASSERT_NE(Ask(m_channel, "ucci"), "<no line>");  // running, and answering
    const std::optional<pid_t> engine = WriterOf(m_channel);
    ASSERT_TRUE(engine);
    EXPECT_EQ(NicenessOf(*engine), 19);
    EXPECT_EQ(NicenessOf(getpid()), own);
}

// A program that cannot be run leaves a channel that is inert from the first call on: its first write
// already fails and it shows as ended, so no caller waits for an answer that cannot come.
TEST_F(SluvaTest, AProgramThatCannotRunLeavesAnInertChannelAtOnce) {
    const std::string plainFile = (m_scratch / "notes.txt").string();
    std::ofstream(plainFile) << "not a program\n";
    fs::create_directories(m_scratch / "a folder");
    // "cat" is found on the search path but not in the current folder, so nothing may start.
    for (const std::string& path :
         {std::string("cat"), (m_scratch / "no such program").string(), plainFile, (m_scratch / "a folder").string()}) {
        SCOPED_TRACE(path);
        const fs::path before = fs::current_path();
        fs::current_path(m_scratch);
        PipeChannel channel{};
        Start(channel, path);
        fs::current_path(before);
        EXPECT_FALSE(m_output(&channel, "anyone there"));
        EXPECT_TRUE(channel.Ended());
        EXPECT_EQ(m_input(&channel), nullptr);
        m_close(&channel);
    }
}

TEST_F(SluvaTest, AnEndedProgramGivesNoLinesAndFailedWritesWithoutASignal) {
    Start(m_channel, PIPE_CHILD);
    const pid_t program = std::stoi(Ask(m_channel, "pid"));
    ASSERT_TRUE(m_output(&m_channel, "say last words\\nand a half"));
    ASSERT_TRUE(m_output(&m_channel, "exit"));
    EXPECT_EQ(WaitLine(m_channel), "last words");
    EXPECT_TRUE(WaitWriteFails(m_channel));  // with SIGPIPE raised, the test program would have died here
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_input(&m_channel), nullptr);
    }
    m_close(&m_channel);

    // The ended program is nobody's zombie here: not a child of ours, nothing left to reap.
    auto until = std::chrono::steady_clock::now() + kPatience;
    bool bGoneOrAdopted = false;
    while (!bGoneOrAdopted && std::chrono::steady_clock::now() < until) {
        std::ifstream stat("/proc/" + std::to_string(program) + "/stat");
        std::string pid, name, state;
        pid_t parent = 0;
        bGoneOrAdopted = !(stat >> pid >> name >> state >> parent) || parent != getpid();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(bGoneOrAdopted);
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(SluvaTest, AProgramInheritsNoOtherChannelsPipes) {
    Start(m_channel, PIPE_CHILD);
    Start(m_other, PIPE_CHILD);
    EXPECT_EQ(Ask(m_other, "fds"), "0 1 2");
    EXPECT_EQ(Ask(m_channel, "fds"), "0 1 2");
    // Closing one channel ends its program even while the other one runs.
    m_close(&m_channel);
    EXPECT_EQ(Ask(m_other, "cwd"), fs::path(PIPE_CHILD).parent_path().string());
}

TEST_F(SluvaTest, AClosedOrRefusedChannelIsInert) {
    Start(m_channel, std::string(PipeChannel::kPathSize, 'p'));
    EXPECT_EQ(m_input(&m_channel), nullptr);
    EXPECT_FALSE(m_output(&m_channel, "hello"));

    // A zero-filled record, never opened, must not close the process's own standard streams.
    PipeChannel blank{};
    m_close(&blank);
    EXPECT_NE(fcntl(STDIN_FILENO, F_GETFD), -1);
    EXPECT_NE(fcntl(STDOUT_FILENO, F_GETFD), -1);
}

}  // namespace

namespace {

// A channel on a pipe whose writer has already written everything and gone.
PipeChannel ChannelOnStream(const std::string& stream) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    EXPECT_EQ(write(ends[1], stream.data(), stream.size()), static_cast<ssize_t>(stream.size()));
    close(ends[1]);
    PipeChannel channel{};
    channel.m_hRead = ends[0];
    channel.m_hWrite = -1;
    return channel;
}

struct EndedStream {
    const char* name;
    std::string stream;
    std::vector<std::string> lines;
};

// An end in the middle of a line used to leave the half line in the buffer for good: the channel never
// counted as ended, so a reader waiting for the end (the engine at the end of its input, the program
// watching an engine that died) waited forever.
TEST(PipeChannelEnd, AWriterThatGoesMidLineEndsTheChannel) {
    const std::vector<EndedStream> cases = {
        {"whole lines, then half of one",
         "position fen 4kar2/4a2rn/4bc3/RN1c5/2bC5/9/4p4/9/4p4/3p1K3 w - - 0 1\n"
         "poqition fen 8kar2/4a2rn/N/3cb1R4c5/2bC5/9/4p4/9/4p4/3p1K6 ",
         {"position fen 4kar2/4a2rn/4bc3/RN1c5/2bC5/9/4p4/9/4p4/3p1K3 w - - 0 1"}},
        {"a last command without its line end", "isready\r\nquit", {"isready"}},
        {"a run longer than the buffer",
         std::string(PipeChannel::kLineSize + 10, 'x'),
         {std::string(PipeChannel::kLineSize - 1, 'x')}},
    };
    constexpr int kReadsAllowed = 100;  // far more than any of these streams needs
    for (const EndedStream& c : cases) {
        SCOPED_TRACE(c.name);
        PipeChannel channel = ChannelOnStream(c.stream);
        std::vector<std::string> lines;
        char szLine[PipeChannel::kLineSize];
        for (int i = 0; i < kReadsAllowed && !channel.Ended(); ++i) {
            if (channel.ReadLine(szLine)) {
                lines.emplace_back(szLine);
            }
        }
        EXPECT_TRUE(channel.Ended());
        EXPECT_EQ(lines, c.lines);
        channel.Close();
    }
}

}  // namespace
