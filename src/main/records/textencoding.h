#pragma once

// The encodings of game-record files: GB18030, which other Xiangqi programs read as GBK, for writing;
// UTF-8, GB18030 or Big5 for reading.

#include <QByteArray>
#include <QString>

// The record's text in the encoding its whole text shows: a leading byte-order mark means UTF-8, and
// otherwise a character-set detector judges between UTF-8, GB18030 and Big5. A stray byte in a UTF-8
// record is read as a Latin-1 character and leaves the rest as it was written.
QString DecodeRecordText(const QByteArray& bytes);
QByteArray EncodeGb18030(const QString& text);
QString DecodeGb18030(const QByteArray& bytes);
QByteArray EncodeBig5(const QString& text);
QString DecodeBig5(const QByteArray& bytes);
