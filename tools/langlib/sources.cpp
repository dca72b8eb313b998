#include "sources.h"

#include "base/menudata.h"
#include "base/stringtable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <set>

CIdTable CIdTable::FromHeader(const QString& path, QStringList& errors) {
    CIdTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("cannot read %1").arg(path);
        return table;
    }
    static const QRegularExpression definition(
        QStringLiteral(R"(constexpr\s+int\s+(\w+)\s*=\s*(0x[0-9A-Fa-f]+|\d+)\s*;)"));
    const QString text = QString::fromUtf8(file.readAll());
    for (auto match = definition.globalMatch(text); match.hasNext();) {
        const auto m = match.next();
        bool ok = false;
        const QString value = m.captured(2);
        const int number = value.startsWith(QLatin1String("0x")) ? value.mid(2).toInt(&ok, 16) : value.toInt(&ok);
        if (ok)
            table.m_values.insert(m.captured(1), number);
    }
    return table;
}

bool CIdTable::Resolve(const QString& word, int& value) const {
    bool ok = false;
    value = word.startsWith(QLatin1String("0x")) ? word.mid(2).toInt(&ok, 16) : word.toInt(&ok);
    if (ok)
        return true;
    const auto found = m_values.constFind(word);
    if (found == m_values.cend())
        return false;
    value = *found;
    return true;
}

namespace {

void ReadStringFile(const QString& path, const CIdTable& ids, CLanguageTexts& texts, QStringList& errors) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("cannot read %1").arg(path);
        return;
    }
    const QString where = QFileInfo(path).dir().dirName() + u'/' + QFileInfo(path).fileName();
    int lineNumber = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        ++lineNumber;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype gap = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        int number = 0;
        const QString key = gap < 0 ? line : line.left(gap);
        const QString place = QStringLiteral("%1:%2").arg(where).arg(lineNumber);
        if (!ids.Resolve(key, number)) {
            errors << QStringLiteral("%1: %2 is neither a number nor a text's name").arg(place, key);
            continue;
        }
        if (texts.strings.count(number)) {
            errors << QStringLiteral("%1: text %2 is given again (first at %3)")
                          .arg(place)
                          .arg(number)
                          .arg(texts.origin[number]);
            continue;
        }
        texts.strings[number] = gap < 0 ? QString() : CStringTable::Unescape(line.mid(gap).trimmed());
        texts.origin[number] = place;
    }
}

void ReadLayoutTexts(const QString& path, CLanguageTexts& texts, QStringList& errors) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    int lineNumber = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        ++lineNumber;
        QString line = QString::fromUtf8(raw);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0) {
            errors << QStringLiteral("%1:%2: a layout text is: the text, a tab, its translation")
                          .arg(path)
                          .arg(lineNumber);
            continue;
        }
        QString translation = line.mid(tab + 1);
        while (translation.startsWith(u'\t'))
            translation.remove(0, 1);
        texts.layoutTexts.insert(CStringTable::Unescape(line.left(tab)), CStringTable::Unescape(translation));
    }
}

}  // namespace

CLanguageTexts CLanguageTexts::Read(const QString& folder, const CIdTable& ids, QStringList& errors) {
    CLanguageTexts texts;
    const QDir dir(folder);
    if (!dir.exists()) {
        errors << QStringLiteral("the language folder %1 is missing").arg(folder);
        return texts;
    }
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        if (name.startsWith(QLatin1String("layouts")))
            ReadLayoutTexts(dir.filePath(name), texts, errors);
        else
            ReadStringFile(dir.filePath(name), ids, texts, errors);
    }
    return texts;
}

void CheckComplete(const CLanguageTexts& source, const CLanguageTexts& other, const QString& name,
                   QStringList& errors) {
    for (const auto& [number, text] : source.strings)
        if (!other.strings.count(number))
            errors << QStringLiteral("%1 lacks text %2 (\"%3\", %4)")
                          .arg(name)
                          .arg(number)
                          .arg(text, source.origin.at(number));
    for (const auto& [number, text] : other.strings)
        if (!source.strings.count(number))
            errors << QStringLiteral("%1 has text %2 that the source language lacks (%3)")
                          .arg(name)
                          .arg(number)
                          .arg(other.origin.at(number));
}

QByteArray CompileStrings(const CLanguageTexts& texts) {
    QByteArray out;
    for (const auto& [number, text] : texts.strings)
        out += QByteArray::number(number) + '\t' + CStringTable::Escape(text).toUtf8() + '\n';
    return out;
}

QByteArray ResolveMenus(const QString& path, const CIdTable& ids, const CLanguageTexts& source, QStringList& errors) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("cannot read %1").arg(path);
        return {};
    }
    // Each word that names an id becomes its number; the layout of the lines stays.
    static const QRegularExpression name(QStringLiteral("\\b(I[A-Z]*_[A-Z0-9_]+)\\b"));
    QByteArray out;
    int lineNumber = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        ++lineNumber;
        QString line = QString::fromUtf8(raw);
        const qsizetype comment = line.indexOf(u'#');
        if (comment >= 0)
            line.truncate(comment);
        QString resolved;
        qsizetype from = 0;
        for (auto match = name.globalMatch(line); match.hasNext();) {
            const auto m = match.next();
            int value = 0;
            if (!ids.Resolve(m.captured(1), value))
                errors << QStringLiteral("%1:%2: unknown name %3").arg(path).arg(lineNumber).arg(m.captured(1));
            resolved += line.mid(from, m.capturedStart(1) - from) + QString::number(value);
            from = m.capturedEnd(1);
        }
        resolved += line.mid(from);
        while (resolved.endsWith(u' '))
            resolved.chop(1);
        out += resolved.toUtf8() + '\n';
    }
    CMenuData menus;
    if (!menus.Parse(out))
        errors << QStringLiteral("%1: %2").arg(path, menus.LastError());
    for (const int text : menus.TextIds())
        if (!source.strings.count(text))
            errors << QStringLiteral("%1: the menus name text %2, which does not exist").arg(path).arg(text);
    return out;
}

std::vector<CLayout> ReadLayouts(const QString& folder, QStringList& errors) {
    std::vector<CLayout> layouts;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.ui")}, QDir::Files, QDir::Name)) {
        CLayout layout;
        bool ok = false;
        layout.number = QFileInfo(name).completeBaseName().toInt(&ok);
        layout.path = dir.filePath(name);
        if (!ok) {
            errors << QStringLiteral("%1: a layout is named for its number").arg(layout.path);
            continue;
        }
        QFile file(layout.path);
        if (!file.open(QIODevice::ReadOnly)) {
            errors << QStringLiteral("cannot read %1").arg(layout.path);
            continue;
        }
        layout.data = file.readAll();
        layouts.push_back(std::move(layout));
    }
    return layouts;
}
