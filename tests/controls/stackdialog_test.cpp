#include "controls/stackdialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "controls/controlid.h"

namespace {

constexpr int kPlaceholder = 1200;
constexpr int kPageSingle = 359, kPageLan = 360, kPageLeague = 361;

struct Journal {
    QStringList events;
    int nPagesAlive = 0;
};

class Page : public TStackedPage {
public:
    Page(int nId, Journal& journal) : m_nId(nId), m_journal(journal) {
        ++m_journal.nPagesAlive;
        auto* pLayout = new QVBoxLayout(this);
        pLayout->addWidget(m_pEdit = new QLineEdit(this));
    }
    ~Page() override { --m_journal.nPagesAlive; }
    void OnPageCreated() override { Log("created"); }
    void OnPageActivated() override { Log("activated"); }
    void OnPageDeactivated() override { Log("deactivated"); }
    void OnPageDestroying() override { Log("destroying"); }
    QLineEdit* m_pEdit;

private:
    void Log(const char* what) { m_journal.events << QStringLiteral("%1 %2").arg(m_nId).arg(what); }
    int m_nId;
    Journal& m_journal;
};

class Host : public TStackedDialog {
public:
    explicit Host(Journal& journal) : TStackedDialog(kPlaceholder), m_journal(journal) {
        auto* pLayout = new QVBoxLayout(this);
        auto* pPlaceholder = new QWidget(this);
        SetControlId(pPlaceholder, kPlaceholder);
        pLayout->addWidget(pPlaceholder);
        pLayout->addWidget(new QPushButton("OK", this));
        for (int nId : {kPageSingle, kPageLan, kPageLeague}) {
            AddPage(nId);
        }
    }
    Page* PageOf(int nId) { return static_cast<Page*>(GetPageById(nId)->GetPage()); }

protected:
    TStackedPage* CreatePage(int nPageId) override { return new Page(nPageId, m_journal); }
    void OnPageChanged(int nPageId, bool bActivated) override {
        m_journal.events << QStringLiteral("changed %1 %2").arg(nPageId).arg(bActivated);
    }

private:
    Journal& m_journal;
};

TEST(StackedDialog, PagesAreCreatedHiddenAndShownOneAtATime) {
    Journal journal;
    Host host(journal);
    EXPECT_EQ(journal.events, QStringList({"359 created", "360 created", "361 created"}));
    EXPECT_EQ(host.GetActivePage(), nullptr);
    host.show();
    host.SetFirstPage();
    EXPECT_TRUE(host.PageOf(kPageSingle)->isVisible());
    EXPECT_FALSE(host.PageOf(kPageLan)->isVisible());
    host.SetPage(kPageLeague);
    EXPECT_FALSE(host.PageOf(kPageSingle)->isVisible());
    EXPECT_TRUE(host.PageOf(kPageLeague)->isVisible());
    EXPECT_EQ(host.GetActivePage()->nPageId, kPageLeague);
    host.SetNextPage();  // after the last comes the first
    EXPECT_EQ(host.GetActivePage()->nPageId, kPageSingle);
    host.SetPage(4242);  // an unknown page only hides the shown one
    EXPECT_EQ(host.GetActivePage(), nullptr);
    host.SetNextPage();  // with none shown, the first
    EXPECT_EQ(host.GetActivePage()->nPageId, kPageSingle);
}

TEST(StackedDialog, ShowingTheShownPageHidesAndShowsItAgain) {
    Journal journal;
    Host host(journal);
    host.SetPage(kPageLan);
    journal.events.clear();
    host.SetPage(kPageLan);
    EXPECT_EQ(journal.events, QStringList({"360 deactivated", "changed 360 0", "360 activated", "changed 360 1"}));
}

TEST(StackedDialog, TabReachesThePageControlsAndClosingDeletesEveryPage) {
    Journal journal;
    {
        auto pHost = std::make_unique<Host>(journal);
        pHost->show();
        pHost->SetPage(kPageLan);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pHost.get()));
        pHost->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pHost.get()));
        pHost->PageOf(kPageLan)->m_pEdit->setFocus();
        EXPECT_TRUE(pHost->PageOf(kPageLan)->m_pEdit->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_FALSE(pHost->PageOf(kPageLan)->m_pEdit->hasFocus());  // on to the OK button
        EXPECT_EQ(journal.nPagesAlive, 3);
        pHost->accept();
    }
    EXPECT_EQ(journal.nPagesAlive, 0);
    EXPECT_TRUE(journal.events.contains("359 destroying"));
}

}  // namespace
