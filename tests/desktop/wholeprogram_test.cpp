// The built program as a player uses it: on a display of its own, with a window manager, driven by
// real clicks and keys, in a home whose path holds a blank and Chinese characters.
#include "desktopsession.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>

#include <iconv.h>
#include <cmath>
#include <csignal>
#include <functional>

namespace {

// Records are written in GB18030.
QString FromGb18030(const QByteArray& bytes) {
    iconv_t converter = iconv_open("UTF-8", "GB18030");
    // iconv reports failure as the handle whose value is -1.
    if (converter == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
        return {};
    }
    QByteArray in = bytes;
    QByteArray out(bytes.size() * 4 + 4, '\0');
    char* pIn = in.data();
    char* pOut = out.data();
    size_t inLeft = static_cast<size_t>(in.size());
    size_t outLeft = static_cast<size_t>(out.size());
    const size_t done = iconv(converter, &pIn, &inLeft, &pOut, &outLeft);
    iconv_close(converter);
    if (done == static_cast<size_t>(-1)) {
        return {};
    }
    return QString::fromUtf8(out.constData(), out.size() - static_cast<qsizetype>(outLeft));
}

// The moves of a record file: every word of the move text but the numbers and the result.
QStringList MovesOf(const QString& strPath) {
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList moves;
    for (const QString& line : FromGb18030(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1Char('['))) {
            continue;
        }
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString w = word.trimmed();
            if (w.isEmpty() || w.endsWith(QLatin1Char('.')) || w == QLatin1String("*") ||
                w.contains(QLatin1Char('-'))) {
                continue;
            }
            moves << w;
        }
    }
    return moves;
}

QString ReadText(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The red cannon on the second file from the right goes to the middle file: the first move of many games.
struct BoardPoint {
    int file;
    int rank;
};
constexpr BoardPoint kCannonFrom{7, 7};
constexpr BoardPoint kCannonTo{4, 7};
const char kCannonMove[] = "炮二平五";
const char kRecordName[] = "first game.pgn";

class WholeProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_session.IsReady()) << m_session.Failure().toStdString();
        ASSERT_TRUE(QFile::exists(m_session.ProgramPath())) << "the program is not built";
    }

    // What the screen showed when a test failed is kept beside the test program.
    void TearDown() override {
        if (HasFailure() && m_session.IsReady()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            m_session.SaveScreen(QStringLiteral("failed-%1.png").arg(QString::fromLatin1(info->name())));
        }
    }

    // Starts the program and waits for its main window, which gets the focus.
    QProcess* Start(QString& strWindow) {
        QProcess* program = m_session.StartProgram();
        strWindow = m_session.WaitForMainWindow(program);
        if (!strWindow.isEmpty()) {
            m_session.Activate(strWindow);
        }
        return program;
    }

    // Answers the window that the program opens over its main window with keys, and waits until
    // it has gone.
    bool Answer(QProcess* program, const QString& strMain, const QStringList& keys) {
        const QString strBox = m_session.WaitForOtherWindow(program, strMain);
        if (strBox.isEmpty()) {
            return false;
        }
        m_session.Activate(strBox);
        m_session.Keys(keys);
        return WaitFor([&] { return !m_session.VisibleWindows(program).contains(strBox); }, 30s);
    }

    // A file dialog: the name typed over the proposed one, then Enter.
    bool AnswerFileDialog(QProcess* program, const QString& strMain, const QString& strName) {
        const QString strDialog = m_session.WaitForOtherWindow(program, strMain);
        if (strDialog.isEmpty()) {
            return false;
        }
        m_session.Activate(strDialog);
        m_session.Keys({QStringLiteral("ctrl+a")});
        m_session.Type(strName);
        // Enter may first take the completion that the typed name brought up.
        return WaitFor(
            [&] {
                if (!m_session.VisibleWindows(program).contains(strDialog)) {
                    return true;
                }
                m_session.Activate(strDialog);
                m_session.Keys({QStringLiteral("Return")});
                return WaitFor([&] { return !m_session.VisibleWindows(program).contains(strDialog); }, 3s);
            },
            30s);
    }

    // Plays the first move on the board with two clicks, as a player does.
    bool PlayCannonMove() {
        std::optional<BoardOnScreen> board;
        if (!WaitFor([&] { return (board = m_session.FindBoard()).has_value(); }, 30s)) {
            return false;
        }
        m_session.Click(board->X(kCannonFrom.file), board->Y(kCannonFrom.rank));
        m_session.Click(board->X(kCannonTo.file), board->Y(kCannonTo.rank));
        return true;
    }

    QString RecordPath() const {
        return m_session.DataFolder() + QStringLiteral("/Manuals/") + QLatin1String(kRecordName);
    }

    DesktopSession m_session;
};

TEST_F(WholeProgram, AGameAgainstTheEngineAndAChangedSettingSurviveQuittingAndStartingAgain) {
    QString strMain;
    QProcess* first = Start(strMain);
    ASSERT_FALSE(strMain.isEmpty()) << "no main window";

    // The player moves; the engine answers.
    ASSERT_TRUE(PlayCannonMove()) << "the board was not found on the screen";
    // The notation becomes ICCS (View, Board, ICCS).
    m_session.Activate(strMain);
    m_session.Keys({QStringLiteral("alt+v"), QStringLiteral("o"), QStringLiteral("i")});

    // The first save asks for the file; the game is saved in the folder it proposes.
    m_session.Activate(strMain);
    m_session.Keys({QStringLiteral("ctrl+s")});
    ASSERT_TRUE(AnswerFileDialog(first, strMain, QString::fromLatin1(kRecordName)));
    ASSERT_TRUE(Answer(first, strMain, {QStringLiteral("Return")})) << "no word that the game was saved";
    ASSERT_TRUE(QFile::exists(RecordPath()));

    // Saving again keeps the same file, until the engine's answer is in it.
    QStringList moves;
    const bool answered = WaitFor(
        [&] {
            moves = MovesOf(RecordPath());
            if (moves.size() >= 2) {
                return true;
            }
            m_session.Activate(strMain);
            m_session.Keys({QStringLiteral("ctrl+s")});
            Answer(first, strMain, {QStringLiteral("Return")});
            return false;
        },
        120s);
    ASSERT_TRUE(answered) << "the engine did not answer; moves: " << moves.join(u' ').toStdString();
    EXPECT_EQ(moves.front(), QString::fromUtf8(kCannonMove));

    // Quitting asks first; yes ends the program and its engine.
    m_session.Activate(strMain);
    m_session.Keys({QStringLiteral("alt+g"), QStringLiteral("x")});
    ASSERT_TRUE(Answer(first, strMain, {QStringLiteral("alt+y")})) << "no quit question";
    ASSERT_TRUE(first->waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_TRUE(WaitFor([&] { return m_session.EnginesOfThisHome().empty(); }, 30s))
        << "an engine outlived the program";
    const QString strSettings = m_session.DataFolder() + QStringLiteral("/settings.xml");
    EXPECT_TRUE(ReadText(strSettings).contains(QStringLiteral("<ICCS>true</ICCS>")));

    // Started again, the program opens the record without complaint and the file is as it was.
    QString strSecondMain;
    QProcess* second = Start(strSecondMain);
    ASSERT_FALSE(strSecondMain.isEmpty()) << "no main window on the second start";
    m_session.Keys({QStringLiteral("ctrl+o")});
    const QString strOpenTitle = m_session.WindowName(m_session.WaitForOtherWindow(second, strSecondMain));
    ASSERT_TRUE(AnswerFileDialog(second, strSecondMain, QString::fromLatin1(kRecordName)));
    // A record that could not be read would leave its message over the window: the next command
    // shows the file dialog again only when nothing stands in its way.
    ASSERT_TRUE(m_session.WaitForOnly(second, strSecondMain));
    m_session.Activate(strSecondMain);
    m_session.Keys({QStringLiteral("ctrl+o")});
    const QString strNext = m_session.WaitForOtherWindow(second, strSecondMain);
    EXPECT_EQ(m_session.WindowName(strNext), strOpenTitle) << "opening the record was refused";
    m_session.Activate(strNext);
    m_session.Keys({QStringLiteral("Escape")});
    ASSERT_TRUE(m_session.WaitForOnly(second, strSecondMain)) << m_session.Describe(second);
    EXPECT_EQ(MovesOf(RecordPath()), moves);

    // The setting was read back, not merely left on disk: the second run writes it again on its way out.
    QFile::remove(strSettings);
    m_session.Activate(strSecondMain);
    m_session.Keys({QStringLiteral("alt+g"), QStringLiteral("x")});
    ASSERT_TRUE(Answer(second, strSecondMain, {QStringLiteral("alt+y")}));
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(ReadText(strSettings).contains(QStringLiteral("<ICCS>true</ICCS>")));
}

// The copies share the data folder, whatever run-time folder each was started with: the second is
// refused, changes no file, and the first goes on.
TEST_F(WholeProgram, ASecondCopyIsRefusedAndTheFirstGoesOn) {
    QString strMain;
    QProcess* first = Start(strMain);
    ASSERT_FALSE(strMain.isEmpty());
    const QDir data(m_session.DataFolder());
    const auto filesOfTheData = [&] {
        QStringList files;
        for (const QFileInfo& file : data.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            files << file.fileName() + QLatin1Char(' ') + QString::number(file.size()) + QLatin1Char(' ') +
                         file.lastModified().toString(Qt::ISODateWithMs);
        }
        return files;
    };
    const QStringList before = filesOfTheData();

    const QString strOtherRuntime = m_session.Home() + QStringLiteral("/another run");
    QDir().mkpath(strOtherRuntime);
    QFile::setPermissions(strOtherRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    struct Case {
        const char* pszName;
        std::function<void(QProcessEnvironment&)> changeEnvironment;
    };
    for (const Case& c :
         {Case{"the same run-time folder", nullptr},
          Case{"another run-time folder",
               [&](QProcessEnvironment& env) { env.insert(QStringLiteral("XDG_RUNTIME_DIR"), strOtherRuntime); }},
          Case{"no run-time folder",
               [](QProcessEnvironment& env) { env.remove(QStringLiteral("XDG_RUNTIME_DIR")); }}}) {
        QProcess* second = m_session.StartProgram(c.changeEnvironment);
        const QString strRefusal = m_session.WaitForOtherWindow(second, QString());
        ASSERT_FALSE(strRefusal.isEmpty()) << c.pszName << ": the second copy said nothing";
        m_session.Activate(strRefusal);
        m_session.Keys({QStringLiteral("Return")});
        ASSERT_TRUE(second->waitForFinished(30000)) << c.pszName << ": the second copy did not end";
        EXPECT_NE(second->exitCode(), 0) << c.pszName;
        EXPECT_EQ(filesOfTheData(), before) << c.pszName;
    }

    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(WaitFor([&] { return m_session.VisibleWindows(first).contains(strMain); }, 10s))
        << m_session.Describe(first);
    // The first copy still takes moves.
    m_session.Activate(strMain);
    EXPECT_TRUE(PlayCannonMove());
}

TEST_F(WholeProgram, AStartAfterTheProgramWasKilledWorks) {
    QString strMain;
    QProcess* first = Start(strMain);
    ASSERT_FALSE(strMain.isEmpty());
    // A move sets the engine thinking, so that there is one to be left behind.
    ASSERT_TRUE(PlayCannonMove());
    ASSERT_TRUE(WaitFor([&] { return !m_session.EnginesOfThisHome().empty(); }, 30s)) << "no engine was started";

    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    ASSERT_TRUE(first->waitForFinished(30000));
    EXPECT_TRUE(WaitFor([&] { return m_session.EnginesOfThisHome().empty(); }, 30s))
        << "the engine outlived the killed program";

    QString strAgain;
    QProcess* again = Start(strAgain);
    EXPECT_FALSE(strAgain.isEmpty()) << "the start after the kill was refused";
    EXPECT_EQ(again->state(), QProcess::Running);
}

// A logout, a shut-down or Ctrl+C in the terminal asks the program to end: it saves what the run changed and
// ends its engines, as a quit from its window does, also while a message box is up.
TEST_F(WholeProgram, TheSystemsAskingToEndSavesAsAQuitDoes) {
    struct Case {
        int nSignal;
        const char* pszName;
        const char* pszNotationKey;  // in the View menu's board submenu
        bool bIccs;
        bool bQuestionUp;  // the quit question is up when the signal comes
    };
    const QString strSettings = m_session.DataFolder() + QStringLiteral("/settings.xml");
    for (const Case& c : {Case{SIGTERM, "SIGTERM", "i", true, false}, Case{SIGHUP, "SIGHUP", "h", false, true},
                          Case{SIGINT, "SIGINT", "i", true, false}}) {
        QString strMain;
        QProcess* program = Start(strMain);
        ASSERT_FALSE(strMain.isEmpty()) << c.pszName;
        ASSERT_TRUE(PlayCannonMove()) << c.pszName;
        ASSERT_TRUE(WaitFor([&] { return !m_session.EnginesOfThisHome().empty(); }, 30s)) << c.pszName;
        m_session.Activate(strMain);
        m_session.Keys({QStringLiteral("alt+v"), QStringLiteral("o"), QString::fromLatin1(c.pszNotationKey)});
        if (c.bQuestionUp) {
            m_session.Activate(strMain);
            m_session.Keys({QStringLiteral("alt+g"), QStringLiteral("x")});
            ASSERT_FALSE(m_session.WaitForOtherWindow(program, strMain).isEmpty()) << c.pszName << ": no question";
        }

        ::kill(static_cast<pid_t>(program->processId()), c.nSignal);
        ASSERT_TRUE(program->waitForFinished(60000)) << c.pszName << ": the program did not end";
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << c.pszName;
        EXPECT_EQ(program->exitCode(), 0) << c.pszName;
        EXPECT_TRUE(WaitFor([&] { return m_session.EnginesOfThisHome().empty(); }, 30s))
            << c.pszName << ": an engine outlived the program";
        EXPECT_TRUE(ReadText(strSettings)
                        .contains(c.bIccs ? QStringLiteral("<ICCS>true</ICCS>") : QStringLiteral("<ICCS>false</ICCS>")))
            << c.pszName;
    }
}

// Presses of F11 that come while the program is busy reach it all at once, each before the window
// manager has answered the one before. Whatever their number, the last one decides: the board
// covers the screen at the screen's size, or the window comes back as it was.
TEST_F(WholeProgram, QuickPressesOfF11EndInTheStateOfTheLast) {
    QString strMain;
    QProcess* program = Start(strMain);
    ASSERT_FALSE(strMain.isEmpty());
    const auto board = [&] {
        std::optional<BoardOnScreen> found;
        WaitFor([&] { return (found = m_session.FindBoard()).has_value(); }, 30s);
        return found;
    };
    const auto sameBoard = [](const std::optional<BoardOnScreen>& a, const std::optional<BoardOnScreen>& b) {
        constexpr double kSlack = 1.5;
        return a && b && std::abs(a->centreX - b->centreX) <= kSlack && std::abs(a->firstY - b->firstY) <= kSlack &&
               std::abs(a->cell - b->cell) <= kSlack;
    };
    const auto describe = [](const std::optional<BoardOnScreen>& b) {
        return b ? QStringLiteral("middle file %1, top rank %2, cell %3")
                       .arg(b->centreX)
                       .arg(b->firstY)
                       .arg(b->cell)
                       .toStdString()
                 : std::string("no board");
    };
    const std::optional<BoardOnScreen> windowed = board();
    ASSERT_TRUE(windowed.has_value());
    m_session.Keys({QStringLiteral("F11")});
    std::optional<BoardOnScreen> full;
    ASSERT_TRUE(WaitFor([&] { return (full = m_session.FindBoard()) && full->cell > windowed->cell + 5; }, 30s));
    // Once the board stands still, it is where full screen puts it.
    ASSERT_TRUE(WaitFor(
        [&] {
            QThread::msleep(500);
            const std::optional<BoardOnScreen> again = m_session.FindBoard();
            const bool bStill = sameBoard(again, full);
            full = again;
            return bStill;
        },
        30s));

    struct Presses {
        int nCount;
        bool bFullScreen;  // where the last one leaves the window
    };
    for (const Presses& presses : {Presses{2, true}, Presses{3, false}, Presses{3, true}, Presses{4, true}}) {
        const auto pid = static_cast<pid_t>(program->processId());
        ::kill(pid, SIGSTOP);
        m_session.Keys(QStringList(presses.nCount, QStringLiteral("F11")));
        ::kill(pid, SIGCONT);
        const std::optional<BoardOnScreen> expected = presses.bFullScreen ? full : windowed;
        std::optional<BoardOnScreen> shown;
        EXPECT_TRUE(WaitFor([&] { return sameBoard(shown = m_session.FindBoard(), expected); }, 15s))
            << presses.nCount << " presses: " << describe(shown) << " rather than " << describe(expected);
        const QByteArray state =
            m_session.Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), strMain, QStringLiteral("_NET_WM_STATE")});
        EXPECT_EQ(state.contains("_NET_WM_STATE_FULLSCREEN"), presses.bFullScreen) << state.toStdString();
    }
}

// A new game while one is played asks, offers to save the game, and then waits for the engines: the window
// that says so shows its picture and its words at once, although the program is busy until the wait is over.
TEST_F(WholeProgram, TheWaitingWindowShowsItsPictureAndWordsWhileTheProgramIsBusy) {
    QString strMain;
    QProcess* program = Start(strMain);
    ASSERT_FALSE(strMain.isEmpty()) << "no main window";
    ASSERT_TRUE(PlayCannonMove()) << "the board was not found on the screen";
    m_session.Activate(strMain);
    m_session.Keys({QStringLiteral("ctrl+n")});
    ASSERT_TRUE(Answer(program, strMain, {QStringLiteral("Return")})) << "no new-game dialog";
    ASSERT_TRUE(Answer(program, strMain, {QStringLiteral("alt+y")})) << "no question about the game played";
    ASSERT_TRUE(Answer(program, strMain, {QStringLiteral("Escape")})) << "no file dialog for the game played";

    // A picture of the window as the screen shows it, in the portable pixel map's form: a header of the
    // kind, the width, the height and the largest value, then three bytes a pixel.
    QByteArray picture;
    const bool bSeen = WaitFor(
        [&] {
            for (const QString& window : m_session.VisibleWindows(program)) {
                if (m_session.WindowName(window) == QString::fromUtf8("请稍等...")) {
                    picture = m_session.Tool(QStringLiteral("import"),
                                             {QStringLiteral("-window"), window, QStringLiteral("-depth"),
                                              QStringLiteral("8"), QStringLiteral("ppm:-")});
                    return !picture.isEmpty();
                }
            }
            return false;
        },
        10s);
    ASSERT_TRUE(bSeen) << m_session.Describe(program);
    const QList<QByteArray> header = picture.left(64).split('\n');
    ASSERT_GE(header.size(), 3);
    const qsizetype nStart = header[0].size() + header[1].size() + header[2].size() + 3;
    const QList<QByteArray> size = header[1].split(' ');
    ASSERT_EQ(size.size(), 2);
    const int nPixels = size[0].toInt() * size[1].toInt();
    ASSERT_EQ(picture.size() - nStart, 3 * nPixels);
    // The information picture is blue, the words dark on the dialog's light ground.
    int nBlue = 0;
    int nDark = 0;
    for (int i = 0; i < nPixels; ++i) {
        const auto* pPixel = reinterpret_cast<const unsigned char*>(picture.constData() + nStart + 3 * i);
        nBlue += pPixel[2] > pPixel[0] + 60 ? 1 : 0;
        nDark += pPixel[0] + pPixel[1] + pPixel[2] < 240 ? 1 : 0;
    }
    EXPECT_GT(nBlue, 40);
    EXPECT_GT(nDark, 100);
    EXPECT_LT(nDark, nPixels / 4);
}

}  // namespace
