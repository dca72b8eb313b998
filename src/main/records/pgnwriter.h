#pragma once

// Writes a game and its record as PGN: the tags, the start position when it is not the standard one,
// the game's comment, then each move in simplified Chinese with its comment. The bytes are GB18030.

#include <QByteArray>

class CGame;
class CChessManualData;

QByteArray WritePgn(const CGame& game, const CChessManualData& record);
