// What the board view shows beyond the position: pictures, notation, mirroring and rotation, the
// dragged piece and the legal targets. The view writes it through its commands; the drawer reads it.
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include <array>

class CViewState {
public:
    // The most destinations one piece can have: a rook on an open board reaches 17 squares.
    static constexpr int kMaxTargets = 17;

    // Rotations of the board, in degrees.
    enum Rotation { Upright = 0, Quarter = 90, Half = 180, ThreeQuarters = 270 };
    // Bits of the mirror flags.
    enum Mirror { MirrorLeftRight = 1, MirrorTopBottom = 2 };

    CViewState() = default;
    bool operator==(const CViewState&) const = default;

    // Takes the pictures and the notation from the settings, chooses the river and a random
    // background, and clears mirroring, rotation and targets.
    void LoadFromSettings();
    bool IsLoaded() const { return m_nLoaded != 0; }

    // The river picture (or text colour) that the board settings ask for.
    void ChooseRiverBitmap();

    bool IsSideways() const { return m_nRotation == Quarter || m_nRotation == ThreeQuarters; }

    int GetBackgroundId() const { return m_nBackgroundId; }
    void SetBackgroundId(int nId) { m_nBackgroundId = nId; }
    const QString& GetRandomPicture() const { return m_strRandomPicture; }
    void SetRandomPicture(const QString& strPath) { m_strRandomPicture = strPath; }
    const QString& GetBackgroundFile() const { return m_strBackgroundFile; }
    void SetBackgroundFile(const QString& strPath) { m_strBackgroundFile = strPath; }
    const QString& GetLastGoodBackgroundFile() const { return m_strLastGoodBackgroundFile; }
    void SetLastGoodBackgroundFile(const QString& strPath) { m_strLastGoodBackgroundFile = strPath; }

    int GetNotationFlag() const { return m_nNotation; }
    void SetNotationFlag(int nFlag) { m_nNotation = nFlag; }
    int GetMirrorFlags() const { return m_nMirror; }
    void SetMirrorFlags(int nFlags) { m_nMirror = nFlags; }
    int GetRotation() const { return m_nRotation; }
    void SetRotation(int nDegrees) { m_nRotation = nDegrees; }

    int GetDraggedPiece() const { return m_nDraggedPiece; }
    void SetDraggedPiece(int nPiece) { m_nDraggedPiece = nPiece; }
    int GetDragOrigin() const { return m_nDragOrigin; }
    void SetDragOrigin(int nSquare) { m_nDragOrigin = nSquare; }
    QPoint GetDragPoint() const { return m_ptDrag; }
    void SetDragPoint(const QPoint& pt) { m_ptDrag = pt; }

    const std::array<int, kMaxTargets>& GetLegalTargets() const { return m_legalTargets; }
    int GetLegalTargetCount() const { return m_nLegalTargetCount; }
    // Keeps at most kMaxTargets of them.
    template <class Squares>
    void SetLegalTargets(const Squares& squares) {
        m_nLegalTargetCount = 0;
        for (int sq : squares) {
            if (m_nLegalTargetCount == kMaxTargets) {
                break;
            }
            m_legalTargets[m_nLegalTargetCount++] = sq;
        }
    }
    void ClearLegalTargets() { m_nLegalTargetCount = 0; }

    int GetBoardId() const { return m_nBoardId; }
    void SetBoardId(int nId) { m_nBoardId = nId; }
    const QString& GetBoardFile() const { return m_strBoardFile; }
    void SetBoardFile(const QString& strPath) { m_strBoardFile = strPath; }
    int GetPieceSetId() const { return m_nPieceSetId; }
    void SetPieceSetId(int nId) { m_nPieceSetId = nId; }

    int GetRiverBitmapId() const { return m_nRiverBitmapId; }
    void SetRiverBitmapId(int nId) { m_nRiverBitmapId = nId; }
    QColor GetRiverTextColor() const { return m_crRiverText; }
    void SetRiverTextColor(const QColor& cr) { m_crRiverText = cr; }

private:
    int m_nLoaded = 0;
    int m_nBackgroundId = 0;  // a picture when positive; 0 none, -1 random, -2 the custom file
    QString m_strRandomPicture;
    QString m_strBackgroundFile;
    QString m_strLastGoodBackgroundFile;
    int m_nNotation = 0;  // 1 Chinese file labels, 0 ICCS letters and digits
    int m_nMirror = 0;
    int m_nRotation = Upright;
    int m_nDraggedPiece = 0;
    int m_nDragOrigin = 0;
    QPoint m_ptDrag;
    std::array<int, kMaxTargets> m_legalTargets{};
    int m_nLegalTargetCount = 0;
    int m_nBoardId = 0;  // a picture when positive, else the board file
    QString m_strBoardFile;
    int m_nPieceSetId = 0;
    int m_nRiverBitmapId = 0;
    QColor m_crRiverText{0, 0, 0};
};
