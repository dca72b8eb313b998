#pragma once

// One application object for the whole test program, on the off-screen platform, with the libraries
// read from the built program folder.

#include <QApplication>

QApplication& TestApp();
