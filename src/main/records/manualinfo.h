#pragma once

// CManualInfo holds the texts at the head of a game record: event, players, ratings, the title shown
// in the record box and the game's comment.

#include <QString>
#include <array>

enum ManualInfoIndex : int {
    INFO_EVENT = 0,
    INFO_ROUND,
    INFO_DATE,
    INFO_SITE,
    INFO_RED_TEAM,
    INFO_RED,
    INFO_RED_ELO,
    INFO_BLACK_TEAM,
    INFO_BLACK,
    INFO_BLACK_ELO,
    INFO_EXTRA_1,  // 10-12 are carried along unread
    INFO_EXTRA_2,
    INFO_EXTRA_3,
    INFO_TITLE,    // shown in the move-list pane's record box
    INFO_COMMENT,  // the game's comment, written before the moves
    INFO_COUNT
};

class CManualInfo {
public:
    CManualInfo();

    // An index outside the block reads as an empty text and is not written.
    const QString& GetText(int nIndex) const;
    void SetText(int nIndex, const QString& strText);

    const QString& GetTitle() const { return m_texts[INFO_TITLE]; }
    void SetTitle(const QString& strTitle) { m_texts[INFO_TITLE] = strTitle; }
    const QString& GetComment() const { return m_texts[INFO_COMMENT]; }
    void SetComment(const QString& strComment) { m_texts[INFO_COMMENT] = strComment; }

    friend bool operator==(const CManualInfo&, const CManualInfo&) = default;

private:
    std::array<QString, INFO_COUNT> m_texts;
};
