#include "records/textencoding.h"

#include "base/textcodec.h"
#include "rules/pgnconvertor.h"

#include <uchardet/uchardet.h>

#include <QSet>

#include <memory>
#include <type_traits>
#include <utility>

namespace {

constexpr char GB18030[] = "GB18030";
constexpr char BIG5[] = "BIG5";
constexpr qsizetype MIN_BIG5_MOVES = 2;

enum class RecordEncoding { Unknown, Utf8, Gb18030, Big5 };

// What the detector makes of the whole text, among the encodings records are written in.
RecordEncoding Detected(const QByteArray& bytes) {
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> detector(uchardet_new(),
                                                                                                  &uchardet_delete);
    if (detector == nullptr || uchardet_handle_data(detector.get(), bytes.constData(), bytes.size()) != 0) {
        return RecordEncoding::Unknown;
    }
    uchardet_data_end(detector.get());
    const QByteArray name = QByteArray(uchardet_get_charset(detector.get())).toUpper();
    if (name == "UTF-8") {
        return RecordEncoding::Utf8;
    }
    if (name == "GB18030" || name == "GBK" || name == "GB2312") {
        return RecordEncoding::Gb18030;
    }
    if (name == "BIG5" || name == "BIG5-HKSCS") {
        return RecordEncoding::Big5;
    }
    return RecordEncoding::Unknown;
}

bool IsChinese(QChar ch) {
    return ch.script() == QChar::Script_Han || (ch.unicode() >= 0x3000 && ch.unicode() <= 0x303F) ||
           (ch.unicode() >= 0xFF00 && ch.unicode() <= 0xFFEF);
}

// A record with few Chinese characters, such as a saved game without moves whose only Chinese text is
// its players' names, can be valid UTF-8 in GB18030 bytes, and the detector then calls it UTF-8. Read
// as UTF-8 such names are letters of several unrelated scripts or accents without a letter to carry
// them, and no Chinese at all; read as GB18030 they are Chinese text whole.
bool IsGb18030PassingForUtf8(const QString& utf8, const QByteArray& bytes) {
    QSet<int> scripts;
    bool marks = false;
    for (const QChar ch : utf8) {
        if (ch.unicode() < 0x80) {
            continue;
        }
        if (IsChinese(ch)) {
            return false;
        }
        marks = marks || ch.isMark();
        if (ch.script() != QChar::Script_Common && ch.script() != QChar::Script_Inherited) {
            scripts.insert(ch.script());
        }
    }
    if (scripts.size() < 2 && !marks) {
        return false;
    }
    bool whole = false;
    const QString gb = DecodeWith(bytes, GB18030, &whole);
    if (!whole) {
        return false;
    }
    for (const QChar ch : gb) {
        if (ch.unicode() >= 0x80 && !IsChinese(ch)) {
            return false;
        }
    }
    return true;
}

// How many moves a decoded text seems to hold: a piece word with a direction word two or three
// characters after it.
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

// Where the detector cannot tell, the moves can: nearly any byte sequence is valid GB18030, while a
// Big5 record read as GB18030 loses the words of its moves. Big5 leaves out byte pairs that GB18030
// uses, so a GB18030 record rarely reads as Big5 whole; and a word or two that happen to read as moves
// in Big5 are not yet a game.
QString ChineseByItsMoves(const QByteArray& bytes) {
    const QString gb = DecodeGb18030(bytes);
    bool big5Whole = false;
    const QString big5 = DecodeWith(bytes, BIG5, &big5Whole);
    const qsizetype big5Moves = MoveCount(big5);
    return big5Whole && big5Moves >= MIN_BIG5_MOVES && big5Moves > MoveCount(gb) ? big5 : gb;
}

}  // namespace

QString DecodeGb18030(const QByteArray& bytes) {
    return DecodeWith(bytes, GB18030);
}

QByteArray EncodeGb18030(const QString& text) {
    // Every Unicode character has a GB18030 form; '?' only stands in for a lone surrogate.
    return EncodeWith(text, GB18030);
}

QString DecodeBig5(const QByteArray& bytes) {
    return DecodeWith(bytes, BIG5);
}

QByteArray EncodeBig5(const QString& text) {
    return EncodeWith(text, BIG5);
}

QString DecodeRecordText(const QByteArray& bytes) {
    const QByteArray bom = QByteArrayLiteral("\xEF\xBB\xBF");
    if (bytes.startsWith(bom)) {
        return ReadUtf8(bytes.mid(bom.size())).text;
    }
    Utf8Reading utf8 = ReadUtf8(bytes);
    // A UTF-8 record with a stray byte or two holds more Chinese characters, three bytes each, than
    // strays. The byte pairs of GB18030 and Big5 text make a valid two-byte sequence here and there,
    // and a three-byte one hardly ever.
    if (utf8.strayBytes > 0 && utf8.longSequences > utf8.strayBytes) {
        return std::move(utf8.text);
    }
    switch (Detected(bytes)) {
        case RecordEncoding::Gb18030:
            return DecodeGb18030(bytes);
        case RecordEncoding::Big5:
            if (bool whole = false; !DecodeWith(bytes, BIG5, &whole).isEmpty() && whole) {
                return DecodeBig5(bytes);
            }
            break;
        case RecordEncoding::Utf8:
        case RecordEncoding::Unknown:
            break;
    }
    if (utf8.strayBytes == 0) {
        return IsGb18030PassingForUtf8(utf8.text, bytes) ? DecodeGb18030(bytes) : std::move(utf8.text);
    }
    return ChineseByItsMoves(bytes);
}
