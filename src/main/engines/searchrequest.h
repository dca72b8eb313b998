#pragma once

// CSearchRequest says what one "go" sent to an engine was for. An engine answers its searches in the
// order they were asked, each with one "bestmove" or "nobestmove", so the engine client keeps the
// requests in that order and hands each answer over with the request it belongs to. The game
// controller numbers every request it sends and applies an answer only when it answers the one
// request it still waits for.

#include <QString>

struct CSearchRequest {
    enum Purpose {
        SEARCH_NONE = 0,        // an answer that no request of ours asked for
        SEARCH_MOVE = 1,        // the engine of the side to move is to play
        SEARCH_PONDER = 2,      // thinking on the opponent's time; its answer is never played
        SEARCH_ANALYSIS = 3,    // the analysis of the position on the board
        SEARCH_DRAW_OFFER = 4,  // the user offered a draw; the answer accepts or ignores it
    };

    int nPurpose = SEARCH_NONE;
    int nId = 0;            // the controller's number of the request; 0 for none
    int nPly = 0;           // plies played in the position searched
    QString strFen;         // the position searched
    bool bStopped = false;  // "stop" has been sent to this search
};
