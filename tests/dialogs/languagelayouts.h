// The libraries that the dialogs take their texts, pictures and layouts from in one language, loaded from
// the built program folder as the program loads them at its start.
#pragma once

#include "base/languagelibrary.h"
#include "base/picturelibrary.h"
#include "base/settings.h"

#include <gtest/gtest.h>

// The settings at their defaults and the picture and language libraries loaded; a failure says why.
inline ::testing::AssertionResult LoadLanguageLibraries(int nLanguage) {
    theSettings.SetDefaults();
    theLanguageLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
    thePictureLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
    thePictureLibrary.Load();
    // Load corrects an index outside the four languages; the tests ask for the four only.
    int nLoaded = nLanguage;
    if (!theLanguageLibrary.Load(nLoaded)) {
        return ::testing::AssertionFailure() << theLanguageLibrary.LastError().toStdString();
    }
    return ::testing::AssertionSuccess();
}
