// The opening book as the program uses it: the built book, a book that holds only a mirror image,
// weights of zero, and a damaged file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <set>
#include <sstream>
#include <string>

#include "engine/book.h"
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

// The position after `moves` from the start position.
const EnginePosition& After(const std::string& moves) {
    EngineTables::Ensure();
    static EnginePosition pos;
    pos.LoadFen(kStart);
    std::istringstream texts(moves);
    for (std::string text; texts >> text;) {
        EXPECT_TRUE(pos.MakeMove(MoveFromText(text.c_str()))) << text;
    }
    return pos;
}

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

TEST(OrloBook, NeverPlaysOrExpectsABookMoveThatBringsBackAPositionOfTheGame) {
    struct BookMove {
        const char* from;  // the moves from the start that lead to the position
        const char* move;
        int weight;
    };
    const struct {
        const char* name;
        std::vector<BookMove> book;
        const char* game;    // the moves from the start played so far
        const char* answer;  // the answer, or null when the search must give it
    } cases[] = {
        {"the knight's way out again: the lighter move is played",
         {{"", "h0g2", 10}, {"", "b2e2", 1}},
         "h0g2 h9g7 g2h0 g7h9",
         "bestmove b2e2"},
        {"no other book move: the search answers", {{"", "h0g2", 10}}, "h0g2 h9g7 g2h0 g7h9", nullptr},
        {"the heavier reply would come back: the other is expected",
         {{"h0g2 h9g7 g2h0 g7h9 h0i2", "h9g7", 10},
          {"h0g2 h9g7 g2h0 g7h9 h0i2 h9g7", "i2h0", 10},
          {"h0g2 h9g7 g2h0 g7h9 h0i2 h9g7", "b0c2", 1}},
         "h0g2 h9g7 g2h0 g7h9 h0i2",
         "bestmove h9g7 ponder b0c2"},
        // The book holds the mirror image: its b9c7 is h9g7 on the board.
        {"found mirrored, the mirrored move is judged on the board",
         {{"g3g4", "b9c7", 10}, {"g3g4", "h9g7", 1}},
         "c3c4 h9g7 h0g2 g7h9 g2h0",
         "bestmove b9c7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> records;
        for (const BookMove& m : c.book) {
            records.push_back(Record(After(m.from), m.move, m.weight));
        }
        std::sort(records.begin(), records.end(), [](const std::string& a, const std::string& b) {
            // The file's order: the second lock, then the first, each an unsigned number.
            auto lock = [](const std::string& r, int at) {
                std::uint32_t v = 0;
                for (int i = 3; i >= 0; --i) {
                    v = v << 8 | static_cast<unsigned char>(r[static_cast<size_t>(at + i)]);
                }
                return v;
            };
            return std::pair(lock(a, 4), lock(a, 0)) < std::pair(lock(b, 4), lock(b, 0));
        });
        BookFolder folder("circle");
        folder.Write(std::accumulate(records.begin(), records.end(), std::string()));
        OrloProcess engine(true, folder.Program());
        for (int i = 0; i < 5; ++i) {  // the choice among book moves is random
            engine.Send(std::string("position startpos moves ") + c.game);
            const auto lines = engine.Go("go depth 2");
            if (c.answer == nullptr) {
                EXPECT_FALSE(FindLine(lines, "info depth 0 score ")) << "a book move was offered";
                EXPECT_EQ(LastLine(lines).rfind("bestmove ", 0), 0u);
            } else {
                EXPECT_EQ(LastLine(lines), c.answer);
            }
        }
    }
}

// A move text seen in the mirror: the files change sides.
std::string Mirrored(const std::string& move) {
    std::string m = move;
    m[0] = static_cast<char>('a' + 'i' - m[0]);
    m[2] = static_cast<char>('a' + 'i' - m[2]);
    return m;
}

// The lines of the book's readable text, each a list of moves from the start.
std::vector<std::vector<std::string>> BookLines() {
    std::ifstream text(std::string(MORAVEL_SOURCE_DIR) + "/resources/book/openings.txt");
    std::vector<std::vector<std::string>> lines;
    for (std::string row; std::getline(text, row);) {
        std::istringstream fields(row.substr(0, row.find('#')));
        int weight = 0;
        if (fields >> weight) {
            lines.emplace_back(std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>());
        }
    }
    return lines;
}

// Plays Orlo's book moves on from `moves` as long as the book has one, each position checked against
// every earlier one of the game; the number of book moves played.
int PlayOnInTheBook(OrloProcess& engine, std::vector<std::string> moves) {
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
    auto played = [&seen](const std::vector<std::string>& game) {
        static EnginePosition pos;
        pos.LoadFen(kStart);
        seen = {{pos.m_lock0, pos.m_lock1}};
        for (const std::string& text : game) {
            EXPECT_TRUE(pos.MakeMove(MoveFromText(text.c_str()))) << text;
            EXPECT_TRUE(seen.insert({pos.m_lock0, pos.m_lock1}).second) << "a position comes back at " << text;
        }
    };
    played(moves);
    int bookMoves = 0;
    for (;;) {
        std::string position = "position startpos";
        for (size_t i = 0; i < moves.size(); ++i) {
            position += (i == 0 ? " moves " : " ") + moves[i];
        }
        engine.Send(position);
        const auto lines = engine.Go("go depth 1");
        if (!FindLine(lines, "info depth 0 score ") || LastLine(lines).rfind("bestmove ", 0) != 0) {
            return bookMoves;
        }
        moves.push_back(LastLine(lines).substr(9, 4));
        ++bookMoves;
        played(moves);
        if (::testing::Test::HasFailure()) {
            return bookMoves;
        }
    }
}

TEST(OrloBook, NoBookGameComesBackToAPosition) {
    EngineTables::Ensure();
    OrloProcess engine;
    // Every line of the book and its mirror image, played to its end and on while the book has a move.
    const auto lines = BookLines();
    ASSERT_GT(lines.size(), 50u);
    for (const auto& line : lines) {
        std::vector<std::string> mirror(line.size());
        std::transform(line.begin(), line.end(), mirror.begin(), Mirrored);
        for (const auto& moves : {line, mirror}) {
            SCOPED_TRACE(std::accumulate(moves.begin(), moves.end(), std::string(),
                                         [](std::string a, const std::string& b) { return a + b + ' '; }));
            PlayOnInTheBook(engine, moves);
            if (HasFailure()) {
                return;
            }
        }
    }
    // And games of Orlo against itself from the start, as long as both sides play from the book.
    constexpr int kGames = 300;
    int bookMoves = 0;
    for (int game = 0; game < kGames && !HasFailure(); ++game) {
        bookMoves += PlayOnInTheBook(engine, {});
    }
    EXPECT_GT(bookMoves, kGames * 4) << "the games leave the book at once";
}

TEST(OrloBookTool, RefusesEveryLineThatComesBackToAPositionItPassed) {
    const fs::path folder = fs::temp_directory_path() / ("orlo-book-tool-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path text = folder / "openings.txt";
    const fs::path book = folder / "Orlo.bin";
    auto build = [&](const std::string& lines, std::string& output) {
        std::ofstream(text) << lines;
        const std::string command = std::string(ORLOBOOK_PROGRAM) + " " + text.string() + " " + book.string() + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        char szOutput[4096];
        output.assign(szOutput, std::fread(szOutput, 1, sizeof szOutput, pipe));
        return WEXITSTATUS(pclose(pipe));
    };
    const std::string good = "# a comment, then a blank line\n\n5 h2e2 h9g7\n4 c3c4   # the pawn first\n";
    const std::string circles =
        // The cannons trade places, and the mirror image of the same line.
        "6 h2e2 h9g7 h0g2 i9h9 i0h0 b9c7 c3c4 g6g5 b0c2 c9e7 a0b0 a9b9 b2b6 b7a7 b6b2 a7b7\n"
        "6 b2e2 b9c7 b0c2 a9b9 a0b0 h9g7 g3g4 c6c5 h0g2 g9e7 i0h0 i9h9 h2h6 h7i7 h6h2 i7h7\n"
        "3 h0g2 h9g7 g2h0 g7h9 c3c4\n"
        "2 h2e2 e9e8 a0a5\n";
    std::string output;
    EXPECT_EQ(build(good + circles, output), 1);
    const std::string where = text.string() + ":";
    for (const std::string& refusal :
         {where + "5: move 16 'a7b7' comes back to the position after move 12",
          where + "6: move 16 'i7h7' comes back to the position after move 12",
          where + "7: move 4 'g7h9' comes back to the start position", where + "8: move 3 'a0a5' is not legal here",
          text.string() + ": 4 lines refused, no book written"}) {
        EXPECT_NE(output.find(refusal + "\n"), std::string::npos) << refusal << " in\n" << output;
    }
    EXPECT_FALSE(fs::exists(book));

    EXPECT_EQ(build(good, output), 0) << output;
    EXPECT_EQ(fs::file_size(book), 3u * kBookRecordSize) << "two positions of the first line, one of the second";
    fs::remove_all(folder);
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
