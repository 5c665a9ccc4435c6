#pragma once
// Texts, comments and dimensions: moving their content between the records and the shared
// buffers and current-dimension variables the editor, the dialog, the renderer and the
// writers work with; the text frame; the architectural value text of dimensions. projektdatenhook is installed by
// app/kernanbindung.cpp.
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/elemente.h"

// ---- Text buffers (entries 1..line count; entry 0 unused) ----
extern QString textzeilen[256];
extern QString textzeilenstile[256];
/// second pair, for the writers and exchange formats
extern QString textzeilenpuffer[256];
extern QString textstilpuffer[256];

// A text line holds at most this many characters: the drawing file keeps each line as a short
// string, and every character is one byte of code page 1252 there.
inline constexpr qsizetype kZeilenhoechstlaenge = 255;

// The lines longer than a line holds broken into lines that do: after the last blank that still
// fits (the blank stays with the word before it), or else after 255 characters; each style
// string is broken with its line. At most hoechstens lines are kept; false where some were left.
bool langezeilenbrechen(QStringList &zeilen, QStringList &stile, qsizetype hoechstens);

// ---- Current dimension (filled by getbemassung) and the dimension dialog's values ----
/// value text of the dimension read last; also the text typed in the dimension dialog
extern QString masseingabetext;
extern QString objektmasstext;
extern std::uint8_t objektmasstextvorhanden;
extern QString objekttoleranzoben;
extern QString objekttoleranzunten;
extern QString objektmassfont;
extern QString vortextvorgabe;
extern QString nachtextvorgabe;
/// the value of the dimension read last in user units, edited by the dimension dialog
extern QString masswerteingabe;
/// tolerances typed for the selected or the next dimension
extern QString toleranzoben;
extern QString toleranzunten;
/// 1 while the renderer has taken number format and unit display from the layer's unit byte
extern std::uint8_t ebeneneinheitaktiv;

// The style of one dimension, copied out by getbemassungsstil and back by setbemassungsstil.
struct Bemassungsstil {
    QString toleranzoben;
    QString toleranzunten;
    std::uint8_t begrenzungsart = 0;
    std::uint8_t textposition = 0;
    std::uint8_t masslinienstift = 0;
    std::uint8_t hilfslinienstift = 0;
    QString fontname;
    float texthoehe = 0;
    float toleranztexthoehe = 0;
    std::uint8_t zahlformat = 0;
    float begrenzungsgroesse = 0;
    std::uint8_t begrenzungsstift = 0;
    float masslinienueberstand = 0;
    float hilfslinienueberstand = 0;
    float hilfslinienlaenge = 0;
    std::uint8_t optionen[11] = {};
    std::uint8_t platzmangelrechts = 0;
};
extern Bemassungsstil bemassungsstilpuffer;

// ---- Call into the layers module (installed by app/kernanbindung.cpp) ----
// Cell (row, column) of the drawing-information table, rows 0..57, columns 0..2. Default:
// keineprojektdaten, empty.
QString keineprojektdaten(int zeile, int spalte);
extern QString (*projektdatenhook)(int zeile, int spalte);

// ---- Per-character style codes ----
// "0".."9" give 0..9, another character its cp1252 byte minus 55 when that lies in 10..128;
// else 0.
std::uint8_t stilcode(const QString& zeichen);
std::uint8_t stilcode(QChar zeichen);
// The inverse: 0..9 give "0".."9", higher numbers the cp1252 character of number + 55.
QChar stilzeichen(std::uint8_t nummer);

// ---- Texts and comments ----
void gettext(std::int32_t p, double& x, double& y, std::uint8_t& zeilenanzahl);
void gettext2(std::int32_t p, double& x, double& y, std::uint8_t& zeilenanzahl);
// Types 17 and 18 only; other kinds leave the outputs unchanged. Spacing 0 reads as 100.
void gettextattribute(std::int32_t p, QString& fontname, float& texthoehe, float& breite,
                      float& winkel, std::uint8_t& ausrichtung, std::uint8_t& stilbyte1,
                      std::uint8_t& stilbyte2, std::uint8_t& stilbyte3,
                      std::uint8_t& zeilenabstand);
void settextattribute(std::int32_t p, const QString& fontname, float texthoehe, float breite,
                      float winkel, std::uint8_t ausrichtung, std::uint8_t stilbyte1,
                      std::uint8_t stilbyte2, std::uint8_t stilbyte3, std::uint8_t zeilenabstand);
void settextbreite(std::int32_t p, float breite);
void textrahmenberechnen(std::int32_t p, double& x1, double& y1, double& x2, double& y2,
                         double& x3, double& y3, double& x4, double& y4);
// The width textrahmenberechnen gives a text's frame: the record's, or for a first line that
// names a project data row the width of what it shows (its value, the date, or the name).
double textrahmenbreite(const QString& ersteZeile, float texthoehe, float breite);
// Changes whenever something textrahmenbreite reads of the project data changes (a row's name
// or the length of its value, or the switch that shows the values).
std::uint64_t projektdatenstand();
// The frame of a text record of the given width: what textrahmenberechnen gives for a text
// whose first line is no project data name (those all begin with "$").
void textrahmenvon(const Tfliestextdaten& d, double breite, double& x1, double& y1, double& x2,
                   double& y2, double& x3, double& y3, double& x4, double& y4);
// The same with the cosine and sine of the text's angle (c, s) and of the angle plus 90° (cq, sq)
// as winkelwerte gives them, for a caller that keeps them.
inline void textrahmenvon(const Tfliestextdaten& d, double breite, double c, double s, double cq, double sq,
                          double& x1, double& y1, double& x2, double& y2, double& x3, double& y3,
                          double& x4, double& y4)
{
    const double t = d.texthoehe * 1.38 * 20.0;
    const std::uint8_t abstand = d.zeilenabstand == 0 ? 100 : d.zeilenabstand;
    const double hoehe = t * 1.1 * d.zeilenanzahl / 100.0 * abstand / 20.0;
    x1 = d.x;
    y1 = d.y;
    x2 = d.x + breite * sq;
    y2 = d.y + breite * cq;
    x3 = x2 + hoehe * s;
    y3 = y2 + hoehe * c;
    x4 = d.x + hoehe * s;
    y4 = d.y + hoehe * c;
}
void texthintergrundsetzen(std::int32_t p, std::uint8_t ein, std::int32_t farbe);

// ---- Dimensions ----
std::uint8_t getbemassungsart(std::int32_t p);
// The whole dimension: points 1..4 and the kind to the outputs, the fifth point (the one
// place it is read) to bemassungspunkt5x/5y less the offsets when it is set, the record's
// other fields to the current-dimension variables, and the architectural value text.
void getbemassung(std::int32_t p, double versatzx, double versatzy, double& x1, double& y1,
                  double& x2, double& y2, double& x3, double& y3, double& x4, double& y4,
                  std::uint8_t& art);
void setbemassungstexte(std::int32_t p, const QString& vortext, const QString& nachtext,
                        std::uint8_t vorflag, std::uint8_t nachflag);
void setbemassunghintergrundfarbe(std::int32_t p, std::int32_t farbe);
std::int32_t getbemassunghintergrundfarbe(std::int32_t p);
void setkoteohnebezug(std::int32_t p, std::uint8_t flag);
std::uint8_t getkoteohnebezug(std::int32_t p);
void setmasslinieausblenden(std::int32_t p, std::uint8_t flag);
void setbemassungschriftstil(std::int32_t p, std::uint8_t bits);
void setkotenbezug(std::int32_t p, double wert);
void setkotensymbolgroesse(std::int32_t p, double wert);
void getbemassungsstil(std::int32_t p);
void setbemassungsstil(std::int32_t p);
// Takes the dimension dialog's values back: fifth point, value text, tolerances.
void bemassungwerteuebernehmen(std::int32_t p);
