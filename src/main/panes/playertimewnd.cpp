#include "panes/playertimewnd.h"

#include "base/indexedcolors.h"
#include "base/logwriter.h"
#include "base/picturelibrary.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "base/utils.h"
#include "controls/imagestatic.h"
#include "game/moravelapp.h"
#include "records/game.h"
#include "records/player.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// Pictures of the pane.
int PanelBackgroundOf(int nImage) {
    return nImage == 1 ? IDB_PLAYER_BACKGND_2 : nImage == 2 ? IDB_PLAYER_BACKGND_3 : IDB_PLAYER_BACKGND_1;
}
int FrameOf(int nFrame) {
    return nFrame == 2 ? IDB_FRAME_BAMBOO : nFrame == 3 ? IDB_FRAME_METAL : IDB_FRAME_WOOD;
}

// A library picture repeated over a rectangle.
void TilePicture(QPainter& painter, const QRect& rc, int nId) {
    const QImage picture = thePictureLibrary.Bitmap(nId);
    if (picture.isNull() || rc.isEmpty()) {
        return;
    }
    painter.save();
    painter.setBrushOrigin(rc.topLeft());
    painter.fillRect(rc, QBrush(picture));
    painter.restore();
}

constexpr int kClockPadding = 6;
constexpr int kNamePadding = 4;
constexpr int kSmallestClockFont = 9;

// The largest pixel size up to `nLargest` at which every line of the text fits the area.
int FittingPixelSize(QFont font, const QString& strText, const QSize& area, int nLargest) {
    const QStringList lines = strText.split(QLatin1Char('\n'));
    for (int size = std::max(nLargest, kSmallestClockFont); size > kSmallestClockFont; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        int nWidest = 0;
        for (const QString& line : lines) {
            nWidest = std::max(nWidest, metrics.horizontalAdvance(line));
        }
        if (nWidest <= area.width() && metrics.lineSpacing() * lines.size() <= area.height()) {
            return size;
        }
    }
    return kSmallestClockFont;
}

Qt::PenStyle PenStyleOf(int nStyle) {
    static constexpr std::array kStyles = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                           Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    return nStyle >= 0 && nStyle < static_cast<int>(kStyles.size()) ? kStyles[nStyle] : Qt::SolidLine;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------

CPlayerTimePos::BoxSizes CPlayerTimePos::Sizes(const QSize& client, int bx, int by) const {
    const int w = m_nBorderWidth;
    const int m = w == 0 ? 1 : w;
    const int byWidth =
        client.width() >= 2 * bx + 2 * w + kLargestAvatar ? kLargestAvatar : client.width() - 2 * w - 2 * bx;
    // Both boxes stay inside the pane: what one box has for its picture and its clock together.
    const int room = (client.height() - 2 * by - 4 * m) / 2 - (kBelowAvatar - kClockHeight);
    const int nClock = std::clamp(room - byWidth, kSmallestClockHeight, kClockHeight);
    return {std::max(std::min(byWidth, room - nClock), kSmallestAvatar), nClock};
}

void CPlayerTimePos::CalcLayout(const QSize& client, int bx, int by, int nTextHeight) {
    const int w = m_nBorderWidth;
    const int m = w == 0 ? 1 : w;
    const auto [A, nClock] = Sizes(client, bx, by);
    // A picture that the pane's height keeps smaller than its width stands in the middle of the width,
    // the side-colour icon under its left edge.
    const int L = bx + m + std::max(0, (client.width() - 2 * (bx + m) - A) / 2);
    const int R = L + A;
    const int S = A + kBelowAvatar - kClockHeight + nClock + 2 * m;
    for (int i = 0; i < 2; ++i) {
        const int T = by + m + i * S;
        m_rcAvatar[i] = QRect(QPoint(L, T), QPoint(R - 1, T + A - 1));
        const int I = T + A + m + 5;
        m_rcColorIcon[i] = QRect(L, I, kIconSize, kIconSize);
        const int N = I + (kIconSize - nTextHeight) / 2;
        m_rcName[i] = QRect(QPoint(L + kIconSize + 4, N), QPoint(R - 1, I + kIconSize - 1));
        m_rcTime[i] = QRect(QPoint(m, I + kIconSize + 5),
                            QPoint(std::max(R, client.width() - m) - 1, I + kIconSize + 5 + nClock - 1));
    }
}

int CPlayerTimePos::GetTextHeight(const QFont& font) {
    return QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("A")).height();
}

// ---------------------------------------------------------------------------------------------
// The pane
// ---------------------------------------------------------------------------------------------

CPlayerTimeWnd::CPlayerTimeWnd(const QString& strTitle, QWidget* parent) : QDockWidget(strTitle, parent) {
    theLogWriter.WriteTimeStamp("CPlayerTimeWnd::OnCreate");
    setObjectName(QStringLiteral("PlayerTimePane"));
    setProperty("controlId", IDC_PANE_PLAYER_TIME);
    m_pBody = new QWidget(this);
    m_pBody->setMinimumSize(128 + 2 * m_viewDrawer.GetAvatarBorderWidth(), 32);
    m_pBody->installEventFilter(this);
    setWidget(m_pBody);
    for (auto* controls : {&m_avatar, &m_colorIcon}) {
        for (CImageStatic*& pControl : *controls) {
            pControl = new CImageStatic(m_pBody);
            pControl->setProperty("controlId", IDC_IMAGE_STATIC);
        }
    }
    m_clockTimer.setInterval(kClockTickMs);
    connect(&m_clockTimer, &QTimer::timeout, this, &CPlayerTimeWnd::OnTimer);
    UpdateTopSide();
}

CPlayerTimeWnd::~CPlayerTimeWnd() = default;

void CPlayerTimeWnd::UpdateTopSide() {
    int side = 0;
    const int nType = theSettings.gameType;
    if (nType == 0 || nType == 1) {
        side = theSettings.humanSide[nType] != 0 ? 1 : 0;
    }
    bool bRedOnTop = side != 0;
    if (m_nFlip & 2) {
        bRedOnTop = !bRedOnTop;
    }
    if ((m_nRotation == 90 || m_nRotation == 180) && side == 0) {
        bRedOnTop = !bRedOnTop;
    }
    m_bRedOnTop = bRedOnTop;
}

void CPlayerTimeWnd::AdjustLayout() {
    theLogWriter.WriteTimeStamp("CPlayerTimeWnd::AdjustLayout BEGIN");
    m_pos.m_nBorderWidth = m_viewDrawer.GetAvatarBorderWidth();
    m_pBody->setMinimumSize(2 * m_pos.m_nBorderWidth + 128, 32);
    const int bx = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    m_pos.CalcLayout(m_pBody->size(), bx, bx, CPlayerTimePos::GetTextHeight(m_pBody->font()));
    for (int i = 0; i < 2; ++i) {
        const QRect& avatar = m_pos.m_rcAvatar[i];
        const QRect& icon = m_pos.m_rcColorIcon[i];
        theLogWriter.Write(LOG_DEBUG, "avatar[%d].left = %d, top = %d, width = %d, height = %d\n", i, avatar.left(),
                           avatar.top(), avatar.width(), avatar.height());
        theLogWriter.Write(LOG_DEBUG, "color icon[%d].left = %d, top = %d, width = %d, height = %d\n", i, icon.left(),
                           icon.top(), icon.width(), icon.height());
        m_avatar[i]->setGeometry(avatar);
        m_colorIcon[i]->setGeometry(icon);
    }
    theLogWriter.WriteTimeStamp("CPlayerTimeWnd::AdjustLayout END");
}

bool CPlayerTimeWnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pBody) {
        if (event->type() == QEvent::Resize) {
            AdjustLayout();
        } else if (event->type() == QEvent::Paint) {
            QPainter painter(m_pBody);
            OnPaint(painter);
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void CPlayerTimeWnd::InitClocks() {
    if (m_bClocksCreated) {
        return;
    }
    m_clockTimer.start();
    m_bClocksCreated = true;
}

bool CPlayerTimeWnd::HaveClocksStarted() const {
    for (int nSide = 0; nSide < 2; ++nSide) {
        const CTimeCounter& clock = theApp.GetClock(nSide);
        if (!clock.IsStopped() || clock.GetSteps() > 0 || clock.GetTotalMs() > 0) {
            return true;
        }
    }
    return false;
}

void CPlayerTimeWnd::OnPaint(QPainter& painter) {
    theLogWriter.WriteTimeStamp("CPlayerTimeWnd::OnPaint BEGIN");
    // The clocks are the game's; the pane takes them up once the first of them has run.
    if (!m_bClocksCreated && HaveClocksStarted()) {
        InitClocks();
    }
    DrawPanelBackground(painter);
    UpdatePlayerAvatar();
    DrawPlayerAvatarBorder(painter);
    UpdatePlayerColor();
    UpdatePlayerName();
    ShowPlayerName(painter);
    DrawTimeBackground(painter);
    ShowPlayerTime(painter);
    theLogWriter.WriteTimeStamp("CPlayerTimeWnd::OnPaint END");
}

void CPlayerTimeWnd::DrawPanelBackground(QPainter& painter) {
    theLogWriter.WriteTimeStamp("CPlayerTimeWnd::DrawPanelBackground BEGIN");
    const OPTION_PLAYER& player = theSettings.playerTime;
    if (player.playerBackgndStyle == 0) {
        m_viewDrawer.FillArea(painter, player.playerBackgndColor, player.playerBackgndHatch, m_pBody->rect());
    } else if (player.playerBackgndStyle == 1) {
        TilePicture(painter, m_pBody->rect(), PanelBackgroundOf(player.playerBackgndImage));
    }
}

void CPlayerTimeWnd::SetAvatar(CImageStatic& control, const CPlayer* pPlayer) {
    if (pPlayer == nullptr) {
        return;
    }
    switch (pPlayer->GetAvatarKind()) {
        case 0: {
            const QString strPath = thePictureLibrary.BitmapPath(pPlayer->GetAvatarId());
            if (!strPath.isEmpty()) {
                control.SetImageFile(strPath);
            }
            break;
        }
        case 1: {
            const QString strPath = pPlayer->GetAvatarPath();
            if (strPath.isEmpty() || !theUtils.FileExists(strPath) || !control.SetImageFile(strPath)) {
                control.SetImageFile(thePictureLibrary.BitmapPath(IDB_AVATAR_MALE));
            }
            break;
        }
        default:
            break;
    }
}

void CPlayerTimeWnd::UpdatePlayerAvatar() {
    theLogWriter.WriteTimeStamp("CPlayerTimeWnd::UpdatePlayerAvatar BEGIN");
    const CGame* pGame = theApp.GetCurrentGame();
    if (pGame == nullptr) {
        return;
    }
    const CPlayer* pRed = pGame->GetPlayer(true);
    const CPlayer* pBlack = pGame->GetPlayer(false);
    // A picture is read again only when the player's picture changed.
    auto key = [](const CPlayer* p) {
        return p == nullptr
                   ? QString()
                   : QStringLiteral("%1|%2|%3").arg(p->GetAvatarKind()).arg(p->GetAvatarId()).arg(p->GetAvatarPath());
    };
    const std::array<const CPlayer*, 2> shown = {m_bRedOnTop ? pRed : pBlack, m_bRedOnTop ? pBlack : pRed};
    for (int i = 0; i < 2; ++i) {
        const QString strKey = key(shown[i]);
        if (m_avatar[i]->property("avatarKey").toString() != strKey) {
            SetAvatar(*m_avatar[i], shown[i]);
            m_avatar[i]->setProperty("avatarKey", strKey);
        }
    }
}

void CPlayerTimeWnd::DrawPlayerAvatarBorder(QPainter& painter) {
    theLogWriter.WriteTimeStamp("CPlayerTimeWnd::DrawPlayerAvatarBorder BEGIN");
    const OPTION_PLAYER& player = theSettings.playerTime;
    const int w = m_pos.m_nBorderWidth;
    for (const QRect& rc : m_pos.m_rcAvatar) {
        if (player.playerAvatarBorderStyle == 0) {
            painter.save();
            QPen pen(GetIndexedQColor(player.playerAvatarBorderColor), w,
                     PenStyleOf(player.playerAvatarBorderLinestyle));
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // The line lies just outside the picture; a width of 0 is the one-pixel line.
            const double h = std::max(w, 1) / 2.0;
            painter.drawRect(QRectF(rc).adjusted(-h, -h, h, h));
            painter.restore();
        } else if (player.playerAvatarBorderFrame != 0) {
            const int nFrame = FrameOf(player.playerAvatarBorderFrame);
            const QRect r = rc.adjusted(0, 0, 1, 1);
            TilePicture(painter, QRect(QPoint(r.left() - w, r.top() - w), QPoint(r.left() - 1, r.bottom() - 1)),
                        nFrame);
            TilePicture(painter, QRect(QPoint(r.right(), r.top() - w), QPoint(r.right() + w - 1, r.bottom() - 1)),
                        nFrame);
            TilePicture(painter, QRect(QPoint(r.left(), r.top() - w), QPoint(r.right() - 1, r.top() - 1)), nFrame);
            TilePicture(painter, QRect(QPoint(r.left() - w, r.bottom()), QPoint(r.right() + w - 1, r.bottom() + w - 1)),
                        nFrame);
        }
    }
}

void CPlayerTimeWnd::UpdatePlayerColor() {
    theLogWriter.WriteTimeStamp("CPlayerTimeWnd::UpdatePlayerColor BEGIN");
    const std::array<int, 2> icons = {m_bRedOnTop ? IDB_SIDE_RED : IDB_SIDE_BLACK,
                                      m_bRedOnTop ? IDB_SIDE_BLACK : IDB_SIDE_RED};
    for (int i = 0; i < 2; ++i) {
        if (m_colorIcon[i]->property("pictureId").toInt() != icons[i]) {
            m_colorIcon[i]->SetImageFile(thePictureLibrary.BitmapPath(icons[i]));
            m_colorIcon[i]->setProperty("pictureId", icons[i]);
        }
    }
}

void CPlayerTimeWnd::UpdatePlayerName() {
    theLogWriter.WriteTimeStamp("CPlayerTimeWnd::UpdatePlayerName BEGIN");
    const CGame* pGame = theApp.GetCurrentGame();
    if (pGame == nullptr) {
        return;
    }
    auto nameOf = [](const CPlayer* p) {
        const QString strName = p == nullptr ? QString() : p->GetName();
        return strName.isEmpty() ? QStringLiteral("(No Name)") : strName;
    };
    const QString strRed = nameOf(pGame->GetPlayer(true));
    const QString strBlack = nameOf(pGame->GetPlayer(false));
    m_strName = {m_bRedOnTop ? strRed : strBlack, m_bRedOnTop ? strBlack : strRed};
    theLogWriter.Write(LOG_DEBUG, "name up = %s\n", m_strName[0].toUtf8().constData());
    theLogWriter.Write(LOG_DEBUG, "name down = %s\n", m_strName[1].toUtf8().constData());
}

void CPlayerTimeWnd::ShowPlayerName(QPainter& painter) {
    theLogWriter.WriteTimeStamp("CPlayerTimeWnd::ShowPlayerName BEGIN");
    painter.save();
    for (int i = 0; i < 2; ++i) {
        // A name starts at its place beside the colour icon and runs on, unwrapped, past the avatar's
        // edge as far as the clock box below it reaches; only there is it cut short. It lies on a plain
        // strip of the window's colour, so that no hatch or picture of the pane runs through its letters.
        const QRect& icon = m_pos.m_rcColorIcon[i];
        const QRect strip(QPoint(icon.right() + 1, icon.top()),
                          QPoint(std::max(m_pos.m_rcName[i].right(), m_pos.m_rcTime[i].right()), icon.bottom()));
        // The look's own colours: the pane's title sets the pane's text colour for itself.
        const QPalette look = QApplication::palette();
        painter.fillRect(strip, look.color(QPalette::Window));
        QRect rc = m_pos.m_rcName[i];
        rc.setRight(strip.right() - kNamePadding);
        painter.setPen(look.color(QPalette::WindowText));
        painter.drawText(rc, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(m_strName[i], Qt::ElideRight, rc.width()));
    }
    painter.restore();
}

void CPlayerTimeWnd::DrawTimeBackground(QPainter& painter) {
    theLogWriter.WriteTimeStamp("CPlayerTimeWnd::DrawTimeBackground BEGIN");
    const OPTION_PLAYER& player = theSettings.playerTime;
    for (const QRect& rc : m_pos.m_rcTime) {
        if (player.playerBackgndStyle == 0) {
            painter.fillRect(rc, Qt::black);
        } else if (player.playerBackgndStyle == 1) {
            TilePicture(painter, rc, IDB_PLAYER_CLOCK_BACKGND);
        }
    }
}

void CPlayerTimeWnd::ShowPlayerTime(QPainter& painter) {
    theLogWriter.WriteTimeStamp("CPlayerTimeWnd::ShowPlayerTime BEGIN");
    // Until a clock has started the boxes show their background alone.
    if (!m_bClocksCreated) {
        return;
    }
    painter.save();
    painter.setPen(GetIndexedQColor(theSettings.playerTime.playerTextColor));
    QFont font = painter.font();
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono CJK SC"), font.family()});
    const std::array<int, 2> sides = {m_bRedOnTop ? 0 : 1, m_bRedOnTop ? 1 : 0};
    for (int i = 0; i < 2; ++i) {
        CTimeCounter& clock = theApp.GetClock(sides[i]);
        QString strText = clock.GetUsedText();
        strText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QRect rcText = m_pos.m_rcTime[i].adjusted(kClockPadding, kClockPadding, -kClockPadding, -kClockPadding);
        // The clock's lines fill its box as far as its width lets them, never wrapped or cut.
        font.setPixelSize(FittingPixelSize(font, strText, rcText.size(), theSettings.playerTime.playerTextFontSize));
        painter.setFont(font);
        painter.drawText(rcText, Qt::AlignLeft | Qt::AlignVCenter, strText);
    }
    painter.restore();
}

bool CPlayerTimeWnd::AreClocksStopped() const {
    return theApp.GetClock(0).IsStopped() && theApp.GetClock(1).IsStopped();
}

void CPlayerTimeWnd::OnTimer() {
    if (!AreClocksStopped()) {
        for (const QRect& rc : m_pos.m_rcTime) {
            m_pBody->update(rc);
        }
    }
}
