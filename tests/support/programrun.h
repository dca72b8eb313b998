#pragma once

// The end of a program that a test started, and whether our engine was built for the test to play.

#include "game/moravelapp.h"

#include <QFileInfo>
#include <QString>

namespace testsupport {

// Ends the program as closing its main window does: the engines told to quit, then the program's own
// shut-down.
inline void EndProgram() {
    theApp.QuitEngines();
    theApp.ExitInstance();
}

// Our engine's program, where the build put it for the test program.
inline bool HasOrloProgram() {
#ifdef ORLO_ENGINE
    return QFileInfo::exists(QStringLiteral(ORLO_ENGINE));
#else
    return false;
#endif
}

}  // namespace testsupport
