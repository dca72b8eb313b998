#include "shell/splashwnd.h"

#include "base/picturelibrary.h"
#include "base/userfile.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
// The window is this part of the screen, each way.
constexpr int kScreenPart = 3;
}  // namespace

CSplashWnd::CSplashWnd() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1280, 720);
    resize(area.width() / kScreenPart, area.height() / kScreenPart);
    move(area.center() - rect().center());
}

void CSplashWnd::SetBitmapResource(int nId) {
    m_source = Source::Resource;
    m_nResource = nId;
}

void CSplashWnd::SetBitmapName(const QString& strName) {
    m_source = Source::Name;
    m_strSource = strName;
}

void CSplashWnd::SetBitmapFile(const QString& strPath) {
    m_source = Source::File;
    m_strSource = strPath;
}

bool CSplashWnd::LoadBitmap() {
    switch (m_source) {
        case Source::Resource:
            m_picture = thePictureLibrary.Bitmap(m_nResource, size() * devicePixelRatio());
            break;
        case Source::Name: {
            // A named picture is a bitmap of the library filed under its name, in whatever format it has.
            const QDir bitmaps(QStringLiteral(":/velmo/bitmaps"));
            const QStringList found = bitmaps.entryList({m_strSource + QStringLiteral(".*")}, QDir::Files);
            m_picture = found.isEmpty() ? QImage() : QImage(bitmaps.filePath(found.front()));
            break;
        }
        case Source::File:
            m_picture = ReadUserPicture(m_strSource);
            break;
    }
    return !m_picture.isNull();
}

void CSplashWnd::Create() {
    LoadBitmap();
    show();
    raise();
    repaint();
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // The whole picture over the whole window, whatever its proportions.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
}

void CSplashWnd::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_ptGrab = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void CSplashWnd::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        move(event->globalPosition().toPoint() - m_ptGrab);
    }
}

void CSplashWnd::closeEvent(QCloseEvent* event) {
    if (m_bOKToClose) {
        event->accept();
    } else {
        event->ignore();
    }
}
