#include "handsettings.h"

#include "base/utils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QString kNickname = QStringLiteral("张三");
// A folder name of another system's encoding: "café" in Latin-1.
const QByteArray kLatin1Path = "/media/caf\xe9/gong.wav";
// The differing lines a report shows at most.
constexpr int kLinesShown = 6;

QByteArray ReadAll(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a start sets by itself, and what a stray byte makes unreadable, taken as read.
void TakeUncompared(CSettings& expected, const CSettings& read, SettingsEdit edit) {
    expected.redComputer = read.redComputer;
    expected.blackComputer = read.blackComputer;
    expected.gameType = read.gameType;
    expected.analysis = read.analysis;
    if (edit == SettingsEdit::StrayByte) {
        expected.other.soundBackgndPath = read.other.soundBackgndPath;
    }
}

// The settings that the walk and the hand change, named one by one: a writer that left one of them out
// would leave it out of both texts that are compared.
QString KeySettings(const CSettings& settings) {
    return QStringLiteral(
               "nickname \"%1\", sound %2, automatic new game %3, language %4, coordinates %5, move style %6, "
               "animation %7, pictures %8 %9 %10, book %11, time-out loses %12, rule %13, natural limit %14")
        .arg(settings.general.playerNickname)
        .arg(settings.other.soundEffect)
        .arg(settings.other.autoNewgame)
        .arg(settings.language)
        .arg(settings.ICCS)
        .arg(settings.piece.pieceMoveStyle)
        .arg(settings.piece.picecMoveAnimate)
        .arg(settings.resBackgroundId)
        .arg(settings.resChessboardId)
        .arg(settings.resPiecesId)
        .arg(settings.engine.usingOpenbook)
        .arg(settings.general.timeoutLose)
        .arg(settings.general.gameRule)
        .arg(settings.general.naturalLimit);
}

// The lines of two files that differ, as "wanted -> found".
QString Differences(const QByteArray& wanted, const QByteArray& found) {
    const QList<QByteArray> wantedLines = wanted.split('\n');
    const QList<QByteArray> foundLines = found.split('\n');
    QStringList shown;
    for (qsizetype i = 0; i < std::max(wantedLines.size(), foundLines.size()) && shown.size() < kLinesShown; ++i) {
        const QByteArray a = i < wantedLines.size() ? wantedLines[i].trimmed() : QByteArray("(none)");
        const QByteArray b = i < foundLines.size() ? foundLines[i].trimmed() : QByteArray("(none)");
        if (a != b) {
            shown << QStringLiteral("%1 -> %2").arg(QString::fromUtf8(a), QString::fromUtf8(b));
        }
    }
    return shown.join(QStringLiteral("; "));
}

// Every value of a child moved onto a line of its own, indented below its tag, with blanks or tabs.
QByteArray Indented(const QByteArray& text) {
    static const QRegularExpression child(QStringLiteral("^(\\s*)<([\\w-]+)>([^<]*)</\\2>$"));
    QStringList lines;
    int nLine = 0;
    for (const QString& strLine : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = child.match(strLine);
        if (!match.hasMatch()) {
            lines << strLine;
            continue;
        }
        const QString strIndent = match.captured(1);
        const QString strDeeper = ++nLine % 3 == 0 ? strIndent + QLatin1Char('\t') : strIndent + QStringLiteral("    ");
        lines << strIndent + QLatin1Char('<') + match.captured(2) + QLatin1Char('>');
        lines << strDeeper + match.captured(3);
        lines << strIndent + QStringLiteral("</") + match.captured(2) + QLatin1Char('>');
    }
    return lines.join(QLatin1Char('\n')).toUtf8();
}

// The text of one child element replaced by raw bytes, as an editor that knows nothing of XML writes them.
QByteArray WithRawValue(QByteArray text, const char* pszChild, const QByteArray& value) {
    const QByteArray open = QByteArray("<") + pszChild + '>';
    const QByteArray close = QByteArray("</") + pszChild + '>';
    const qsizetype nStart = text.indexOf(open);
    const qsizetype nEnd = text.indexOf(close, nStart);
    if (nStart < 0 || nEnd < 0) {
        return text;
    }
    return text.replace(nStart + open.size(), nEnd - nStart - open.size(), value);
}

}  // namespace

QByteArray SettingsText(const CSettings& settings) {
    CSettings copy = settings;
    const QTemporaryDir folder;
    const QString strPath = folder.filePath(QStringLiteral("settings.xml"));
    copy.SaveFile(strPath);
    return ReadAll(strPath);
}

const char* SettingsEditName(SettingsEdit edit) {
    switch (edit) {
        case SettingsEdit::Indented:
            return "settings indented by hand";
        case SettingsEdit::CrLf:
            return "settings with CR LF line ends";
        case SettingsEdit::StrayByte:
            return "settings with a stray byte";
        case SettingsEdit::NoDeclaration:
            return "settings without a declaration";
        case SettingsEdit::StrayAngle:
            return "settings with a stray \"<\"";
    }
    return "";
}

HandWrittenSettings WriteHandWrittenSettings(SettingsEdit edit, const CSettings& left) {
    HandWrittenSettings written;
    written.edit = edit;
    written.expected = left;
    written.expected.general.playerNickname = kNickname;
    written.expected.other.soundEffect = left.other.soundEffect != 0 ? 0 : 1;
    QByteArray text = SettingsText(written.expected);
    switch (edit) {
        case SettingsEdit::Indented:
            text = Indented(text);
            break;
        case SettingsEdit::CrLf:
            text.replace("\n", "\r\n");
            break;
        case SettingsEdit::StrayByte:
            text = WithRawValue(text, "soundBackgndPath", kLatin1Path);
            break;
        case SettingsEdit::NoDeclaration:
            if (text.startsWith("<?xml")) {
                text.remove(0, text.indexOf('\n') + 1);
            }
            break;
        case SettingsEdit::StrayAngle:
            text = WithRawValue(text, "playerNickname", "Tom <3");
            break;
    }
    written.text = text;
    QDir().mkpath(theUtils.GetDataDir());
    QFile file(theUtils.GetSettingsXmlPath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(text);
    }
    return written;
}

QString FindMisreadSettings(const HandWrittenSettings& written) {
    if (written.edit == SettingsEdit::StrayAngle) {
        return QString();
    }
    CSettings expected = written.expected;
    TakeUncompared(expected, theSettings, written.edit);
    if (KeySettings(expected) != KeySettings(theSettings)) {
        return QStringLiteral("the start did not read %1 as written: written %2; read %3")
            .arg(QLatin1String(SettingsEditName(written.edit)), KeySettings(expected), KeySettings(theSettings));
    }
    const QByteArray wanted = SettingsText(expected);
    const QByteArray read = SettingsText(theSettings);
    if (wanted == read) {
        return QString();
    }
    return QStringLiteral("the start did not read %1 as written (written -> read): %2")
        .arg(QLatin1String(SettingsEditName(written.edit)), Differences(wanted, read));
}

QString FindLostSettings(const HandWrittenSettings& written, const CSettings& atQuit, bool bDiskFull) {
    const QByteArray saved = ReadAll(theUtils.GetSettingsXmlPath());
    const QByteArray left = SettingsText(atQuit);
    QString strFault;
    // On a full disk the walk holds every file to what it was, or to the new file whole.
    if (!bDiskFull && saved != left) {
        strFault =
            QStringLiteral("the quit lost settings of the run (the run's -> saved): %1").arg(Differences(left, saved));
    }
    if (strFault.isEmpty() && written.edit == SettingsEdit::StrayAngle && saved != written.text) {
        // The file that did not parse is kept, whatever the program writes in its place.
        QDirIterator files(theUtils.GetDataDir(), QDir::Files, QDirIterator::Subdirectories);
        bool bKept = false;
        while (files.hasNext() && !bKept) {
            bKept = ReadAll(files.next()) == written.text;
        }
        if (!bKept) {
            strFault = QStringLiteral(
                "the settings.xml that did not parse is gone from the data folder: it was written over "
                "without being set aside");
        }
    }
    return strFault.isEmpty() ? QString()
                              : QStringLiteral("%1: %2").arg(QLatin1String(SettingsEditName(written.edit)), strFault);
}
