// Draws every picture of the resource library and of res/:
//
//   artgen <library folder> <res folder>
//
// The library folder receives bitmaps/, icons/ and commands/ with a resource list for the resource
// compiler; the res folder receives the files the program reads from disk.

#include "artwork.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen <library folder> <res folder>\n");
        return 2;
    }
    const QDir library(QString::fromLocal8Bit(argv[1]));
    const QDir res(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(library.path());
    QDir().mkpath(res.path());

    ArtworkList list;
    AddPieces(list);
    AddBoards(list);
    AddBackgrounds(list);
    AddDecorations(list);
    AddPortraits(list);
    AddIcons(list);

    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const Artwork& art : list.Items()) {
        QString folder;
        switch (art.shelf) {
            case Shelf::Bitmap:
                folder = "bitmaps/";
                break;
            case Shelf::Icon:
                folder = "icons/";
                break;
            case Shelf::Command:
                folder = "commands/";
                break;
            case Shelf::ResFile:
                folder.clear();
                break;
        }
        const QDir& into = art.shelf == Shelf::ResFile ? res : library;
        QString file = folder + art.name;
        if (art.shelf != Shelf::ResFile)
            file += art.vector ? ".svg" : ".png";
        const QString path = into.filePath(file);
        QDir().mkpath(QFileInfo(path).path());
        bool written = false;
        if (art.vector) {
            QFile out(path);
            const QByteArray svg = art.vector();
            written = out.open(QIODevice::WriteOnly) && out.write(svg) == svg.size();
        } else {
            QImageWriter writer(path);
            if (path.endsWith(".jpg"))
                writer.setQuality(92);
            written = writer.write(art.raster());
        }
        if (!written) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        if (art.shelf != Shelf::ResFile)
            qrc += "  <file>" + file.toUtf8() + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    QFile out(library.filePath("library.qrc"));
    if (!out.open(QIODevice::WriteOnly) || out.write(qrc) != qrc.size())
        return 1;
    return 0;
}
