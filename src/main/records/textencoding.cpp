#include "records/textencoding.h"

#include <iconv.h>
#include <QStringDecoder>

#include <cerrno>

namespace {

constexpr char GB18030[] = "GB18030";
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

QString DecodeRecordText(const QByteArray& bytes) {
    const QByteArray bom = QByteArrayLiteral("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(body);
    return utf8.hasError() ? DecodeGb18030(bytes) : text;
}
