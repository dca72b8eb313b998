#pragma once

// Writes a game record as PGN: the tags, the start position when it is not the standard one, the game's
// comment, then each move in simplified Chinese with its comment. The bytes are GB18030.

#include <QByteArray>
#include <QString>

class CGame;
class CChessManualData;

// The game's tags and result, the record's moves and comments.
QByteArray WritePgn(const CGame& game, const CChessManualData& record);
// The record alone, with the tags and result it holds: a record read from a file, or one that took
// its game's tags when it was last saved.
QByteArray WritePgn(const CChessManualData& record);
// The game's event, date, site and players into the record's information texts, as the tags read back.
void StoreGameTags(const CGame& game, CChessManualData& record);

// Writes the bytes to the file; the old file is replaced only once the new one is whole on disk.
bool SavePgnFile(const QString& strPath, const QByteArray& bytes);
