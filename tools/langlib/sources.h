#pragma once

// The sources of the text libraries as the builder reads them: the names of the id header, each
// language's texts, the menu description and the dialog layouts.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// The names of the id header with their numbers.
class CIdTable {
public:
    static CIdTable FromHeader(const QString& path, QStringList& errors);
    // The number of a name, or of a number written out; false when it is neither.
    bool Resolve(const QString& word, int& value) const;

private:
    QHash<QString, int> m_values;
};

// One language: its numbered texts and the translations of the layouts' texts.
struct CLanguageTexts {
    std::map<int, QString> strings;
    std::map<int, QString> origin;  // the file and line of each text, for the messages
    QHash<QString, QString> layoutTexts;

    static CLanguageTexts Read(const QString& folder, const CIdTable& ids, QStringList& errors);
};

// Reports each text that the source language has and the other lacks, and each that only the other has.
void CheckComplete(const CLanguageTexts& source, const CLanguageTexts& other, const QString& name, QStringList& errors);

// The string table file of a language, one "number<tab>escaped text" a line.
QByteArray CompileStrings(const CLanguageTexts& texts);

// The menu description with every name replaced by its number, after checking that it reads and that
// every text it names exists.
QByteArray ResolveMenus(const QString& path, const CIdTable& ids, const CLanguageTexts& source, QStringList& errors);

// A dialog layout: its number (the file's name) and its contents.
struct CLayout {
    int number = 0;
    QString path;
    QByteArray data;
};
std::vector<CLayout> ReadLayouts(const QString& folder, QStringList& errors);
