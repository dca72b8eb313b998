// Whether the board, the game record and the move list tell one and the same game.
//
// The board is g_position: its plies, the ply it shows and its pieces. The record on show is the one the
// move-list pane chose (g_nCurrentManual); the running game writes its own record (the controller's game
// record) and, while that one is on show, the two are the same. They agree when
//   - the board has played the record's moves, square for square, and shows the position that the
//     record reaches after the ply on show, with the side to move that follows from it;
//   - the move list has the start row and one row for each move of the record, each row naming its
//     move in one of the record's notations, and the row chosen is the ply the board shows;
//   - the running game's record is a game: every move legal, one after the other, from its start;
//     and, while the game's record is on show, the game has a text for each of its moves.
#pragma once

#include <QString>

class CMainFrame;

// The empty string when they agree; otherwise what differs, in words.
QString FindDisagreement(const CMainFrame& frame);
