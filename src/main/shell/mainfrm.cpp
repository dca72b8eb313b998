#include "shell/mainfrm.h"

#include "base/languagelibrary.h"
#include "base/layoutsettings.h"
#include "base/picturelibrary.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "base/userfile.h"
#include "base/utils.h"
#include "board/moravelview.h"
#include "controls/commandactions.h"
#include "controls/plainlabel.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "panes/openbookinfownd.h"
#include "panes/playertimewnd.h"
#include "panes/thinkdetailwnd.h"
#include "panes/trendcurvewnd.h"
#include "platform/screensaverinhibitor.h"
#include "shell/applooks.h"
#include "shell/customizedlg.h"
#include "shell/quickcustomize.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace {

// The smallest client area the frame can be made.
constexpr QSize kSmallestClient(450, 350);
// The layout of the panes, the toolbars of the user's own and the look, kept between runs.
const char kLayoutGroup[] = "MainFrame";
const char kLookKey[] = "ApplicationLook";

// The panes' share of the width on a first start, and the least they get.
constexpr double kLeftPanePart = 0.17;
constexpr double kRightPanePart = 0.24;
constexpr int kSmallestLeftPane = 200;
constexpr int kSmallestRightPane = 280;

// The strip of pictures for the user's buttons, beside the program, and the most it may weigh.
const char kUserImagesFile[] = "UserImages.bmp";
constexpr qint64 kUserImagesMostBytes = 819200;
// A strip this low holds pictures of the classic toolbar width; a higher one holds square pictures.
constexpr int kClassicImageHeight = 16;
constexpr int kClassicImageWidth = 16;

// Widths of the status bar's panes.
constexpr std::array<int, CMainFrame::PaneCount> kStatusWidths = {300, 100, 100, 100, 100};
const char* const kStatusFirstTexts[] = {nullptr, "CurrentPlayer", "Score", "NPS", ""};

// The game controller's menu commands.
struct AppCommand {
    int nCommandId;
    void (CMoravelApp::*pHandler)();
};
const AppCommand kAppCommands[] = {
    {ID_GAME_NEW, &CMoravelApp::OnNewGame},
    {ID_FILE_NEW, &CMoravelApp::OnNewGame},
    {ID_GAME_OPEN, &CMoravelApp::OnOpenManual},
    {ID_FILE_OPEN, &CMoravelApp::OnOpenManual},
    {ID_GAME_SAVE, &CMoravelApp::OnFileSave},
    {ID_GAME_SAVE_AS, &CMoravelApp::OnFileSaveAs},
    {ID_GAME_EDIT_INFO, &CMoravelApp::OnEditGameInfo},
    {ID_ENGINE_MANAGE, &CMoravelApp::OnEngineManage},
    {ID_ENGINE_TIME_ALLOTMENT, &CMoravelApp::OnTimeAllotment},
    {ID_ENGINE_COMPUTER_RED, &CMoravelApp::OnComputerRed},
    {ID_ENGINE_COMPUTER_BLACK, &CMoravelApp::OnComputerBlack},
    {ID_ENGINE_MOVE_NOW, &CMoravelApp::OnMoveNow},
    {ID_ENGINE_ANALYSIS, &CMoravelApp::OnAnalysisMode},
    {ID_ENGINE_PONDER, &CMoravelApp::OnPonder},
    {ID_LEAGUE_NEW, &CMoravelApp::OnNewLeague},
    {ID_LEAGUE_PAUSE, &CMoravelApp::OnLeaguePause},
    {ID_LEAGUE_CONTINUE, &CMoravelApp::OnLeagueContinue},
    {ID_LEAGUE_RESULT, &CMoravelApp::OnLeagueResult},
    {ID_MOVE_UNDO, &CMoravelApp::OnUndo},
    {ID_MOVE_DRAW_OFFER, &CMoravelApp::OnDrawOffer},
    {ID_MOVE_RESIGN, &CMoravelApp::OnResign},
    {ID_MOVE_FIRST, &CMoravelApp::OnFirstMove},
    {ID_MOVE_PREV, &CMoravelApp::OnPrevMove},
    {ID_MOVE_NEXT, &CMoravelApp::OnNextMove},
    {ID_MOVE_LAST, &CMoravelApp::OnLastMove},
    {ID_TOOLS_OPTIONS, &CMoravelApp::OnOptions},
    {ID_HELP_DONATE, &CMoravelApp::OnHelpDonate},
    {ID_APP_ABOUT, &CMoravelApp::OnAppAbout},
    {ID_APP_EXIT, &CMoravelApp::OnExit},
};

const AppCommand* FindAppCommand(int nCommandId) {
    for (const AppCommand& command : kAppCommands) {
        if (command.nCommandId == nCommandId) {
            return &command;
        }
    }
    return nullptr;
}

// The frame's own commands.
constexpr std::array kLanguageCommands = {ID_LANGUAGE_SIMPLIFIED_CHINESE, ID_LANGUAGE_TRADITIONAL_CHINESE,
                                          ID_LANGUAGE_JAPANESE, ID_LANGUAGE_ENGLISH};

bool IsLookCommand(int nCommandId) {
    return nCommandId >= ID_VIEW_APPLOOK_FIRST && nCommandId <= ID_VIEW_APPLOOK_LAST;
}

}  // namespace

CMainFrame::CMainFrame() {
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(QStringLiteral("Moravel"));
    // Every window of the program shows the program's picture in its title bar, also one made
    // without a parent.
    QApplication::setWindowIcon(thePictureLibrary.Icon(IDI_MAINFRAME));
    setWindowIcon(QApplication::windowIcon());
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    m_nAppLook =
        QSettings()
            .value(QString::fromLatin1(kLayoutGroup) + QLatin1Char('/') + QLatin1String(kLookKey), kDefaultAppLook)
            .toInt();
    OnApplicationLook(m_nAppLook);

    m_pCommands = new CCommandActions(this);
    connect(m_pCommands, &CCommandActions::CommandTriggered, this, [this](int nCommandId) { RunCommand(nCommandId); });

    m_pView = new CMoravelView(this);
    setCentralWidget(m_pView);

    m_wndToolBar = new QToolBar(theLanguageLibrary.LoadOwnString(IDS_TOOLBAR_STANDARD), this);
    m_wndToolBar->setObjectName(QStringLiteral("StandardToolBar"));
    m_wndToolBar->setIconSize(QSize(20, 20));
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    m_pQuickCustomize = new CQuickCustomize(this);
    m_pQuickCustomize->Watch(m_wndToolBar);
    // A standard toolbar that the user has rearranged keeps its buttons in every language.
    connect(m_pQuickCustomize, &CQuickCustomize::toolBarsChanged, this,
            [this] { m_wndToolBar->setProperty("customized", true); });

    CreateStatusBar();
    CreateDockingWindows();
    DockPanes();
    BuildMenus();
    UpdateStatusBar(true);
    LoadUserImages(theUtils.GetAppDir() + QLatin1Char('/') + QLatin1String(kUserImagesFile));

    connect(m_pView, &CMoravelView::orientationChanged, this, [this](int nMirror, int nRotation) {
        m_wndPlayerTime->SetBoardFlip(nMirror);
        m_wndPlayerTime->SetBoardRotation(nRotation);
        RefreshPlayerPane();
    });
    setMinimumSize(kSmallestClient);
}

CMainFrame::~CMainFrame() = default;

// ---------------------------------------------------------------------------------------------
// Bars and panes
// ---------------------------------------------------------------------------------------------

void CMainFrame::CreateStatusBar() {
    for (int i = 0; i < PaneCount; ++i) {
        // The message pane shows the move an engine names, in the engine's own words: as they stand, cut where
        // the pane ends.
        auto* pane = new CPlainLabel(this);
        pane->setMinimumWidth(kStatusWidths[i]);
        if (i == PaneMessage) {
            pane->setText(theLanguageLibrary.LoadOwnString(IDS_IDLE_MESSAGE));
            statusBar()->addWidget(pane, 0);
        } else {
            pane->setText(QString::fromLatin1(kStatusFirstTexts[i]));
            pane->setFrameStyle(i == PaneSpare ? QFrame::NoFrame : QFrame::StyledPanel | QFrame::Sunken);
            statusBar()->addPermanentWidget(pane, i == PaneSpare ? 1 : 0);
        }
        m_statusPanes[i] = pane;
    }
}

void CMainFrame::CreateDockingWindows() {
    auto title = [](int nId) { return theLanguageLibrary.LoadOwnString(nId); };
    m_wndPlayerTime = new CPlayerTimeWnd(title(IDS_PANE_PLAYER_TIME), this);
    m_wndOpenbookInfo = new COpenbookInfoWnd(title(IDS_PANE_OPENBOOK), this);
    m_wndChessManual = new CChessManualWnd(title(IDS_PANE_MANUAL), this);
    m_wndThinkDetail = new CThinkDetailWnd(title(IDS_PANE_THINK_DETAIL), this);
    m_wndTrendCurve = new CTrendCurveWnd(title(IDS_PANE_TREND_CURVE), this);

    for (QDockWidget* pPane : findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        pPane->setAllowedAreas(Qt::AllDockWidgetAreas);
        pPane->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                           QDockWidget::DockWidgetFloatable);
    }
    SetDockingWindowIcons();
}

void CMainFrame::SetDockingWindowIcons() {
    struct PaneIcon {
        QDockWidget* pPane;
        int nIcon;
    };
    for (const PaneIcon& pane :
         {PaneIcon{m_wndPlayerTime, IDI_PANE_PLAYER_TIME}, PaneIcon{m_wndOpenbookInfo, IDI_PANE_OPENBOOK},
          PaneIcon{m_wndChessManual, IDI_PANE_MANUAL}, PaneIcon{m_wndThinkDetail, IDI_PANE_THINK_DETAIL},
          PaneIcon{m_wndTrendCurve, IDI_PANE_TREND_CURVE}}) {
        pane.pPane->setWindowIcon(thePictureLibrary.Icon(pane.nIcon));
    }
}

void CMainFrame::DockPanes() {
    // The players on the left; on the right one tab group (opening book, thinking, move list, the
    // move list in front) above the trend curve.
    addDockWidget(Qt::LeftDockWidgetArea, m_wndPlayerTime);
    addDockWidget(Qt::RightDockWidgetArea, m_wndOpenbookInfo);
    addDockWidget(Qt::RightDockWidgetArea, m_wndTrendCurve);
    splitDockWidget(m_wndOpenbookInfo, m_wndTrendCurve, Qt::Vertical);
    tabifyDockWidget(m_wndOpenbookInfo, m_wndThinkDetail);
    tabifyDockWidget(m_wndThinkDetail, m_wndChessManual);
    m_wndChessManual->raise();
    resizeDocks({m_wndOpenbookInfo, m_wndTrendCurve}, {3, 1}, Qt::Vertical);
}

void CMainFrame::SetFirstStartPaneSizes() {
    const int nWidth = width();
    // The right-hand panes are wide enough for every column of the move list and the first moves of the
    // thinking pane's principal variation.
    const int nRight =
        std::max({kSmallestRightPane, static_cast<int>(nWidth * kRightPanePart),
                  m_wndChessManual->GetWidthShowingColumns(), m_wndThinkDetail->GetWidthShowingColumns()});
    resizeDocks({m_wndPlayerTime, m_wndChessManual},
                {std::max(kSmallestLeftPane, static_cast<int>(nWidth * kLeftPanePart)), nRight}, Qt::Horizontal);
}

void CMainFrame::RestoreLayout() {
    QSettings settings;
    settings.beginGroup(QString::fromLatin1(kLayoutGroup));
    const QStringList names = settings.value(QStringLiteral("UserToolBars")).toStringList();
    for (int i = 0; i < names.size(); ++i) {
        QToolBar* pBar = AddUserToolBar(names[i]);
        if (pBar == nullptr) {
            break;
        }
        // The kept buttons, the customisation button among them, in their order.
        pBar->clear();
        for (const QVariant& id : settings.value(QStringLiteral("UserToolBar%1").arg(i)).toList()) {
            AddButton(pBar, id.toInt());
        }
    }
    QList<QVariant> standard = settings.value(QStringLiteral("StandardToolBar")).toList();
    if (!standard.isEmpty()) {
        m_wndToolBar->clear();
        for (const QVariant& id : standard) {
            AddButton(m_wndToolBar, id.toInt());
        }
    }
    const QStringList pictures = settings.value(QStringLiteral("UserImageOf")).toStringList();
    for (const QString& entry : pictures) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.size() == 2) {
            SetUserImage(parts[0].toInt(), parts[1].toInt());
        }
    }
    restoreGeometry(settings.value(QStringLiteral("Geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("State")).toByteArray(), kLayoutVersion);
}

void CMainFrame::SaveLayout() const {
    CLayoutSettings settings;
    settings->beginGroup(QString::fromLatin1(kLayoutGroup));
    auto commandsOf = [](const QToolBar* pBar) {
        QList<QVariant> ids;
        for (const QAction* pAction : pBar->actions()) {
            ids << (pAction->isSeparator() ? 0 : pAction->data().toInt());
        }
        return ids;
    };
    QStringList names;
    const std::vector<QToolBar*> bars = UserToolBars();
    for (size_t i = 0; i < bars.size(); ++i) {
        names << bars[i]->windowTitle();
        settings->setValue(QStringLiteral("UserToolBar%1").arg(i), commandsOf(bars[i]));
    }
    settings->setValue(QStringLiteral("UserToolBars"), names);
    settings->setValue(QStringLiteral("StandardToolBar"), commandsOf(m_wndToolBar));
    QStringList pictures;
    for (const auto& [nCommandId, nImage] : m_userImageOf) {
        pictures << QStringLiteral("%1:%2").arg(nCommandId).arg(nImage);
    }
    settings->setValue(QStringLiteral("UserImageOf"), pictures);
    // Full screen is never kept: every run starts in a window.
    settings->setValue(QStringLiteral("Geometry"), m_bFullScreen ? m_geometryBeforeFullScreen : saveGeometry());
    settings->setValue(QStringLiteral("State"), m_bFullScreen ? m_stateBeforeFullScreen : saveState(kLayoutVersion));
}

QToolBar* CMainFrame::AddUserToolBar(const QString& strName) {
    const std::vector<QToolBar*> bars = UserToolBars();
    if (static_cast<int>(bars.size()) >= kUserToolBars) {
        return nullptr;
    }
    // Each takes the first free number of the ten.
    int nId = ID_USER_TOOLBAR_FIRST;
    while (
        std::any_of(bars.begin(), bars.end(), [nId](QToolBar* p) { return p->property("controlId").toInt() == nId; })) {
        ++nId;
    }
    auto* pBar = new QToolBar(strName, this);
    pBar->setObjectName(QStringLiteral("UserToolBar%1").arg(nId - ID_USER_TOOLBAR_FIRST));
    pBar->setProperty("controlId", nId);
    pBar->setIconSize(m_wndToolBar->iconSize());
    addToolBar(Qt::TopToolBarArea, pBar);
    m_pQuickCustomize->Watch(pBar);
    // Every user toolbar offers the customisation.
    pBar->addAction(ActionFor(ID_VIEW_CUSTOMIZE));
    return pBar;
}

std::vector<QToolBar*> CMainFrame::UserToolBars() const {
    std::vector<QToolBar*> bars;
    for (QToolBar* pBar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        const int nId = pBar->property("controlId").toInt();
        if (nId >= ID_USER_TOOLBAR_FIRST && nId <= ID_USER_TOOLBAR_LAST) {
            bars.push_back(pBar);
        }
    }
    std::sort(bars.begin(), bars.end(), [](QToolBar* a, QToolBar* b) {
        return a->property("controlId").toInt() < b->property("controlId").toInt();
    });
    return bars;
}

void CMainFrame::AddButton(QToolBar* pToolBar, int nCommandId) {
    if (pToolBar == nullptr) {
        return;
    }
    if (nCommandId == 0) {
        pToolBar->addSeparator();
        return;
    }
    pToolBar->addAction(ActionFor(nCommandId));
}

bool CMainFrame::LoadUserImages(const QString& strPath) {
    if (!m_UserImages.empty()) {
        return true;
    }
    const QImage strip = ReadUserPicture(strPath, kUserImagesMostBytes);
    if (strip.isNull()) {
        return false;
    }
    const int nHeight = strip.height();
    const int nWidth = nHeight <= kClassicImageHeight ? kClassicImageWidth : nHeight;
    std::vector<QIcon> images;
    for (int x = 0; x + nWidth <= strip.width(); x += nWidth) {
        images.emplace_back(QPixmap::fromImage(strip.copy(x, 0, nWidth, nHeight)));
    }
    if (images.empty()) {
        return false;
    }
    m_UserImages = std::move(images);
    return true;
}

void CMainFrame::SetUserImage(int nCommandId, int nImage) {
    QAction* pAction = ActionFor(nCommandId);
    if (nImage >= 0 && nImage < static_cast<int>(m_UserImages.size())) {
        pAction->setIcon(m_UserImages[static_cast<size_t>(nImage)]);
        m_userImageOf[nCommandId] = nImage;
    } else if (m_userImageOf.erase(nCommandId) != 0) {
        pAction->setIcon(thePictureLibrary.CommandIcon(nCommandId));
    }
}

int CMainFrame::GetUserImage(int nCommandId) const {
    const auto found = m_userImageOf.find(nCommandId);
    return found == m_userImageOf.end() ? -1 : found->second;
}

// ---------------------------------------------------------------------------------------------
// Menus, toolbar and commands
// ---------------------------------------------------------------------------------------------

QAction* CMainFrame::ActionFor(int nCommandId) {
    QAction* pAction = m_pCommands->Action(nCommandId);
    if (m_knownCommands.insert(nCommandId).second) {
        pAction->setObjectName(QStringLiteral("command%1").arg(nCommandId));
        m_pCommands->OnUpdate(nCommandId,
                              [this, nCommandId](QAction* pUpdated) { UpdateAction(nCommandId, pUpdated); });
        if (nCommandId == ID_VIEW_CUSTOMIZE) {
            pAction->setText(theLanguageLibrary.LoadOwnString(IDS_TOOLBAR_CUSTOMIZE));
        }
    }
    return pAction;
}

QAction* CMainFrame::FindAction(int nCommandId) const {
    return m_pCommands->Find(nCommandId);
}

void CMainFrame::BuildMenus() {
    m_pCommands->BuildMenuBar(menuBar());
    m_pCommands->ApplyAccelerators();
    // Every command of the menus, the looks of the second look menu among them, follows the state.
    const CMenuData& menus = theLanguageLibrary.Menus();
    for (int nMenu : {IDR_MAINFRAME, IDR_THEME_MENU}) {
        for (int nCommandId : menus.Commands(nMenu)) {
            ActionFor(nCommandId);
        }
    }
    for (const CAccelerator& accelerator : menus.Accelerators(IDR_MAINFRAME)) {
        ActionFor(accelerator.commandId);
    }
    BuildToolBar();
    UpdateCommandStates();
}

void CMainFrame::BuildToolBar() {
    // A toolbar that the user has arranged keeps its buttons in every language.
    if (m_wndToolBar->property("customized").toBool()) {
        return;
    }
    m_pCommands->BuildToolBar(m_wndToolBar, IDR_MAINFRAME_256);
    for (const CToolBarButton& button : theLanguageLibrary.Menus().ToolBar(IDR_MAINFRAME_256)) {
        if (button.commandId != 0) {
            ActionFor(button.commandId);
        }
    }
    m_wndToolBar->addSeparator();
    m_wndToolBar->addAction(ActionFor(ID_VIEW_CUSTOMIZE));
}

bool CMainFrame::RunCommand(int nCommandId) {
    bool bDone = false;
    if (RunFrameCommand(nCommandId)) {
        bDone = true;
    } else if (CMoravelView::IsViewCommand(nCommandId)) {
        bDone = m_pView->OnCommand(nCommandId);
    } else if (const AppCommand* pCommand = FindAppCommand(nCommandId)) {
        (theApp.*(pCommand->pHandler))();
        bDone = true;
    }
    ScheduleCommandUpdate();
    return bDone;
}

bool CMainFrame::RunFrameCommand(int nCommandId) {
    const auto language = std::find(kLanguageCommands.begin(), kLanguageCommands.end(), nCommandId);
    if (language != kLanguageCommands.end()) {
        OnLanguage(static_cast<int>(language - kLanguageCommands.begin()));
        return true;
    }
    if (IsLookCommand(nCommandId)) {
        OnApplicationLook(nCommandId);
        return true;
    }
    switch (nCommandId) {
        case ID_VIEW_FULL_SCREEN:
            OnFullScreen();
            return true;
        case ID_VIEW_ALWAYS_ON_TOP:
            OnAlwaysOnTop();
            return true;
        case ID_VIEW_CUSTOMIZE:
            OnViewCustomize();
            return true;
        default:
            return false;
    }
}

bool CMainFrame::IsFrameCommandChecked(int nCommandId, bool& bChecked) const {
    const auto language = std::find(kLanguageCommands.begin(), kLanguageCommands.end(), nCommandId);
    if (language != kLanguageCommands.end()) {
        bChecked = theSettings.language == static_cast<int>(language - kLanguageCommands.begin());
        return true;
    }
    if (IsLookCommand(nCommandId)) {
        bChecked = nCommandId == m_nAppLook;
        return true;
    }
    if (nCommandId == ID_VIEW_FULL_SCREEN) {
        bChecked = m_bFullScreen;
        return true;
    }
    if (nCommandId == ID_VIEW_ALWAYS_ON_TOP) {
        bChecked = m_bTopmost;
        return true;
    }
    return false;
}

void CMainFrame::ScheduleCommandUpdate() {
    if (m_bUpdateScheduled) {
        return;
    }
    m_bUpdateScheduled = true;
    QTimer::singleShot(0, this, &CMainFrame::UpdateCommandStates);
}

void CMainFrame::UpdateCommandStates() {
    m_bUpdateScheduled = false;
    m_pCommands->UpdateAll();
}

void CMainFrame::UpdateAction(int nCommandId, QAction* pAction) {
    bool bEnabled = true;
    bool bChecked = false;
    if (IsFrameCommandChecked(nCommandId, bChecked) || nCommandId == ID_VIEW_CUSTOMIZE) {
        bEnabled = true;
    } else if (CMoravelView::IsViewCommand(nCommandId)) {
        bEnabled = m_pView->IsCommandEnabled(nCommandId);
        bChecked = m_pView->IsCommandChecked(nCommandId);
    } else if (FindAppCommand(nCommandId) != nullptr) {
        bEnabled = theApp.IsCommandEnabled(nCommandId);
        bChecked = theApp.IsCommandChecked(nCommandId);
    } else {
        // A command that nothing carries out stays grey.
        bEnabled = false;
    }
    pAction->setEnabled(bEnabled);
    if (pAction->isCheckable()) {
        pAction->setChecked(bChecked);
    }
}

QMenu* CMainFrame::createPopupMenu() {
    // A toolbar the user named shows its name as typed: an "&" in it is a letter, not a shortcut's mark.
    for (QToolBar* pBar : UserToolBars()) {
        QString strName = pBar->windowTitle();
        pBar->toggleViewAction()->setText(strName.replace(QLatin1Char('&'), QLatin1String("&&")));
    }
    QMenu* pMenu = QMainWindow::createPopupMenu();
    if (pMenu != nullptr) {
        pMenu->addSeparator();
        pMenu->addAction(ActionFor(ID_VIEW_CUSTOMIZE));
    }
    return pMenu;
}

void CMainFrame::OnViewCustomize() {
    CCustomizeDlg dialog(*this);
    dialog.exec();
    m_wndToolBar->setProperty("customized", true);
}

// ---------------------------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------------------------

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_bClosing) {
        event->accept();
        return;
    }
    const Answer answer =
        ShowMessageBox(theLanguageLibrary.LoadOwnString(IDS_QUIT_CAPTION),
                       theLanguageLibrary.LoadOwnString(IDS_QUIT_QUESTION), Icon::Question, Buttons::YesNo);
    if (answer != Answer::Yes) {
        event->ignore();
        return;
    }
    PrepareToClose();
    event->accept();
}

void CMainFrame::PrepareToClose() {
    if (m_bClosing) {
        return;
    }
    theApp.QuitEngines();
    m_bClosing = true;
    if (m_bFullScreen) {
        EndFullScreen();
    }
    SaveLayout();
}

void CMainFrame::CloseWithoutQuestion() {
    PrepareToClose();
    close();
}
