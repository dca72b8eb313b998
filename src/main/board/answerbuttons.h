// The answer buttons of the program's questions in the language of the settings, each with the letter
// that Alt takes, so that Alt+Y says yes whatever the language.
#pragma once

#include <QString>

enum class AnswerButton { Yes, No, Cancel, Ok };

QString AnswerButtonText(AnswerButton button);
