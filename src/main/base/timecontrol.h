#pragma once

// The game types and the time-control block that each of them keeps in the settings: fourteen integers that
// say how much time a side has, in the order in which the settings file lists them.

#include <array>

// What kind of game is played; it indexes the per-type settings.
enum GameType {
    GAME_TYPE_SINGLE = 0,  // one game between the user and an engine
    GAME_TYPE_LAN = 1,     // a game over the local network
    GAME_TYPE_LEAGUE = 2,  // a league of engines
    GAME_TYPE_COUNT = 3
};

// The positions in a time-control block.
enum TimeControlField {
    TC_TIME_MODE = 0,         // 0 a fixed time per move, 1 match time
    TC_SECONDS_PER_STEP,      // seconds per move in the per-move mode
    TC_MATCH_TIME_MODE,       // 0 two stages, 1 game time with seconds per move and byo-yomi
    TC_FIRST_STAGE_MINUTES,   // minutes of the first stage
    TC_FIRST_STAGE_STEPS,     // moves of the first stage
    TC_SECOND_STAGE_MINUTES,  // minutes of the second stage
    TC_SECOND_STAGE_STEPS,    // moves of the second stage
    TC_GAME_MINUTES,          // minutes of the whole game
    TC_STEP_SECONDS,          // seconds per move in match time
    TC_READ_SECONDS,          // byo-yomi seconds
    TC_INCREMENT_SECONDS,     // increment per move in seconds
    TC_NETWORK_DELAY_MS,      // network delay in milliseconds
    TC_MANUAL_DELAY_MS,       // time a person needs to make a move on the board, in milliseconds
    TC_TIMEOUT_SECONDS,       // safety margin against losing on time, in seconds
    TIME_CONTROL_FIELD_COUNT
};

using TimeControlBlock = std::array<int, TIME_CONTROL_FIELD_COUNT>;

// The block every game type starts with.
inline constexpr TimeControlBlock DEFAULT_TIME_CONTROL = {0, 1, 0, 10, 20, 10, 10, 10, 10, 1, 1, 500, 1000, 2};
