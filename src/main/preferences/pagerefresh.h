// What a preference page asks the rest of the program to bring up to date once its section is stored.
#pragma once

enum class ViewRefresh {
    BoardView,      // board and background drawn again
    TrendCurve,     // the trend-curve pane drawn again
    PlayerPane,     // the players-and-clocks pane laid out and drawn again
    HumanPlayer,    // the user's player takes the nickname and the avatar
    EngineOptions,  // the engine of the computer player is sent its options again
};

void RefreshView(ViewRefresh what);
