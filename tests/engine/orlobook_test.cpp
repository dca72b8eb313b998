// The opening book as the program uses it: the built book, a book that holds only a mirror image,
// weights of zero, and a damaged file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/engineposition.h"
#include "engine/ucci.h"
#include "enginetestsupport.h"
#include "orloprocess.h"

namespace orlo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStart = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

// A copy of the program in a folder of its own, beside a book of the test's making.
class BookFolder {
public:
    explicit BookFolder(const std::string& name) {
        m_folder = fs::temp_directory_path() / ("orlo-book-" + std::to_string(getpid()) + "-" + name);
        fs::create_directories(m_folder);
        fs::copy_file(OrloProcess::DefaultPath(), m_folder / "Orlo", fs::copy_options::overwrite_existing);
    }
    ~BookFolder() { fs::remove_all(m_folder); }
    void Write(const std::string& bytes) {
        std::ofstream out(m_folder / "Orlo.bin", std::ios::binary);
        out << bytes;
    }
    std::string Program() const { return (m_folder / "Orlo").string(); }

private:
    fs::path m_folder;
};

std::string Record(const EnginePosition& pos, const char* move, int weight) {
    std::string bytes;
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) {
            bytes += static_cast<char>((v >> (8 * i)) & 0xff);
        }
    };
    put(pos.m_lock0, 4);
    put(pos.m_lock1, 4);
    put(static_cast<std::uint32_t>(MoveFromText(move)), 2);
    put(static_cast<std::uint32_t>(weight), 2);
    return bytes;
}

TEST(OrloBook, TheBuiltBookVariesTheFirstMoves) {
    OrloProcess engine;
    std::set<std::string> firstMoves;
    for (int i = 0; i < 30; ++i) {
        engine.Send("position startpos");
        auto lines = engine.Go("go depth 8");
        ASSERT_TRUE(FindLine(lines, "info depth 0 score ")) << "no book lines";
        ASSERT_NE(LastLine(lines).find(" ponder "), std::string::npos) << LastLine(lines);
        firstMoves.insert(LastLine(lines).substr(9, 4));
    }
    EXPECT_GE(firstMoves.size(), 3u);

    engine.Send("setoption usebook 0");  // only "off" and "false" switch the book off
    engine.Send("position startpos");
    EXPECT_TRUE(FindLine(engine.Go("go depth 3"), "info depth 0 score "));
    engine.Send("setoption usebook false");
    engine.Send("position startpos");
    EXPECT_FALSE(FindLine(engine.Go("go depth 3"), "info depth 0 score "));
}

TEST(OrloBook, FindsAMirroredPositionAndNeverPlaysAWeightOfZero) {
    EngineTables::Ensure();
    static EnginePosition mirror;
    mirror.LoadFen(kStart);
    ASSERT_TRUE(mirror.MakeMove(MoveFromText("g3g4")));
    BookFolder folder("mirror");
    folder.Write(Record(mirror, "c6c5", 10) + Record(mirror, "i6i5", 0));

    OrloProcess engine(true, folder.Program());
    for (int i = 0; i < 5; ++i) {
        engine.Send("position startpos moves c3c4");
        auto lines = engine.Go("go depth 1");
        EXPECT_TRUE(FindLine(lines, "info depth 0 score 0 pv a6a5")) << "the weightless move is listed";
        EXPECT_EQ(LastLine(lines).substr(0, 13), "bestmove g6g5");
    }
}

TEST(OrloBook, ListsAtMostAHundredAndTwentyEightMovesOfAPosition) {
    EngineTables::Ensure();
    static EnginePosition start;
    start.LoadFen(kStart);
    std::string bytes;
    for (int i = 0; i < 128; ++i) {
        bytes += Record(start, "h2e2", 0);
    }
    BookFolder folder("crowded");
    folder.Write(bytes + Record(start, "b2e2", 10));  // the 129th record takes no part
    OrloProcess engine(true, folder.Program());
    engine.Send("position startpos");
    auto lines = engine.Go("go depth 1");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "info depth 0 score 0 pv h2e2"), 128);
    EXPECT_FALSE(FindLine(lines, "info depth 0 score 10 "));
    EXPECT_EQ(LastLine(lines).rfind("bestmove ", 0), 0u) << "with no weight to choose by, the search answers";
}

TEST(OrloBook, ADamagedBookLeavesTheSearchToAnswer) {
    EngineTables::Ensure();
    static EnginePosition start;
    start.LoadFen(kStart);
    const std::vector<std::pair<const char*, std::string>> books = {
        {"noise", std::string(1001, '\x5a')},
        {"illegal moves and a torn record", Record(start, "e0e9", 50) + Record(start, "a0a5", 50) + "\x01\x02\x03"},
    };
    for (const auto& [name, bytes] : books) {
        SCOPED_TRACE(name);
        BookFolder folder("damaged");
        folder.Write(bytes);
        OrloProcess engine(true, folder.Program());
        engine.Send("position startpos");
        auto lines = engine.Go("go depth 3");
        EXPECT_FALSE(FindLine(lines, "info depth 0 score "));
        EXPECT_EQ(LastLine(lines).rfind("bestmove ", 0), 0u);
    }
}

}  // namespace
}  // namespace orlo
