#include "modules/Tavrikdruck.h"

#include <QFileInfo>
#include <QImageReader>

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "output/bildimport.h"

double seitenposition = 0;
double seitenende = 0;
Druckeinstellungen druckeinstellungen;

namespace {

void stempeln(std::int32_t p)
{
    if (p <= 0)
        return;
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
}

double sx(double x) { return blattlinks + x; }
double sy(double y) { return blattoben + y; }

void text(const QString &t, const QString &schrift, double x, double y, double breite, double groesse,
          std::uint8_t stil, std::int32_t farbe, std::uint8_t layout)
{
    textzeilen[1] = t;
    textzeilenstile[1] = QString(t.size(), stilzeichen(stil));
    stempeln(texterzeugen(inzeichnung, schrift, 1, sx(x), sy(y), float(breite), float(groesse), 0, layout, farbe, 0, 0,
                          0, 0, 0));
}

} // namespace

void seitenlinie(std::int32_t farbe, std::uint8_t stift, double x1, double y1, double x2, double y2, std::int16_t stil)
{
    const std::int32_t f = primaerfarbe;
    const std::uint8_t s = aktuellerstift;
    const std::int16_t l = aktuellerlinienstil;
    primaerfarbe = farbe;
    aktuellerstift = stift;
    aktuellerlinienstil = stil;
    const std::int32_t p = linieerzeugen(inzeichnung, farbe, 0, sx(x1), sy(y1), sx(x2), sy(y2), 0);
    if (p > 0)
        setlinie(p, sx(x1), sy(y1), sx(x2), sy(y2));
    stempeln(p);
    primaerfarbe = f;
    aktuellerstift = s;
    aktuellerlinienstil = l;
}

void seitenrechteck(std::int32_t fuellfarbe, std::int32_t randfarbe, double x1, double y1, double x2, double y2,
                    std::uint8_t mitrand)
{
    const std::int16_t l = aktuellerlinienstil;
    const std::uint8_t s = aktuellerstift, r = randmodus;
    aktuellerstift = 2;
    aktuellerlinienstil = -1;
    randmodus = 1;
    const double px[4] = {x1, x2, x2, x1}, py[4] = {y1, y1, y2, y2};
    for (int k = 0; k < 4; ++k)
        punktex[k + 1] = sx(px[k]), punktey[k + 1] = sy(py[k]);
    punktanzahl = 4;
    const std::int32_t p = polygonerzeugen(inzeichnung, fuellfarbe, 0);
    if (p > 0) {
        setmitrand(p, mitrand);
        settextur(p, 0, 0, 0);
        settransparenz(p, 0);
        setrandfarbe(p, randfarbe);
    }
    stempeln(p);
    aktuellerlinienstil = l;
    aktuellerstift = s;
    randmodus = r;
}

void seitentext(const QString &t, const QString &schrift, double x, double y, double groesse, std::uint8_t stil,
                std::int32_t farbe)
{
    text(t, schrift, x, y, zd::roundHalfEven(t.size() * groesse * 0.65), groesse, stil, farbe, 4);
}

void seitenspaltentext(const QString &t, const QString &schrift, double x, double y, double breite, double groesse,
                       std::uint8_t stil, std::int32_t farbe)
{
    text(t, schrift, x, y, zd::roundHalfEven(breite), groesse, stil, farbe, 2);
}

void seitenbild(const QString &pfad, double x, double y, double breite, double hoehe)
{
    // The logo path travels with exchanged files: only a local picture file is opened.
    const QFileInfo f(pfad);
    if (pfad.isEmpty() || pfad.startsWith(QStringLiteral("//")) || pfad.contains(QStringLiteral("://")) ||
        !f.exists() || !f.isFile() || !f.isReadable() || QImageReader::imageFormat(pfad).isEmpty())
        return;
    try {
        makrobitmap(pfad, sx(x), sy(y), breite, hoehe);
    } catch (...) {
    }
}

void seitenkopfzeichnen(const QString &programm, const QString &version)
{
    const Druckeinstellungen &e = druckeinstellungen;
    undoschritt();
    const double R = blattbreite - 9.0;
    const int art = e.seitenkopf & 0xFF;
    const bool rahmen = art < 5;
    const bool streifen = e.ppinkopf == 1;
    if (rahmen) {
        if (art == 1 || art == 3) {
            const double B = streifen ? 28 : 23;
            seitenrechteck(0x808080, 0, 22, B, R, B + 2, 0);
            seitenrechteck(0x808080, 0, R, 8, R + 2, B + 2, 0);
        }
        seitenlinie(0, 2, 20, 5, R, 5, 0);
        seitenlinie(0, 2, R, 5, R, 23, 0);
        seitenlinie(0, 2, R, 23, 20, 23, 0);
        seitenlinie(0, 2, 20, 23, 20, 5, 0);
        if (streifen) {
            seitenlinie(0, 2, 20, 23, 20, 28, 0);
            seitenlinie(0, 2, 20, 28, R, 28, 0);
            seitenlinie(0, 2, R, 28, R, 23, 0);
        }
    }
    double links = 23;
    if (e.grafikdruck) {
        seitenbild(e.kopflogo, 23, 6, 15, 15);
        links = 40;
    }
    if (e.programmdruck != 0)
        seitentext(programm + QStringLiteral(" - (V.") + version + QStringLiteral(")"), QStringLiteral("Arial"), links,
                   6, 2.6, 1, 0);
    seitentext(QStringLiteral("$Blattname"), QStringLiteral("Arial"), R - 25, 6, 2.6, 0, 0);
    seitentext(QStringLiteral("$ProjDatum"), QStringLiteral("Arial"), R - 25, 16, 2.6, 0, 0);
    const int stil1 = (e.fett1 ? 1 : 0) + (e.kursiv1 ? 2 : 0) + (e.unter1 ? 4 : 0);
    const int stil2 = (e.fett2 ? 1 : 0) + (e.kursiv2 ? 2 : 0) + (e.unter2 ? 4 : 0);
    seitentext(e.kopftext1, e.schrift1, links, e.programmdruck == 1 ? 12 : 6, e.groesse1 / 1.35, std::uint8_t(stil1), 0);
    seitentext(e.kopftext2, e.schrift2, links, e.programmdruck == 1 ? 18 : 13, e.groesse2 / 1.35, std::uint8_t(stil2), 0);
    if (streifen && rahmen)
        seitentext(QStringLiteral("Projekt: ") + e.projektname + QStringLiteral("     Position: ") + e.position,
                   QStringLiteral("Arial"), 23, 23.5, 2.6, 0, 0);
    seitenposition = !rahmen ? 0 : ((art == 1 || art == 3) && streifen) ? 30 : 28;
    seitenende = blatthoehe;
    if (e.fusszeile) {
        const double H = blatthoehe;
        seitenende = H - 19;
        seitenlinie(2, 0, 20, H - 13, R, H - 13, 0);
        seitenlinie(2, 0, R, H - 13, R, H - 19, 0);
        seitenlinie(2, 0, R, H - 19, 20, H - 19, 0);
        seitenlinie(2, 0, 20, H - 19, 20, H - 13, 0);
        seitentext(QStringLiteral("Projekt: ") + e.projektname, QStringLiteral("Arial"), 23, H - 17.5, 2.0, 0, 0);
        seitentext(QStringLiteral("Position: ") + e.position, QStringLiteral("Arial"), R - 53, H - 17.5, 2.0, 0, 0);
    }
}
