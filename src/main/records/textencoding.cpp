#include "records/textencoding.h"

#include "rules/pgnconvertor.h"

#include <iconv.h>
#include <QStringDecoder>

#include <cerrno>

namespace {

constexpr char GB18030[] = "GB18030";
constexpr char BIG5[] = "BIG5";
constexpr char UTF8[] = "UTF-8";

// Converts the whole input; bytes the source encoding cannot read become U+FFFD (or '?' going out),
// so a damaged file still yields every character that can be read.
QByteArray Convert(const QByteArray& input, const char* from, const char* to, const QByteArray& replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return {};
    }
    QByteArray output;
    output.reserve(input.size() * 2 + 16);
    char buffer[4096];
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = static_cast<size_t>(input.size());
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof(buffer);
        const size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
        output.append(buffer, static_cast<qsizetype>(out - buffer));
        if (done != static_cast<size_t>(-1)) {
            break;
        }
        if (errno == E2BIG) {
            continue;
        }
        // An invalid or cut-off sequence: skip one byte and go on.
        output.append(replacement);
        ++in;
        --inLeft;
    }
    char* out = buffer;
    size_t outLeft = sizeof(buffer);
    iconv(cd, nullptr, nullptr, &out, &outLeft);
    output.append(buffer, static_cast<qsizetype>(out - buffer));
    iconv_close(cd);
    return output;
}

}  // namespace

QString DecodeGb18030(const QByteArray& bytes) {
    return QString::fromUtf8(Convert(bytes, GB18030, UTF8, QByteArrayLiteral("\xEF\xBF\xBD")));
}

QByteArray EncodeGb18030(const QString& text) {
    // Every Unicode character has a GB18030 form; '?' only stands in for a lone surrogate.
    return Convert(text.toUtf8(), UTF8, GB18030, QByteArrayLiteral("?"));
}

QString DecodeBig5(const QByteArray& bytes) {
    return QString::fromUtf8(Convert(bytes, BIG5, UTF8, QByteArrayLiteral("\xEF\xBF\xBD")));
}

QByteArray EncodeBig5(const QString& text) {
    return Convert(text.toUtf8(), UTF8, BIG5, QByteArrayLiteral("?"));
}

namespace {

// How many characters of a decoded text are words of move texts. Nearly any byte sequence is valid
// GB18030, so only the words tell a record written in Big5 from one written in GB18030.
qsizetype MoveWordCount(const QString& text) {
    const CPgnConvertor convertor;
    qsizetype count = 0;
    for (const QChar ch : text) {
        if (convertor.GetPieceType(ch.unicode()) >= 0 || convertor.GetDirection(ch.unicode()) != DIRECTION_NONE) {
            ++count;
        }
    }
    return count;
}

}  // namespace

QString DecodeRecordText(const QByteArray& bytes) {
    const QByteArray bom = QByteArrayLiteral("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(body);
    if (!utf8.hasError()) {
        return text;
    }
    const QString gb = DecodeGb18030(bytes);
    const QString big5 = DecodeBig5(bytes);
    return MoveWordCount(big5) > MoveWordCount(gb) ? big5 : gb;
}
