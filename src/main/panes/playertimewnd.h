// The players-and-clocks pane: the two players of the game in two boxes, one above the other, each
// with the player's picture in a border, the colour of the side, the name and the side's clock. The
// side in the upper box follows the side the user plays and the board's orientation.
#pragma once

#include "board/viewdrawer.h"

#include <QDockWidget>
#include <QFont>
#include <QTimer>

#include <array>

class CImageStatic;
class CPlayer;

// Where each part of the two boxes lies; index 0 is the upper box.
class CPlayerTimePos {
public:
    // The picture's largest side, and the space that the colour, the name and the clock take below it.
    static constexpr int kLargestAvatar = 256;
    static constexpr int kSmallestAvatar = 48;
    static constexpr int kIconSize = 32;
    static constexpr int kClockHeight = 96;
    static constexpr int kSmallestClockHeight = 60;  // still two lines of a readable clock
    static constexpr int kBelowAvatar = 5 + kIconSize + 5 + kClockHeight + 16;

    virtual ~CPlayerTimePos() = default;

    // Lays both boxes out in a client area; `bx` and `by` are the frame's border widths and
    // `nTextHeight` the height of a line of the names' font.
    void CalcLayout(const QSize& client, int bx, int by, int nTextHeight);
    // The picture's side and the clock box's height: a low pane takes from the clock boxes first, down
    // to their smallest, and only then makes the pictures smaller than the width allows.
    struct BoxSizes {
        int nAvatar;
        int nClock;
    };
    BoxSizes Sizes(const QSize& client, int bx, int by) const;
    // The height of a line of text in the font: what the names take beside their colour icons.
    static int GetTextHeight(const QFont& font);

    std::array<QRect, 2> m_rcAvatar;
    std::array<QRect, 2> m_rcColorIcon;
    std::array<QRect, 2> m_rcName;
    std::array<QRect, 2> m_rcTime;
    int m_nBorderWidth = 0;
};

class CPlayerTimeWnd : public QDockWidget {
    Q_OBJECT

public:
    // The clocks are drawn again this often while one runs.
    static constexpr int kClockTickMs = 1000;

    explicit CPlayerTimeWnd(const QString& strTitle, QWidget* parent = nullptr);
    ~CPlayerTimeWnd() override;

    void SetBoardFlip(int nFlip) { m_nFlip = nFlip; }
    void SetBoardRotation(int nRotation) { m_nRotation = nRotation; }
    // Which side the upper box shows, from the user's side and the board's orientation.
    void UpdateTopSide();
    bool IsRedOnTop() const { return m_bRedOnTop; }
    void AdjustLayout();
    // The clocks shown from now on, ticking while one runs; once made, they stay for later games.
    void InitClocks();
    bool AreClocksShown() const { return m_bClocksCreated; }

    const CPlayerTimePos& GetLayout() const { return m_pos; }
    const std::array<QString, 2>& GetNames() const { return m_strName; }
    QWidget* GetBody() const { return m_pBody; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnPaint(QPainter& painter);
    void DrawPanelBackground(QPainter& painter);
    void UpdatePlayerAvatar();
    void SetAvatar(CImageStatic& control, const CPlayer* pPlayer);
    void DrawPlayerAvatarBorder(QPainter& painter);
    void UpdatePlayerColor();
    void UpdatePlayerName();
    void ShowPlayerName(QPainter& painter);
    void DrawTimeBackground(QPainter& painter);
    void ShowPlayerTime(QPainter& painter);
    void OnTimer();
    bool AreClocksStopped() const;
    // Whether a clock of the game has run since the program started.
    bool HaveClocksStarted() const;

    QWidget* m_pBody = nullptr;
    std::array<CImageStatic*, 2> m_avatar{};
    std::array<CImageStatic*, 2> m_colorIcon{};
    std::array<QString, 2> m_strName;
    bool m_bRedOnTop = false;
    CPlayerTimePos m_pos;
    CViewDrawer m_viewDrawer;
    int m_nFlip = 0;
    int m_nRotation = 0;
    bool m_bClocksCreated = false;
    QTimer m_clockTimer;
};
