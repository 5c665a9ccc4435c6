#pragma once
// The texture library: the pictures of the current texture folder as the main window's
// texture list and the texture dialog show them, and how one list item lays out its picture.
// Texturdialogdienste is installed by app/texturanbindung.cpp.
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>
#include <functional>

struct Texturbild {
    QString pfad;
    QImage bild;
};

// The library loaded last (texturbilder with the paths of texturListBox).
QVector<Texturbild> &texturbibliothek();

// Loads the ".bmp", ".png" and ".jpg" files of the folder (any letter case) in listing order;
// pictures narrower than 8 or wider than 1024 pixels, or higher than kTexturhoehe, are left out.
// False when the folder does not exist (the library is then empty).
constexpr int kTexturhoehe = 8192;
bool texturbibliothekladen(const QString &ordner);

// Where a picture of that size goes in a list item whose picture box starts at (links, oben):
// at most breite wide, and, for the main list, as high as reaches hoehe.
QRect texturbildrechteck(int links, int oben, int breite, int hoehe, QSize bild);
// Draws library item `zeile` into `feld`: the background (selected or not), the picture in its
// box at most 70 wide and `bildhoehe` high from 6 pixels in, the name `nameabstand` below.
void texturfeldzeichnen(class QPainter *p, const QRect &feld, bool gewaehlt, const class QPalette &farben, int zeile,
                        const QString &text, int bildhoehe, int nameabstand);
// The name a list shows: without folder and extension, shortened like every 90-pixel list.
QString texturanzeigename(const QString &pfad);

// Calls up into the main window; installed by it, each default does nothing.
struct Texturdialogdienste {
    std::function<void()> refreshtexturen = [] {};
    std::function<void(int)> hilfezeigen = [](int) {};
    /// the library slots 1..5 of the settings ("Texturen_1" ...)
    std::function<QString(int)> bibliothek = [](int) { return QString(); };
    std::function<void(int, const QString &)> bibliotheksetzen = [](int, const QString &) {};
    /// the full redraw after OK when only the selection's colours are shown
    std::function<void()> neuzeichnen = [] {};
};
Texturdialogdienste &texturdialogdienste();
