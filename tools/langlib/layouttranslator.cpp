#include "layouttranslator.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <set>

namespace {

// The properties of a layout that the user reads.
bool IsShownText(QStringView property) {
    static const std::set<QString> shown{"text",      "title",           "windowTitle", "toolTip",
                                         "statusTip", "placeholderText", "whatsThis",   "prefix",
                                         "suffix",    "specialValueText"};
    return shown.count(property.toString()) != 0;
}

bool HasLetter(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// Walks the layout and hands each shown text to the visitor, which answers the text to write.
template <typename Visitor>
QByteArray Rewrite(const CLayout& layout, QStringList& errors, Visitor visit) {
    QXmlStreamReader reader(layout.data);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    QString property;  // the name of the innermost property element while inside one
    bool translatable = false;
    while (!reader.atEnd()) {
        reader.readNext();
        switch (reader.tokenType()) {
            case QXmlStreamReader::StartElement:
                if (reader.name() == QLatin1String("property"))
                    property = reader.attributes().value("name").toString();
                translatable = reader.name() == QLatin1String("string") && IsShownText(property) &&
                               reader.attributes().value("notr") != QLatin1String("true");
                writer.writeCurrentToken(reader);
                break;
            case QXmlStreamReader::Characters:
                if (translatable && !reader.isWhitespace()) {
                    writer.writeCharacters(visit(reader.text().toString()));
                } else {
                    writer.writeCurrentToken(reader);
                }
                break;
            case QXmlStreamReader::EndElement:
                if (reader.name() == QLatin1String("property"))
                    property.clear();
                translatable = false;
                writer.writeCurrentToken(reader);
                break;
            default:
                writer.writeCurrentToken(reader);
        }
    }
    if (reader.hasError())
        errors << QStringLiteral("%1:%2: %3").arg(layout.path).arg(reader.lineNumber()).arg(reader.errorString());
    return out;
}

}  // namespace

QByteArray TranslateLayout(const CLayout& layout, const QHash<QString, QString>& translations, const QString& language,
                           QStringList& errors) {
    return Rewrite(layout, errors, [&](const QString& text) {
        if (!HasLetter(text))
            return text;
        const auto found = translations.constFind(text);
        if (found != translations.cend())
            return *found;
        errors << QStringLiteral("%1 does not translate \"%2\" of layout %3").arg(language, text).arg(layout.number);
        return text;
    });
}

QStringList TranslatableTexts(const CLayout& layout) {
    QStringList texts;
    QStringList ignored;
    Rewrite(layout, ignored, [&](const QString& text) {
        if (HasLetter(text) && !texts.contains(text))
            texts << text;
        return text;
    });
    return texts;
}
