#include "controls/hyperlink.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "browserrecorder.h"
#include "rendering.h"

namespace {

// Takes the addresses the desktop is asked to open, instead of a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls << url; }
};

class HyperLinkTest : public ::testing::Test {
protected:
    void SetUp() override { QDesktopServices::setUrlHandler("https", &m_catcher, "Open"); }
    void TearDown() override { QDesktopServices::unsetUrlHandler("https"); }
    void Enter(QWidget& w) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w.mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(&w, &enter);
    }
    void Leave(QWidget& w) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&w, &leave);
    }
    UrlCatcher m_catcher;
};

TEST_F(HyperLinkTest, EmptyTextShowsTheAddress) {
    CHyperLink link;
    link.SetURL("https://moravel.example/");
    EXPECT_EQ(link.text(), "https://moravel.example/");
    EXPECT_EQ(link.toolTip(), "https://moravel.example/");
    CHyperLink named("Moravel");
    EXPECT_EQ(named.GetURL(), "Moravel");  // no address: the text is the address
}

TEST_F(HyperLinkTest, UnderlineFollowsItsMode) {
    struct Case {
        int nMode;
        bool bRest, bHover, bAfter;
    };
    const Case cases[] = {
        {CHyperLink::UNDERLINE_HOVER, false, true, false},
        {CHyperLink::UNDERLINE_NEVER, false, false, false},
        {CHyperLink::UNDERLINE_ALWAYS, true, true, true},
    };
    for (const Case& c : cases) {
        CHyperLink link("Moravel");
        link.SetUnderlineMode(c.nMode);
        EXPECT_EQ(link.font().underline(), c.bRest) << c.nMode;
        Enter(link);
        EXPECT_EQ(link.font().underline(), c.bHover) << c.nMode;
        Leave(link);
        EXPECT_EQ(link.font().underline(), c.bAfter) << c.nMode;
    }
}

TEST_F(HyperLinkTest, ClickOpensTheAddressAndMarksTheLinkVisitedInItsOwnColours) {
    QWidget dialog;
    CHyperLink link("Visit us", &dialog);
    link.SetURL("https://moravel.example/");
    link.move(10, 10);
    dialog.resize(200, 60);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0, 0, 238));
    Render(link, "hyperlink-link");
    Enter(link);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    Render(link, "hyperlink-hover");

    QSignalSpy followed(&link, &CHyperLink::linkFollowed);
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(m_catcher.urls.size(), 1);
    EXPECT_EQ(m_catcher.urls[0], QUrl("https://moravel.example/"));
    EXPECT_TRUE(link.IsVisited());
    EXPECT_EQ(followed.count(), 1);
    Leave(link);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(85, 26, 139));
    Render(link, "hyperlink-visited");

    link.setFocus();
    QTest::keyClick(&link, Qt::Key_Return);
    EXPECT_EQ(m_catcher.urls.size(), 2);
    Render(link, "hyperlink-focus");
}

TEST_F(HyperLinkTest, FittingKeepsTheEdgeItsAlignmentNames) {
    QWidget dialog;
    struct Case {
        Qt::Alignment alignment;
        const char* kept;
    };
    const Case cases[] = {{Qt::AlignHCenter, "centre"}, {Qt::AlignRight, "right"}, {Qt::AlignLeft, "left"}};
    for (const Case& c : cases) {
        CHyperLink link(&dialog);
        link.setAlignment(c.alignment | Qt::AlignVCenter);
        link.setGeometry(20, 10, 300, 40);
        link.setText("Moravel");
        link.SetURL("https://moravel.example/");
        const QRect r = link.geometry();
        EXPECT_LT(r.width(), 300) << c.kept;
        if (c.alignment == Qt::AlignHCenter) {
            EXPECT_LE(std::abs(r.center().x() - QRect(20, 10, 300, 40).center().x()), 1);
        } else if (c.alignment == Qt::AlignRight) {
            EXPECT_EQ(r.right(), 319);
        } else {
            EXPECT_EQ(r.left(), 20);
        }
        EXPECT_LE(std::abs(r.center().y() - 29), 1) << c.kept;
    }
}

TEST(HyperLinkCommand, TheAddressFillsThePlaceholderOrFollowsAsOneArgument) {
    struct Case {
        const char* command;
        QStringList expected;
    };
    const QString url = "https://moravel.example/a b\";rm -rf ~ %s";
    const Case cases[] = {
        {"firefox --new-window %s --private", {"firefox", "--new-window", url, "--private"}},
        {"\"/opt/web browser/run\" \"%s\"", {"/opt/web browser/run", url}},
        {"run --app=%s --ratio=50%%", {"run", "--app=" + url, "--ratio=50%"}},
        {"chromium --incognito", {"chromium", "--incognito", url}},
        {"w3m 100%%s", {"w3m", "100%s", url}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const QStringList args = CHyperLink::BuildBrowserCommand(c.command, url);
        EXPECT_EQ(args, c.expected) << c.command << " gives " << args.join(" | ").toStdString();
    }
}

// Where the desktop cannot open an address, the user's browsers are tried in the order the session
// lists them, and the first that starts gets the address.
TEST(HyperLinkCommand, AClickFallsBackOnTheSessionsBrowsersInTurn) {
    const CBrowserRecorder browser(QStringLiteral("--new-window %s --private"));
    CHyperLink link("Visit us");
    const QString url = "nowhere-moravel://a b;rm -rf ~";
    link.SetURL(url);
    QSignalSpy followed(&link, &CHyperLink::linkFollowed);
    QStringList errors;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&errors] {
        if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            errors << pBox->text();
            pBox->reject();
        }
    });
    closer.start(20);
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(errors, QStringList());
    ASSERT_EQ(followed.count(), 1);
    EXPECT_TRUE(followed[0][0].toBool());
    EXPECT_TRUE(link.IsVisited());
    EXPECT_EQ(browser.WaitForArguments(20000), (QStringList{"--new-window", url, "--private"}));
}

TEST(HyperLinkCommand, ErrorTextsNameTheirCause) {
    const QString strPrefix = "Unable to open hyperlink:\n\n";
    EXPECT_EQ(CHyperLink::OpenErrorText(2), strPrefix + "The specified file was not found.");
    EXPECT_EQ(CHyperLink::OpenErrorText(3), strPrefix + "The specified path was not found.");
    EXPECT_EQ(CHyperLink::OpenErrorText(26), strPrefix + "A sharing violation occurred. ");
    EXPECT_EQ(CHyperLink::OpenErrorText(7), strPrefix + "Unknown Error (7) occurred.");
}

}  // namespace

#include "hyperlink_test.moc"
