#include "platform/displaymode.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

std::optional<DisplayMode> CurrentDisplayMode() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return std::nullopt;
    }
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    if (!pScreen) {
        return std::nullopt;
    }
    // The screen's own pixels, not the scaled units windows are laid out in.
    const QSize pixels = pScreen->size() * pScreen->devicePixelRatio();
    DisplayMode mode;
    mode.nWidth = pixels.width();
    mode.nHeight = pixels.height();
    mode.nBitsPerPixel = pScreen->depth();
    mode.nRefreshHz = int(std::lround(pScreen->refreshRate()));
    return mode;
}

}  // namespace platform
