#pragma once

// Puts the texts of a dialog layout into another language: every text, title and caption that the
// layout shows goes through the language's table of layout texts. A text without any letter (a number,
// a unit sign) stays as it is; any other text the table lacks is an error.

#include "sources.h"

QByteArray TranslateLayout(const CLayout& layout, const QHash<QString, QString>& translations, const QString& language,
                           QStringList& errors);

// The texts of a layout that a language has to translate, in layout order.
QStringList TranslatableTexts(const CLayout& layout);
