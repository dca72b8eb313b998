// The board view: shows the position of the game with its marks, turns the user's presses and
// releases into moves for the game controller, and carries the commands that change how the board
// looks (pictures, notation, mirroring, rotation) and the position commands (FEN through the
// clipboard, the board as a picture, auto-play, printing).
#pragma once

#include "base/optionrecords.h"
#include "board/viewdrawer.h"
#include "board/viewstate.h"
#include "rules/moverecord.h"

#include <QImage>

#include <QTimer>
#include <QWidget>

#include <memory>

class QPrinter;

class CMoravelView : public QWidget {
    Q_OBJECT

public:
    // How presses and releases make a move (the piece settings' move style).
    enum MoveStyle {
        ClickClick = 0,  // press and release on the piece, then on the target
        Drag = 1,        // press on the piece, release on the target
        ClickFollow = 2  // click-click, with the piece following the cursor between the clicks
    };
    // Auto-play shows one ply this often.
    static constexpr int kAutoPlayMs = 500;

    explicit CMoravelView(QWidget* parent = nullptr);
    ~CMoravelView() override;

    // A new document: the start position, and the view state loaded afresh.
    void OnInitialUpdate();

    // Runs a command of the main menu that belongs to the view; false for any other command.
    bool OnCommand(int nCommandId);
    // Whether a view command carries a mark, and whether it may be used now.
    bool IsCommandChecked(int nCommandId) const;
    bool IsCommandEnabled(int nCommandId) const;
    static bool IsViewCommand(int nCommandId);

    // Mouse input and its state.
    int PointToSquare(const QPoint& pt) const;  // displayed square under a client point, 0 off the board
    QPoint SquareToPoint(int nSquare) const;    // top-left corner of a logical square's cell
    void AnimateMove(int nFrom, int nTo);
    void CancelDrag();
    void ClearTargetMarks();
    void ResetClickState();
    void ClearSelection();
    bool HasNoSelection() const { return m_nPosFrom == 0 && m_nPosTo == 0; }
    bool HasSourceOnly() const { return m_nPosFrom != 0 && m_nPosTo == 0; }
    int GetPosFrom() const { return m_nPosFrom; }
    int GetPosTo() const { return m_nPosTo; }
    int GetClickCount() const { return m_nClickCount; }

    // Orientation: the new-game flow turns the board back to upright and, for a user playing black,
    // by 180 degrees.
    void ResetOrientation();
    void OnFlipLeftRight();
    void OnFlipTopBottom();
    void RotateBy(int nDegrees);
    void OnRotate180() { RotateBy(180); }

    // Background, board and pieces.
    void SetBackground(int nId);
    void SetBoard(int nId);
    void SetPieceSet(int nId);
    void SetNotation(bool bIccs);
    void OnRandomBackground();
    void SetCustomBackground(const QString& strPath);
    void SetCustomBoard(const QString& strPath);

    // Position commands.
    void OnAutoPlay();
    bool IsAutoPlaying() const { return m_autoPlay.isActive(); }
    void OnCopyFen();
    void OnPasteFen();
    // Draws the board into a JPEG file in the folder; its path, or empty when it could not be written.
    QString SaveBoardPicture(const QString& strFolder);
    void OnCopyPicture();
    // The board on a printer's page, as the print command and its preview draw it.
    void PrintBoard(QPrinter* printer);
    // The printer that the print commands use, with the page that the page setup chose.
    QPrinter& Printer();

    // The whole scene into any painter, at the client size.
    void DrawScene(QPainter& painter, const QRect& rcClient);
    QImage RenderScene();

    CViewState& GetViewState() { return m_viewState; }
    const CViewDrawer& GetViewDrawer() const { return m_viewDrawer; }

signals:
    // The board was mirrored or turned; the players pane follows it.
    void orientationChanged(int nMirrorFlags, int nRotation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnLButtonDown(const QPoint& pt);
    void OnLButtonUp(const QPoint& pt);
    void OnMouseMove(const QPoint& pt);
    void CompleteMove();
    bool CutRecordBack();
    void DrawNow();
    void OnAutoPlayTick();
    void OnCustomBackground();
    void OnCustomBoard();
    void OnPositionEdit();
    // How a copy of the position went, and why a paste failed, in a message to the user.
    void ReportFenCopy(bool bCopied);
    void ReportFenPaste(const QString& strReason);
    void OnPrint(bool bPreview);
    void OnPrintSetup();
    void NotifyOrientation();
    int LogicalSquareAt(const QPoint& pt) const;
    std::vector<int> TargetSquares(int nSquare) const;

    // All that the still part of the scene is drawn from; a paint with the same draws the kept picture.
    struct SceneKey {
        QSize size;
        qreal dPixelRatio = 1;
        QString strFen;
        int nPlies = 0;
        int nShown = 0;
        CMoveRecord lastMove;
        std::pair<int, int> shownMove;
        CViewState state;
        int nFrom = 0;
        int nTo = 0;
        BoardValues board;
        PieceValues piece;
        BackgndValues background;
        int nLanguage = 0;
        bool operator==(const SceneKey&) const = default;
    };
    SceneKey CurrentSceneKey(const QRect& rcClient, qreal dPixelRatio) const;

    int m_nPosFrom = 0;     // selected source, a logical square; 0 none
    int m_nPosTo = 0;       // chosen destination, a logical square; 0 none
    int m_nClickCount = 0;  // presses since the selection began: 0, 1 or 2
    CViewState m_viewState;
    CViewDrawer m_viewDrawer;
    QTimer m_autoPlay;
    QImage m_stillScene;
    SceneKey m_stillKey;
    // One printer for the page setup, printing and the preview, so that each uses the page chosen.
    std::unique_ptr<QPrinter> m_pPrinter;
};
