#include "board/answerbuttons.h"

#include "base/settings.h"

#include <algorithm>
#include <array>

namespace {

// Yes, No, Cancel and OK in simplified Chinese, traditional Chinese, Japanese and English.
constexpr std::array<std::array<const char*, 4>, 4> kTexts = {{
    {"是(&Y)", "否(&N)", "取消(&C)", "确定"},
    {"是(&Y)", "否(&N)", "取消(&C)", "確定"},
    {"はい(&Y)", "いいえ(&N)", "キャンセル(&C)", "OK"},
    {"&Yes", "&No", "&Cancel", "OK"},
}};

}  // namespace

QString AnswerButtonText(AnswerButton button) {
    const int nLanguage = std::clamp(theSettings.language, 0, static_cast<int>(kTexts.size()) - 1);
    return QString::fromUtf8(kTexts[nLanguage][static_cast<int>(button)]);
}
