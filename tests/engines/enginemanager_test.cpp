#include "engines/enginemanager.h"

#include "enginetestsupport.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <vector>

namespace {

// An engine element with its ten children, named as the file names them unless told otherwise.
QByteArray EngineElement(const QString& strName, const QString& strPath, const char* pszInMatch = "no",
                         const char* pszProtocol = "Ucci") {
    return QStringLiteral(
               "<engine><name>%1</name><author>A</author><protocal>%3</protocal><version>1</version>"
               "<path>%2</path><inmatch>%4</inmatch><copyright>c</copyright><avatarType>0</avatarType>"
               "<avatarId>406</avatarId><avatar></avatar></engine>")
        .arg(strName, strPath, QLatin1String(pszProtocol), QLatin1String(pszInMatch))
        .toUtf8();
}

// A list of the engines A, B and C, all of one program, after the given default element (or none).
QByteArray ListOfABC(const QByteArray& defaultElement, const QString& strProgram) {
    QByteArray body = "<engines>" + defaultElement;
    for (const char* pszName : {"A", "B", "C"}) {
        body += EngineElement(pszName, strProgram);
    }
    return body + "</engines>";
}

class EngineManagerTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& body) {
        QString strPath = m_dir.path() + QStringLiteral("/engines.xml");
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
        return strPath;
    }
    QString Program(const QString& strName) {
        QString strPath = m_dir.path() + QLatin1Char('/') + strName;
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return strPath;
    }

    QTemporaryDir m_dir;
    CEngineManager m_manager;
};

}  // namespace

TEST_F(EngineManagerTest, ReadsEnginesByPositionAndSkipsTheUnusable) {
    const QString strProgram = Program("engine");
    QByteArray body = "<engines><default>5</default>";
    body += EngineElement("First", strProgram, "YES");
    // Other names in the table's order read as usual.
    body += "<e><a>Second</a><b>A</b><c></c><d>1</d><e>" + strProgram.toUtf8() +
            "</e><f>true</f><g>c</g><h>1</h><i>407</i><j>x</j></e>";
    body += "<engine><name>Short</name></engine>";                 // fewer than ten children
    body += EngineElement("Gone", "/nonexistent/engine-program");  // no program anywhere
    body += EngineElement("", strProgram);                         // no name
    body += "</engines>";
    ASSERT_TRUE(m_manager.LoadFromFile(Write(body)));

    ASSERT_EQ(m_manager.GetCount(), 2);
    EXPECT_EQ(m_manager.GetDefaultIndex(), 0);  // 5 is out of range
    const CEngineParam& first = m_manager.GetEngine(0)->GetParam();
    EXPECT_EQ(first.m_strName, "First");
    EXPECT_TRUE(first.m_bInMatch);
    const CEngineParam& second = m_manager.GetEngine(1)->GetParam();
    EXPECT_EQ(second.m_strName, "Second");
    EXPECT_EQ(second.m_protocol.GetValue(), CEngineProtocol::PROTOCOL_UNKNOWN);  // empty text
    EXPECT_FALSE(second.m_bInMatch);
    EXPECT_EQ(second.m_nAvatarType, 1);
    EXPECT_EQ(second.m_nAvatarId, 407);
    EXPECT_EQ(second.m_strAvatar, "x");
}

TEST_F(EngineManagerTest, ReadsSixteenEnginesAtMostAndSavesThemBack) {
    const QString strProgram = Program("engine");
    QByteArray body = "<engines><default>3</default>";
    for (int i = 0; i < 20; ++i) {
        body += EngineElement(QStringLiteral("Engine %1 &amp; &lt;co&gt;").arg(i), strProgram, i % 2 ? "yes" : "no");
    }
    body += "</engines>";
    ASSERT_TRUE(m_manager.LoadFromFile(Write(body)));
    ASSERT_EQ(m_manager.GetCount(), CEngineManager::MAX_FILE_ENGINES);
    EXPECT_EQ(m_manager.GetDefaultIndex(), 3);

    const QString strSaved = m_dir.path() + QStringLiteral("/saved.xml");
    ASSERT_TRUE(m_manager.SaveToFile(strSaved));
    // The entries beyond the sixteenth stay in the file, after the list.
    QFile saved(strSaved);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray savedText = saved.readAll();
    EXPECT_EQ(savedText.count("<engine>"), 20);
    EXPECT_LT(savedText.indexOf("Engine 15 &amp;"), savedText.indexOf("Engine 16 &amp;"));
    CEngineManager reread;
    ASSERT_TRUE(reread.LoadFromFile(strSaved));
    ASSERT_EQ(reread.GetCount(), CEngineManager::MAX_FILE_ENGINES);
    EXPECT_EQ(reread.GetDefaultIndex(), 3);
    for (int i = 0; i < reread.GetCount(); ++i) {
        EXPECT_TRUE(reread.GetEngine(i)->GetParam() == m_manager.GetEngine(i)->GetParam()) << i;
        EXPECT_EQ(reread.GetEngine(i)->GetParam().m_bInMatch, i % 2 == 1) << i;
    }
}

TEST_F(EngineManagerTest, AHandIndentedEntryReadsWithoutTheBlanksAroundItsTexts) {
    const QString strProgram = Program("my  engine");
    const QByteArray body =
        "<engines>\n  <default>\n    0\n  </default>\n  <engine>\n    <name>\n      Two  Words\n"
        "    </name>\n    <author> A </author>\n    <protocal> Ucci </protocal>\n"
        "    <version>\t1.0 </version>\n    <path>\n      " +
        strProgram.toUtf8() +
        "\n    </path>\n    <inmatch> yes </inmatch>\n    <copyright> c </copyright>\n"
        "    <avatarType> 1 </avatarType>\n    <avatarId> 407 </avatarId>\n"
        "    <avatar>\n    </avatar>\n  </engine>\n</engines>\n";
    ASSERT_TRUE(m_manager.LoadFromFile(Write(body)));
    ASSERT_EQ(m_manager.GetCount(), 1);
    const CEngineParam& param = m_manager.GetEngine(0)->GetParam();
    EXPECT_EQ(param.m_strName, "Two  Words");
    EXPECT_EQ(param.m_strAuthor, "A");
    EXPECT_EQ(param.m_protocol.GetValue(), CEngineProtocol::PROTOCOL_UCCI);
    EXPECT_EQ(param.m_strVersion, "1.0");
    EXPECT_EQ(param.m_strPath, strProgram);
    EXPECT_TRUE(param.m_bInMatch);
    EXPECT_EQ(param.m_nAvatarType, 1);
    EXPECT_EQ(param.m_nAvatarId, 407);
    EXPECT_EQ(param.m_strAvatar, "");
}

TEST_F(EngineManagerTest, EntriesThatCannotBeUsedNowStayInTheFileAndComeBack) {
    const QString strProgram = Program("engine");
    const QString strAbsent = m_dir.path() + QStringLiteral("/disk/absent");  // a disk not mounted today
    // The default index counts the file's entries, those the list cannot take today too.
    QByteArray body = "<engines><default>3</default>";
    body += EngineElement("Absent", strAbsent);
    body += "<engine><name>Short</name></engine>";
    body += EngineElement("First", strProgram);
    body += EngineElement("Second", strProgram);
    body += "</engines>";
    ASSERT_TRUE(m_manager.LoadFromFile(Write(body)));
    ASSERT_EQ(m_manager.GetCount(), 2);
    EXPECT_EQ(m_manager.GetDefaultEngine()->GetParam().m_strName, "Second");

    const QString strSaved = m_dir.path() + QStringLiteral("/saved.xml");
    ASSERT_TRUE(m_manager.SaveToFile(strSaved));
    QFile saved(strSaved);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray savedText = saved.readAll();
    EXPECT_TRUE(savedText.contains("<name>Absent</name>"));
    EXPECT_TRUE(savedText.contains("<path>" + strAbsent.toUtf8() + "</path>"));
    EXPECT_TRUE(savedText.contains("<engine>\n        <name>Short</name>\n    </engine>"));

    // The disk is back: its engine takes its place again, and the default stays with its engine.
    ASSERT_TRUE(QDir().mkpath(m_dir.path() + QStringLiteral("/disk")));
    Program(QStringLiteral("disk/absent"));
    CEngineManager reread;
    ASSERT_TRUE(reread.LoadFromFile(strSaved));
    ASSERT_EQ(reread.GetCount(), 3);
    EXPECT_EQ(reread.GetEngine(0)->GetParam().m_strName, "Absent");
    EXPECT_EQ(reread.GetDefaultEngine()->GetParam().m_strName, "Second");
}

// A held entry goes back as the list's own entries do, each text on the line of its tag: the line breaks
// of a hand-indented entry are not written out as character references.
TEST_F(EngineManagerTest, AHandIndentedEntryHeldBackIsSavedWithTheBlanksAroundItsTextsTrimmed) {
    const QString strProgram = Program("engine");
    const QString strAbsent = m_dir.path() + QStringLiteral("/disk  not mounted/absent");
    const auto indented = [](const QByteArray& name, const QString& strPath) {
        return "  <engine>\r\n    <name>\r\n      " + name + "\r\n    </name>\r\n    <author> A </author>\n" +
               "    <protocal>Ucci</protocal><version>1</version>\n    <path>\n      " + strPath.toUtf8() +
               "\n    </path>\n    <inmatch> yes </inmatch><copyright>c</copyright><avatarType>0</avatarType>" +
               "<avatarId>406</avatarId><avatar></avatar>\n  </engine>\n";
    };
    QByteArray body = "<engines>\n  <default>0</default>\n";
    body += indented("Not  Mounted", strAbsent);
    for (int i = 0; i < CEngineManager::MAX_FILE_ENGINES; ++i) {
        body += EngineElement(QStringLiteral("Engine %1").arg(i), strProgram);
    }
    body += indented("Past  The Limit", strProgram);
    body += "</engines>\n";
    ASSERT_TRUE(m_manager.LoadFromFile(Write(body)));
    ASSERT_EQ(m_manager.GetCount(), CEngineManager::MAX_FILE_ENGINES);

    const QString strSaved = m_dir.path() + QStringLiteral("/saved.xml");
    ASSERT_TRUE(m_manager.SaveToFile(strSaved));
    QFile saved(strSaved);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray savedText = saved.readAll();
    EXPECT_FALSE(savedText.contains("&#x")) << savedText.constData();
    for (const QByteArray& field : {QByteArray("<name>Not  Mounted</name>"), "<path>" + strAbsent.toUtf8() + "</path>",
                                    QByteArray("<name>Past  The Limit</name>"), QByteArray("<author>A</author>"),
                                    QByteArray("<inmatch>yes</inmatch>")}) {
        EXPECT_TRUE(savedText.contains(field)) << field.constData();
    }
    EXPECT_EQ(savedText.count("<path>" + strProgram.toUtf8() + "</path>"), CEngineManager::MAX_FILE_ENGINES + 1);
    EXPECT_EQ(savedText.count("<engine>"), CEngineManager::MAX_FILE_ENGINES + 2);
}

TEST_F(EngineManagerTest, AFileThatDoesNotParseIsSetAsideWhole) {
    const QString strProgram = Program("engine");
    const QByteArray body = "<engines><default>0</default>" + EngineElement("First", strProgram) +
                            "<engine><name>Broken</nam>" + EngineElement("After", strProgram) + "</engines>";
    const QString strPath = Write(body);
    ASSERT_TRUE(m_manager.LoadFromFile(strPath));
    ASSERT_EQ(m_manager.GetCount(), 1);

    const QStringList copies = QDir(m_dir.path()).entryList({QStringLiteral("engines.xml.*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    QFile copy(m_dir.path() + QLatin1Char('/') + copies.front());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), body);
    // A file that parses is not copied.
    ASSERT_TRUE(m_manager.SaveToFile(strPath));
    ASSERT_TRUE(m_manager.LoadFromFile(strPath));
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("engines.xml.*")}, QDir::Files), copies);
}

TEST_F(EngineManagerTest, AFailedSaveIsReported) {
    const QString strProgram = Program("engine");
    ASSERT_TRUE(m_manager.LoadFromFile(
        Write("<engines><default>0</default>" + EngineElement("Kept", strProgram) + "</engines>")));
    // A folder that cannot exist, since a file stands where it would be.
    EXPECT_FALSE(m_manager.SaveToFile(strProgram + QStringLiteral("/engines.xml")));
}

namespace {

// Records what the list tells its watcher.
class Watcher : public CEngineListObserver {
public:
    void OnEngineListChanging() override { events += "changing;"; }
    void OnEngineRemoving(CEngine* pEngine) override { events += "removing " + pEngine->GetParam().m_strName + ";"; }
    void OnEngineListChanged() override { events += "changed;"; }
    QString events;
};

CEngineParam Row(const QString& strName, const QString& strPath) {
    CEngineParam param;
    param.m_strName = strName;
    param.m_strAuthor = "A";
    param.m_protocol.SetValue(CEngineProtocol::PROTOCOL_UCCI);
    param.m_strVersion = "1";
    param.m_strPath = strPath;
    return param;
}

}  // namespace

TEST_F(EngineManagerTest, UpdateFromTakesTheRowsOrderAndTellsWhatGoes) {
    const QString strProgram = Program("engine");
    ASSERT_TRUE(m_manager.LoadFromFile(Write(ListOfABC("<default>1</default>", strProgram))));
    Watcher watcher;
    m_manager.SetObserver(&watcher);
    CEngine* pB = m_manager.GetEngine(1);

    EXPECT_FALSE(m_manager.UpdateFrom({}));  // an empty dialog list changes nothing
    EXPECT_EQ(m_manager.GetCount(), 3);

    CEngineParam rowB = Row("B", strProgram);
    rowB.m_bInMatch = true;
    rowB.m_nAvatarId = 408;
    ASSERT_TRUE(m_manager.UpdateFrom({Row("D", strProgram), rowB, Row("A", strProgram)}));
    EXPECT_EQ(watcher.events, "changing;removing C;changed;");
    ASSERT_EQ(m_manager.GetCount(), 3);
    EXPECT_EQ(m_manager.GetEngine(0)->GetParam().m_strName, "D");
    EXPECT_EQ(m_manager.GetEngine(1), pB);  // the same engine object, moved
    EXPECT_TRUE(pB->GetParam().m_bInMatch);
    EXPECT_EQ(pB->GetParam().m_nAvatarId, 408);
    EXPECT_EQ(m_manager.GetEngine(2)->GetParam().m_strName, "A");
    // The default was the engine of row 1, B, which stands at row 1 still.
    EXPECT_EQ(m_manager.GetDefaultEngine(), pB);

    m_manager.SetDefaultEngine(&m_manager.GetEngine(2)->GetParam());
    EXPECT_EQ(m_manager.GetDefaultIndex(), 2);
    const CEngineParam stranger = Row("Z", strProgram);
    m_manager.SetDefaultEngine(&stranger);
    EXPECT_EQ(m_manager.GetDefaultIndex(), 2);
    m_manager.SetObserver(nullptr);
}

TEST_F(EngineManagerTest, AMissingOrEmptyFileGivesTheBuiltInEngineWhenThereIsOne) {
    // The built-in engine is looked for beside the program; the tests' program has none, so both
    // cases end with an empty list and false, and the list is left as it was.
    EXPECT_FALSE(m_manager.LoadFromFile(m_dir.path() + QStringLiteral("/missing.xml")));
    EXPECT_FALSE(m_manager.LoadFromFile(Write("<engines><default>0</default></engines>")));
    EXPECT_EQ(m_manager.GetDefaultEngine(), nullptr);
}

namespace {

struct DamagedList {
    const char* name;
    QByteArray tail;  // what follows a whole first engine
    bool bGb18030;    // the whole file in the other encoding of Chinese text
    int nEngines;
    const char* pszLastName;
};

}  // namespace

// The XML library steps over a character by the length its first byte announces: a file that ended
// inside one took it past the end of its buffer. A file nested deep enough would exhaust the stack.
TEST_F(EngineManagerTest, ADamagedOrHostileFileGivesWhatItHoldsAndNoMore) {
    const QString strProgram = Program("engine");
    const QByteArray first = "<engines><default>0</default>" + EngineElement("First", strProgram);
    const std::vector<DamagedList> cases = {
        {"cut inside a character", "<engine><name>Orlo</name><protocal>ucc\xCF", false, 1, "First"},
        {"nested beyond any engine list", QByteArray("<a>").repeated(100000), false, 0, nullptr},
        {"a name in GB18030", EngineElement(QStringLiteral("象棋"), strProgram) + "</engines>", true, 2, "象棋"},
    };
    for (const DamagedList& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray body = first + c.tail;
        m_manager.LoadFromFile(Write(c.bGb18030 ? QStringEncoder("GB18030").encode(QString::fromUtf8(body)) : body));
        ASSERT_EQ(m_manager.GetCount(), c.nEngines);
        if (c.pszLastName != nullptr) {
            EXPECT_EQ(m_manager.GetEngine(c.nEngines - 1)->GetParam().m_strName, QString::fromUtf8(c.pszLastName));
        }
    }
}

// The "default" element is the first of the list, and it counts the list's entries; without one, or with
// an index that names no engine, the first engine is the default.
TEST_F(EngineManagerTest, TheDefaultOfAHandEditedListIsAlwaysOneOfItsEngines) {
    const QString strProgram = Program("engine");
    struct Case {
        const char* pszDefault;
        int nDefault;
    };
    for (const Case& c : {Case{"", 0}, Case{"<default>-1</default>", 0}, Case{"<default>2</default>", 2},
                          Case{"<default>3</default>", 0}, Case{"<default> 1 </default>", 1}}) {
        ASSERT_TRUE(m_manager.LoadFromFile(Write(ListOfABC(c.pszDefault, strProgram)))) << c.pszDefault;
        ASSERT_EQ(m_manager.GetCount(), 3) << c.pszDefault;
        EXPECT_EQ(m_manager.GetDefaultIndex(), c.nDefault) << c.pszDefault;

        const QString strSaved = m_dir.path() + QStringLiteral("/saved.xml");
        ASSERT_TRUE(m_manager.SaveToFile(strSaved));
        CEngineManager reread;
        ASSERT_TRUE(reread.LoadFromFile(strSaved));
        EXPECT_EQ(reread.GetCount(), 3) << c.pszDefault;
        EXPECT_EQ(reread.GetDefaultIndex(), c.nDefault) << c.pszDefault;
    }
}

// Two lists joined into one file, each with its root: the engines of both are kept, and the first
// list's default is the default.
TEST_F(EngineManagerTest, TwoListsJoinedIntoOneFileKeepTheEnginesOfBoth) {
    const QString strProgram = Program("engine");
    const QByteArray body = "<engines><default>1</default>" + EngineElement("A", strProgram) +
                            EngineElement("B", strProgram) + "</engines>\n<engines><default>0</default>" +
                            EngineElement("C", strProgram) + "</engines>\n";
    ASSERT_TRUE(m_manager.LoadFromFile(Write(body)));
    ASSERT_EQ(m_manager.GetCount(), 3);
    EXPECT_EQ(m_manager.GetEngine(2)->GetParam().m_strName, "C");
    EXPECT_EQ(m_manager.GetDefaultEngine()->GetParam().m_strName, "B");
}

// The rows of the dialog in a new order: the default goes to the engine that now stands in the default's
// row, not with the engine that was the default.
TEST_F(EngineManagerTest, UpdateFromGivesTheDefaultToTheEngineOfItsRow) {
    const QString strProgram = Program("engine");
    ASSERT_TRUE(m_manager.LoadFromFile(Write(ListOfABC("<default>0</default>", strProgram))));
    ASSERT_TRUE(m_manager.UpdateFrom({Row("B", strProgram), Row("A", strProgram), Row("C", strProgram)}));
    EXPECT_EQ(m_manager.GetDefaultEngine()->GetParam().m_strName, "B");
}

// Lists that coverage-guided fuzzing found: a declaration inside a text, tags cut in two, stray bytes, one
// of them a no-break space alone between two elements, a line break in an attribute's value, a text that
// begins with a byte-order mark, a "<" before one (an element without a name), a declaration inside an
// entry. Saved, read and saved again, each is the same file.
TEST_F(EngineManagerTest, TornListsReadBackAsTheyWereSaved) {
    for (const char* pszCase : {"torn-declaration.xml", "no-break-space.xml", "attribute-line-break.xml",
                                "byte-order-mark.xml", "nameless-element.xml", "declaration-in-entry.xml"}) {
        QFile torn(QStringLiteral(MORAVEL_SOURCE_DIR "/fuzz/corpus/engines_fuzz/") + QLatin1String(pszCase));
        ASSERT_TRUE(torn.open(QIODevice::ReadOnly)) << pszCase;
        CEngineManager manager;
        manager.LoadFromFile(Write(torn.readAll()));
        ASSERT_GT(manager.GetCount(), 0) << pszCase;
        const QString strFirst = m_dir.path() + QStringLiteral("/first.xml");
        const QString strSecond = m_dir.path() + QStringLiteral("/second.xml");
        ASSERT_TRUE(manager.SaveToFile(strFirst));
        CEngineManager reread;
        reread.LoadFromFile(strFirst);
        EXPECT_EQ(reread.GetCount(), manager.GetCount()) << pszCase;
        ASSERT_TRUE(reread.SaveToFile(strSecond));
        QFile first(strFirst);
        QFile second(strSecond);
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        EXPECT_EQ(first.readAll(), second.readAll()) << pszCase;
    }
}
