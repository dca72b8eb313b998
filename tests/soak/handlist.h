// The engine list as a person edits it by hand between two runs of the program: entries laid out over
// indented lines, blanks around their texts, and what a start keeps though it cannot use it now. Every
// list holds our engine under two names, an engine that ends right after its handshake and one whose
// program cannot be started, and the walk's guests after them; an edit adds to that. After the run
// nothing written may have been lost but what the user deleted.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <random>
#include <vector>

enum class HandEdit {
    Engines,         // the four engines alone; only in such a run does the walk change them in the dialog
    MissingProgram,  // an entry whose program is on a disk that is not mounted today
    PastTheLimit,    // more entries than a start reads
    Unparsable,      // a file cut off in the middle of an entry
};

// The programs the entries name.
struct EnginePrograms {
    QString strOrlo;
    QString strOrloAgain;  // our engine by another path, so that two entries of it stay two engines
    QString strQuitter;    // ends right after its handshake
    QString strStale;      // a file that is no program: it cannot be started
};

struct HandWrittenEntry {
    QString strName;
    QString strPath;
};

struct HandWrittenList {
    HandEdit edit = HandEdit::Engines;
    std::vector<HandWrittenEntry> entries;  // in their order
    QByteArray text;                        // the file as written
};

inline constexpr int HAND_EDITS = 4;

// Writes the list with the edit where the program looks for it, the guests after the four engines; the
// dice lay it out, and choose the default unless the program of one entry is named for it.
HandWrittenList WriteHandWrittenList(HandEdit edit, std::mt19937& dice, const EnginePrograms& programs,
                                     const std::vector<HandWrittenEntry>& guests, const QString& strDefault);
// The user has deleted the entry of this program in the engine management dialog: it is not lost.
void ForgetEntry(HandWrittenList& list, const QString& strProgram);
// What the run has lost of the list, in words; the empty string when nothing.
QString FindLostEntries(const HandWrittenList& list);
const char* EditName(HandEdit edit);
