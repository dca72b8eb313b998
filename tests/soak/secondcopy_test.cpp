// The second copy of the program that the random walk starts beside its own, on the same data folder
// with a run-time folder of its own: it must be refused with the message that says so, before it has
// touched a file. Run alone it has nothing to be the second copy of, and is skipped.

#include "datafolder.h"
#include "soakfixture.h"

#include "base/languagelibrary.h"
#include "base/resourceids.h"
#include "shell/moravel.h"

#include <QMessageBox>

namespace {

class SecondCopy : public SoakTest {};

TEST_F(SecondCopy, IsRefusedWithItsMessage) {
    if (!IsSecondCopy()) {
        GTEST_SKIP() << "the random walk starts it beside its own program";
    }
    std::mt19937 dice;
    CDialogAnswerer answerer(dice, true);
    QStringList messages;
    answerer.SetFiller([&messages](QDialog& dialog) {
        if (const auto* pBox = qobject_cast<QMessageBox*>(&dialog)) {
            messages << pBox->text();
        }
    });
    // A copy that starts after all is ended as a person ends it, and saves its files as it quits.
    EXPECT_FALSE(Start());
    EXPECT_EQ(m_program->GetFailure(), CMoravelProgram::StartFailure::AlreadyRunning);
    EXPECT_EQ(messages.join(QStringLiteral(" / ")).toStdString(),
              theLanguageLibrary.LoadOwnString(IDS_ALREADY_RUNNING).toStdString());
}

}  // namespace
