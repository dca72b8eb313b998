#include "shell/splashthread.h"

#include <QCoreApplication>

void CSplashThread::InitInstance() {
    m_wndSplash.Create();
    KeepPainted();
}

void CSplashThread::HideSplash() {
    m_wndSplash.SetOKToClose();
    m_wndSplash.close();
}

void CSplashThread::KeepPainted() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
