#include "platform/screensaverinhibitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

namespace {
const char kService[] = "org.freedesktop.ScreenSaver";
const char kPath[] = "/org/freedesktop/ScreenSaver";
const char kInterface[] = "org.freedesktop.ScreenSaver";
}  // namespace

CScreenSaverInhibitor::~CScreenSaverInhibitor() {
    Release();
}

bool CScreenSaverInhibitor::IsAvailable() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() != nullptr &&
           bus.interface()->isServiceRegistered(QString::fromLatin1(kService)).value();
}

bool CScreenSaverInhibitor::Inhibit(const QString& application, const QString& reason) {
    if (m_cookie != 0) {
        return true;
    }
    if (!IsAvailable()) {
        return false;
    }
    QDBusInterface saver(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                         QDBusConnection::sessionBus());
    const QDBusReply<unsigned> reply = saver.call(QStringLiteral("Inhibit"), application, reason);
    if (!reply.isValid()) {
        return false;
    }
    m_cookie = reply.value();
    return m_cookie != 0;
}

void CScreenSaverInhibitor::Release() {
    if (m_cookie == 0) {
        return;
    }
    QDBusInterface saver(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                         QDBusConnection::sessionBus());
    saver.call(QStringLiteral("UnInhibit"), m_cookie);
    m_cookie = 0;
}
