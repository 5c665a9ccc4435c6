#pragma once
// The object creators: the only way objects come into existence. Each takes a slot in the
// pool of its kind, places the object at objektanzahl + 1 (moving a kept tail up), fills a new
// record from its arguments and the current attributes and sets geaendert.
//
// Coordinates are surface pixels and are stored as pixel × zoomfaktor + bildversatz (corners
// of pictures and metafiles as pixel × zoomfaktor). Readers, the clipboard and undo pass the
// tag `inzeichnung` first and give stored coordinates, which are then taken unchanged, so a
// file round trip is exact.
//
// Each creator returns the new object's position (objektanzahl after the call), or 0 when it
// created nothing. The caller stamps seterzeugungsschritt (p, aktuellerundoschritt) and
// setloeschschritt (p, 0).
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>

struct Zeichnungskoordinaten {
    explicit constexpr Zeichnungskoordinaten() = default;
};
inline constexpr Zeichnungskoordinaten inzeichnung{};

// ---- Inputs of the creators besides the program-wide state ----
/// the name the next group receives
extern QString gruppenname;
/// font of new dimensions (settings "Font:")
extern QString massfont;
/// dimensions the running chain-dimension tool (312) has created; the tool resets it at start
extern std::int32_t kettenmasszaehler;

// Lines (type 1). The line style is raised to 1 first when the current one is below 1.
std::int32_t linieerzeugen(std::int32_t farbe, std::int32_t zweitfarbe, double x1, double y1,
                           double x2, double y2, std::uint8_t zweifarbig);
std::int32_t linieerzeugen(Zeichnungskoordinaten, std::int32_t farbe, std::int32_t zweitfarbe,
                           double x1, double y1, double x2, double y2, std::uint8_t zweifarbig);
// Lines with heights and the current line-end codes (file reader, DWG import).
std::int32_t linie3derzeugen(std::int32_t farbe, double x1, double y1, double z1, double x2,
                             double y2, double z2);
std::int32_t linie3derzeugen(Zeichnungskoordinaten, std::int32_t farbe, double x1, double y1,
                             double z1, double x2, double y2, double z2);
// Wall reference lines (11) and wall outline lines (12).
std::int32_t wandachseerzeugen(std::int32_t farbe, double x1, double y1, double x2, double y2);
std::int32_t wandachseerzeugen(Zeichnungskoordinaten, std::int32_t farbe, double x1, double y1,
                               double x2, double y2);
std::int32_t wandlinieerzeugen(std::int32_t farbe, double x1, double y1, double x2, double y2);
std::int32_t wandlinieerzeugen(Zeichnungskoordinaten, std::int32_t farbe, double x1, double y1,
                               double x2, double y2);

// Plain lines in stored units, made in a row as linieerzeugen(inzeichnung, ...) makes each,
// with the line-end codes given and each stamped with aktuellerundoschritt, no deletion step
// and the lock `sperre`. Stops before the first line that the one-by-one way would make
// differently from the next slot and position (a kept tail, a full list or pool, an empty slot
// to be found elsewhere): returns how many it made, from the front; the caller makes that one
// with linieerzeugen and goes on.
struct Linienkoordinaten {
    double x1, y1, x2, y2;
};
std::size_t linienfolgeanlegen(const Linienkoordinaten *linien, std::size_t anzahl, std::int32_t farbe,
                               std::int32_t zweitfarbe, std::uint8_t zweifarbig,
                               std::uint8_t linienanfang, std::uint8_t linienende, std::uint8_t sperre);

// Arcs, circles and ellipses (type 2). A zero radius creates nothing (geaendert is still set).
std::int32_t bogenerzeugen(std::int32_t farbe, std::int32_t randfarbe, double mittex,
                           double mittey, double radiusx, double radiusy, float startwinkel,
                           float endwinkel, float drehung, std::uint8_t zweifarbig);
std::int32_t bogenerzeugen(Zeichnungskoordinaten, std::int32_t farbe, std::int32_t randfarbe,
                           double mittex, double mittey, double radiusx, double radiusy,
                           float startwinkel, float endwinkel, float drehung,
                           std::uint8_t zweifarbig);
std::int32_t bogenvollerzeugen(std::int32_t farbe, std::uint8_t mitrand, double mittex,
                               double mittey, double radiusx, double radiusy, float startwinkel,
                               float endwinkel, float drehung, std::int32_t randfarbe,
                               std::int16_t texturnummer, std::uint8_t texturmassstab,
                               std::int16_t texturdrehung, const QString &schraffur,
                               float schraffurdrehung, std::uint8_t transparenz,
                               std::uint8_t zweifarbig);
std::int32_t bogenvollerzeugen(Zeichnungskoordinaten, std::int32_t farbe, std::uint8_t mitrand,
                               double mittex, double mittey, double radiusx, double radiusy,
                               float startwinkel, float endwinkel, float drehung,
                               std::int32_t randfarbe, std::int16_t texturnummer,
                               std::uint8_t texturmassstab, std::int16_t texturdrehung,
                               const QString &schraffur, float schraffurdrehung,
                               std::uint8_t transparenz, std::uint8_t zweifarbig);

// Bézier curves (type 4).
std::int32_t beziererzeugen(std::int32_t farbe, std::int32_t randfarbe, double x1, double y1,
                            double x2, double y2, double x3, double y3, double x4, double y4,
                            std::uint8_t zweifarbig);
std::int32_t beziererzeugen(Zeichnungskoordinaten, std::int32_t farbe, std::int32_t randfarbe,
                            double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, std::uint8_t zweifarbig);

// Polygons (type 3) from points 1..punktanzahl of punktex/punktey; a filled one (current line
// style 0 or less) is closed by repeating its first point. punktanzahl is 0 afterwards.
std::int32_t polygonerzeugen(std::int32_t farbe, std::uint8_t zweifarbig);
std::int32_t polygonerzeugen(Zeichnungskoordinaten, std::int32_t farbe, std::uint8_t zweifarbig);

// How many of the points 1..n a spline keeps: its repeated last points go, all of them.
inline std::uint16_t splineeigenepunkte(const double *x, const double *y, std::uint16_t n)
{
    while (n >= 2 && x[n - 1] == x[n] && y[n - 1] == y[n])
        --n;
    return n;
}

// Splines (type 5) from the point buffers; repeated last points are dropped (punktanzahl too).
std::int32_t splineerzeugen(std::int32_t farbe, std::uint8_t zweifarbig);
std::int32_t splineerzeugen(Zeichnungskoordinaten, std::int32_t farbe, std::uint8_t zweifarbig);
std::int32_t splinevollerzeugen(std::int32_t farbe, std::uint8_t splineart, std::uint8_t mitrand,
                                std::int32_t randfarbe, std::int16_t texturnummer,
                                std::uint8_t texturmassstab, std::int16_t texturdrehung,
                                const QString &schraffur, float schraffurdrehung,
                                std::uint8_t transparenz, std::uint8_t zweifarbig);
std::int32_t splinevollerzeugen(Zeichnungskoordinaten, std::int32_t farbe,
                                std::uint8_t splineart, std::uint8_t mitrand,
                                std::int32_t randfarbe, std::int16_t texturnummer,
                                std::uint8_t texturmassstab, std::int16_t texturdrehung,
                                const QString &schraffur, float schraffurdrehung,
                                std::uint8_t transparenz, std::uint8_t zweifarbig);
// Points already in stored units.
std::int32_t splinekopieerzeugen(std::int32_t farbe, std::uint8_t splineart,
                                 const QString &schraffur, float schraffurdrehung,
                                 std::uint8_t mitrand, std::int32_t randfarbe,
                                 std::uint8_t zweifarbig);

// Two-colour gradient areas (type 6); kinds 7, 57 and 107 take punktanzahl2 points and keep
// punktanzahl as the size of the first part of the outline. punktanzahl is 0 afterwards.
std::int32_t verlaufserzeugen(std::uint8_t art, std::int32_t farbe1, std::int32_t farbe2,
                              std::uint8_t option1, std::uint8_t option2);
std::int32_t verlaufserzeugen(Zeichnungskoordinaten, std::uint8_t art, std::int32_t farbe1,
                              std::int32_t farbe2, std::uint8_t option1, std::uint8_t option2);

// Dimensions and level marks (type 7) with the current dimension settings. Coinciding first
// points (kinds 12 and 13: x1 = x4) create nothing; the drawing-coordinate form (the readers)
// takes them, so a dimension a file held survives every save and reopen.
std::int32_t bemassungerzeugen(std::uint8_t art, std::int32_t farbe, double x1, double y1,
                               double x2, double y2, double x3, double y3, double x4, double y4,
                               double x5, double y5);
std::int32_t bemassungerzeugen(Zeichnungskoordinaten, std::uint8_t art, std::int32_t farbe,
                               double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double x5, double y5);

// Group begin (type 8) with the selection extents and gruppenname; group end (type 9, no
// record, pool slot 0).
std::int32_t gruppenanfangerzeugen();
std::int32_t gruppenendeerzeugen();

// Texts (17) and comments (18) from lines 1..zeilenanzahl of textzeilen/textzeilenstile.
std::int32_t texterzeugen(const QString &fontname, std::uint8_t zeilenanzahl, double x, double y,
                          float breite, float texthoehe, float winkel, std::uint8_t ausrichtung,
                          std::int32_t textfarbe, std::int32_t zweitfarbe, std::uint8_t stil1,
                          std::uint8_t stil2, std::uint8_t stil3, std::uint8_t zeilenabstand);
std::int32_t texterzeugen(Zeichnungskoordinaten, const QString &fontname,
                          std::uint8_t zeilenanzahl, double x, double y, float breite,
                          float texthoehe, float winkel, std::uint8_t ausrichtung,
                          std::int32_t textfarbe, std::int32_t zweitfarbe, std::uint8_t stil1,
                          std::uint8_t stil2, std::uint8_t stil3, std::uint8_t zeilenabstand);
std::int32_t kommentarerzeugen(const QString &fontname, std::uint8_t zeilenanzahl, double x,
                               double y, float breite, float texthoehe, float winkel,
                               std::uint8_t ausrichtung, std::int32_t textfarbe,
                               std::int32_t zweitfarbe, std::uint8_t stil1, std::uint8_t stil2,
                               std::uint8_t stil3, std::uint8_t zeilenabstand);
std::int32_t kommentarerzeugen(Zeichnungskoordinaten, const QString &fontname,
                               std::uint8_t zeilenanzahl, double x, double y, float breite,
                               float texthoehe, float winkel, std::uint8_t ausrichtung,
                               std::int32_t textfarbe, std::int32_t zweitfarbe,
                               std::uint8_t stil1, std::uint8_t stil2, std::uint8_t stil3,
                               std::uint8_t zeilenabstand);
// Changes the text at p in place; x and y are stored as × zoomfaktor (the caller includes the
// view offset divided by the zoom). Sub-layer and layer stay.
void textersetzen(std::int32_t p, const QString &fontname, double x, double y, float breite,
                  float texthoehe, float winkel, std::uint8_t zeilenanzahl,
                  std::uint8_t ausrichtung, std::int32_t textfarbe, std::int32_t zweitfarbe,
                  std::uint8_t stil1, std::uint8_t stil2, std::uint8_t stil3,
                  std::uint8_t zeilenabstand);

// Bitmaps (16) or pixel-fill areas (39). The picture is stored PNG-compressed.
std::int32_t bitmaperzeugen(const QImage &bild, double x1, double y1, double x2, double y2,
                            double x3, double y3, std::uint8_t transparenterhintergrund);
std::int32_t bitmaperzeugen(Zeichnungskoordinaten, const QImage &bild, double x1, double y1,
                            double x2, double y2, double x3, double y3,
                            std::uint8_t transparenterhintergrund);
// The stream is already PNG-encoded (drawing-file reader).
std::int32_t bitmapausstromerzeugen(const QByteArray &png, double x1, double y1, double x2,
                                    double y2, double x3, double y3,
                                    std::uint8_t transparenterhintergrund);
std::int32_t bitmapausstromerzeugen(Zeichnungskoordinaten, const QByteArray &png, double x1,
                                    double y1, double x2, double y2, double x3, double y3,
                                    std::uint8_t transparenterhintergrund);

// Metafiles (38): the metafile's bytes are kept as given.
std::int32_t metafileerzeugen(const QByteArray &metafile, double x1, double y1, double x2,
                              double y2, double x3, double y3);
std::int32_t metafileerzeugen(Zeichnungskoordinaten, const QByteArray &metafile, double x1,
                              double y1, double x2, double y2, double x3, double y3);
// A new metafile object with the bytes and the stored corners of the one at p.
std::int32_t metafileduplizieren(std::int32_t p);
