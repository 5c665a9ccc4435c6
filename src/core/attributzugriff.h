#pragma once
// Attributes of one object by list position, whatever its kind, the colours objects are
// painted with on screen (getzeichenfarbe) and on every other target (getanzeigefarbe), and
// the setters that apply one attribute to the whole selection. Its calls up (Attributhaken) are
// installed by app/kernanbindung.cpp.
#include <QString>
#include <functional>
#include <QStringList>
#include <cstdint>

namespace zd {
class Leinwand;
}

// ---- Outputs of the colour getters and scans ----
/// 1 when the colour returned last by getanzeigefarbe/getzeichenfarbe is the computed grey
extern std::uint8_t objektgegraut;

// ---- State kept outside the windows that show it ----
/// hatch names used in the drawing, one per entry (the main window's list shows it)
extern QStringList bildschraffurnamen;
/// 1 while the finite-element slab dialog is visible
extern std::uint8_t fedialogsichtbar;
/// colour of the text-background sample of the dimension settings dialog
extern std::int32_t vermassungmusterfarbe;

// State of the hatch dialog: its "Mit Schraffur" box and the pattern chosen there.
struct Schraffurdialogzustand {
    bool kastensichtbar = false;
    bool kastenunbestimmt = false;
    bool kastengesetzt = false;
    bool musterda = false;   // a pattern is chosen
    QString mustername;
};

// ---- Calls into higher modules (installed by app/kernanbindung.cpp) ----
struct Attributhaken {
    // Erases the crosshair drawn at a surface position (XOR, so a second call erases).
    std::function<void(double x, double y)> fadenkreuzzeichnen = [](double, double) {};
    // Full redraw of the drawing surface.
    std::function<void()> figurzeichnen = [] {};
    // The draw filter: does object p belong into the picture on this canvas? Canvases are told
    // apart by identity (screen canvases versus all others). Default: every object.
    std::function<bool(std::int32_t p, zd::Leinwand* canvas, std::uint8_t& planteil)> objektdarstellbar =
        [](std::int32_t, zd::Leinwand*, std::uint8_t&) { return true; };
    std::function<Schraffurdialogzustand()> schraffurdialog = [] { return Schraffurdialogzustand{}; };
    // Resolves a window-system colour constant (high byte 0x80) to RGB; plain colours pass.
    // Default: the low 24 bits.
    std::function<std::int32_t(std::int32_t farbe)> systemfarbe = [](std::int32_t farbe) {
        return farbe & 0xFFFFFF;
    };
};
extern Attributhaken attributhaken;

// The replacements the hatch file names need: "/", "\" and "?" to "-", "." to "_", "*" to "x",
// then "_TSC" back to ".TSC".
void schraffurbezeichnungbereinigen(QString& name);

// ---- Per-object accessors ----
std::uint8_t getfolie(std::int32_t p);
std::uint8_t getplanteil(std::int32_t p);
// Both from one look at the record, as getplanteil and getfolie give them.
void getebenen(std::int32_t p, std::uint8_t &planteil, std::uint8_t &folie);
void setplanteil(std::int32_t p, std::uint8_t planteil);
std::int16_t getlinienstil(std::int32_t p);
std::int16_t gethilfslinienstil(std::int32_t p);
std::uint8_t getstift(std::int32_t p);
void setfarbe(std::int32_t p, std::int32_t farbe);
void setzweifarbig(std::int32_t p, std::uint8_t flag, std::int32_t farbe);
void getzweifarben(std::int32_t p, std::int32_t& farbe1, std::int32_t& farbe2);
void setzweifarben(std::int32_t p, std::int32_t farbe1, std::int32_t farbe2);
void getverlaufsart(std::int32_t p, std::uint8_t& art, std::uint8_t& option1,
                    std::uint8_t& option2);
void setverlaufsart(std::int32_t p, std::uint8_t art, std::uint8_t option1, std::uint8_t option2);
void setschraffur(std::int32_t p, const QString& name);
void getschraffur(std::int32_t p, QString& name);
void setschraffurdrehung(std::int32_t p, float grad);
void getschraffurdrehung(std::int32_t p, float& grad);
void setmitrand(std::int32_t p, std::uint8_t flag);
std::uint8_t getmitrand(std::int32_t p);
void setrandfarbe(std::int32_t p, std::int32_t farbe);
std::int32_t getrandfarbe(std::int32_t p);
void settextur(std::int32_t p, std::int16_t nummer, std::uint8_t massstab, std::int16_t drehung);
void gettextur(std::int32_t p, std::int16_t& nummer, std::uint8_t& massstab,
               std::int16_t& drehung);
void settransparenz(std::int32_t p, std::uint8_t wert);
std::uint8_t gettransparenz(std::int32_t p);

// ---- Display colours ----
// The colour the record holds, without the display rules (selection, pens, grey layers).
std::int32_t getdatenfarbe(std::int32_t p);
// Kinds without a colour leave farbe as the caller set it.
void getanzeigefarbe(std::int32_t p, std::int32_t& farbe);
void getzeichenfarbe(std::int32_t p, std::int32_t& farbe);
inline std::int32_t getanzeigefarbe(std::int32_t p)
{
    std::int32_t f = 0;
    getanzeigefarbe(p, f);
    return f;
}
inline std::int32_t getzeichenfarbe(std::int32_t p)
{
    std::int32_t f = 0;
    getzeichenfarbe(p, f);
    return f;
}
std::int32_t getrandanzeigefarbe(std::int32_t p);
// eigene: the two colours getzweifarben reads from a text's record, when the caller has them.
void getzweifarbenanzeige(std::int32_t p, std::int32_t& farbe1, std::int32_t& farbe2,
                          const std::int32_t* eigene = nullptr);

// ---- Selection-wide setters ----
void stiftsetzenauswahl();
void schraffursetzenauswahl();
void transparenzsetzenauswahl(std::uint8_t wert);
void zweifarbensetzenauswahl(std::int32_t farbe1, std::int32_t farbe2);
void textursetzenauswahl(std::int16_t nummer, std::uint8_t massstab, std::uint8_t erzwingen);
void zweifarbigsetzenauswahl();
void kotenbezugsetzenauswahl();
void kotensymbolsetzenauswahl();
void bemassungschriftsetzenauswahl(std::uint8_t fett, std::uint8_t kursiv,
                                   std::uint8_t unterstrichen, std::uint8_t hintergrund);
bool istzweifarbigauswahl();

// ---- Transparency scans (transparenzvorhanden) for the screen and for printing ----
void transparenzpruefen(zd::Leinwand* canvas);
void transparenzpruefendruck(zd::Leinwand* canvas);
