#pragma once

// CManualMove is one move of a game record: its squares, its texts in each notation, what the engine
// said of it, and its comment.

#include <QString>
#include <array>
#include <cstdint>

#include "rules/moverecord.h"

// The seven texts of a move entry. The three move texts are named for the notation whose records show
// them: a record in ICCS shows slot 0, one in Chinese slot 1, one in WXF slot 2.
enum ManualTextSlot : int {
    MANUAL_TEXT_ICCS = 0,
    MANUAL_TEXT_CHINESE = 1,
    MANUAL_TEXT_WXF = 2,
    MANUAL_TEXT_PONDER = 3,  // the engine's expected reply; empty for a user's move
    MANUAL_TEXT_TIME = 4,    // the engine's search time; "---" for a user's move
    MANUAL_TEXT_SCORE = 5,   // the engine's score; "---" for a user's move
    MANUAL_TEXT_COMMENT = 6,
    MANUAL_TEXT_COUNT
};

struct CManualMove {
    uint16_t moveValue = 0;
    CMoveRecord move;  // source and target once known; both 0 while the move is only text
    std::array<QString, MANUAL_TEXT_COUNT> texts;

    // Empties the three move texts and the move value; squares, engine texts and comment stay.
    void Reset();
    bool HasSquares() const { return move.from != 0 && move.to != 0; }
    const QString& GetComment() const { return texts[MANUAL_TEXT_COMMENT]; }
    void SetComment(const QString& strComment) { texts[MANUAL_TEXT_COMMENT] = strComment; }

    friend bool operator==(const CManualMove&, const CManualMove&) = default;
};
