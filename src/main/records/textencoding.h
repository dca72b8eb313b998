#pragma once

// The encodings of game-record files: GB18030, which other Xiangqi programs read as GBK, for writing;
// UTF-8, GB18030 or Big5 for reading.

#include <QByteArray>
#include <QString>

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is dropped); else GB18030, unless the
// text reads as Big5 with more moves in it, as a record from a traditional-Chinese system does.
QString DecodeRecordText(const QByteArray& bytes);
QByteArray EncodeGb18030(const QString& text);
QString DecodeGb18030(const QByteArray& bytes);
QByteArray EncodeBig5(const QString& text);
QString DecodeBig5(const QByteArray& bytes);
