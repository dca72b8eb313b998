#include "handlist.h"

#include "base/resourceids.h"
#include "base/utils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

// More entries than a start reads (sixteen), so that the last ones are past the limit.
constexpr int kPastTheLimitEntries = 19;
// The program of an entry on a disk that is not mounted today.
const char kUnmountedProgram[] = "/media/walk disk not mounted/Engines/Farsight";

QByteArray Escaped(const QString& strText) {
    return strText.toHtmlEscaped().toUtf8();
}

// One entry as a person types it: on one line, or each field on a line of its own with the path
// indented below its tag; blanks around a text, now and then.
QByteArray EntryText(std::mt19937& dice, const HandWrittenEntry& entry) {
    const bool bIndented = std::bernoulli_distribution(0.5)(dice);
    const auto blank = [&dice]() -> QByteArray { return std::bernoulli_distribution(0.3)(dice) ? " " : ""; };
    const QByteArray fieldGap = bIndented ? "\n    " : "";
    const auto field = [&](const char* pszTag, const QByteArray& value) {
        return fieldGap + '<' + pszTag + '>' + blank() + value + blank() + "</" + pszTag + '>';
    };
    const QByteArray path = bIndented ? "\n      " + Escaped(entry.strPath) + "\n    " : Escaped(entry.strPath);
    return "  <engine>" + field("name", Escaped(entry.strName)) + field("author", "Moravel") +
           field("protocal", "Ucci") + field("version", "1") + fieldGap + "<path>" + path + "</path>" +
           field("inmatch", "yes") + field("copyright", "Moravel") + field("avatarType", "0") +
           field("avatarId", QByteArray::number(IDB_AVATAR_ENGINE)) + fieldGap + "<avatar></avatar>" +
           (bIndented ? "\n  " : "") + "</engine>\n";
}

}  // namespace

const char* EditName(HandEdit edit) {
    switch (edit) {
        case HandEdit::Engines:
            return "engines";
        case HandEdit::MissingProgram:
            return "an entry whose program is missing";
        case HandEdit::PastTheLimit:
            return "entries past the limit";
        case HandEdit::Unparsable:
            return "a file that does not parse";
    }
    return "";
}

HandWrittenList WriteHandWrittenList(HandEdit edit, std::mt19937& dice, const EnginePrograms& programs,
                                     const std::vector<HandWrittenEntry>& guests, const QString& strDefault) {
    HandWrittenList list;
    list.edit = edit;
    std::vector<HandWrittenEntry> entries = {{QStringLiteral("Walk Orlo 1"), programs.strOrlo},
                                             {QStringLiteral("Walk Orlo 2"), programs.strOrloAgain},
                                             {QStringLiteral("Walk Quitter"), programs.strQuitter},
                                             {QStringLiteral("Walk Stale"), programs.strStale}};
    entries.insert(entries.end(), guests.begin(), guests.end());
    if (list.edit == HandEdit::MissingProgram) {
        entries.insert(entries.begin() + std::uniform_int_distribution<int>(0, 4)(dice),
                       {QStringLiteral("Walk Unmounted"), QString::fromUtf8(kUnmountedProgram)});
    }
    for (int nEntry = static_cast<int>(entries.size()) + 1;
         list.edit == HandEdit::PastTheLimit && nEntry <= kPastTheLimitEntries; ++nEntry) {
        entries.push_back({QStringLiteral("Walk Orlo %1").arg(nEntry), programs.strOrlo});
    }
    int nDefault = std::uniform_int_distribution<int>(0, static_cast<int>(entries.size()) - 1)(dice);
    const auto named = std::find_if(entries.begin(), entries.end(),
                                    [&](const HandWrittenEntry& entry) { return entry.strPath == strDefault; });
    if (named != entries.end()) {
        nDefault = static_cast<int>(named - entries.begin());
    }
    list.text = "<engines>\n  <default>" + QByteArray::number(nDefault) + "</default>\n";
    for (const HandWrittenEntry& entry : entries) {
        list.text += EntryText(dice, entry);
    }
    list.entries = entries;
    list.text += "</engines>\n";
    if (list.edit == HandEdit::Unparsable) {
        // Cut off within the second entry, as an editor that crashed while saving leaves it.
        const qsizetype nSecond = list.text.indexOf("<engine>", list.text.indexOf("<engine>") + 1);
        list.text.truncate(nSecond + std::uniform_int_distribution<qsizetype>(1, 40)(dice));
    }
    const QString strPath = theUtils.GetEnginesXmlPath();
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(list.text);
    }
    return list;
}

void ForgetEntry(HandWrittenList& list, const QString& strProgram) {
    const auto it = std::find_if(list.entries.begin(), list.entries.end(),
                                 [&](const HandWrittenEntry& entry) { return entry.strPath == strProgram; });
    if (it != list.entries.end()) {
        list.entries.erase(it);
    }
}

QString FindLostEntries(const HandWrittenList& list) {
    const QString strPath = theUtils.GetEnginesXmlPath();
    if (list.edit == HandEdit::Unparsable) {
        // Whatever the program writes instead, the file as the user left it is kept under another name.
        QDirIterator files(QFileInfo(strPath).absolutePath(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.size() == list.text.size() && file.open(QIODevice::ReadOnly) && file.readAll() == list.text) {
                return QString();
            }
        }
        return QStringLiteral(
            "the engine list that did not parse is gone from the data folder: it was written "
            "over without being set aside");
    }
    // An engine started takes the name it gives itself, so the entries are known by their programs: as
    // many of each as were written.
    QFile file(strPath);
    const QString strText = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    std::map<QString, int> written;
    for (const HandWrittenEntry& entry : list.entries) {
        ++written[entry.strPath];
    }
    QStringList lost;
    for (const auto& [strProgram, nWritten] : written) {
        const QRegularExpression path(QStringLiteral("<path>\\s*") +
                                      QRegularExpression::escape(strProgram.toHtmlEscaped()) +
                                      QStringLiteral("\\s*</path>"));
        const auto nSaved = static_cast<int>(strText.count(path));
        if (nSaved < nWritten) {
            lost.append(QStringLiteral("%1 of %2 entries of %3").arg(nWritten - nSaved).arg(nWritten).arg(strProgram));
        }
    }
    if (lost.isEmpty()) {
        return QString();
    }
    return QStringLiteral("engines.xml lost what was written by hand (%1): %2")
        .arg(QLatin1String(EditName(list.edit)), lost.join(QStringLiteral("; ")));
}
