// The board view itself: its construction, the scene it paints, the orientation of the board, the
// notation of its coordinates and the auto-play of the record.
#include "board/moravelview.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "board/positionedit.h"
#include "game/moravelapp.h"
#include "rules/myposition.h"

#include <QPainter>
#include <QPrinter>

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
// Orientation and notation
// ---------------------------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------------------------
// Auto-play and the position editor
// ---------------------------------------------------------------------------------------------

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

void CMoravelView::OnPositionEdit() {
    CPositionEdit dialog(this);
    theApp.DoModalLocalized(&dialog, IDD_POSITION_EDIT);
}
