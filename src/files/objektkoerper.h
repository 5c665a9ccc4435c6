#pragma once
// The object bodies the drawing file and the symbol file lay out alike, written and read once
// for both, and how a body read becomes an object of the store. Each format keeps around them
// what is its own: tags and fillers, version fields, pen and pattern maps, the order of a
// text's sizes, pixel rows, texture numbers and what it checks.
#include "core/elemente.h"
#include "platform/binaerdaten.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace zdz {

// ---- Writing ----

// Writes bodies whose coordinates are taken relative to an origin (the symbol file's top-left
// corner); without one they are written as they are stored.
class Koerperschreiber {
public:
    explicit Koerperschreiber(zd::BinaerSchreiber &w) : w(w) {}
    void ursprung(double x, double y)
    {
        ox = x;
        oy = y;
        verschoben = true;
    }
    double xw(double x) const { return verschoben ? x - ox : x; }
    double yw(double y) const { return verschoben ? y - oy : y; }
    void punkt(double x, double y) { w.felder(xw(x), yw(y)); }

    // The tag and both ends.
    void linie(std::uint8_t tag, const tliniendaten &r)
    {
        w.felder(tag, xw(r.x1), yw(r.y1), xw(r.x2), yw(r.y2));
    }
    // Centre, both radii, start, end and axis angle.
    void bogen(const tbogendaten &r);
    // The point count and the points.
    void punkte(const Tpolygondaten &r);
    // Count, kind, first-part count (kinds 7, 57 and 107), both colours and the points.
    void verlauf(const Tpolygondaten &r);
    // An area's hatch name, border flag and border colour, with the texture's number and one
    // byte when the format has them, then the transparency, which every such record ends in.
    void flaeche(bool mitflaeche, const QString &schraffur, std::uint8_t mitrand,
                 std::int32_t randfarbe, bool textur, std::uint16_t texturnummer,
                 std::uint8_t texturbyte, std::uint8_t transparenz);
    // The record 'd' of the background colour and the style bytes with its filler, then the
    // tag and the text; hoehezuerst puts the font size before the stored width.
    void text(std::uint8_t tag, const Tfliestextdaten &r, bool hoehezuerst);
    // A dimension's fields from its text to the extension line length.
    void massfelder(const tmessdaten &r);
    // 'G', the extents and the name.
    void gruppe(const tgruppendaten &r);
    // A picture's corners: the short form keeps the second x and the third y only.
    void ecken(bool kurz, double x1, double y1, double x2, double y2, double x3, double y3);
    // A size and that many bytes.
    void eingebettet(const QByteArray &d)
    {
        w.uint32(static_cast<std::uint32_t>(d.size()));
        w.bytes(d);
    }
    // A texture picture: 'x' and JPEG for a name ending ".JPG", else 'X' and PNG at zlib
    // level 9; the name as given.
    void texturbild(const QString &name, const QImage &bild);

private:
    zd::BinaerSchreiber &w;
    double ox = 0, oy = 0;
    bool verschoben = false;
};

// ---- Reading ----
// The readers take the fields only; what is created, and when, the format decides.

struct Bogenkoerper {
    double mx = 0, my = 0, rx = 0, ry = 0;
    float start = 0, ende = 0, drehung = 0;
};
Bogenkoerper bogenlesen(zd::BinaerLeser &l);

struct Flaechenkoerper {
    QString schraffur;
    std::uint8_t mitrand = 0;
    std::int32_t randfarbe = 0;
    std::uint16_t texturnummer = 0;
    std::uint8_t texturbyte = 0; // the drawing file's texture scale, the symbol file's rotation
    std::uint8_t transparenz = 0;
};
// The area fields when mitflaeche: hatch name, border flag, border colour and, when the
// format has them, the texture fields; then the transparency when the version has it.
Flaechenkoerper flaechelesen(zd::BinaerLeser &l, bool mitflaeche, bool textur, bool transparenz);

// n points into punktex and punktey from 1 (nothing kept unless uebernehmen); false when n
// exceeds the buffers or the bytes end first.
bool punktelesen(zd::BinaerLeser &l, std::uint16_t n, bool uebernehmen = true);

// A dimension's fields from its text to the extension line length; an empty font name reads
// as "Arial".
void massfelderlesen(zd::BinaerLeser &l, tmessdaten &m);

struct Verlaufskopf {
    std::uint16_t n = 0;
    std::uint8_t art = 0;
    std::uint16_t n2 = 0; // points of the outline's first part
    std::int32_t farbe1 = 0, farbe2 = 0;
    bool zweiteilig() const { return art == 7 || art == 57 || art == 107; }
};
// Everything before the points.
Verlaufskopf verlaufskopflesen(zd::BinaerLeser &l);

// Corners of a picture or metafile: the short form rebuilds the second corner as (x2, y1) and
// the third as (x1, y3).
void eckenlesen(zd::BinaerLeser &l, bool kurz, double e[6]);

struct Textkoerper {
    double x = 0, y = 0;
    float hoehe = 0, breite = 0, winkel = 0;
    std::uint8_t layout = 4;
    QString font;
    std::vector<QString> zeilen, stile;
};
// A text 'D' (or comment) body, or with alt the single-line form 'T', whose style string is
// plain characters; hoehezuerst as for writing.
Textkoerper textlesen(zd::BinaerLeser &l, bool alt, bool hoehezuerst);

// Blue-green-red pixels, bottom row first, each row zeilenbreite bytes; a block that ends
// early leaves the rest white.
QImage bildauspixeln(const QByteArray &pixel, int w, int h, qint64 zeilenbreite);
// A PNG texture's name ends in ".PNG" in place of its last four characters.
QString pngname(const QString &name);

// ---- Creating ----

// The undo stamps of an object a reading created.
void objektstempeln(std::int32_t p);

// A line of the record 'L', 'R', 'W' (wall outline) or 'O' (wall reference line).
std::int32_t linieanlegen(std::uint8_t tag, double x1, double y1, double x2, double y2,
                          std::int32_t farbe, std::int32_t zweitfarbe, std::uint8_t zweifarbig);
// An arc with every fill value, texture number and scale exactly as read.
std::int32_t bogenanlegen(const Bogenkoerper &b, std::int32_t farbe, std::uint8_t mitrand,
                          std::int32_t randfarbe, std::int16_t texturnummer,
                          std::uint8_t texturmassstab, std::int16_t texturdrehung,
                          const QString &schraffur, float schraffurwinkel,
                          std::uint8_t transparenz, std::uint8_t zweifarbig);
// A gradient from the points in the shared buffers.
std::int32_t verlaufanlegen(const Verlaufskopf &k, std::uint8_t transparenz);
// A text or comment from the body, with the background colour and the four style bytes.
// The line buffers get back what they held when puffersichern.
std::int32_t textanlegen(const Textkoerper &t, bool kommentar, std::int32_t farbe,
                         std::int32_t grundfarbe, const std::uint8_t stil[4], bool puffersichern);
// A group begin with the given extents and name; the selection's extents stay.
std::int32_t gruppeanlegen(double x1, double y1, double x2, double y2, const QString &name);

// The fill values a reading gives a polygon, spline or Bézier curve after its creator.
struct Fuellstempel {
    std::int32_t randfarbe = 0;
    QString schraffur;
    float schraffurdrehung = 0;
    std::uint8_t mitrand = 0;
    std::int16_t texturnummer = 0;
    std::int16_t texturdrehung = 0;
    std::uint8_t texturmassstab = 0;
    std::uint8_t transparenz = 0;
};
template <typename R>
void fuellungstempeln(R &r, const Fuellstempel &f)
{
    r.randfarbe = f.randfarbe;
    r.schraffur = f.schraffur;
    r.schraffurdrehung = f.schraffurdrehung;
    r.mitrand = f.mitrand;
    r.texturnummer = f.texturnummer;
    r.texturdrehung = f.texturdrehung;
    r.texturmassstab = f.texturmassstab;
    r.transparenz = f.transparenz;
}

} // namespace zdz
