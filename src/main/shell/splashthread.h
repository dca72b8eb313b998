// What runs the splash window through the start. The program has one user-interface thread, and the
// start keeps it busy; so the splash is painted whenever the start gives the window system a moment,
// without taking any input, and it stays whole through a slow engine handshake.
#pragma once

#include "shell/splashwnd.h"

class CSplashThread {
public:
    // The picture of the resource library's number.
    void SetBitmapResource(int nId) { m_wndSplash.SetBitmapResource(nId); }
    // The window is made and shown.
    void InitInstance();
    // Lets the window close, and closes it.
    void HideSplash();

    // Paints whatever waits to be painted, without taking any input, for a start that is busy.
    static void KeepPainted();

    CSplashWnd& GetSplashWnd() { return m_wndSplash; }

private:
    CSplashWnd m_wndSplash;
};
