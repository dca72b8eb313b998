// Keeps the desktop's screen saver from starting while it is held, where the desktop offers the
// common screen-saver service; elsewhere it does nothing.
#pragma once

#include <QString>

class CScreenSaverInhibitor {
public:
    CScreenSaverInhibitor() = default;
    ~CScreenSaverInhibitor();
    CScreenSaverInhibitor(const CScreenSaverInhibitor&) = delete;
    CScreenSaverInhibitor& operator=(const CScreenSaverInhibitor&) = delete;

    // True when the service took the request.
    bool Inhibit(const QString& application, const QString& reason);
    void Release();
    bool IsInhibiting() const { return m_cookie != 0; }
    // Whether the desktop has the service at all.
    static bool IsAvailable();

private:
    unsigned m_cookie = 0;
};
