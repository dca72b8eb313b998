#pragma once

// The board events that have a sound, numbered as the game controller and the board view name them.

enum SoundEvent {
    SOUND_MOVED_OTHER = 0,  // a legal move that is neither a plain move nor a capture
    SOUND_CAPTURE = 1,      // a capture
    SOUND_CHECK = 2,        // a check (no caller plays it)
    SOUND_CHECK_KILL = 3,   // a capture that gives check
    SOUND_CHECK_MOVE = 4,   // a plain move that gives check
    SOUND_CLICK = 5,        // a piece picked up, or a selection cancelled
    SOUND_UNUSED_6 = 6,     // no sound
    SOUND_ILLEGAL = 7,      // a refused move
    SOUND_LOSS = 8,         // a move that mates
    SOUND_MOVE = 9,         // a plain legal move
    SOUND_UNUSED_10 = 10,   // no sound
    SOUND_UNUSED_11 = 11,   // no sound
    SOUND_EVENT_COUNT = 12
};
