// settings.xml as a person edits it by hand between two runs of the program: the settings the last run
// left, with a new nickname and the sound switched, laid out over indented lines, with CR LF line ends,
// with a stray byte that is no UTF-8, without a declaration, or with a stray "<" that breaks the file.
// The start must read every setting as written (a file that does not parse is set aside, kept whole),
// and after the run the file holds the settings the run ended with: nothing set through the window or
// by hand is lost.
#pragma once

#include "base/settings.h"

#include <QByteArray>
#include <QString>

enum class SettingsEdit {
    Indented,       // every value on a line of its own, indented below its tag
    CrLf,           // the line ends of another system
    StrayByte,      // one byte of another encoding in a path, and a nickname in Chinese
    NoDeclaration,  // no XML declaration, and a nickname in Chinese
    StrayAngle,     // a "<" typed into the nickname: the file does not parse
};
inline constexpr int SETTINGS_EDITS = 5;

struct HandWrittenSettings {
    SettingsEdit edit = SettingsEdit::Indented;
    QByteArray text;     // the file as written
    CSettings expected;  // what a start reads from it
};

// Writes settings.xml from the settings the last run left, edited as the edit says.
HandWrittenSettings WriteHandWrittenSettings(SettingsEdit edit, const CSettings& left);
// Right after the start: the settings that the start did not read as written, in words; the empty string
// when it read them all. The four that the first game sets are not compared, nor the stray byte's path.
QString FindMisreadSettings(const HandWrittenSettings& written);
// After the quit, with the settings the run ended with: what the quit lost of them, in words, or the
// empty string; a quit on a full disk is not held to them. A file that did not parse must be kept whole
// in the data folder whatever the quit wrote.
QString FindLostSettings(const HandWrittenSettings& written, const CSettings& atQuit, bool bDiskFull);
const char* SettingsEditName(SettingsEdit edit);
// The file that the program writes for these settings.
QByteArray SettingsText(const CSettings& settings);
