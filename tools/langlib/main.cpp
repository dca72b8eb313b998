// Builds the program's text libraries from their sources: the string tables of the four languages, the
// menu description and the dialog layouts. For each language it writes a folder with the compiled
// string table, the menus with every name resolved to its number, the layouts with their texts put
// into the language, and a resource list for the resource compiler. It refuses to write anything when a
// language lacks a text that another has, when a menu names a text or a command that does not exist, or
// when a layout holds a text that a language does not translate.
//
//   langlib --ids resourceids.h --menus menus.txt --texts textsdir --layouts layoutsdir
//           --language zh_CN --out outdir [--qt-translation qtbase_zh_CN.qm] [--own]
//
// The texts folder holds one folder a language (zh_CN, zh_TW, ja, en). In it every "*.txt" file whose
// name does not start with "layouts" is a string table: a number (or the name of a text in the id
// header), blanks, the text. A "layouts*.txt" file translates the simplified-Chinese texts of the
// layouts: the text as the layout has it, a tab, its translation. zh_CN is the source language: its
// layouts need no translation. Any number of files of either kind may stand side by side.

#include "layouttranslator.h"
#include "sources.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr const char* kSourceLanguage = "zh_CN";
constexpr const char* kLanguages[] = {"zh_CN", "zh_TW", "ja", "en"};

int Fail(const QStringList& errors) {
    for (const QString& error : errors)
        std::fprintf(stderr, "langlib: %s\n", qPrintable(error));
    return 1;
}

bool WriteFile(const QString& path, const QByteArray& data, QStringList& errors) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        errors << QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption idsOption("ids", "the id header", "file");
    const QCommandLineOption menusOption("menus", "the menu description", "file");
    const QCommandLineOption textsOption("texts", "the folder of the language folders", "folder");
    const QCommandLineOption layoutsOption("layouts", "the folder of the dialog layouts", "folder");
    const QCommandLineOption languageOption("language", "the language to build", "name");
    const QCommandLineOption outOption("out", "the folder to write", "folder");
    const QCommandLineOption qtOption("qt-translation", "Qt's own translation of the language", "file");
    const QCommandLineOption ownOption("own", "build the program's own library (resource prefix moravel)");
    parser.addOptions(
        {idsOption, menusOption, textsOption, layoutsOption, languageOption, outOption, qtOption, ownOption});
    parser.process(app);

    QStringList errors;
    const CIdTable ids = CIdTable::FromHeader(parser.value(idsOption), errors);
    const QString textsDir = parser.value(textsOption);
    const QString language = parser.value(languageOption);

    // Every language is read, so that each build of one checks all four against the source.
    std::map<QString, CLanguageTexts> languages;
    for (const char* name : kLanguages)
        languages[QString::fromLatin1(name)] = CLanguageTexts::Read(QDir(textsDir).filePath(name), ids, errors);
    if (!languages.count(language))
        errors << QStringLiteral("unknown language %1").arg(language);
    if (!errors.isEmpty())
        return Fail(errors);

    const CLanguageTexts& source = languages[QString::fromLatin1(kSourceLanguage)];
    for (const auto& [name, texts] : languages)
        if (name != QLatin1String(kSourceLanguage))
            CheckComplete(source, texts, name, errors);

    const QByteArray menus = ResolveMenus(parser.value(menusOption), ids, source, errors);
    const std::vector<CLayout> layouts = ReadLayouts(parser.value(layoutsOption), errors);
    if (!errors.isEmpty())
        return Fail(errors);

    // Every language must translate every layout, not only the one being built.
    for (const auto& [name, texts] : languages) {
        if (name == QLatin1String(kSourceLanguage))
            continue;
        for (const CLayout& layout : layouts)
            TranslateLayout(layout, texts.layoutTexts, name, errors);
    }
    if (!errors.isEmpty())
        return Fail(errors);

    // Write the library.
    const bool own = parser.isSet(ownOption);
    const CLanguageTexts& texts = own ? source : languages[language];
    const QDir out(parser.value(outOption));
    QStringList files;
    WriteFile(out.filePath("strings.tsv"), CompileStrings(texts), errors);
    files << "strings.tsv";
    WriteFile(out.filePath("menus.txt"), menus, errors);
    files << "menus.txt";
    for (const CLayout& layout : layouts) {
        const QByteArray data = (own || language == QLatin1String(kSourceLanguage))
                                    ? layout.data
                                    : TranslateLayout(layout, texts.layoutTexts, language, errors);
        const QString name = QStringLiteral("layouts/%1.ui").arg(layout.number);
        WriteFile(out.filePath(name), data, errors);
        files << name;
    }
    if (!own && parser.isSet(qtOption)) {
        QFile qm(parser.value(qtOption));
        if (qm.open(QIODevice::ReadOnly)) {
            WriteFile(out.filePath("qtbase.qm"), qm.readAll(), errors);
            files << "qtbase.qm";
        }
    }

    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"";
    qrc += own ? "/moravel" : "/";
    qrc += "\">\n";
    for (const QString& file : files)
        qrc += "  <file>" + file.toUtf8() + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    WriteFile(out.filePath("library.qrc"), qrc, errors);
    return errors.isEmpty() ? 0 : Fail(errors);
}
