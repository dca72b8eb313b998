#pragma once

// A windowless application object for the tests that paint or play: pictures, fonts and sounds need one.
// It is made on first use and ended when the last test has run, before the program's own clean-up.

class QGuiApplication;

QGuiApplication& GuiApp();
