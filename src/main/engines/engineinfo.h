#pragma once

// CEngineInfo is what one "info" line of an engine says about its search, as display texts: how long
// it has searched, how many nodes, how deep, the score, the principal variation, the move it is
// looking at and any message. The game controller labels each record with the kind of search.

#include <QString>

class CEngineInfo {
public:
    // The widest text a field keeps; longer values are cut, so no reply can grow a pane's cell.
    static constexpr int TIME_CHARS = 15;
    static constexpr int NODES_CHARS = 15;
    static constexpr int DEPTH_CHARS = 3;
    static constexpr int SCORE_CHARS = 7;
    static constexpr int PV_CHARS = 1023;
    static constexpr int CURRMOVE_CHARS = 4;
    static constexpr int MESSAGE_CHARS = 511;

    QString GetTime() const { return m_strTime; }
    QString GetNodes() const { return m_strNodes; }
    QString GetScore() const { return m_strScore; }
    QString GetCurrMove() const { return m_strCurrMove; }

    void SetKind(const QString& strKind) { m_strKind = strKind; }
    void SetTime(const QString& strText) { m_strTime = strText.left(TIME_CHARS); }
    void SetNodes(const QString& strText) { m_strNodes = strText.left(NODES_CHARS); }
    void SetDepth(const QString& strText) { m_strDepth = strText.left(DEPTH_CHARS); }
    void SetScore(const QString& strText) { m_strScore = strText.left(SCORE_CHARS); }
    void SetPV(const QString& strText) { m_strPV = strText.left(PV_CHARS); }
    void SetCurrMove(const QString& strText) { m_strCurrMove = strText.left(CURRMOVE_CHARS); }
    void SetMessage(const QString& strText) { m_strMessage = strText.left(MESSAGE_CHARS); }

    // Empties every field but the kind.
    void Reset();
    // No time, depth, score or principal variation.
    bool IsSearchEmpty() const;
    // Takes every field that `later` has filled, keeping the others: a search reports its time and
    // its score on different lines, and the move it ends with is shown with the last of each.
    void MergeFrom(const CEngineInfo& later);

    QString m_strKind;
    QString m_strTime;
    QString m_strNodes;
    QString m_strDepth;
    QString m_strScore;
    QString m_strPV;
    QString m_strCurrMove;
    QString m_strMessage;
};
