// The texts of a game's result and end reason.

#include <gtest/gtest.h>

#include "languagefixture.h"
#include "records/gameresult.h"

namespace {

CGameResult Result(int result, int reason) {
    CGameResult value;
    value.SetResult(result);
    value.SetReason(reason);
    return value;
}

using GameResultText = LanguageTest;

TEST_F(GameResultText, NamesTheResultAndTheReasonOrTheUnknown) {
    const struct {
        int result;
        int reason;
        const char16_t* text;
    } cases[] = {
        {RESULT_UNKNOWN, REASON_CHECKMATE, u"结果未知"},
        {RESULT_BLACK_WINS, REASON_RESIGNATION, u"黑方获胜: 对方认输"},
        {RESULT_RED_WINS, REASON_CHECKMATE, u"红方获胜: 对方被将死"},
        {RESULT_DRAW, REASON_NO_CAPTURE_60, u"和棋: 60着内无吃子"},
        {RESULT_DRAW, 10, u"和棋: 原因未知"},
        {RESULT_RED_WINS, -1, u"红方获胜: 原因未知"},
        {9, REASON_TIMEOUT, u"结果未知: 超时"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Result(c.result, c.reason).GetText(), QString::fromUtf16(c.text));
    }
}

TEST_F(GameResultText, FollowsTheActiveLanguage) {
    const QString chinese = Result(RESULT_RED_WINS, REASON_TIMEOUT).GetText();
    Load(CLanguageLibrary::LANGUAGE_ENGLISH);
    const QString english = Result(RESULT_RED_WINS, REASON_TIMEOUT).GetText();
    EXPECT_NE(english, chinese);
    EXPECT_FALSE(Result(RESULT_RED_WINS, REASON_TIMEOUT).GetReasonText().isEmpty());
    EXPECT_TRUE(english.startsWith(Result(RESULT_RED_WINS, 0).GetResultText() + QStringLiteral(": ")));
}

}  // namespace
