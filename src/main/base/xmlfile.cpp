#include "base/xmlfile.h"

#include "base/userfile.h"

#include <QStringDecoder>
#include <QUtf8StringView>

#include <tinyxml.h>

namespace {

// The program's XML files are a few kilobytes. Anything far beyond that is not one of them, and the XML
// library parses nested elements by recursion, so the number of tags bounds how deep a file can make it go.
constexpr qint64 MAX_FILE_BYTES = qint64{8} * 1024 * 1024;
constexpr qsizetype MAX_TAG_COUNT = 4096;

}  // namespace

bool LoadXmlFile(const QString& strPath, TiXmlDocument& document) {
    QByteArray bytes;
    if (!ReadUserFile(strPath, MAX_FILE_BYTES, bytes)) {
        return false;
    }
    // The library steps over a character by the length its first byte announces: a sequence cut short
    // at the end of the text would take it past the end. Whatever is not UTF-8 is made UTF-8 first.
    if (!QUtf8StringView(bytes).isValidUtf8()) {
        QStringDecoder decoder("GB18030");
        bytes = (decoder.isValid() ? QString(decoder(bytes)) : QString::fromUtf8(bytes)).toUtf8();
    }
    if (bytes.count('<') > MAX_TAG_COUNT) {
        return false;
    }
    // Blanks inside texts are the user's: names and paths may hold runs of them.
    TiXmlBase::SetCondenseWhiteSpace(false);
    document.Parse(bytes.constData(), nullptr, TIXML_ENCODING_UTF8);
    return true;
}
