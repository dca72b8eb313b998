#pragma once

// Turning the bytes of a file into text and back: the C library's converters for the 8-bit encodings of
// Chinese text, and a reading of UTF-8 that keeps the valid text around a stray byte.

#include <QByteArray>
#include <QString>

// The text in the named encoding; a byte the encoding cannot read becomes U+FFFD and clears *pWhole.
// Empty, with *pWhole cleared, when the system knows no such encoding.
QString DecodeWith(const QByteArray& bytes, const char* encoding, bool* pWhole = nullptr);
// The text in the named encoding; a character it cannot hold becomes '?'.
QByteArray EncodeWith(const QString& text, const char* encoding);

// UTF-8 in which a byte that starts no valid sequence is taken alone, as the Latin-1 character of its
// value: a folder name typed on a Latin-1 system keeps its letter and the text around it stays whole.
struct Utf8Reading {
    QString text;
    qsizetype strayBytes = 0;     // bytes that are no part of a valid sequence
    qsizetype wideSequences = 0;  // valid sequences of two bytes or more
    qsizetype longSequences = 0;  // of three bytes or more, as every Chinese character is
};
Utf8Reading ReadUtf8(const QByteArray& bytes);

// A file that names no encoding: UTF-8, stray bytes and all, while it holds more valid wide sequences than
// stray bytes; else GB18030 when that reads it whole, as a file edited on a Chinese system is; else UTF-8.
QString DecodeUndeclaredText(const QByteArray& bytes);
