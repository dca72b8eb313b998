#pragma once

// Tests that show texts in each language load the libraries from the built program folder.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "base/languagelibrary.h"

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "language_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        theLanguageLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
    }
    void TearDown() override { theLanguageLibrary.Unload(); }

    static void Load(int language) {
        int index = language;
        ASSERT_TRUE(theLanguageLibrary.Load(index)) << theLanguageLibrary.LastError().toStdString();
    }
};
