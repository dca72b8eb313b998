// The main frame's window modes: languages, full screen, always on top and the looks.
#include "shell/mainfrm.h"

#include "base/languagelibrary.h"
#include "base/layoutsettings.h"
#include "base/settings.h"
#include "board/moravelview.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "platform/screensaverinhibitor.h"
#include "shell/applooks.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <map>
#include <vector>

namespace {
// The least part of the window's width the board keeps while side panes can give way.
constexpr double kSmallestBoardShare = 0.45;
}  // namespace

void CMainFrame::OnLanguage(int nLanguage) {
    theApp.LoadLanguageLibrary(nLanguage);
    BuildMenus();
    m_wndChessManual->RetranslateTexts();
    RetranslateDialogs();
    m_pView->update();
}

void CMainFrame::OnFullScreen() {
    if (m_bFullScreen) {
        EndFullScreen();
        return;
    }
    m_geometryBeforeFullScreen = saveGeometry();
    m_statesBeforeFullScreen = windowState();
    m_stateBeforeFullScreen = saveState(kLayoutVersion);
    m_bMenuBarWasVisible = menuBar()->isVisible();
    m_bToolBarWasVisible = m_wndToolBar->isVisible();
    m_bStatusBarWasVisible = statusBar()->isVisible();
    m_bFullScreen = true;
    m_bStateConfirmed = false;
    m_bAskedAgain = false;
    // The board alone covers the screen: every bar and pane steps aside while full screen lasts.
    menuBar()->hide();
    statusBar()->hide();
    for (QToolBar* pBar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        pBar->hide();
    }
    for (QDockWidget* pPane : findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        pPane->hide();
    }
    showFullScreen();
    WatchTheWindowSize();
    if (theSettings.background.fullscreenDisableScreenSaver != 0) {
        if (!m_pScreenSaver) {
            m_pScreenSaver = std::make_unique<CScreenSaverInhibitor>();
        }
        m_pScreenSaver->Inhibit(QStringLiteral("Moravel"), QStringLiteral("A game is shown full screen"));
    }
    UpdateCommandStates();
}

void CMainFrame::EndFullScreen() {
    m_bFullScreen = false;
    m_bStateConfirmed = false;
    m_bAskedAgain = false;
    ShowWindowed();
    WatchTheWindowSize();
    RestoreFrameBars();
    UpdateCommandStates();
}

void CMainFrame::WatchTheWindowSize() {
    constexpr int kCheckMs = 50;
    constexpr int kChecks = 40;
    connect(&m_windowWatch, &QTimer::timeout, this, &CMainFrame::KeepToTheWindow, Qt::UniqueConnection);
    m_nWindowChecksLeft = kChecks;
    m_windowWatch.start(kCheckMs);
}

void CMainFrame::KeepToTheWindow() {
    // Leaving full screen gives the frame its old size at once; the window system's word on it comes
    // later. Entered again before that word, the window may already be full screen to the window
    // system when its word arrives, and then nothing tells the frame: it takes the window's size.
    const QWindow* pWindow = windowHandle();
    if (m_bFullScreen && pWindow != nullptr && (windowState() & Qt::WindowFullScreen) &&
        pWindow->geometry() == screen()->geometry() && geometry() != pWindow->geometry()) {
        setGeometry(pWindow->geometry());
    }
    if (--m_nWindowChecksLeft <= 0) {
        m_windowWatch.stop();
    }
}

void CMainFrame::ShowWindowed() {
    setWindowState(m_statesBeforeFullScreen & ~Qt::WindowFullScreen);
    if (!(m_statesBeforeFullScreen & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        showNormal();
        restoreGeometry(m_geometryBeforeFullScreen);
    }
}

void CMainFrame::RestoreFrameBars() {
    restoreState(m_stateBeforeFullScreen, kLayoutVersion);
    menuBar()->setVisible(m_bMenuBarWasVisible);
    m_wndToolBar->setVisible(m_bToolBarWasVisible);
    statusBar()->setVisible(m_bStatusBarWasVisible);
    if (m_pScreenSaver) {
        m_pScreenSaver->Release();
    }
}

// In full screen the board alone covers the screen and the bars lie beyond it, whatever the
// preferences keep for them; outside full screen the bars are left as they are.
void CMainFrame::ShowToolBarInFullScreen(bool /*bShow*/) {
    if (m_bFullScreen) {
        m_wndToolBar->hide();
    }
}

void CMainFrame::ShowStatusBarInFullScreen(bool /*bShow*/) {
    if (m_bFullScreen) {
        statusBar()->hide();
    }
}

void CMainFrame::OnAlwaysOnTop() {
    m_bTopmost = !m_bTopmost;
    // Changing the flags hides the window; it comes back where it was.
    const QRect placement = geometry();
    const bool bVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, m_bTopmost);
    if (bVisible) {
        setGeometry(placement);
        show();
    }
    UpdateCommandStates();
}

void CMainFrame::OnApplicationLook(int nLookId) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CAppLook& look = AppLookOf(nLookId);
    m_nAppLook = nLookId;
    QApplication::setStyle(CreateLookStyle());
    QApplication::setPalette(PaletteOf(look));
    qApp->setStyleSheet(StyleSheetOf(look));
    CLayoutSettings()->setValue(QStringLiteral("MainFrame/ApplicationLook"), nLookId);
    QApplication::restoreOverrideCursor();
    if (m_pView != nullptr) {
        UpdateCommandStates();
    }
}

void CMainFrame::changeEvent(QEvent* event) {
    // The window system tells each change of state after the fact, so its word on a state asked for
    // earlier may come after a new one has been asked for, and undo it: that state is asked for once
    // more. Once it has shown the state asked for, a change of its own is the window manager's: it
    // may leave full screen by itself.
    if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized)) {
        const bool bShownFullScreen = windowState() & Qt::WindowFullScreen;
        if (bShownFullScreen == m_bFullScreen) {
            m_bStateConfirmed = m_bStateConfirmed || event->spontaneous();
        } else if (!m_bStateConfirmed) {
            if (event->spontaneous() && !m_bAskedAgain) {
                m_bAskedAgain = true;
                QTimer::singleShot(0, this, [this] { m_bFullScreen ? showFullScreen() : ShowWindowed(); });
            }
        } else if (m_bFullScreen) {
            m_bFullScreen = false;
            RestoreFrameBars();
        }
    }
    QMainWindow::changeEvent(event);
}

bool CMainFrame::event(QEvent* event) {
    // The tab bars of the pane groups come and go as the panes are docked. Each shows its panes'
    // whole titles, and scrolls where they do not all fit, rather than cutting them short.
    if (event->type() == QEvent::ChildPolished) {
        if (auto* pTabs = qobject_cast<QTabBar*>(static_cast<QChildEvent*>(event)->child())) {
            pTabs->setElideMode(Qt::ElideNone);
            pTabs->setUsesScrollButtons(true);
        }
    }
    return QMainWindow::event(event);
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    KeepBoardShare();
}

void CMainFrame::KeepBoardShare() {
    QWidget* pBoard = centralWidget();
    if (pBoard == nullptr || m_bFullScreen) {
        return;
    }
    const int nWanted = static_cast<int>(width() * kSmallestBoardShare);
    std::vector<QDockWidget*> sides;
    for (QDockWidget* pPane : findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const Qt::DockWidgetArea area = dockWidgetArea(pPane);
        if (pPane->isVisible() && !pPane->isFloating() &&
            (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)) {
            sides.push_back(pPane);
        }
    }
    const int nShort = nWanted - pBoard->width();
    if (sides.empty() || nShort <= 0) {
        return;
    }
    // The width the side areas take together: each area is as wide as its widest pane.
    std::map<Qt::DockWidgetArea, int> areaWidths;
    for (QDockWidget* pPane : sides) {
        int& nArea = areaWidths[dockWidgetArea(pPane)];
        nArea = std::max(nArea, pPane->width());
    }
    int nSides = 0;
    for (const auto& [area, nWidth] : areaWidths) {
        nSides += nWidth;
    }
    // Each pane gives way in proportion to its width.
    const double keep = std::max(0.0, 1.0 - static_cast<double>(nShort) / nSides);
    QList<int> widths;
    for (QDockWidget* pPane : sides) {
        widths.push_back(std::max(pPane->minimumSizeHint().width(), static_cast<int>(pPane->width() * keep)));
    }
    resizeDocks(QList<QDockWidget*>(sides.begin(), sides.end()), widths, Qt::Horizontal);
}
