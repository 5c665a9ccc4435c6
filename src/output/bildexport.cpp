#include "output/bildexport.h"

#include "core/geometrie.h"
#include "core/globals.h"
#include "core/integritaet.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "output/druckzustand.h"
#include "platform/dateiersatz.h"
#include "platform/dialoge.h"
#include "render/objektrenderer.h"
#include "render/rendercontext.h"

#include <QFile>
#include <QFileInfo>

#include <new>

std::int32_t bitmapbreite = 0, bitmaphoehe = 0;
std::uint8_t bildformat = 0;

namespace {

const char *const kSpeichermangel = "Der Speicher reicht nicht zum Durchführen dieser Funktion. Bitte versuchen Sie es mit "
                                    "einer kleineren Bitmapgröße.";

} // namespace

void exportbildzeichnen()
{
    zd::Leinwand &b = pmultiimage1();
    Renderkontext &k = renderkontext();
    Leinwand *vorher = k.pmultiimage1;
    k.pmultiimage1 = &b;
    b.setStift(zd::Stift{0xFFFFFF, 1, zd::StiftStil::Solid, zd::StiftModus::Copy});
    b.fuellen(QRect(0, 0, b.breite(), b.hoehe()), 0xFFFFFF);
    b.setStiftFarbe(0);
    abbruchflag = 0;
    if (gdibereichpruefen(0, 0, b.breite(), b.hoehe()))
        b.setClipRect(QRect(0, 0, b.breite(), b.hoehe()));
    if (objektanzahl > 0)
        zeichnungzeichnen(b, 1, objektanzahl, bildversatzx, bildversatzy, b.breite(), b.hoehe(), 0, 0, b.breite(),
                          b.hoehe(), zoomfaktor, massstab);
    b.resetClip();
    k.pmultiimage1 = vorher;
}

QImage exportbilderzeugen(bool alsblatt)
{
    const Renderkontext &k = renderkontext();
    const int fb = k.flaechenbreite(), fh = k.flaechenhoehe();
    const bool groesse = bitmapbreite != 0 && bitmaphoehe != 0;
    const QSize s = groesse ? QSize(bitmapbreite, bitmaphoehe) : QSize(std::max(1, fb), std::max(1, fh));
    zd::Leinwand &b = pmultiimage1();
    b.setFormat(zd::Pixelformat::Bit24);
    b.setGroesse(s);
    if (b.groesse() != s || b.bild().isNull())
        throw std::bad_alloc();
    struct Ansicht {
        double zoom = zoomfaktor;
        std::int32_t x = bildversatzx, y = bildversatzy;
        ~Ansicht()
        {
            zoomfaktor = zoom;
            bildversatzx = x;
            bildversatzy = y;
        }
    } gesichert;
    if (alsblatt && bitmapbreite > 0) {
        zoomfaktor = double(blattbreite) / bitmapbreite;
        bildversatzx = blattlinks;
        bildversatzy = blattoben;
    } else if (groesse && fb > 0 && fh > 0) {
        zoomfaktor = std::max(fh * zoomfaktor / bitmaphoehe, fb * zoomfaktor / bitmapbreite);
    }
    exportbildzeichnen();
    return b.bild().copy();
}

QColor bildgroessenfarbe(std::int32_t breite, std::int32_t hoehe)
{
    const double bytes = double(breite) * hoehe * 3;
    if (bytes < 16793600)
        return Qt::black;
    if (bytes < 67108864)
        return QColor(255, 128, 0);
    return Qt::red;
}

bool formatausendung(const QString &endung, Bildformat &format)
{
    const QString e = endung.toUpper();
    if (e == QLatin1String(".BMP"))
        format = Bildformat::BMP;
    else if (e == QLatin1String(".JPG"))
        format = Bildformat::JPG;
    else if (e == QLatin1String(".GIF"))
        format = Bildformat::GIF;
    else if (e == QLatin1String(".PNG"))
        format = Bildformat::PNG;
    else if (e == QLatin1String(".TIF"))
        format = Bildformat::TIF;
    else
        return false;
    return true;
}

void bildexportieren(const Bildexportwahl &wahl)
{
    beschaeftigt = 1;
    struct Ende {
        ~Ende() { beschaeftigt = 0; }
    } ende;
    static const char *const kEndungen[4] = {"BMP", "GIF", "JPG", "PNG"};
    static const char *const kFilter[4] = {"Windows-Bitmaps (*.bmp)|*.BMP", "GIF (*.gif)|*.gif", "JPEG (*.jpg)|*.jpg",
                                           "PNG (*.png)|*.PNG"};
    const int f = std::clamp<int>(bildformat, 0, 3);
    zd::DateiAnfrage a;
    a.filter = QString::fromLatin1(kFilter[f]);
    a.standardEndung = QString::fromLatin1(kEndungen[f]);
    const QString name = speicherdateiname.isEmpty() ? QString() : QFileInfo(speicherdateiname).fileName();
    a.dateiname = name.contains(QLatin1Char('.')) ? name.left(name.indexOf(QLatin1Char('.'))) : QString();
    a.ueberschreibenFragen = true;
    const auto antwort = zd::dialoge().dateiSpeichern(a);
    if (!antwort || antwort->datei().isEmpty())
        return;
    const QString datei = antwort->datei();
    const QString endung = QLatin1Char('.') + QFileInfo(datei).suffix();
    try {
        QImage bild = exportbilderzeugen(wahl.alsblatt);
        // A sheet states its resolution, so it comes back at the sheet's size (here too).
        const int dpm = zd::roundToInt((wahl.alsblatt && wahl.dpi > 0 ? wahl.dpi : 96) / 0.0254);
        bild.setDotsPerMeterX(dpm);
        bild.setDotsPerMeterY(dpm);
        pmultiimage1freigeben();
        Bildformat format;
        if (!formatausendung(endung, format))
            return;
        if (format == Bildformat::PNG && wahl.farben != 0)
            return;
        const QByteArray daten = bildkodieren(bild, format, wahl.farben, wahl.qualitaet, wahl.transparent);
        if (daten.isEmpty() || !zd::dateiersetzen(datei, daten))
            throw std::runtime_error("write");
    } catch (...) {
        pmultiimage1freigeben();
        zd::meldung(QString::fromUtf8(kSpeichermangel), zd::Symbol::Warnung);
    }
}
