#pragma once

// CSearchRequest says what one "go" sent to an engine was for. An engine has one search in flight at
// a time, and the engine client hands every line over with the request of that search. The game
// controller numbers every request it sends and the positions it sends them for, and applies an
// answer only when it answers the one request it still waits for, on the position it was asked on.

#include <QString>

struct CSearchRequest {
    enum Purpose {
        SEARCH_NONE = 0,        // an answer that no request of ours asked for
        SEARCH_MOVE = 1,        // the engine of the side to move is to play
        SEARCH_PONDER = 2,      // thinking on the opponent's time; its answer is never played
        SEARCH_ANALYSIS = 3,    // the analysis of the position on the board
        SEARCH_DRAW_OFFER = 4,  // the user offered a draw; the answer accepts or ignores it
    };

    Purpose nPurpose = SEARCH_NONE;
    int nId = 0;            // the controller's number of the request; 0 for none
    int nPosition = 0;      // the controller's number of the game's position and sides when it was asked
    QString strFen;         // the position searched
    int nLimitMs = 0;       // how long the search may run before it is stopped; 0 for as long as it likes
    bool bStopped = false;  // "stop" has been sent to this search
};
