#pragma once

// What the art generator writes: each picture is drawn by a function into an image or a vector
// drawing, and the generator files it under its number.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// Where a picture goes: the resource library's bitmaps or icons, the toolbar icons of commands, or a
// file in res/ beside the program.
enum class Shelf { Bitmap, Icon, Command, ResFile };

struct Artwork {
    Shelf shelf;
    QString name;                        // the number as text, or the file name below res/
    std::function<QImage()> raster;      // one of the two is set
    std::function<QByteArray()> vector;  // SVG text
};

class ArtworkList {
public:
    void Raster(Shelf shelf, const QString& name, std::function<QImage()> draw) {
        m_items.push_back({shelf, name, std::move(draw), {}});
    }
    void Raster(Shelf shelf, int number, std::function<QImage()> draw) {
        Raster(shelf, QString::number(number), std::move(draw));
    }
    void Vector(Shelf shelf, int number, std::function<QByteArray()> draw) {
        m_items.push_back({shelf, QString::number(number), {}, std::move(draw)});
    }
    const std::vector<Artwork>& Items() const { return m_items; }

private:
    std::vector<Artwork> m_items;
};

// Each part of the collection adds its pictures.
void AddPieces(ArtworkList& list);
void AddBoards(ArtworkList& list);
void AddBackgrounds(ArtworkList& list);
void AddDecorations(ArtworkList& list);  // frames, marks, river, pane backgrounds, sides, donation
void AddPortraits(ArtworkList& list);    // avatars, level pictures
void AddIcons(ArtworkList& list);
