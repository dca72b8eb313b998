#include "base/textcodec.h"

#include <iconv.h>

#include <cerrno>
#include <utility>

namespace {

constexpr char UTF8[] = "UTF-8";
constexpr char GB18030[] = "GB18030";

// Converts the whole input; bytes the source encoding cannot read become the replacement, so a damaged
// file still yields every character that can be read.
QByteArray Convert(const QByteArray& input, const char* from, const char* to, const QByteArray& replacement,
                   bool* pWhole) {
    if (pWhole != nullptr) {
        *pWhole = true;
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr): the library's failure value
        if (pWhole != nullptr) {
            *pWhole = false;
        }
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
        if (pWhole != nullptr) {
            *pWhole = false;
        }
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

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// The length of the valid UTF-8 sequence at the start of the bytes, 0 when there is none: no overlong
// forms, no surrogates, nothing past U+10FFFF.
qsizetype SequenceLength(const unsigned char* p, qsizetype left) {
    const unsigned char lead = p[0];
    if (lead < 0x80U) {
        return 1;
    }
    qsizetype length = 0;
    unsigned char low = 0x80U;
    unsigned char high = 0xBFU;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        low = lead == 0xE0U ? 0xA0U : low;
        high = lead == 0xEDU ? 0x9FU : high;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        low = lead == 0xF0U ? 0x90U : low;
        high = lead == 0xF4U ? 0x8FU : high;
    } else {
        return 0;
    }
    if (left < length || p[1] < low || p[1] > high) {
        return 0;
    }
    for (qsizetype i = 2; i < length; ++i) {
        if (!IsContinuation(p[i])) {
            return 0;
        }
    }
    return length;
}

}  // namespace

QString DecodeWith(const QByteArray& bytes, const char* encoding, bool* pWhole) {
    return QString::fromUtf8(Convert(bytes, encoding, UTF8, QByteArrayLiteral("\xEF\xBF\xBD"), pWhole));
}

QByteArray EncodeWith(const QString& text, const char* encoding) {
    return Convert(text.toUtf8(), UTF8, encoding, QByteArrayLiteral("?"), nullptr);
}

Utf8Reading ReadUtf8(const QByteArray& bytes) {
    Utf8Reading reading;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype runStart = 0;  // the start of the valid bytes not yet decoded
    qsizetype i = 0;
    while (i < size) {
        const qsizetype length = SequenceLength(p + i, size - i);
        if (length > 0) {
            reading.wideSequences += length > 1 ? 1 : 0;
            reading.longSequences += length > 2 ? 1 : 0;
            i += length;
            continue;
        }
        reading.text += QString::fromUtf8(bytes.constData() + runStart, i - runStart);
        reading.text += QChar(p[i]);
        ++reading.strayBytes;
        runStart = ++i;
    }
    reading.text += QString::fromUtf8(bytes.constData() + runStart, size - runStart);
    return reading;
}

QString DecodeUndeclaredText(const QByteArray& bytes) {
    Utf8Reading utf8 = ReadUtf8(bytes);
    if (utf8.strayBytes == 0 || utf8.wideSequences > utf8.strayBytes) {
        return std::move(utf8.text);
    }
    bool whole = false;
    QString gb = DecodeWith(bytes, GB18030, &whole);
    return whole ? gb : std::move(utf8.text);
}
