// Every dialog by the keyboard alone: Tab reaches each control once and ends on the buttons that close the
// dialog, Enter answers as OK does and Escape as Cancel does.
#include "base/resourceids.h"
#include "dialogs/aboutdlg.h"
#include "dialogs/debugdlg.h"
#include "dialogs/donatedlg.h"
#include "dialogs/enginedetail.h"
#include "dialogs/enginemanagedlg.h"
#include "dialogs/gameinfodlg.h"
#include "dialogs/gameleagueinfodlg.h"
#include "dialogs/layoutsource.h"
#include "dialogs/leagueresultdlg.h"
#include "dialogs/leveldialog.h"
#include "dialogs/newgametypedlg.h"
#include "dialogs/timemanager.h"
#include "dialogs/waitingdlg.h"
#include "programfixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>

namespace {

enum class Answer { Accepted, Rejected, StaysOpen };

struct DialogCase {
    const char* pszName;
    std::function<std::unique_ptr<QDialog>()> make;
    Answer onEnter;
    Answer onEscape;
};

template <class Dialog>
std::function<std::unique_ptr<QDialog>()> Maker() {
    return [] {
        auto dialog = std::make_unique<Dialog>();
        EXPECT_TRUE(dialog->CreateOn(LoadLayoutFile(dialog->GetTemplateId())));
        return std::unique_ptr<QDialog>(std::move(dialog));
    };
}

std::function<std::unique_ptr<QDialog>()> NewGameMaker(int nType) {
    return [nType] {
        auto dialog = std::make_unique<CNewGameTypeDlg>(nType, nullptr);
        EXPECT_TRUE(dialog->CreateOn(LoadLayoutFile(IDD_NEW_GAME)));
        return std::unique_ptr<QDialog>(std::move(dialog));
    };
}

// The chain by control names, for the failure message.
std::string Names(const std::vector<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* pWidget : widgets) {
        names << pWidget->objectName();
    }
    return names.join(QStringLiteral(" ")).toStdString();
}

// The widgets that Tab visits, in order, from the first one until the chain comes round again.
std::vector<QWidget*> TabChain(QDialog& dialog) {
    std::vector<QWidget*> chain;
    std::set<QWidget*> seen;
    QWidget* pWidget = &dialog;
    for (int nStep = 0; nStep < 500; ++nStep) {
        pWidget = pWidget->nextInFocusChain();
        if (pWidget == &dialog) {
            break;
        }
        if (!pWidget->isVisibleTo(&dialog) || !pWidget->isEnabled() || !(pWidget->focusPolicy() & Qt::TabFocus) ||
            pWidget->focusProxy() != nullptr) {
            continue;
        }
        if (!seen.insert(pWidget).second) {
            break;
        }
        chain.push_back(pWidget);
    }
    return chain;
}

class KeyboardTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        SetLayoutSource([](int nId, LayoutOrigin) { return LoadLayoutFile(nId); });
        ASSERT_TRUE(Start({"A", "B"}));
        m_cases = {
            {"time allotment", Maker<CTimeManager>(), Answer::Accepted, Answer::Rejected},
            {"level", Maker<CLevelDialog>(), Answer::Accepted, Answer::Rejected},
            {"about", Maker<CAboutDlg>(), Answer::Accepted, Answer::Rejected},
            {"donation", Maker<CDonateDlg>(), Answer::Accepted, Answer::Rejected},
            {"engine console", Maker<CDebugDlg>(), Answer::Accepted, Answer::Rejected},
            {"engine detail", Maker<CEngineDetail>(), Answer::Accepted, Answer::Rejected},
            {"engine management", Maker<CEngineManageDlg>(), Answer::Accepted, Answer::Rejected},
            {"game information", Maker<CGameInfoDlg>(), Answer::Accepted, Answer::Rejected},
            {"league information", Maker<CGameLeagueInfoDlg>(), Answer::Accepted, Answer::Rejected},
            {"league result", Maker<CLeagueResultDlg>(), Answer::Accepted, Answer::Rejected},
            {"new single game", NewGameMaker(GAME_TYPE_SINGLE), Answer::Accepted, Answer::Rejected},
            {"new network game", NewGameMaker(GAME_TYPE_LAN), Answer::Accepted, Answer::Rejected},
            // Fewer than two engines take part: Enter meets the page's refusal.
            {"new league", NewGameMaker(GAME_TYPE_LEAGUE), Answer::StaysOpen, Answer::Rejected},
            // The program closes it, never the user.
            {"waiting", Maker<CWaitingDlg>(), Answer::StaysOpen, Answer::StaysOpen},
        };
    }
    void TearDown() override {
        SetLayoutSource({});
        ProgramFixture::TearDown();
    }

    // Presses the key on the control that has the focus when the dialog opens and tells how the dialog answered.
    static Answer Press(const DialogCase& c, Qt::Key key) {
        auto dialog = c.make();
        dialog->show();
        dialog->activateWindow();
        QApplication::processEvents();
        // A refusal is told in a message box; it is closed as it comes.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                pBox->reject();
            }
        });
        closer.start(10);
        const std::vector<QWidget*> chain = TabChain(*dialog);
        QWidget* pTarget = dialog->focusWidget();
        if (pTarget == nullptr) {
            pTarget = chain.empty() ? dialog.get() : chain.front();
        }
        QTest::keyClick(pTarget, key);
        QApplication::processEvents();
        if (dialog->isVisible()) {
            return Answer::StaysOpen;
        }
        return dialog->result() == QDialog::Accepted ? Answer::Accepted : Answer::Rejected;
    }

    std::vector<DialogCase> m_cases;
};

TEST_F(KeyboardTest, TabReachesEveryControlOnceAndEndsOnTheClosingButtons) {
    for (const DialogCase& c : m_cases) {
        auto dialog = c.make();
        dialog->show();
        QApplication::processEvents();
        const std::vector<QWidget*> chain = TabChain(*dialog);
        // Every control that takes the focus by Tab is in the chain.
        std::set<QWidget*> expected;
        for (QWidget* pWidget : dialog->findChildren<QWidget*>()) {
            if (pWidget->isVisibleTo(dialog.get()) && pWidget->isEnabled() && (pWidget->focusPolicy() & Qt::TabFocus) &&
                pWidget->focusProxy() == nullptr && pWidget->window() == dialog.get()) {
                expected.insert(pWidget);
            }
        }
        EXPECT_EQ(std::set<QWidget*>(chain.begin(), chain.end()), expected) << c.pszName;
        // The buttons that close the dialog come last, OK before Cancel.
        auto* pOk = CDialogTemplate::Control<QPushButton>(dialog.get(), 1);
        auto* pCancel = CDialogTemplate::Control<QPushButton>(dialog.get(), 2);
        std::vector<QWidget*> closing;
        for (QWidget* pButton : {static_cast<QWidget*>(pOk), static_cast<QWidget*>(pCancel)}) {
            if (pButton != nullptr && pButton->isVisibleTo(dialog.get())) {
                closing.push_back(pButton);
            }
        }
        if (!closing.empty() && chain.size() >= closing.size()) {
            EXPECT_EQ(std::vector<QWidget*>(chain.end() - static_cast<std::ptrdiff_t>(closing.size()), chain.end()),
                      closing)
                << c.pszName << ": " << Names(chain);
        }
    }
}

TEST_F(KeyboardTest, EnterAnswersAsOkAndEscapeAsCancel) {
    for (const DialogCase& c : m_cases) {
        EXPECT_EQ(Press(c, Qt::Key_Return), c.onEnter) << c.pszName << ": Enter";
        EXPECT_EQ(Press(c, Qt::Key_Escape), c.onEscape) << c.pszName << ": Escape";
    }
}

}  // namespace
