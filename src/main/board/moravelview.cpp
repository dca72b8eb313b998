#include "board/moravelview.h"

#include "base/languagelibrary.h"
#include "base/logwriter.h"
#include "base/productinfo.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "base/soundevent.h"
#include "base/utils.h"
#include "board/answerbuttons.h"
#include "board/picturecache.h"
#include "board/positionedit.h"
#include "game/moravelapp.h"
#include "records/chessmanuallist.h"
#include "rules/myposition.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <map>

namespace {

// A slide takes this many frames, this far apart, so that the eye can follow it.
constexpr int kAnimationFrames = 5;
constexpr int kAnimationFrameMs = 28;

// A FEN as the copy command writes it has two fields; the move counters make it whole.
const char kFenCounters[] = " - - 0 1";

// The fixed background, board and piece-set commands, each with the picture it chooses.
enum class PictureKind { Background, Board, Pieces };
struct PictureCommand {
    int nCommand;
    PictureKind kind;
    int nPicture;
};
constexpr std::array<PictureCommand, 11> kPictureCommands = {{
    {ID_BACKGROUND_NONE, PictureKind::Background, BACKGROUND_NONE},
    {ID_BACKGROUND_SPLENDOUR, PictureKind::Background, IDB_BACKGROUND_SPLENDOUR},
    {ID_BACKGROUND_GREAT_WALL, PictureKind::Background, IDB_BACKGROUND_GREAT_WALL},
    {ID_BACKGROUND_SCHOLAR, PictureKind::Background, IDB_BACKGROUND_SCHOLAR},
    {ID_BACKGROUND_RIVERSIDE, PictureKind::Background, IDB_BACKGROUND_RIVERSIDE},
    {ID_BOARD_WOOD, PictureKind::Board, IDB_BOARD_WOOD},
    {ID_BOARD_STONE, PictureKind::Board, IDB_BOARD_STONE},
    {ID_BOARD_CRYSTAL, PictureKind::Board, IDB_BOARD_CRYSTAL},
    {ID_PIECES_WOOD, PictureKind::Pieces, IDB_PIECES_WOOD},
    {ID_PIECES_STONE, PictureKind::Pieces, IDB_PIECES_STONE},
    {ID_PIECES_CRYSTAL, PictureKind::Pieces, IDB_PIECES_CRYSTAL},
}};

const PictureCommand* FindPictureCommand(int nCommand) {
    auto it = std::find_if(kPictureCommands.begin(), kPictureCommands.end(),
                           [nCommand](const PictureCommand& c) { return c.nCommand == nCommand; });
    return it == kPictureCommands.end() ? nullptr : &*it;
}

// Every other command that the view answers.
constexpr std::array kOtherViewCommands = {
    ID_BACKGROUND_RANDOM,  ID_BACKGROUND_CUSTOM,
    ID_BOARD_CUSTOM,       ID_NOTATION_ICCS,
    ID_NOTATION_CHINESE,   ID_FLIP_LEFT_RIGHT,
    ID_FLIP_TOP_BOTTOM,    ID_ROTATE_90,
    ID_ROTATE_180,         ID_ROTATE_270,
    ID_MOVE_AUTO_PLAY,     ID_POSITION_COPY,
    ID_POSITION_PASTE,     ID_POSITION_COPY_PICTURE,
    ID_POSITION_EDIT,      ID_HELP_WEB_SITE,
    ID_FILE_PRINT,         ID_FILE_PRINT_DIRECT,
    ID_FILE_PRINT_PREVIEW,
};

void PlayViewSound(int nEvent) {
    if (CMoravelUi* pUi = theApp.GetUi()) {
        pUi->PlaySound(nEvent);
    }
}

}  // namespace

CMoravelView::CMoravelView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(180, 200);
    ResetClickState();
    m_viewState.LoadFromSettings();
    m_autoPlay.setInterval(kAutoPlayMs);
    connect(&m_autoPlay, &QTimer::timeout, this, &CMoravelView::OnAutoPlayTick);
}

CMoravelView::~CMoravelView() = default;

void CMoravelView::OnInitialUpdate() {
    g_position.Clear();
    g_position.SetStartPosition();
    m_viewState.LoadFromSettings();
    update();
}

// ---------------------------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------------------------

CMoravelView::SceneKey CMoravelView::CurrentSceneKey(const QRect& rcClient, qreal dPixelRatio) const {
    SceneKey key;
    key.size = rcClient.size();
    key.dPixelRatio = dPixelRatio;
    key.strFen = g_position.ToFen();
    key.nPlies = g_position.GetMoveCount();
    key.nShown = g_position.GetCurrentIndex();
    if (const CMoveRecord* pLast = g_position.GetLastMove()) {
        key.lastMove = *pLast;
    }
    key.shownMove = g_position.GetShownMove();
    key.state = m_viewState;
    key.state.SetDraggedPiece(0);
    key.state.SetDragPoint(QPoint());
    key.nFrom = m_nPosFrom;
    key.nTo = m_nPosTo;
    key.board = theSettings.chessboard.Values();
    key.piece = theSettings.piece.Values();
    key.background = theSettings.background.Values();
    key.nLanguage = theSettings.language;
    return key;
}

void CMoravelView::DrawScene(QPainter& painter, const QRect& rcClient) {
    // While a piece is dragged only the piece moves: the rest of the scene is drawn once and kept.
    const qreal dPixelRatio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const SceneKey key = CurrentSceneKey(rcClient, dPixelRatio);
    if (m_stillScene.isNull() || !(key == m_stillKey)) {
        m_stillScene = QImage(rcClient.size() * dPixelRatio, QImage::Format_ARGB32_Premultiplied);
        m_stillScene.setDevicePixelRatio(dPixelRatio);
        QPainter still(&m_stillScene);
        still.translate(-rcClient.topLeft());
        m_viewDrawer.DrawStill(still, rcClient, m_viewState, g_position, m_nPosFrom, m_nPosTo);
        m_stillKey = CurrentSceneKey(rcClient, dPixelRatio);
    }
    painter.drawImage(rcClient.topLeft(), m_stillScene);
    m_viewDrawer.DrawDraggedPiece(painter, m_viewDrawer.Geometry(rcClient, m_viewState), m_viewState);
}

QImage CMoravelView::RenderScene() {
    QImage image(size() * devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio());
    QPainter painter(&image);
    DrawScene(painter, rect());
    return image;
}

void CMoravelView::paintEvent(QPaintEvent*) {
    // The widget's own back buffer keeps the window from ever showing a half-drawn board.
    QPainter painter(this);
    DrawScene(painter, rect());
}

void CMoravelView::DrawNow() {
    repaint();
}

// ---------------------------------------------------------------------------------------------
// Squares and pixels
// ---------------------------------------------------------------------------------------------

int CMoravelView::PointToSquare(const QPoint& pt) const {
    // The same geometry that draws the board, so that a press lands where the piece is seen.
    return m_viewDrawer.Geometry(rect(), m_viewState).SquareAt(QPointF(pt) + QPointF(0.5, 0.5));
}

int CMoravelView::LogicalSquareAt(const QPoint& pt) const {
    const int nDisplayed = PointToSquare(pt);
    if (nDisplayed == 0) {
        return 0;
    }
    return theUtils.InverseTransformSquare(nDisplayed, m_viewState.GetMirrorFlags(), m_viewState.GetRotation());
}

QPoint CMoravelView::SquareToPoint(int nSquare) const {
    const int nDisplayed = theUtils.TransformSquare(nSquare, m_viewState.GetMirrorFlags(), m_viewState.GetRotation());
    return m_viewDrawer.Geometry(rect(), m_viewState).CellRect(nDisplayed).topLeft().toPoint();
}

std::vector<int> CMoravelView::TargetSquares(int nSquare) const {
    std::vector<CMoveRecord> moves;
    std::vector<int> targets;
    g_position.GenKillMoves(moves);
    for (const CMoveRecord& move : moves) {
        if (move.from == nSquare) {
            targets.push_back(move.to);
        }
    }
    g_position.GenNonKillMoves(moves);
    for (const CMoveRecord& move : moves) {
        if (move.from == nSquare) {
            targets.push_back(move.to);
        }
    }
    return targets;
}

// ---------------------------------------------------------------------------------------------
// Mouse and keys
// ---------------------------------------------------------------------------------------------

void CMoravelView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        OnLButtonDown(event->position().toPoint());
    }
}

void CMoravelView::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(event->position().toPoint());
}

void CMoravelView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        OnLButtonUp(event->position().toPoint());
    }
}

void CMoravelView::OnLButtonDown(const QPoint& pt) {
    if (!theApp.CanHumanMove()) {
        return;
    }
    const int sq = LogicalSquareAt(pt);
    if (HasNoSelection() && (!g_position.HasPiece(sq) || g_position.IsNotSideToMove(sq))) {
        return;
    }
    m_viewState.SetLegalTargets(TargetSquares(sq));
    const int nStyle = theSettings.piece.pieceMoveStyle;
    if (nStyle == Drag || nStyle == ClickFollow) {
        m_viewState.SetDraggedPiece(g_position.PieceAt(sq));
        m_viewState.SetDragOrigin(sq);
        m_viewState.SetDragPoint(pt);
    }
    if (m_nClickCount == 0) {
        m_nPosFrom = sq;
        m_nPosTo = 0;
        update();
        PlayViewSound(SOUND_CLICK);
    }
    m_nClickCount += 1;
    update();
}

void CMoravelView::OnMouseMove(const QPoint& pt) {
    const int nStyle = theSettings.piece.pieceMoveStyle;
    if ((nStyle == Drag || nStyle == ClickFollow) && m_viewState.GetDraggedPiece() != 0) {
        m_viewState.SetDragPoint(pt);
        DrawNow();
    }
}

void CMoravelView::OnLButtonUp(const QPoint& pt) {
    if (!theApp.CanHumanMove()) {
        return;
    }
    const int nStyle = theSettings.piece.pieceMoveStyle;
    const int sq = LogicalSquareAt(pt);
    if ((nStyle == ClickClick || nStyle == ClickFollow) && m_nClickCount == 2) {
        m_nPosTo = sq;
        if (nStyle == ClickClick && theSettings.piece.picecMoveAnimate != 0 && m_nPosFrom != m_nPosTo && sq != 0) {
            AnimateMove(m_nPosFrom, m_nPosTo);
        }
        m_nClickCount = 0;
        ClearTargetMarks();
        DrawNow();
    } else if (nStyle == Drag && m_nClickCount == 1) {
        m_nPosTo = sq;
        m_nClickCount = 0;
        ClearTargetMarks();
        DrawNow();
    }
    if (m_nPosFrom == 0 || m_nPosTo == 0) {
        // A drag released off the board puts the piece back.
        if (nStyle == Drag) {
            CancelDrag();
            update();
        }
        return;
    }
    CompleteMove();
}

bool CMoravelView::CutRecordBack() {
    if (g_position.IsAtLastMove() || g_position.GetMoveCount() == 0) {
        return true;
    }
    // The question waits for the user while engines go on: an answer that arrives meanwhile changes the
    // record, and the cut that was asked for no longer fits it, so the move is then given up as on No.
    const int nShown = g_position.GetCurrentIndex();
    const int nRecorded = g_position.GetMoveCount();
    const bool bYes = theApp.AskYesNo(QStringLiteral("剩下的着法必须清除，继续吗？")) == Answer::Yes;
    const bool bRecordAsAsked = g_position.GetCurrentIndex() == nShown && g_position.GetMoveCount() == nRecorded;
    if (!bYes || !bRecordAsAsked || !theApp.CanHumanMove()) {
        m_nPosFrom = 0;
        m_nPosTo = 0;
        theApp.OnLastMove();
        CancelDrag();
        ClearTargetMarks();
        update();
        return false;
    }
    // Whole take-backs of two plies bring the record back to the position shown; the gate let the user
    // move only with an even number of plies after it.
    const int nPlies = g_position.GetPliesAfterCurrent();
    Q_ASSERT(nPlies % 2 == 0);
    theApp.OnLastMove();
    for (int i = 0; i < nPlies / 2; ++i) {
        theApp.OnUndo();
    }
    return true;
}

void CMoravelView::CompleteMove() {
    // Taking moves back drops the selection, so the move is kept aside first.
    const int nFrom = m_nPosFrom;
    const int nTo = m_nPosTo;
    if (!CutRecordBack()) {
        return;
    }
    m_nClickCount = 0;
    m_nPosFrom = 0;
    m_nPosTo = 0;
    CancelDrag();
    ClearTargetMarks();
    theApp.OnUserMove(nFrom, nTo);
    update();
}

void CMoravelView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && (HasSourceOnly() || m_viewState.GetDraggedPiece() != 0)) {
        // Esc gives up the selection and puts a dragged piece back.
        ClearSelection();
        CancelDrag();
        update();
        PlayViewSound(SOUND_CLICK);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CMoravelView::AnimateMove(int nFrom, int nTo) {
    const double cell = m_viewDrawer.Geometry(rect(), m_viewState).Cell();
    m_viewState.SetDraggedPiece(g_position.PieceAt(nFrom));
    m_viewState.SetDragOrigin(nFrom);
    const QPointF p0 = QPointF(SquareToPoint(nFrom)) + QPointF(cell / 2, cell / 2);
    const QPointF p1 = QPointF(SquareToPoint(nTo)) + QPointF(cell / 2, cell / 2);
    for (int i = 1; i <= kAnimationFrames; ++i) {
        const QPointF pt = p0 + (p1 - p0) * (static_cast<double>(i) / kAnimationFrames);
        m_viewState.SetDragPoint(pt.toPoint());
        DrawNow();
        if (i < kAnimationFrames) {
            QThread::msleep(kAnimationFrameMs);
        }
    }
}

void CMoravelView::CancelDrag() {
    m_viewState.SetDraggedPiece(0);
    m_viewState.SetDragOrigin(0);
    m_viewState.SetDragPoint(QPoint(0, 0));
}

void CMoravelView::ClearTargetMarks() {
    m_viewState.ClearLegalTargets();
}

void CMoravelView::ResetClickState() {
    m_nPosFrom = 0;
    m_nPosTo = 0;
    m_nClickCount = 0;
}

void CMoravelView::ClearSelection() {
    ResetClickState();
    ClearTargetMarks();
}

void CMoravelView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_viewState.GetBackgroundId() == BACKGROUND_RANDOM && PointToSquare(event->position().toPoint()) == 0) {
        OnRandomBackground();
        return;
    }
    // A double click on the board is two clicks.
    mousePressEvent(event);
}

void CMoravelView::contextMenuEvent(QContextMenuEvent* event) {
    // The editing popup of the program's own menus, in their own words, whatever language is active;
    // the board carries out none of its commands.
    QMenu menu(this);
    const std::vector<CMenuItem>* pPopups = theLanguageLibrary.OwnMenus().Menu(IDR_POPUP_EDIT);
    if (pPopups != nullptr && !pPopups->empty()) {
        for (const CMenuItem& item : pPopups->front().children) {
            if (item.kind == CMenuItem::Kind::Separator) {
                menu.addSeparator();
            } else if (item.kind == CMenuItem::Kind::Command) {
                menu.addAction(theLanguageLibrary.LoadOwnString(item.textId))->setEnabled(false);
            }
        }
    }
    menu.exec(event->globalPos());
}

// ---------------------------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------------------------

bool CMoravelView::IsViewCommand(int nCommandId) {
    return FindPictureCommand(nCommandId) != nullptr ||
           std::find(kOtherViewCommands.begin(), kOtherViewCommands.end(), nCommandId) != kOtherViewCommands.end();
}

bool CMoravelView::OnCommand(int nCommandId) {
    if (const PictureCommand* pCommand = FindPictureCommand(nCommandId)) {
        switch (pCommand->kind) {
            case PictureKind::Background:
                SetBackground(pCommand->nPicture);
                break;
            case PictureKind::Board:
                SetBoard(pCommand->nPicture);
                break;
            case PictureKind::Pieces:
                SetPieceSet(pCommand->nPicture);
                break;
        }
        return true;
    }
    switch (nCommandId) {
        case ID_BACKGROUND_RANDOM:
            OnRandomBackground();
            return true;
        case ID_BACKGROUND_CUSTOM:
            OnCustomBackground();
            return true;
        case ID_BOARD_CUSTOM:
            OnCustomBoard();
            return true;
        case ID_NOTATION_ICCS:
            SetNotation(true);
            return true;
        case ID_NOTATION_CHINESE:
            SetNotation(false);
            return true;
        case ID_FLIP_LEFT_RIGHT:
            OnFlipLeftRight();
            return true;
        case ID_FLIP_TOP_BOTTOM:
            OnFlipTopBottom();
            return true;
        case ID_ROTATE_90:
            RotateBy(90);
            return true;
        case ID_ROTATE_180:
            RotateBy(180);
            return true;
        case ID_ROTATE_270:
            RotateBy(270);
            return true;
        case ID_MOVE_AUTO_PLAY:
            OnAutoPlay();
            return true;
        case ID_POSITION_COPY:
            OnCopyFen();
            return true;
        case ID_POSITION_PASTE:
            OnPasteFen();
            return true;
        case ID_POSITION_COPY_PICTURE:
            OnCopyPicture();
            return true;
        case ID_POSITION_EDIT:
            OnPositionEdit();
            return true;
        case ID_HELP_WEB_SITE:
            QDesktopServices::openUrl(QUrl(QString::fromLatin1(kProductWebSite)));
            return true;
        case ID_FILE_PRINT:
        case ID_FILE_PRINT_DIRECT:
            OnPrint(false);
            return true;
        case ID_FILE_PRINT_PREVIEW:
            OnPrint(true);
            return true;
        default:
            return false;
    }
}

bool CMoravelView::IsCommandChecked(int nCommandId) const {
    if (const PictureCommand* pCommand = FindPictureCommand(nCommandId)) {
        switch (pCommand->kind) {
            case PictureKind::Background:
                return m_viewState.GetBackgroundId() == pCommand->nPicture;
            case PictureKind::Board:
                return m_viewState.GetBoardId() == pCommand->nPicture;
            case PictureKind::Pieces:
                return m_viewState.GetPieceSetId() == pCommand->nPicture;
        }
    }
    switch (nCommandId) {
        case ID_BACKGROUND_RANDOM:
            return m_viewState.GetBackgroundId() == BACKGROUND_RANDOM;
        case ID_BACKGROUND_CUSTOM:
            return m_viewState.GetBackgroundId() == PICTURE_FROM_FILE;
        case ID_BOARD_CUSTOM:
            return m_viewState.GetBoardId() == PICTURE_FROM_FILE;
        case ID_NOTATION_ICCS:
            return m_viewState.GetNotationFlag() == 0;
        case ID_NOTATION_CHINESE:
            return m_viewState.GetNotationFlag() == 1;
        default:
            return false;
    }
}

bool CMoravelView::IsCommandEnabled(int nCommandId) const {
    if (nCommandId == ID_MOVE_AUTO_PLAY) {
        return g_position.GetCurrentIndex() < g_position.GetMoveCount() - 1;
    }
    return IsViewCommand(nCommandId);
}

void CMoravelView::SetBackground(int nId) {
    theSettings.resBackgroundId = nId;
    m_viewState.SetBackgroundId(nId);
    update();
}

void CMoravelView::SetBoard(int nId) {
    theSettings.resChessboardId = nId;
    m_viewState.SetBoardId(nId);
    update();
}

void CMoravelView::SetPieceSet(int nId) {
    theSettings.resPiecesId = nId;
    m_viewState.SetPieceSetId(nId);
    update();
}

void CMoravelView::SetNotation(bool bIccs) {
    theSettings.ICCS = bIccs ? 1 : 0;
    m_viewState.SetNotationFlag(bIccs ? 0 : 1);
    update();
}

void CMoravelView::ResetOrientation() {
    m_viewState.SetMirrorFlags(0);
    m_viewState.SetRotation(CViewState::Upright);
    update();
    NotifyOrientation();
}

void CMoravelView::OnFlipLeftRight() {
    // Mirrors come before the rotation: on a board turned sideways, the screen's left-right axis is
    // the board's top-bottom axis.
    const int nBit = m_viewState.IsSideways() ? CViewState::MirrorTopBottom : CViewState::MirrorLeftRight;
    m_viewState.SetMirrorFlags(m_viewState.GetMirrorFlags() ^ nBit);
    update();
    NotifyOrientation();
}

void CMoravelView::OnFlipTopBottom() {
    const int nBit = m_viewState.IsSideways() ? CViewState::MirrorLeftRight : CViewState::MirrorTopBottom;
    m_viewState.SetMirrorFlags(m_viewState.GetMirrorFlags() ^ nBit);
    update();
    NotifyOrientation();
}

void CMoravelView::RotateBy(int nDegrees) {
    m_viewState.SetRotation((m_viewState.GetRotation() + nDegrees) % 360);
    update();
    NotifyOrientation();
}

void CMoravelView::NotifyOrientation() {
    emit orientationChanged(m_viewState.GetMirrorFlags(), m_viewState.GetRotation());
}

void CMoravelView::OnRandomBackground() {
    const QString strFolder = theSettings.background.randomDirectory;
    if (!theUtils.DirExists(strFolder)) {
        theApp.ShowMessage(QStringLiteral("The specified directory does not exist!\nPlease check the directory by "
                                          "Option->Background->Random Directory"),
                           Icon::Error);
        return;
    }
    const QString strPath = theUtils.PickRandomJpg(strFolder);
    if (strPath.isEmpty() || !theUtils.FileExists(strPath)) {
        theApp.ShowMessage(QStringLiteral("Random jpg file does not exist!"), Icon::Warning);
        return;
    }
    theSettings.resBackgroundId = BACKGROUND_RANDOM;
    m_viewState.SetBackgroundId(BACKGROUND_RANDOM);
    m_viewState.SetRandomPicture(strPath);
    update();
}

namespace {
QString AskPictureFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(
        parent, QString(), QString(),
        QStringLiteral("JPEG文件(*.jpg *.jpeg);;GIF文件(*.gif);;bmp文件(*.bmp);;PNG (*.png)"));
}
}  // namespace

void CMoravelView::OnCustomBackground() {
    const QString strPath = AskPictureFile(this);
    if (!strPath.isEmpty()) {
        SetCustomBackground(strPath);
    }
}

void CMoravelView::SetCustomBackground(const QString& strPath) {
    if (strPath == theSettings.resBackgroundPath && theSettings.resBackgroundId == PICTURE_FROM_FILE) {
        return;
    }
    CPictureCache::Instance().Forget(strPath);
    theSettings.resBackgroundId = PICTURE_FROM_FILE;
    theSettings.resBackgroundPath = strPath;
    m_viewState.SetBackgroundId(PICTURE_FROM_FILE);
    m_viewState.SetBackgroundFile(strPath);
    update();
}

void CMoravelView::OnCustomBoard() {
    const QString strPath = AskPictureFile(this);
    if (!strPath.isEmpty()) {
        SetCustomBoard(strPath);
    }
}

void CMoravelView::SetCustomBoard(const QString& strPath) {
    if (strPath == theSettings.resChessboardPath && theSettings.resChessboardId == PICTURE_FROM_FILE) {
        return;
    }
    CPictureCache::Instance().Forget(strPath);
    theSettings.resChessboardId = PICTURE_FROM_FILE;
    theSettings.resChessboardPath = strPath;
    m_viewState.SetBoardId(PICTURE_FROM_FILE);
    m_viewState.SetBoardFile(strPath);
    update();
}

void CMoravelView::OnAutoPlay() {
    m_autoPlay.start();
}

void CMoravelView::OnAutoPlayTick() {
    if (g_position.GetCurrentIndex() < g_position.GetMoveCount() - 1) {
        theApp.OnNextMove();
        update();
    } else {
        m_autoPlay.stop();
    }
}

void CMoravelView::OnCopyFen() {
    QClipboard* pClipboard = QGuiApplication::clipboard();
    if (pClipboard == nullptr) {
        theApp.ShowMessage(QStringLiteral("Failed to copy fen string: ") + theUtils.GetLastErrorText(),
                           Icon::Information);
        return;
    }
    pClipboard->setText(g_position.ToFen());
    theApp.ShowMessage(QStringLiteral("Fen string is copyed to the clipboard."), Icon::Information);
}

void CMoravelView::OnPasteFen() {
    // The clipboard is read and checked before the running game is given up.
    const QClipboard* pClipboard = QGuiApplication::clipboard();
    const QString strText = pClipboard == nullptr ? QString() : pClipboard->text().trimmed();
    if (strText.isEmpty()) {
        theApp.ShowMessage(QStringLiteral("Failed to paste fen string: the clipboard holds no text"),
                           Icon::Information);
        return;
    }
    QString strFen = strText;
    if (!CMyPosition::IsValidFen(strFen)) {
        strFen = strText + QString::fromLatin1(kFenCounters);
    }
    if (!CMyPosition::IsValidFen(strFen)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Moravel"), QStringLiteral("错误的Fen格式"),
                        QMessageBox::NoButton, this);
        box.addButton(AnswerButtonText(AnswerButton::Ok), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    if (g_position.GetMoveCount() > 0) {
        // Saving is offered first; Cancel, or closing the question, keeps the game.
        QMessageBox box(QMessageBox::Question, theUtils.GetAppTitle(), QStringLiteral("The position is changed, save?"),
                        QMessageBox::NoButton, this);
        QPushButton* pYes = box.addButton(AnswerButtonText(AnswerButton::Yes), QMessageBox::YesRole);
        QPushButton* pNo = box.addButton(AnswerButtonText(AnswerButton::No), QMessageBox::NoRole);
        QPushButton* pCancel = box.addButton(AnswerButtonText(AnswerButton::Cancel), QMessageBox::RejectRole);
        box.setDefaultButton(pYes);
        box.setEscapeButton(pCancel);
        box.exec();
        if (box.clickedButton() != pYes && box.clickedButton() != pNo) {
            return;
        }
        // A save that was asked for and did not happen keeps the game, as Cancel does.
        if (box.clickedButton() == pYes && !theApp.SaveCurrentGame()) {
            return;
        }
    }
    theApp.StartNewGame(GAME_TYPE_SINGLE);
    g_position.FromFen(strFen);
    // The new record starts from the pasted position, so that it saves and replays as it was pasted.
    if (CChessManualData* pRecord = theManualList.GetLast()) {
        pRecord->SetStartFen(strFen);
    }
    theApp.ForgetRequests();
    ClearSelection();
    CancelDrag();
    update();
    theApp.EngineGo();
}

QString CMoravelView::SaveBoardPicture(const QString& strFolder) {
    const QImage image = RenderScene();
    const QString strPath = strFolder + QLatin1Char('/') + theUtils.GetScreenShotFileName() + QStringLiteral(".jpg");
    QImageWriter writer(strPath, "jpg");
    return writer.write(image) ? strPath : QString();
}

void CMoravelView::OnCopyPicture() {
    const QString strFolder = theUtils.GetAppDir();
    const QString strPath = SaveBoardPicture(strFolder);
    if (strPath.isEmpty()) {
        theApp.ShowMessage(QStringLiteral("The board picture could not be written in:\n") + strFolder, Icon::Error);
        return;
    }
    theApp.ShowMessage(theApp.LoadString(IDS_SCREENSHOT_SAVED) + strPath, Icon::Information);
}

void CMoravelView::OnPositionEdit() {
    CPositionEdit dialog(this);
    theApp.DoModalLocalized(&dialog, IDD_POSITION_EDIT);
}

void CMoravelView::PrintBoard(QPrinter* printer) {
    QPainter painter(printer);
    // The board at its size on screen, scaled to fit the page and kept upright.
    const QRect page = painter.viewport();
    const QSize client = size();
    const double scale = std::min(page.width() / static_cast<double>(client.width()),
                                  page.height() / static_cast<double>(client.height()));
    painter.scale(scale, scale);
    DrawScene(painter, rect());
}

void CMoravelView::OnPrint(bool bPreview) {
    QPrinter printer(QPrinter::HighResolution);
    if (bPreview) {
        QPrintPreviewDialog preview(&printer, this);
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, &CMoravelView::PrintBoard);
        preview.exec();
        return;
    }
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        PrintBoard(&printer);
    }
}
