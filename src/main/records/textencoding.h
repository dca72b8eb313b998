#pragma once

// The encodings of game-record files: GB18030, which other Xiangqi programs read as GBK, for writing;
// UTF-8 or GB18030 for reading.

#include <QByteArray>
#include <QString>

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is dropped), else GB18030.
QString DecodeRecordText(const QByteArray& bytes);
QByteArray EncodeGb18030(const QString& text);
QString DecodeGb18030(const QByteArray& bytes);
