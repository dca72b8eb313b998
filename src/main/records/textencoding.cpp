#include "records/textencoding.h"

#include "rules/pgnconvertor.h"

#include <iconv.h>
#include <QStringDecoder>

#include <cerrno>

namespace {

constexpr char GB18030[] = "GB18030";
constexpr char BIG5[] = "BIG5";
constexpr qsizetype MIN_BIG5_MOVES = 2;
constexpr char UTF8[] = "UTF-8";

// Converts the whole input; bytes the source encoding cannot read become U+FFFD (or '?' going out),
// so a damaged file still yields every character that can be read.
QByteArray Convert(const QByteArray& input, const char* from, const char* to, const QByteArray& replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr): the library's failure value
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

// How many moves a decoded text seems to hold: a piece word with a direction word two or three
// characters after it. Nearly any byte sequence is valid GB18030, so the moves tell a record written
// in Big5 from one written in GB18030.
qsizetype MoveCount(const QString& text) {
    const CPgnConvertor convertor;
    auto isDirection = [&](qsizetype i) {
        return i < text.size() && convertor.GetDirection(text[i].unicode()) != DIRECTION_NONE;
    };
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (convertor.GetPieceType(text[i].unicode()) >= 0 && (isDirection(i + 2) || isDirection(i + 3))) {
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
    QString text = utf8(body);
    if (!utf8.hasError()) {
        return text;
    }
    const QString gb = DecodeGb18030(bytes);
    const QString big5 = DecodeBig5(bytes);
    // Big5 leaves out byte pairs that GB18030 uses, so a GB18030 record rarely reads as Big5 whole; and
    // a word or two that happen to read as moves in Big5 are not yet a game.
    const bool big5Whole = !big5.contains(QChar::ReplacementCharacter);
    const qsizetype big5Moves = MoveCount(big5);
    return big5Whole && big5Moves >= MIN_BIG5_MOVES && big5Moves > MoveCount(gb) ? big5 : gb;
}
