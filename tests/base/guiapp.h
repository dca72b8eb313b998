#pragma once

// A windowless application object for the tests that paint: pictures and fonts need one.

#include <QGuiApplication>

#include <cstdlib>
#include <memory>

inline QGuiApplication& GuiApp() {
    static std::unique_ptr<QGuiApplication> app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "base_tests";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    return *app;
}
