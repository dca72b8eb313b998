#include "base/xmlfile.h"

#include "base/logwriter.h"
#include "base/textcodec.h"
#include "base/userfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <tinyxml.h>

#include <iterator>

namespace {

// The program's XML files are a few kilobytes. Anything far beyond that is not one of them, and the XML
// library parses nested elements by recursion, so the number of tags bounds how deep a file can make it go.
constexpr qint64 MAX_FILE_BYTES = qint64{8} * 1024 * 1024;
constexpr qsizetype MAX_TAG_COUNT = 4096;

// The encoding named in the file's XML declaration, empty when it has none.
QByteArray DeclaredEncoding(const QByteArray& bytes) {
    if (!bytes.startsWith("<?xml")) {
        return {};
    }
    const qsizetype end = bytes.indexOf("?>");
    static const QRegularExpression encoding(QStringLiteral(R"(\sencoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])"));
    const QRegularExpressionMatch match = encoding.match(QString::fromLatin1(bytes.left(end < 0 ? 0 : end)));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

QString DecodeXmlText(const QByteArray& bytes) {
    const QByteArray bom = QByteArrayLiteral("\xEF\xBB\xBF");
    if (bytes.startsWith(bom)) {
        return ReadUtf8(bytes.mid(bom.size())).text;
    }
    const QByteArray declared = DeclaredEncoding(bytes);
    if (declared.isEmpty()) {
        return DecodeUndeclaredText(bytes);
    }
    const QByteArray name = declared.toUpper();
    if (name == "UTF-8" || name == "UTF8") {
        return ReadUtf8(bytes).text;
    }
    bool whole = false;
    QString text = DecodeWith(bytes, declared.constData(), &whole);
    // An encoding this system does not know: the bytes are read as if none were named.
    return text.isEmpty() && !bytes.isEmpty() ? DecodeUndeclaredText(bytes) : text;
}

// An "&" that begins none of the references the library reads becomes "&amp;": the library would drop
// it, and with it the user's "Tom & Jerry".
QByteArray EscapeLoneAmpersands(const QByteArray& text) {
    static const QRegularExpression reference(QStringLiteral("&(amp|lt|gt|quot|apos|#[0-9]+|#x[0-9A-Fa-f]+);"));
    if (!text.contains('&')) {
        return text;
    }
    const QString source = QString::fromUtf8(text);
    QString escaped;
    escaped.reserve(source.size() + 16);
    for (qsizetype i = 0; i < source.size(); ++i) {
        escaped += source[i];
        if (source[i] == u'&' &&
            !reference.match(source, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
                 .hasMatch()) {
            escaped += QLatin1String("amp;");
        }
    }
    return escaped.toUtf8();
}

// Blanks written as references stand in the parsed text as characters that no text holds, so that
// trimming leaves them; XmlText turns them back.
constexpr char16_t HELD_BLANKS[] = u" \t\n\r\uFEFF";
constexpr char16_t FIRST_HELD_BLANK = 0xFDD0;  // noncharacters, free for a program's own use

QByteArray HoldBlankReferences(const QByteArray& text) {
    static const QRegularExpression blank(
        QStringLiteral("&#(?:[xX]0*(20|9|[aA]|[dD]|[fF][eE][fF][fF])|0*(32|9|10|13|65279));"));
    if (!text.contains("&#")) {
        return text;
    }
    // Only in texts: an attribute's value is not trimmed, and its references stay as they are.
    const QString source = QString::fromUtf8(text);
    QString held;
    held.reserve(source.size());
    bool bInTag = false;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar ch = source[i];
        bInTag = ch == u'<' || (bInTag && ch != u'>');
        if (!bInTag && ch == u'&') {
            const QRegularExpressionMatch match =
                blank.match(source, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (match.hasMatch()) {
                const bool bHex = !match.captured(1).isEmpty();
                const int value = (bHex ? match.captured(1) : match.captured(2)).toInt(nullptr, bHex ? 16 : 10);
                const qsizetype index = QStringView(HELD_BLANKS).indexOf(QChar(static_cast<char16_t>(value)));
                held += QChar(static_cast<char16_t>(FIRST_HELD_BLANK + index));
                i = match.capturedEnd() - 1;
                continue;
            }
        }
        held += ch;
    }
    return held.toUtf8();
}

}  // namespace

QString XmlText(const char* pszText) {
    if (pszText == nullptr) {
        return {};
    }
    // Only the blanks of XML itself, and the byte-order mark that the library passes over as one: a
    // no-break or ideographic space at an end is the user's.
    const auto isXmlBlank = [](QChar ch) {
        return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r' || ch == QChar::ByteOrderMark;
    };
    QString text = QString::fromUtf8(pszText);
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isXmlBlank(text[start])) {
        ++start;
    }
    while (end > start && isXmlBlank(text[end - 1])) {
        --end;
    }
    text = text.mid(start, end - start);
    for (QChar& ch : text) {
        if (const int index = ch.unicode() - FIRST_HELD_BLANK;
            index >= 0 && index < static_cast<int>(std::size(HELD_BLANKS)) - 1) {
            ch = QChar(HELD_BLANKS[index]);
        }
    }
    return text;
}

QString XmlElementText(const TiXmlElement* pElement) {
    return XmlText(pElement->GetText());
}

bool LoadXmlFile(const QString& strPath, TiXmlDocument& document) {
    QByteArray read;
    if (!ReadUserFile(strPath, MAX_FILE_BYTES, read)) {
        return false;
    }
    // The library steps over a character by the length its first byte announces: a sequence cut short
    // at the end of the text would take it past the end. What it is given is always whole UTF-8.
    const QByteArray bytes = HoldBlankReferences(EscapeLoneAmpersands(DecodeXmlText(read).toUtf8()));
    if (bytes.count('<') > MAX_TAG_COUNT) {
        return false;
    }
    // Blanks inside texts are the user's: names and paths may hold runs of them.
    TiXmlBase::SetCondenseWhiteSpace(false);
    document.Parse(bytes.constData(), nullptr, TIXML_ENCODING_UTF8);
    return true;
}

void SetAsideDamagedFile(const QString& strPath) {
    // A name that leads to a device or a pipe holds no text to keep, and copying it would never end.
    if (!QFileInfo(strPath).isFile()) {
        return;
    }
    const QString strCopy =
        strPath + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    if (QFile::copy(strPath, strCopy)) {
        theLogWriter.Write(LOG_DEBUG, "%s does not parse, kept as %s\n", strPath.toUtf8().constData(),
                           strCopy.toUtf8().constData());
    } else {
        theLogWriter.Write(LOG_DEBUG, "%s does not parse and cannot be kept as %s\n", strPath.toUtf8().constData(),
                           strCopy.toUtf8().constData());
    }
}
