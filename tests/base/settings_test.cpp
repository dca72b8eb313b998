#include "base/settings.h"
#include "base/logwriter.h"
#include "base/utils.h"
#include "scratchhome.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <tinyxml.h>

#include <climits>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace {

// Every field that the file keeps, compared one by one so that a failure names the field. Who plays which
// side and the game type live only for a run.
void ExpectSameSettings(const CSettings& a, const CSettings& b) {
    EXPECT_EQ(a.timeControl, b.timeControl);
    EXPECT_EQ(a.resBackgroundId, b.resBackgroundId);
    EXPECT_EQ(a.resChessboardId, b.resChessboardId);
    EXPECT_EQ(a.resBackgroundPath, b.resBackgroundPath);
    EXPECT_EQ(a.resChessboardPath, b.resChessboardPath);
    EXPECT_EQ(a.resPiecesId, b.resPiecesId);
    EXPECT_EQ(a.ICCS, b.ICCS);
    EXPECT_EQ(a.language, b.language);
    EXPECT_TRUE(a.general.Values() == b.general.Values());
    EXPECT_EQ(a.general.playerNickname, b.general.playerNickname);
    EXPECT_EQ(a.general.playerCustomAvatar, b.general.playerCustomAvatar);
    EXPECT_TRUE(a.chessboard.Values() == b.chessboard.Values());
    EXPECT_TRUE(a.piece.Values() == b.piece.Values());
    EXPECT_TRUE(a.playerTime.Values() == b.playerTime.Values());
    EXPECT_TRUE(a.trend.Values() == b.trend.Values());
    EXPECT_TRUE(a.status.Values() == b.status.Values());
    EXPECT_TRUE(a.background.Values() == b.background.Values());
    EXPECT_EQ(a.background.randomDirectory, b.background.randomDirectory);
    EXPECT_TRUE(a.engine.Values() == b.engine.Values());
    EXPECT_EQ(a.engine.logPath, b.engine.logPath);
    EXPECT_TRUE(a.other.Values() == b.other.Values());
    EXPECT_EQ(a.other.soundBackgndPath, b.other.soundBackgndPath);
}

CSettings Defaults() {
    CSettings settings;
    settings.SetDefaults();
    return settings;
}

CSettings Loaded(const QString& path) {
    CSettings settings;
    settings.LoadFile(path);
    return settings;
}

// The text of a default settings file with one child's text replaced (or, for null, the child removed).
QByteArray DefaultFileWith(const QString& path, int section, int child, const char* text) {
    CSettings settings = Defaults();
    EXPECT_TRUE(settings.SaveFile(path));
    TiXmlDocument document;
    document.Parse(ScratchHome::ReadFile(path).constData());
    TiXmlElement* element = document.RootElement()->FirstChildElement();
    for (int i = 0; i < section; ++i) {
        element = element->NextSiblingElement();
    }
    element = element->FirstChildElement();
    for (int j = 0; j < child; ++j) {
        element = element->NextSiblingElement();
    }
    if (text == nullptr) {
        element->Parent()->RemoveChild(element);
    } else {
        element->Clear();
        if (text[0] != '\0') {
            element->LinkEndChild(new TiXmlText(text));
        }
    }
    TiXmlPrinter printer;
    document.Accept(&printer);
    return QByteArray(printer.CStr());
}

// The section and child names of a settings file, in file order.
std::vector<std::string> ElementNames(const QByteArray& text) {
    TiXmlDocument document;
    document.Parse(text.constData());
    std::vector<std::string> names;
    const TiXmlElement* root = document.RootElement();
    if (root == nullptr) {
        return names;
    }
    names.push_back(root->Value());
    for (const TiXmlElement* section = root->FirstChildElement(); section; section = section->NextSiblingElement()) {
        names.push_back(section->Value());
        for (const TiXmlElement* child = section->FirstChildElement(); child; child = child->NextSiblingElement()) {
            names.push_back(std::string("  ") + child->Value());
        }
    }
    return names;
}

TEST(Settings, MissingFileGivesTheDefaults) {
    ScratchHome home;
    CSettings settings;
    settings.Load();
    ExpectSameSettings(settings, Defaults());
    EXPECT_EQ(settings.blackComputer, 1);
    EXPECT_EQ(settings.resBackgroundId, 316);
    EXPECT_EQ(settings.resChessboardId, 317);
    EXPECT_EQ(settings.resPiecesId, 315);
    EXPECT_EQ(settings.timeControl[GAME_TYPE_LEAGUE], DEFAULT_TIME_CONTROL);
    EXPECT_TRUE(settings.general.IsDefault());
    EXPECT_EQ(settings.general.playerNickname, "Orlo User");
    EXPECT_EQ(settings.background.randomDirectory, theUtils.GetSpecialFolder());
}

TEST(Settings, EveryFieldSurvivesSaveAndLoadWithTextsWhole) {
    ScratchHome home;
    // A folder that exists, so that the random folder is kept; its name has blanks and Chinese in it.
    const QString pictures = home.File(QStringLiteral("我的  图片 & <照片>"));
    ASSERT_TRUE(QDir().mkpath(pictures));

    CSettings saved = Defaults();
    for (int type = 0; type < GAME_TYPE_COUNT; ++type) {
        for (int field = 0; field < TIME_CONTROL_FIELD_COUNT; ++field) {
            saved.timeControl[type][field] =
                field == TC_TIME_MODE || field == TC_MATCH_TIME_MODE ? 1 : 100 * type + field + 3;
        }
    }
    saved.resBackgroundId = 319;
    saved.resChessboardId = 361;
    saved.resBackgroundPath = QStringLiteral("  leading and trailing  ");
    saved.resChessboardPath = QString(5000, QChar(0x68CB));  // far longer than any fixed slot
    saved.resPiecesId = 359;
    saved.ICCS = 1;
    saved.language = 3;
    saved.general.playerNickname = QStringLiteral("象棋  大师   \"Ö\" <&> 'q' &#x41; &amp; ]]>");
    saved.general.playerAvatarType = 2;
    saved.general.playerCustomAvatar = QStringLiteral("   ");  // blanks only
    saved.general.gameRule = 1;
    saved.general.naturalLimit = 60;
    saved.general.timeoutLose = 1;
    saved.chessboard.transpency = 77;
    saved.chessboard.boardRiverFont = -4;
    saved.piece.highlightArrowColor = 0x123456;
    saved.piece.pieceMoveStyle = 1;
    saved.playerTime.playerBackgndHatch = -2;
    saved.playerTime.playerTextFontSize = 18;
    saved.trend.trendStyle = 2;
    saved.status.indicatorNPS = 0;
    saved.background.randomDirectory = pictures;
    saved.background.fullscreenDisableScreenSaver = 0;
    saved.engine.usingOpenbook = 0;
    saved.engine.usingLog = 1;
    saved.engine.hashSize = 256;
    saved.engine.logPath = QStringLiteral("line one\nline\ttwo\r\nthree");
    saved.other.soundEffect = 0;
    saved.other.soundBackgnd = 1;
    saved.other.soundBackgndPath = QStringLiteral("音乐/背景 音乐.wav");
    saved.other.autoNewgame = 1;

    const QString path = home.File(QStringLiteral("settings.xml"));
    ASSERT_TRUE(saved.SaveFile(path));
    ExpectSameSettings(Loaded(path), saved);

    // The file is UTF-8, not the low byte of each character.
    EXPECT_TRUE(ScratchHome::ReadFile(path).contains(QStringLiteral("象棋").toUtf8()));
}

TEST(Settings, FileKeepsTheSectionAndElementNamesInTheirOrder) {
    ScratchHome home;
    const QString path = home.File(QStringLiteral("settings.xml"));
    ASSERT_TRUE(Defaults().SaveFile(path));
    const QByteArray text = ScratchHome::ReadFile(path);
    EXPECT_TRUE(text.startsWith("<settings>")) << "no declaration before the root";
    EXPECT_FALSE(text.contains('=')) << "no attributes";

    const std::vector<std::string> time = {
        "timeMode",           "secondsPerStep",   "matchTimeMode", "firstStageMinutes", "firstStageSteps",
        "secondStageMinutes", "secondStageSteps", "gameMinutes",   "stepSeconds",       "readSeconds",
        "incrementSeconds",   "networkDelayMS",   "manualDelayMS", "timeoutSeconds"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> sections = {
        {"time-single", time},
        {"time-lan", time},
        {"time-league", time},
        {"general",
         {"playerNickname", "playerAvatarType", "playerCustomAvatar", "gameRule", "naturalLimit", "timeoutLose"}},
        {"chessboard",
         {"fillStyle", "transpency", "borderStyle", "borderColor", "borderLinetype", "borderThickness", "borderFrame",
          "boardLineColor", "boardLineType", "riverStyle", "riverCommon", "riverRealworld", "boardRiverColor",
          "boardRiverFont"}},
        {"piece",
         {"pieceMoveStyle", "picecMoveAnimate", "pieceMarkStyle", "showEngineNextMove", "transpency", "rotateRandom",
          "highlightArrowColor"}},
        {"player_time",
         {"playerBackgndStyle", "playerBackgndColor", "playerBackgndHatch", "playerBackgndImage",
          "playerAvatarBorderStyle", "playerAvatarBorderColor", "playerAvatarBorderLinestyle",
          "playerAvatarBorderThickness", "playerAvatarBorderFrame", "playerTextColor", "playerTextFont",
          "playerTextFontSize"}},
        {"trend",
         {"trendBackgndColor", "trendDividerColor", "trendRedsideColor", "trendBlacksideColor", "trendAuxlineColor",
          "trendAuxlineStyle", "trendStyle", "showSmoothly"}},
        {"status",
         {"usingText", "textColor", "usingColorblock", "colorblockWin", "colorblockAdvantage", "colorblockDraw",
          "colorblockInferiority", "colorblockLose", "indicatorSide", "indicatorScore", "indicatorNPS"}},
        {"background",
         {"backgndFillStyle", "transpency", "randomDirectory", "noImageFillColor", "noImageFillHatch",
          "fullscreenShowToolbar", "fullscreenShowStatus", "fullscreenDisableScreenSaver"}},
        {"engine",
         {"hashType", "hashSize", "threadType", "maxThreads", "usingOpenbook", "openbookType", "usingLog", "logPath"}},
        {"other", {"soundEffect", "soundBackgnd", "soundBackgndPath", "autoNewgame"}},
        {"menu-view",
         {"resBackgroundId", "resChessboardId", "resPiecesId", "ICCS", "resBackgroundPath", "resChessboardPath",
          "language"}},
    };
    std::vector<std::string> expected = {"settings"};
    for (const auto& [section, children] : sections) {
        expected.push_back(section);
        for (const std::string& child : children) {
            expected.push_back("  " + child);
        }
    }
    EXPECT_EQ(ElementNames(text), expected);

    // A file whose elements carry other names is read by position and written back with the right ones.
    QByteArray renamed = text;
    renamed.replace("playerNickname", "nick").replace("<general>", "<g>").replace("</general>", "</g>");
    renamed.replace("Orlo User", "Renamed");
    ScratchHome::WriteFile(path, renamed);
    CSettings settings = Loaded(path);
    EXPECT_EQ(settings.general.playerNickname, "Renamed");
    ASSERT_TRUE(settings.SaveFile(path));
    EXPECT_EQ(ElementNames(ScratchHome::ReadFile(path)), expected);
}

// Other programs may read the file with a strict reader: a control character in a text must not make the
// whole file unreadable. It is left out; the rest of the text stays.
TEST(Settings, FileStaysWellFormedWhateverTheTextsHold) {
    ScratchHome home;
    const QString path = home.File(QStringLiteral("settings.xml"));
    CSettings saved = Defaults();
    saved.general.playerNickname = QStringLiteral("bell\x07 and nul") + QChar(0) + QStringLiteral(" end");
    saved.engine.logPath = QStringLiteral("tab\tline\r\n");
    // Blanks alone once the control character is left out, which plain text cannot hold.
    saved.general.playerCustomAvatar = QStringLiteral("\n \x01");
    ASSERT_TRUE(saved.SaveFile(path));

    QXmlStreamReader reader(ScratchHome::ReadFile(path));
    QStringList texts;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::Characters && !reader.isWhitespace()) {
            texts << reader.text().toString();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("bell and nul end")));
    EXPECT_TRUE(texts.contains(QStringLiteral("tab\tline\r\n")));

    CSettings loaded = Loaded(path);
    EXPECT_EQ(loaded.general.playerNickname, "bell and nul end");
    EXPECT_EQ(loaded.engine.logPath, "tab\tline\r\n");
    EXPECT_EQ(loaded.general.playerCustomAvatar, "\n ");
    // What was read is saved as it was.
    const QString again = home.File(QStringLiteral("again.xml"));
    ASSERT_TRUE(loaded.SaveFile(again));
    EXPECT_EQ(ScratchHome::ReadFile(again), ScratchHome::ReadFile(path));
}

TEST(Settings, FileEditedInGb18030IsReadAsThat) {
    ScratchHome home;
    const QString path = home.File(QStringLiteral("settings.xml"));
    QByteArray text = DefaultFileWith(path, 3, 0, "PLACE");
    QStringEncoder encoder("GB18030");
    ASSERT_TRUE(encoder.isValid());
    text.replace("PLACE", QByteArray(encoder(QStringLiteral("象棋大师"))));
    ScratchHome::WriteFile(path, text);
    EXPECT_EQ(Loaded(path).general.playerNickname, QStringLiteral("象棋大师"));
}

TEST(Settings, EachTextIsReadByTheRuleOfItsField) {
    struct Case {
        int section;
        int child;
        const char* text;
        std::function<int(const CSettings&)> field;
        int expected;
    };
    auto time = [](int type, int field) {
        return [type, field](const CSettings& s) { return s.timeControl[type][field]; };
    };
    const Case cases[] = {
        {0, TC_SECONDS_PER_STEP, "0", time(0, TC_SECONDS_PER_STEP), 1},
        {0, TC_SECONDS_PER_STEP, "", time(0, TC_SECONDS_PER_STEP), 1},
        {0, TC_TIME_MODE, "5", time(0, TC_TIME_MODE), 1},
        {2, TC_MATCH_TIME_MODE, "-3", time(2, TC_MATCH_TIME_MODE), 1},
        {1, TC_NETWORK_DELAY_MS, "  -7x9", time(1, TC_NETWORK_DELAY_MS), -7},
        {1, TC_MANUAL_DELAY_MS, "abc", time(1, TC_MANUAL_DELAY_MS), 1000},
        {3, 1, "3", [](const CSettings& s) { return s.general.playerAvatarType; }, 0},
        {3, 1, "-1", [](const CSettings& s) { return s.general.playerAvatarType; }, 0},
        {3, 1, "2", [](const CSettings& s) { return s.general.playerAvatarType; }, 2},
        {3, 3, "asia2003", [](const CSettings& s) { return s.general.gameRule; }, 1},
        {3, 3, "ChInEsE1999", [](const CSettings& s) { return s.general.gameRule; }, 0},
        {3, 3, "", [](const CSettings& s) { return s.general.gameRule; }, 1},
        {3, 4, "0", [](const CSettings& s) { return s.general.naturalLimit; }, 50},
        {3, 4, "-8", [](const CSettings& s) { return s.general.naturalLimit; }, 50},
        {3, 4, "", [](const CSettings& s) { return s.general.naturalLimit; }, 50},
        {3, 4, "60", [](const CSettings& s) { return s.general.naturalLimit; }, 60},
        {3, 5, "", [](const CSettings& s) { return s.general.timeoutLose; }, 1},
        {3, 5, "FALSE", [](const CSettings& s) { return s.general.timeoutLose; }, 0},
        {4, 1, "99999999999", [](const CSettings& s) { return s.chessboard.transpency; }, INT_MAX},
        {4, 1, "-99999999999", [](const CSettings& s) { return s.chessboard.transpency; }, INT_MIN},
        {10, 4, "no", [](const CSettings& s) { return s.engine.usingOpenbook; }, 1},
        {11, 1, "TRUE", [](const CSettings& s) { return s.other.soundBackgnd; }, 1},
        {11, 3, "True", [](const CSettings& s) { return s.other.autoNewgame; }, 1},
        {11, 3, "yes", [](const CSettings& s) { return s.other.autoNewgame; }, 0},
        {12, 0, "318", [](const CSettings& s) { return s.resBackgroundId; }, 318},
        {12, 0, "-1", [](const CSettings& s) { return s.resBackgroundId; }, -1},
        {12, 0, "317", [](const CSettings& s) { return s.resBackgroundId; }, 316},
        {12, 0, "-2", [](const CSettings& s) { return s.resBackgroundId; }, 316},  // no picture file named
        {12, 1, "999", [](const CSettings& s) { return s.resChessboardId; }, 317},
        {12, 2, "358", [](const CSettings& s) { return s.resPiecesId; }, 358},
        {12, 2, "1", [](const CSettings& s) { return s.resPiecesId; }, 315},
        {12, 3, "TRUE", [](const CSettings& s) { return s.ICCS; }, 1},
        {12, 6, "7", [](const CSettings& s) { return s.language; }, 7},  // the language loader checks it
    };
    ScratchHome home;
    const QString path = home.File(QStringLiteral("settings.xml"));
    for (const Case& c : cases) {
        ScratchHome::WriteFile(path, DefaultFileWith(path, c.section, c.child, c.text));
        EXPECT_EQ(c.field(Loaded(path)), c.expected)
            << "section " << c.section << " child " << c.child << " text \"" << c.text << "\"";
    }
}

TEST(Settings, PictureFileChoiceStaysOnlyWhileTheFileExists) {
    ScratchHome home;
    const QString path = home.File(QStringLiteral("settings.xml"));
    const QString picture = home.File(QStringLiteral("board.jpg"));
    CSettings saved = Defaults();
    saved.resBackgroundId = PICTURE_FROM_FILE;
    saved.resBackgroundPath = picture;
    saved.resChessboardId = PICTURE_FROM_FILE;
    saved.resChessboardPath = picture;
    ASSERT_TRUE(saved.SaveFile(path));

    EXPECT_EQ(Loaded(path).resBackgroundId, 316);
    EXPECT_EQ(Loaded(path).resChessboardId, 317);
    ScratchHome::WriteFile(picture, "jpeg");
    EXPECT_EQ(Loaded(path).resBackgroundId, PICTURE_FROM_FILE);
    EXPECT_EQ(Loaded(path).resChessboardId, PICTURE_FROM_FILE);
}

TEST(Settings, RandomFolderThatHasGoneBecomesThePictureFolder) {
    ScratchHome home;
    const QString path = home.File(QStringLiteral("settings.xml"));
    CSettings saved = Defaults();
    saved.background.randomDirectory = home.File(QStringLiteral("gone"));
    ASSERT_TRUE(saved.SaveFile(path));
    EXPECT_EQ(Loaded(path).background.randomDirectory, theUtils.GetSpecialFolder());
}

TEST(Settings, DamagedOrHostileFilesGiveTheDefaults) {
    QByteArray binary(qsizetype{64} * 1024, '\0');
    QRandomGenerator generator(12345);
    for (char& byte : binary) {
        byte = static_cast<char>(generator.bounded(256));
    }
    const std::vector<std::pair<const char*, QByteArray>> files = {
        {"empty", ""},
        {"root only", "<settings/>"},
        {"root without sections", "<settings>\n</settings>"},
        {"no root", "just some words"},
        {"binary", binary},
        {"deep nesting", QByteArray("<a>").repeated(200000)},
        {"deep nesting within the tag limit", QByteArray("<a>").repeated(4000)},
        {"many elements", "<settings><s>" + QByteArray("<c>1</c>").repeated(100000) + "</s></settings>"},
        {"unclosed", "<settings><time-single><timeMode>1"},
        {"entity soup", "<settings><s><c>&#xFFFFFFFF;&#0;&bogus;&#x110000;</c></s></settings>"},
        {"half a tag", "<settings><time-single><time"},
    };
    ScratchHome home;
    const QString path = home.File(QStringLiteral("settings.xml"));
    const CSettings defaults = Defaults();
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        ScratchHome::WriteFile(path, bytes);
        const CSettings settings = Loaded(path);
        EXPECT_TRUE(settings.general.IsDefault());
        EXPECT_TRUE(settings.chessboard.IsDefault());
        EXPECT_TRUE(settings.other.IsDefault());
        EXPECT_EQ(settings.resBackgroundId, defaults.resBackgroundId);
        EXPECT_EQ(settings.timeControl[GAME_TYPE_LAN], DEFAULT_TIME_CONTROL);
        EXPECT_EQ(settings.blackComputer, 1);
    }
}

// Bytes of a real file changed, dropped or doubled at random: every load ends, and the checked fields stay
// inside what the program can use.
TEST(Settings, DamagedCopiesOfARealFileLoadWithinTheChecks) {
    ScratchHome home;
    const QString path = home.File(QStringLiteral("settings.xml"));
    CSettings saved = Defaults();
    saved.general.playerNickname = QStringLiteral("棋手 <&>");
    ASSERT_TRUE(saved.SaveFile(path));
    const QByteArray whole = ScratchHome::ReadFile(path);
    QRandomGenerator generator(2024);
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = whole;
        for (int change = 0; change < 1 + round % 8; ++change) {
            const auto at = static_cast<qsizetype>(generator.bounded(static_cast<int>(bytes.size())));
            switch (generator.bounded(3)) {
                case 0:
                    bytes[at] = static_cast<char>(generator.bounded(256));
                    break;
                case 1:
                    bytes.remove(at, 1 + generator.bounded(40));
                    break;
                default:
                    bytes.insert(at, bytes.mid(at, 1 + generator.bounded(40)));
                    break;
            }
        }
        ScratchHome::WriteFile(path, bytes);
        const CSettings settings = Loaded(path);
        SCOPED_TRACE(round);
        EXPECT_GT(settings.general.naturalLimit, 0);
        EXPECT_GE(settings.general.playerAvatarType, 0);
        EXPECT_LE(settings.general.playerAvatarType, 2);
        EXPECT_TRUE(settings.resPiecesId == 315 || settings.resPiecesId == 358 || settings.resPiecesId == 359);
        EXPECT_TRUE(settings.resChessboardId == 317 || settings.resChessboardId == 360 ||
                    settings.resChessboardId == 361);
        for (const TimeControlBlock& block : settings.timeControl) {
            EXPECT_TRUE(block[TC_TIME_MODE] == 0 || block[TC_TIME_MODE] == 1);
            EXPECT_NE(block[TC_SECONDS_PER_STEP], 0);
        }
    }
}

TEST(Settings, TruncatedFileKeepsWhatItHoldsAndDefaultsTheRest) {
    ScratchHome home;
    const QString path = home.File(QStringLiteral("settings.xml"));
    CSettings saved = Defaults();
    saved.timeControl[GAME_TYPE_SINGLE][TC_SECONDS_PER_STEP] = 42;
    saved.general.naturalLimit = 60;
    saved.language = 3;
    ASSERT_TRUE(saved.SaveFile(path));
    const QByteArray whole = ScratchHome::ReadFile(path);
    // Cut inside the "chessboard" section: the sections before it are whole.
    ScratchHome::WriteFile(path, whole.left(whole.indexOf("<borderColor>")));

    const CSettings settings = Loaded(path);
    EXPECT_EQ(settings.timeControl[GAME_TYPE_SINGLE][TC_SECONDS_PER_STEP], 42);
    EXPECT_EQ(settings.general.naturalLimit, 60);
    EXPECT_EQ(settings.chessboard.transpency, 15);
    EXPECT_EQ(settings.chessboard.boardRiverFont, 32);  // beyond the cut
    EXPECT_TRUE(settings.status.IsDefault());
    EXPECT_EQ(settings.language, 0);
}

TEST(Settings, MissingChildKeepsItsDefaultAndEmptyChildFollowsItsRule) {
    ScratchHome home;
    const QString path = home.File(QStringLiteral("settings.xml"));
    // The board section's last child: missing, it keeps its default; present but empty, it reads as 0.
    ScratchHome::WriteFile(path, DefaultFileWith(path, 4, 13, nullptr));
    EXPECT_EQ(Loaded(path).chessboard.boardRiverFont, 32);
    ScratchHome::WriteFile(path, DefaultFileWith(path, 4, 13, ""));
    EXPECT_EQ(Loaded(path).chessboard.boardRiverFont, 0);
}

TEST(Settings, SaveMakesTheDataFolderWithEveryMissingLevel) {
    ScratchHome home;
    setenv("XDG_DATA_HOME", home.File(QStringLiteral("a/b")).toLocal8Bit().constData(), 1);
    CSettings settings = Defaults();
    settings.general.playerNickname = QStringLiteral("saved");
    ASSERT_TRUE(settings.Save());
    EXPECT_TRUE(QFileInfo::exists(home.File(QStringLiteral("a/b/Moravel/settings.xml"))));
    CSettings loaded;
    loaded.Load();
    EXPECT_EQ(loaded.general.playerNickname, "saved");
}

TEST(Settings, SaveThatFailsHalfWayLeavesTheOldFileAndIsLogged) {
    ScratchHome home;
    const QString folder = home.File(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/settings.xml");
    const QByteArray old = "<settings><time-single><timeMode>1</timeMode></time-single></settings>";
    ScratchHome::WriteFile(path, old);
    ASSERT_TRUE(theLogWriter.SetFolder(home.File(QStringLiteral("log"))));

    // Files may not grow beyond a few kilobytes, and a long name makes the new file larger than that.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    CSettings settings = Defaults();
    settings.general.playerNickname = QString(20000, QLatin1Char('n'));
    const bool written = settings.SaveFile(path);
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(written);
    EXPECT_EQ(ScratchHome::ReadFile(path), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("settings.xml")})
        << "no half-written file is left beside it";
    EXPECT_TRUE(ScratchHome::ReadFile(theLogWriter.GetLogPath(LOG_DEBUG)).contains("CSettings::Save"));
}

TEST(Settings, SaveIntoAFolderThatCannotBeMadeFails) {
    ScratchHome home;
    const QString blocker = home.File(QStringLiteral("file"));
    ScratchHome::WriteFile(blocker, "not a folder");
    setenv("XDG_DATA_HOME", blocker.toLocal8Bit().constData(), 1);
    EXPECT_FALSE(Defaults().Save());
}

TEST(SettingsRecords, AssignmentCopiesValuesOnlyAndDefaultsStayConstant) {
    OPTION_GENERAL record;
    EXPECT_TRUE(record.IsDefault());
    record.playerNickname = QStringLiteral("orlo user");  // differs from the default in case only
    EXPECT_FALSE(record.IsDefault());

    OPTION_GENERAL copy(record);
    EXPECT_EQ(copy.playerNickname, "orlo user");
    EXPECT_EQ(copy.Defaults().playerNickname, "Orlo User");
    OPTION_GENERAL assigned;
    assigned = record;
    EXPECT_EQ(assigned.playerNickname, "orlo user");
    assigned = assigned;
    EXPECT_EQ(assigned.playerNickname, "orlo user");
    assigned.RestoreDefaults();
    EXPECT_TRUE(assigned.IsDefault());
    EXPECT_EQ(assigned.playerNickname, "Orlo User");
}

TEST(SettingsRecords, DefaultsOfEverySection) {
    EXPECT_EQ(OPTION_BOARD().transpency, 15);
    EXPECT_EQ(OPTION_BOARD().boardRiverFont, 32);
    EXPECT_EQ(OPTION_PIECE().highlightArrowColor, 0x0080FF);
    EXPECT_EQ(OPTION_PLAYER().playerBackgndColor, 253);
    EXPECT_EQ(OPTION_TREND().trendAuxlineColor, 96);
    EXPECT_EQ(OPTION_STATUS().colorblockInferiority, 240);
    EXPECT_EQ(OPTION_BACKGND().noImageFillColor, 9);
    EXPECT_EQ(OPTION_ENGINE().hashSize, 16);
    EXPECT_EQ(OPTION_OTHER().soundEffect, 1);
    OPTION_BACKGND background;
    background.randomDirectory += QLatin1Char('x');
    EXPECT_FALSE(background.IsDefault());
}

TEST(SettingsRecords, NaturalLimitListOffersTheDefaultAndSixty) {
    OPTION_GENERAL general;
    EXPECT_TRUE(general.IsNaturalLimitDefault());
    EXPECT_EQ(general.NaturalLimitFromIndex(0), 50);
    EXPECT_EQ(general.NaturalLimitFromIndex(1), 60);
    general.naturalLimit = 70;
    EXPECT_FALSE(general.IsNaturalLimitDefault());
}

}  // namespace

namespace {

// A file written by hand: each child on its own indented line, its text on lines of its own where the
// case says so.
QByteArray HandEditedFile(const char* nickname, const char* gameRule, const char* timeoutLose,
                          const char* autoNewgame) {
    return QByteArray(
               "<settings>\r\n  <time-single/>\r\n  <time-lan/>\r\n  <time-league/>\r\n  <general>\r\n"
               "    <playerNickname>") +
           nickname + "</playerNickname>\r\n    <playerAvatarType> 1 </playerAvatarType>\r\n" +
           "    <playerCustomAvatar/>\r\n    <gameRule>" + gameRule + "</gameRule>\r\n" +
           "    <naturalLimit>\r\n      60\r\n    </naturalLimit>\r\n    <timeoutLose>" + timeoutLose +
           "</timeoutLose>\r\n  </general>\r\n" +
           "  <chessboard/><piece/><player_time/><trend/><status/><background/><engine/>\r\n"
           "  <other>\r\n    <soundEffect>1</soundEffect>\r\n    <soundBackgnd/>\r\n"
           "    <soundBackgndPath/>\r\n    <autoNewgame>" +
           autoNewgame + "</autoNewgame>\r\n  </other>\r\n</settings>\r\n";
}

}  // namespace

// What a hand edit leaves around a text is not part of it: an indented "false" is false and a rule written
// over lines is the rule; an "&" typed as it stands is kept; and none of it is saved as references.
TEST(Settings, AHandEditedFileReadsAsItsTextsMean) {
    ScratchHome home;
    const QString path = home.File(QStringLiteral("settings.xml"));
    ScratchHome::WriteFile(path, HandEditedFile("\r\n      Tom & Jerry\r\n    ", "\r\n      chinese1999\r\n    ",
                                                "\r\n      false\r\n    ", " true "));
    CSettings settings = Loaded(path);
    EXPECT_EQ(settings.general.playerNickname, QStringLiteral("Tom & Jerry"));
    EXPECT_EQ(settings.general.playerAvatarType, 1);
    EXPECT_EQ(settings.general.gameRule, 0);
    EXPECT_EQ(settings.general.naturalLimit, 60);
    EXPECT_EQ(settings.general.timeoutLose, 0);
    EXPECT_EQ(settings.other.autoNewgame, 1);

    ASSERT_TRUE(settings.SaveFile(path));
    const QByteArray saved = ScratchHome::ReadFile(path);
    EXPECT_TRUE(saved.contains("<playerNickname>Tom &amp; Jerry</playerNickname>")) << saved.constData();
    EXPECT_FALSE(saved.contains("&#x")) << saved.constData();
    EXPECT_EQ(Loaded(path).general.playerNickname, QStringLiteral("Tom & Jerry"));

    // A text that ends in blanks and a byte-order mark, which the XML library passes over, is written so
    // that it reads back whole.
    settings.general.playerCustomAvatar = QStringLiteral("\n \uFEFF");
    ASSERT_TRUE(settings.SaveFile(path));
    EXPECT_EQ(Loaded(path).general.playerCustomAvatar, QStringLiteral("\n \uFEFF"));

    // Only the blanks of XML are a hand edit's: an ideographic space typed at the end is the user's.
    ScratchHome::WriteFile(path, HandEditedFile("\r\n      张三\xE3\x80\x80\r\n    ", "", "", ""));
    EXPECT_EQ(Loaded(path).general.playerNickname, QStringLiteral("张三\u3000"));
}

// A byte that is not UTF-8 (a folder name typed on a Latin-1 system) is that one character; the rest of
// the file reads as written, though the whole of it happens to be valid GB18030 as well. A declared
// encoding is the file's encoding.
TEST(Settings, TheFileIsReadInItsEncodingAndAStrayByteChangesNothingElse) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString nickname;
        QString logPath;
    };
    const QByteArray body =
        "<settings><time-single/><time-lan/><time-league/><general><playerNickname>NAME"
        "</playerNickname></general><chessboard/><piece/><player_time/><trend/><status/>"
        "<background/><engine><hashType/><hashSize/><threadType/><maxThreads/><usingOpenbook/>"
        "<openbookType/><usingLog/><logPath>PATH</logPath></engine></settings>";
    auto file = [&](const QByteArray& declaration, const QByteArray& name, const QByteArray& logPath) {
        return declaration + QByteArray(body).replace("NAME", name).replace("PATH", logPath);
    };
    const Case cases[] = {
        {"UTF-8 with one Latin-1 byte", file("", "张三", "/home/No\xEBl/log"), QStringLiteral("张三"),
         QStringLiteral("/home/Noël/log")},
        {"declared UTF-8 with one Latin-1 byte",
         file("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "张三", "/home/No\xEBl/log"), QStringLiteral("张三"),
         QStringLiteral("/home/Noël/log")},
        {"declared ISO-8859-1", file("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n", "Jos\xE9", "/\xC3\xA9"),
         QStringLiteral("José"), QStringLiteral("/Ã©")},
        {"declared GB18030", file("<?xml version='1.0' encoding='gb18030'?>", "\xD5\xC5\xC8\xFD", "/x"),
         QStringLiteral("张三"), QStringLiteral("/x")},
        {"undeclared GB18030 throughout", file("", "\xD5\xC5\xC8\xFD", "/\xCF\xF3\xC6\xE5"), QStringLiteral("张三"),
         QStringLiteral("/象棋")},
    };
    ScratchHome home;
    const QString path = home.File(QStringLiteral("settings.xml"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchHome::WriteFile(path, c.bytes);
        CSettings settings = Loaded(path);
        EXPECT_EQ(settings.general.playerNickname, c.nickname);
        EXPECT_EQ(settings.engine.logPath, c.logPath);
        // Saved, it reads back the same, in UTF-8.
        ASSERT_TRUE(settings.SaveFile(path));
        EXPECT_EQ(Loaded(path).general.playerNickname, c.nickname);
        EXPECT_EQ(Loaded(path).engine.logPath, c.logPath);
    }
}

// A file that does not parse to its end keeps what it gave, and is copied aside whole before a save
// can write over what followed the damage.
TEST(Settings, AFileThatDoesNotParseIsSetAsideBeforeItIsWrittenOver) {
    ScratchHome home;
    const QString path = home.File(QStringLiteral("settings.xml"));
    CSettings settings = Defaults();
    settings.general.playerNickname = QStringLiteral("张三");
    settings.language = 3;
    ASSERT_TRUE(settings.SaveFile(path));
    QByteArray damaged = ScratchHome::ReadFile(path);
    damaged.replace("<piece>", "<piece> < ");
    ScratchHome::WriteFile(path, damaged);

    CSettings loaded = Loaded(path);
    EXPECT_EQ(loaded.general.playerNickname, QStringLiteral("张三"));
    const QStringList copies =
        QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("settings.xml.damaged-*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(ScratchHome::ReadFile(QFileInfo(path).absolutePath() + u'/' + copies.front()), damaged);
    ASSERT_TRUE(loaded.SaveFile(path));
    EXPECT_EQ(ScratchHome::ReadFile(QFileInfo(path).absolutePath() + u'/' + copies.front()), damaged);
}
