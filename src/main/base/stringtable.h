#pragma once

// One string table: the numbered texts of a language, read from the table file that the build writes
// into each library. A text is looked up by its number; a number the table does not hold gives an
// empty text, and no text is longer than a caller's buffer once held (255 characters).

#include <QHash>
#include <QString>

class QByteArray;

class CStringTable {
public:
    // The longest text a look-up returns; longer entries are cut.
    static constexpr int kMaxTextLength = 255;

    // Reads a table file: one entry a line, the number, a tab and the text with \n, \t and \\ escaped.
    // Blank lines and lines starting with '#' are skipped. False, with the table left empty, when a line
    // is not an entry.
    bool Parse(const QByteArray& data);
    // Reads the table file at the path (a file or a resource path).
    bool LoadFile(const QString& path);
    void Clear();

    // The text of the number, at most kMaxTextLength characters; empty when there is none.
    QString Text(int number) const;
    bool Contains(int number) const;
    int Count() const;

    // The form of a text inside a table line, and back.
    static QString Escape(const QString& text);
    static QString Unescape(const QString& text);

private:
    QHash<int, QString> m_texts;
};
