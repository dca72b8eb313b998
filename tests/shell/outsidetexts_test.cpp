// Texts that come from outside the program, as a stranger's engine or record gives them: shown as they
// stand, never read as markup, never a window wider than the screen, never a window that stops answering.
#include "shellfixture.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "board/moravelview.h"
#include "controls/plainlabel.h"
#include "controls/sortlistctrl.h"
#include "dialogs/enginedetail.h"
#include "dialogs/enginemanagedlg.h"
#include "game/moravelapp.h"
#include "shell/customizedlg.h"
#include "shell/mainfrm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>

#include <sys/inotify.h>
#include <unistd.h>

#include <functional>

namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kAdd = 3;
constexpr int kName = 1235;
constexpr int kAuthor = 1236;
constexpr int kVersion = 1238;
constexpr int kCopyright = 1239;
constexpr int kPath = 1240;
constexpr int kPicture = 1079;
constexpr int kPreset = 1051;
constexpr int kOwnPicture = 1052;
constexpr int kPictureFile = 1241;
constexpr int kBrowse = 1111;

constexpr int Square(char file, int rank) {
    return (12 - rank) * 16 + (file - 'a') + 3;
}

// Tells whether anything opened a file since the watch began.
class OpenWatch {
public:
    explicit OpenWatch(const QString& strPath) : m_fd(inotify_init1(IN_NONBLOCK)) {
        m_bWatching = m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(strPath).constData(), IN_OPEN) >= 0;
    }
    ~OpenWatch() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool Watching() const { return m_bWatching; }
    bool Opened() const {
        char buffer[4096];
        return read(m_fd, buffer, sizeof buffer) > 0;
    }

private:
    int m_fd;
    bool m_bWatching = false;
};

// An engine program of a shell script (its lines arrive with CR LF): it answers the handshake with these id lines and
// every search with these lines before its move.
QString WriteEngine(const QString& strPath, const QByteArray& idLines, const QByteArray& searchLines) {
    QFile script(strPath);
    if (!script.open(QIODevice::WriteOnly)) {
        return {};
    }
    script.write("#!/bin/sh\nwhile read -r line; do\n  case \"$line\" in\n    ucci*) cat <<'EOF'\n" + idLines +
                 "ucciok\nEOF\n    ;;\n    isready*) echo readyok ;;\n    go*) cat <<'EOF'\n" + searchLines +
                 "EOF\n    ;;\n    quit*) exit 0 ;;\n  esac\ndone\n");
    script.close();
    QFile::setPermissions(strPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return strPath;
}

// The text as a label draws it is the whole text, or the whole cut at one place with an ellipsis.
bool IsCutFrom(const QString& strShown, const QString& strWhole) {
    const qsizetype nCut = strShown.indexOf(QChar(0x2026));
    if (nCut < 0) {
        return strShown == strWhole;
    }
    return strShown.size() < strWhole.size() + 1 && strWhole.startsWith(strShown.left(nCut)) &&
           strWhole.endsWith(strShown.mid(nCut + 1));
}

// A picture to look at when MORAVEL_SCREENSHOTS names a folder; nothing otherwise.
void KeepPicture(QWidget& widget, const QString& strName) {
    const QString strFolder = qEnvironmentVariable("MORAVEL_SCREENSHOTS");
    if (!strFolder.isEmpty()) {
        QDir().mkpath(strFolder);
        widget.grab().save(strFolder + QLatin1Char('/') + strName + QStringLiteral(".png"));
    }
}

class OutsideTextsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
    }

    // Once the next modal window, a Dialog, has opened, the hand works it, and Cancel closes it unless the
    // hand did; bWorked is set then.
    template <typename Dialog>
    static void WorkNextModal(bool& bWorked, std::function<void(Dialog&)> hand) {
        QTimer::singleShot(0, [&bWorked, hand = std::move(hand)] {
            auto* pDialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(pDialog, nullptr);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(pDialog));
            hand(*pDialog);
            if (pDialog->isVisible()) {
                QTest::mouseClick(pDialog->Control(kCancel), Qt::LeftButton);
            }
            bWorked = true;
        });
    }

    // Engine > Manage, as the menu runs it; the hand works the dialog, and Cancel closes it unless the hand did.
    void RunEngineManage(const std::function<void(CEngineManageDlg&)>& hand) {
        bool bWorked = false;
        WorkNextModal(bWorked, hand);
        Frame().FindAction(ID_ENGINE_MANAGE)->trigger();
        EXPECT_TRUE(bWorked);
    }

    // The engine added by its program through Add, as the user adds it, and selected.
    static void AddEngine(CEngineManageDlg& dialog, const QString& strProgram) {
        CFileChooser chooser(strProgram);
        const CBoxAnswerer refusal(Qt::Key_Return, Qt::NoModifier);
        const int nRows = dialog.GetList()->GetItemCount();
        QTest::mouseClick(dialog.Control(kAdd), Qt::LeftButton);
        ASSERT_EQ(dialog.GetList()->GetItemCount(), nRows + 1) << refusal.Texts().join(QLatin1Char('|')).toStdString();
        dialog.GetList()->SetSelectedRow(nRows);
    }

    // The details of the selected row, opened by a double click on it; the hand sees them before Cancel.
    static void ShowDetails(CEngineManageDlg& dialog, const std::function<void(CEngineDetail&)>& hand) {
        bool bShown = false;
        WorkNextModal(bShown, hand);
        CSortListCtrl& list = *dialog.GetList();
        list.scrollToItem(list.topLevelItem(list.GetSelectedRow()));
        const QRect row = list.visualItemRect(list.topLevelItem(list.GetSelectedRow()));
        // A double click as the window system gives it: a click, then the second press.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_TRUE(bShown);
    }
};

// An engine whose words carry markup: a picture of a file, a huge font, a link, a table. The details show
// each word as the engine wrote it, one line high, and the picture's file is never opened; the engine's
// current move reaches the status bar the same way, and the bar keeps its height.
TEST_F(OutsideTextsTest, AnEnginesWordsAreShownAsTheyStandAndOpenNoFile) {
    QTemporaryDir folder;
    const QString strPicture = folder.filePath(QStringLiteral("probe.png"));
    QImage(8, 8, QImage::Format_RGB32).save(strPicture);
    const OpenWatch watch(strPicture);
    ASSERT_TRUE(watch.Watching());

    const QString strName = QStringLiteral("Z<img src=\"%1\"><span style=\"font-size:60px\">big</span>%2")
                                .arg(strPicture, QString(400, QLatin1Char('x')));
    const QString strAuthor = QStringLiteral("<a href=\"https://example.invalid/\">A</a>");
    const QString strVersion = QStringLiteral("<h1>1</h1>");
    const QString strCopyright = QStringLiteral("<table><tr><td>c</td><td>d</td></tr></table>");
    // The current move is kept to its first five characters: a rule across the pane is markup enough.
    const QString strMove = QStringLiteral("<hr>");
    const QString strProgram = WriteEngine(folder.filePath(QStringLiteral("markup")),
                                           ("id name " + strName + "\nid author " + strAuthor + "\nid version " +
                                            strVersion + "\nid copyright " + strCopyright + "\n")
                                               .toUtf8(),
                                           ("info currmove " + strMove + "\nbestmove h9g7\n").toUtf8());
    ASSERT_FALSE(strProgram.isEmpty());

    RunEngineManage([&](CEngineManageDlg& dialog) {
        AddEngine(dialog, strProgram);
        ShowDetails(dialog, [&](CEngineDetail& detail) {
            const struct {
                int nId;
                QString strText;
            } shown[] = {{kName, strName},
                         {kAuthor, strAuthor},
                         {kVersion, strVersion},
                         {kCopyright, strCopyright},
                         {kPath, strProgram}};
            for (const auto& label : shown) {
                auto* pLabel = detail.Control<QLabel>(label.nId);
                ASSERT_NE(pLabel, nullptr) << label.nId;
                EXPECT_EQ(pLabel->text(), label.strText);
                EXPECT_LT(pLabel->sizeHint().height(), 2 * pLabel->fontMetrics().lineSpacing()) << label.nId;
                // Drawn as it stands, or cut with an ellipsis and whole in the tooltip.
                auto* pPlain = qobject_cast<CPlainLabel*>(pLabel);
                ASSERT_NE(pPlain, nullptr) << label.nId;
                EXPECT_TRUE(IsCutFrom(pPlain->ShownText(), label.strText)) << pPlain->ShownText().toStdString();
                EXPECT_TRUE(pPlain->ToolTipText().isEmpty() || pPlain->ToolTipText() == label.strText);
            }
            KeepPicture(detail, QStringLiteral("engine-detail-markup"));
            // The name, too long for its place, is cut; its tooltip holds it as it stands.
            QWidget* pName = detail.Control(kName);
            QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), pName->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(pName, &hover);
            ASSERT_TRUE(QToolTip::isVisible());
            QTextDocument tip;
            tip.setHtml(QToolTip::text());
            EXPECT_EQ(tip.toPlainText().remove(QLatin1Char('\n')).remove(QChar::LineSeparator).toStdString(),
                      strName.toStdString());
            QToolTip::hideText();
            EXPECT_FALSE(watch.Opened()) << "the picture named in the engine's name was read";
        });
        dialog.OnSetDefault();
        QTest::mouseClick(dialog.Control(kOk), Qt::LeftButton);
    });

    // The engine plays black and names the move it searches.
    theSettings.redComputer = 0;
    theSettings.blackComputer = 1;
    theSettings.piece.pieceMoveStyle = CMoravelView::ClickClick;
    const int nBarHeight = Frame().statusBar()->sizeHint().height();
    QTest::mouseClick(&View(), Qt::LeftButton, {}, PointOf(View(), Square('h', 2)));
    QTest::mouseClick(&View(), Qt::LeftButton, {}, PointOf(View(), Square('e', 2)));
    EXPECT_TRUE(WaitFor(
        [&] { return Frame().GetStatusText(CMainFrame::PaneMessage) == QStringLiteral("Current move:") + strMove; }));
    EXPECT_EQ(Frame().statusBar()->sizeHint().height(), nBarHeight);
    EXPECT_FALSE(watch.Opened());
}

// An engine that calls itself by a name of 4,000 characters: the details still fit the screen, with OK and
// Cancel on it; the name is cut with an ellipsis and its tooltip holds the whole of it, on the screen too.
TEST_F(OutsideTextsTest, TheDetailsOfAnEngineWithAVeryLongNameFitTheScreen) {
    QTemporaryDir folder;
    const QString strName = QStringLiteral("Long") + QString(3996, QLatin1Char('n'));
    const QString strProgram = WriteEngine(folder.filePath(QStringLiteral("long")),
                                           ("id name " + strName + "\nid author Tester\n").toUtf8(), "bestmove h9g7\n");
    ASSERT_FALSE(strProgram.isEmpty());
    RunEngineManage([&](CEngineManageDlg& dialog) {
        AddEngine(dialog, strProgram);
        ShowDetails(dialog, [&](CEngineDetail& detail) {
            KeepPicture(detail, QStringLiteral("engine-detail-long-name"));
            const QRect screen = detail.screen()->availableGeometry();
            EXPECT_LE(detail.frameGeometry().width(), screen.width());
            for (int nButton : {kOk, kCancel, kBrowse}) {
                EXPECT_TRUE(detail.rect().contains(detail.Control(nButton)->geometry())) << nButton;
            }
            auto* pName = detail.Control<CPlainLabel>(kName);
            ASSERT_NE(pName, nullptr);
            EXPECT_TRUE(pName->ShownText().endsWith(QChar(0x2026)));
            // The engine's line reaches the program up to the channel's line length.
            const QString strKept = detail.GetEngineParam().m_strName;
            EXPECT_TRUE(strKept.size() > 1000 && strName.startsWith(strKept)) << strKept.size();
            EXPECT_EQ(pName->ToolTipText().toStdString(), strKept.toStdString());

            QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), pName->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(pName, &hover);
            ASSERT_TRUE(QToolTip::isVisible());
            QTextDocument tip;
            tip.setHtml(QToolTip::text());
            EXPECT_EQ(tip.toPlainText().remove(QLatin1Char(QChar::LineFeed)).remove(QChar::LineSeparator).toStdString(),
                      strKept.toStdString());
            for (QWidget* pWindow : QApplication::topLevelWidgets()) {
                if (pWindow->inherits("QTipLabel") && pWindow->isVisible()) {
                    EXPECT_LE(pWindow->width(), screen.width());
                    EXPECT_LE(pWindow->height(), screen.height());
                }
            }
            QToolTip::hideText();
        });
    });
}

// A picture of the user's own at the end of a long path: the path takes one line, cut in its middle, and the
// picture stays in its frame, clear of the preset button below it.
TEST_F(OutsideTextsTest, AnOwnPictureOnALongPathStaysClearOfThePresetButton) {
    QTemporaryDir folder;
    const QString strFolder =
        folder.filePath(QStringLiteral("pictures of the players/ten years of league games/"
                                       "the engines we played against"));
    ASSERT_TRUE(QDir().mkpath(strFolder));
    const QString strPicture = strFolder + QStringLiteral("/a picture of the engine.jpg");
    ASSERT_TRUE(QImage(120, 160, QImage::Format_RGB32).save(strPicture, "JPG"));
    RunEngineManage([&](CEngineManageDlg& dialog) {
        dialog.GetList()->SetSelectedRow(0);
        ShowDetails(dialog, [&](CEngineDetail& detail) {
            QTest::mouseClick(detail.Control(kOwnPicture), Qt::LeftButton, {}, QPoint(4, 4));
            {
                CFileChooser chooser(strPicture);
                QTest::mouseClick(detail.Control(kBrowse), Qt::LeftButton);
            }
            ASSERT_TRUE(WaitFor([&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                return detail.GetEngineParam().m_strAvatar == strPicture;
            }));
            KeepPicture(detail, QStringLiteral("engine-detail-own-picture"));
            const auto place = [&detail](int nId) {
                QWidget* pControl = detail.Control(nId);
                return QRect(pControl->mapTo(&detail, QPoint(0, 0)), pControl->size());
            };
            // Each control of the picture's frame below the one above it.
            const int order[] = {kPicture, kPreset, kOwnPicture, kPictureFile, kBrowse};
            for (size_t i = 1; i < std::size(order); ++i) {
                EXPECT_FALSE(place(order[i - 1]).intersects(place(order[i]))) << order[i - 1] << " " << order[i];
            }
            auto* pPicture = detail.Control<QLabel>(kPicture);
            EXPECT_TRUE(pPicture->contentsRect().size().expandedTo(
                            pPicture->pixmap().deviceIndependentSize().toSize()) == pPicture->contentsRect().size());
            auto* pFile = detail.Control<QLabel>(kPictureFile);
            EXPECT_EQ(pFile->text(), strPicture);
            EXPECT_LT(pFile->height(), 2 * pFile->fontMetrics().lineSpacing());
        });
    });
}

// A message that carries outside words, an engine's name or a file's: the box shows them as they stand, a
// line for each line, and reads no file they name.
TEST_F(OutsideTextsTest, AMessageShowsTheWordsItCarriesAsTheyStand) {
    QTemporaryDir folder;
    const QString strPicture = folder.filePath(QStringLiteral("probe.png"));
    QImage(8, 8, QImage::Format_RGB32).save(strPicture);
    const OpenWatch watch(strPicture);
    ASSERT_TRUE(watch.Watching());
    const QLabel probe;
    for (const QString& strText :
         {QStringLiteral("<h1>Z</h1> Win 3\n<b>Y</b> Lose 3"), QStringLiteral("<img src=\"%1\">").arg(strPicture)}) {
        CBoxAnswerer answerer(Qt::Key_Return, Qt::NoModifier);
        int nLabelHeight = 0;
        answerer.SetBeforeAnswer([&nLabelHeight] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            const auto* pLabel = pBox ? pBox->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
            if (pLabel != nullptr) {
                KeepPicture(*pBox, QStringLiteral("message-markup"));
                nLabelHeight = pLabel->sizeHint().height();
            }
        });
        Frame().ShowMessageBox(QStringLiteral("Moravel"), strText, Icon::Information, Buttons::Ok);
        EXPECT_EQ(answerer.Texts(), QStringList{strText});
        EXPECT_GT(nLabelHeight, 0);
        EXPECT_LT(nLabelHeight, (strText.count(QLatin1Char('\n')) + 2) * probe.fontMetrics().lineSpacing())
            << strText.toStdString();
    }
    EXPECT_FALSE(watch.Opened());
}

// A toolbar the user named with an "&" shows its name whole in the menu of the bars, the "&" a letter of it.
TEST_F(OutsideTextsTest, AToolbarsNameIsListedAsTheUserTypedIt) {
    CCustomizeDlg dialog(Frame());
    QToolBar* pBar = dialog.NewToolBar(QStringLiteral("R&D <b>tools</b>"));
    ASSERT_NE(pBar, nullptr);
    const std::unique_ptr<QMenu> pMenu(Frame().createPopupMenu());
    ASSERT_NE(pMenu, nullptr);
    QStringList shown;
    for (const QAction* pAction : pMenu->actions()) {
        shown << pAction->iconText();
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("R&D <b>tools</b>"))) << shown.join(QLatin1Char('|')).toStdString();
}

// Pictures to look at, not checks: run with --gtest_also_run_disabled_tests and a folder in
// MORAVEL_SCREENSHOTS. The details of an engine with markup in its words and of one with a very long name,
// and the window with a record whose comment is a million letters without a blank, in Chinese and English.
TEST_F(OutsideTextsTest, DISABLED_Pictures) {
    ASSERT_FALSE(qEnvironmentVariable("MORAVEL_SCREENSHOTS").isEmpty());
    ASSERT_TRUE(ResizeFrame(QSize(1024, 768)));
    QTemporaryDir folder;
    const QString strMarkup =
        WriteEngine(folder.filePath(QStringLiteral("markup")),
                    "id name Z<img src=\"/dev/zero\"><span style=\"font-size:60px\">big</span>\n"
                    "id author <a href=\"https://example.invalid/\">A</a>\nid version <h1>1</h1>\n"
                    "id copyright <table><tr><td>c</td></tr></table>\n",
                    "bestmove h9g7\n");
    const QString strLong =
        WriteEngine(folder.filePath(QStringLiteral("long")),
                    "id name Long" + QByteArray(3996, 'n') + "\nid author Tester\n", "bestmove h9g7\n");
    const QString strRecord = folder.filePath(QStringLiteral("long comment.pgn"));
    QFile record(strRecord);
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write("[Format \"ICCS\"]\n1. H2-E2 H9-G7 {" + QByteArray(1'000'000, 'a') + "} *\n");
    record.close();
    for (const int nLanguage : {0, 3}) {
        Frame().OnLanguage(nLanguage);
        const QString strSuffix = nLanguage == 0 ? QStringLiteral("-cn") : QStringLiteral("-en");
        RunEngineManage([&](CEngineManageDlg& dialog) {
            for (const QString& strProgram : {strMarkup, strLong}) {
                AddEngine(dialog, strProgram);
                ShowDetails(dialog, [&](CEngineDetail& detail) {
                    KeepPicture(detail, QFileInfo(strProgram).fileName() + strSuffix);
                    QWidget* pName = detail.Control(kName);
                    QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), pName->mapToGlobal(QPoint(4, 4)));
                    QApplication::sendEvent(pName, &hover);
                    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
                        if (pWindow->inherits("QTipLabel") && pWindow->isVisible()) {
                            KeepPicture(*pWindow,
                                        QFileInfo(strProgram).fileName() + QStringLiteral("-tip") + strSuffix);
                        }
                    }
                    QToolTip::hideText();
                });
            }
        });
        {
            CFileChooser chooser(strRecord);
            theApp.OnOpenManual();
        }
        QTest::qWait(100);
        KeepPicture(Frame(), QStringLiteral("long-comment") + strSuffix);
    }
}

}  // namespace
