#pragma once
// Random drawings of every object kind, each attribute away from its default now and then, on
// named layers and sub-layers, made through the creators as the tools make them, so that every
// boundary a drawing crosses (file, emergency copy, clipboard, symbol, undo) can be compared
// field by field with what went in.
#include "zdztest.h"

#include "core/bitmapobjekte.h"
#include "core/zahlentext.h"
#include "edit/gruppenbearbeitung.h"

#include <QBuffer>
#include <QImage>
#include <array>
#include <random>

namespace zdztest {

// The lines in which two listings differ, each pair once, for a short failure message.
inline std::string unterschiede(const QStringList &ist, const QStringList &soll)
{
    std::string aus;
    if (ist.size() != soll.size())
        aus += "sizes " + std::to_string(ist.size()) + " / " + std::to_string(soll.size()) + "\n";
    int gezeigt = 0;
    for (qsizetype i = 0; i < std::min(ist.size(), soll.size()) && gezeigt < 6; ++i)
        if (ist[i] != soll[i]) {
            aus += "line " + std::to_string(i) + "\n  is  " + ist[i].toStdString() + "\n  was " + soll[i].toStdString() + "\n";
            ++gezeigt;
        }
    return aus;
}

// Two textures the random areas take, as a drawing's texture list holds them.
inline void zufallstexturen()
{
    QImage textur(8, 8, QImage::Format_RGB32);
    textur.fill(qRgb(10, 200, 30));
    texturenleeren();
    bildtexturnamen << QStringLiteral("Ziegel.PNG") << QStringLiteral("Holz.PNG");
    texturbilder << textur << textur.mirrored();
    texturanzahl = 2;
}

class Zufallszeichnung {
public:
    explicit Zufallszeichnung(std::uint32_t saat) : m_zufall(saat) {}

    // Texts the file keeps as they are (Windows-1252), umlauts, the euro sign and the other
    // characters of that code page outside Latin-1 among them.
    QString wort()
    {
        static const std::array<const char *, 10> worte{
            "Küche", "Maße", "ÄÖÜäöüß", "€ 12,50", "„Zitat“ – Ende…", "Œuvre ‰ • ™", "Tür", "x", "", "Ø 12 ±0,5 ° m²"};
        return QString::fromUtf8(worte[wahl(worte.size())]);
    }

    // Layers 1..3 with sub-layers, named with umlauts, with their table entries set, now and
    // then more layers up to above 64, which the compact views and protection table cannot hold.
    void ebenen()
    {
        const std::array<const char *, 3> namen{"Grundriss", "Schnitt Ä", "Détails €"};
        const int anzahl = wiesymbol || wahl(3) ? 3 : 3 + wahl(70);
        for (int l = 1; l <= anzahl; ++l) {
            planteilnamen[l] = l <= 3 ? QString::fromUtf8(namen[l - 1]) : QStringLiteral("Ebene %1 ").arg(l) + wort();
            const int folien = 1 + wahl(3);
            for (int s = 1; s <= folien; ++s) {
                foliennamen[l][s] = QStringLiteral("%1.%2 ").arg(l).arg(s) + wort();
                if (foliennamen[l][s].trimmed().isEmpty())
                    foliennamen[l][s] = QStringLiteral("F");
                foliensichtbar[l][s] = static_cast<std::uint8_t>(wahl(2));
            }
            planteilsichtbar[l] = static_cast<std::uint8_t>(wahl(2));
            planteilmassstaebe[l] = std::array{0.0, 50.0, 2e-6, 1e12}[wahl(4)];
            folienanzeige[l] = static_cast<std::uint8_t>(wahl(3));
            planteilfolien[l] = static_cast<std::uint8_t>(1 + wahl(folien));
            planteileinheit[l] = static_cast<std::uint8_t>(wahl(256));
            planteilmerkmal[l] = static_cast<std::uint8_t>(wahl(2));
            planteileingeklappt[l] = static_cast<std::uint8_t>(wahl(2));
            planteilgeschuetzt[l] = static_cast<std::uint8_t>(wahl(2));
            for (int f = 1; f <= folien; ++f)
                folienschutz[l][f] = static_cast<std::uint8_t>(wahl(2));
        }
        for (int v = 1; v <= kMaxAnsichten; ++v) {
            if (wahl(12) != 0)
                continue;
            ansichtsnamen[v] = QStringLiteral("Ansicht ") + wort();
            tansichtdaten &a = ansichten[v];
            a.zoomfaktor = std::array{0.5, 2.0, 0.37}[wahl(3)];
            a.bildversatzx = wahl(2000) - 1000;
            a.bildversatzy = wahl(2000) - 1000;
            a.bemassungensichtbar = static_cast<std::uint8_t>(wahl(2));
            a.planteilanzeige = static_cast<std::uint8_t>(wahl(3));
            for (int l = 1; l <= anzahl; ++l) {
                a.planteilsichtbar[l] = static_cast<std::uint8_t>(wahl(2));
                a.foliensichtbar[l][1] = static_cast<std::uint8_t>(wahl(2));
                a.planteilfolien[l] = 1;
            }
            a.aktivesplanteil = static_cast<std::uint8_t>(1 + wahl(anzahl));
            a.aktivefolie = 1;
            a.aktuellesblatt = 1;
            a.linienstilesichtbar = 1;
        }
        for (int r = 0; r <= kLetzteZeichnungszeile; ++r)
            projektdaten[r][1] = wahl(4) ? QString() : wahl(5) ? wort() : QString(300, QChar(0xE4));
        planteilanzeige = static_cast<std::uint8_t>(wahl(3));
        // Pen widths apart from each other, so a paste's mapping by width keeps every pen.
        for (int i = 1; i <= 24; ++i)
            stiftbreiten[i] = 0.1 * i + 0.01 * wahl(5);
        static const std::array<const char *, 8> einheiten{"mm", "cm", "m", "km", "in", "ft", "yd", "mls"};
        einheit = static_cast<std::uint8_t>(1 + wahl(8));
        einheitenfaktor = einheitenfaktorvoncode(einheit);
        einheitenname = QString::fromLatin1(einheiten[einheit - 1]);
        massstab = std::array{1.0, 50.0, 100.0, 1e-4}[wahl(4)];
    }

    // n objects of random kinds, a group now and then around some of them.
    void objekte(int n)
    {
        for (int i = 0; i < n; ++i) {
            if (wahl(12) == 0 && tiefe < 3) {
                gruppenname = std::array{QStringLiteral("Gruppe"), QStringLiteral("TÜR.ZDS"), QString(),
                                         QStringLiteral("Fenster €")}[wahl(4)];
                stempeln(gruppenanfangerzeugen());
                ++tiefe;
                continue;
            }
            if (tiefe > 0 && wahl(6) == 0) {
                schliessen();
                continue;
            }
            einobjekt();
        }
        while (tiefe > 0)
            schliessen();
        // The drawing-file reader measures a group by its members' exact extents (curves by
        // their curve), where the group command and the symbol reader take the selection's:
        // measured so here too.
        for (std::int32_t p = 1; p <= objektanzahl && !wiesymbol; ++p)
            if (objekttypen[p] == otGruppenanfang && gruppentiefe(p) == 0)
                gruppenbereicheberechnen(p);
    }

    // Only what a symbol keeps: every object on the active layer and sub-layer, no comments.
    bool wiesymbol = false;

private:
    std::mt19937 m_zufall;
    int tiefe = 0;

    template <typename T>
    T wahl(T n) { return static_cast<T>(std::uniform_int_distribution<std::int64_t>(0, static_cast<std::int64_t>(n) - 1)(m_zufall)); }
    int wahl(int n) { return wahl<int>(n); }
    // Coordinates on a grid of 1/64 mm, so shifts by whole units stay exact.
    // Far enough from the origin for every object's extents to stay right of and below it.
    double ort() { return (wiesymbol ? 300 : 60) + wahl(32000) / 64.0; }
    double kurz() { return (wahl(2560) - 1280) / 64.0; }
    std::int32_t farbe() { return static_cast<std::int32_t>(wahl(0x1000000)); }
    float winkel() { return static_cast<float>(wahl(1440) / 4.0 - 180); }

    // How many groups enclose position p.
    static int gruppentiefe(std::int32_t p)
    {
        int t = 0;
        for (std::int32_t k = 1; k < p; ++k)
            t += objekttypen[k] == otGruppenanfang ? 1 : objekttypen[k] == otGruppenende ? -1 : 0;
        return t;
    }

    static void stempeln(std::int32_t p)
    {
        if (p <= 0)
            return;
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
    }

    void schliessen()
    {
        const std::int32_t e = gruppenendeerzeugen();
        stempeln(e);
        gruppenbereichnachtragen(e);
        --tiefe;
    }

    void zustand()
    {
        if (!wiesymbol) {
            aktivesplanteil = static_cast<std::uint8_t>(1 + wahl(3));
            int folien = 0;
            while (folien < kMaxFolien && !foliennamen[aktivesplanteil][folien + 1].isEmpty())
                ++folien;
            aktivefolie = static_cast<std::uint8_t>(1 + wahl(folien));
        }
        aktuellerstift = static_cast<std::uint8_t>(std::array{1, 2, 7, 24, 101, 150}[wahl(6)]);
        aktuellerlinienstil = static_cast<std::int16_t>(std::array{1, 2, 5, 11, 15, 31, 61, 99, 127, 150, 0, -1, -3}[wahl(13)]);
    }

    std::int16_t offenerstil() { return static_cast<std::int16_t>(std::array{1, 2, 5, 15, 31, 99, 150}[wahl(7)]); }

    // The area attributes the tools give a filled object.
    struct Flaeche {
        QString schraffur;
        float drehung = 0;
        std::uint8_t rand = 0, massstab = 0, transparenz = 0;
        std::int32_t randfarbe = 0;
        std::int16_t textur = 0, texturdrehung = 0;
    };
    Flaeche flaeche()
    {
        Flaeche f;
        if (wahl(2) == 0)
            f.schraffur = std::array{QStringLiteral("Beton()0042"), QStringLiteral("Kies()0042")}[wahl(2)];
        // A symbol's reader hands the last hatch rotation and texture scale on to every later
        // arc and curve, filled or not, so they stay 0 there.
        f.drehung = f.schraffur.isEmpty() || wiesymbol ? 0.0f : static_cast<float>(wahl(360));
        f.rand = static_cast<std::uint8_t>(wahl(2));
        f.randfarbe = farbe();
        if (texturanzahl > 0 && wahl(3) == 0) {
            f.textur = static_cast<std::int16_t>(1 + wahl(texturanzahl));
            f.massstab = static_cast<std::uint8_t>(wiesymbol ? 0 : std::array{0, 100, 150, 255}[wahl(4)]);
            // A symbol keeps the texture rotation in a byte.
            f.texturdrehung = static_cast<std::int16_t>(std::array{0, 90, wiesymbol ? 180 : -90, 45}[wahl(4)]);
        }
        f.transparenz = static_cast<std::uint8_t>(std::array{0, 0, 33, 100, 200}[wahl(5)]);
        return f;
    }

    // A filled polygon's or curve's area attributes, its second colour kept when it has two.
    template <typename R>
    void fuellen(R &r)
    {
        const Flaeche f = flaeche();
        r.schraffur = f.schraffur;
        r.schraffurdrehung = f.drehung;
        r.mitrand = f.rand;
        if (r.zweifarbig == 0)
            r.randfarbe = f.randfarbe;
        r.texturnummer = f.textur;
        r.texturmassstab = f.massstab;
        r.texturdrehung = f.texturdrehung;
        r.transparenz = f.transparenz;
    }

    void punkte(int n, double x, double y)
    {
        for (int i = 1; i <= n; ++i) {
            punktex[i] = x + kurz();
            punktey[i] = y + kurz();
        }
        punktanzahl = n;
    }

    static QByteArray pngbytes(const QImage &i)
    {
        QByteArray d;
        QBuffer p(&d);
        p.open(QIODevice::WriteOnly);
        i.save(&p, "PNG");
        return d;
    }

    QImage bild(int w, int h)
    {
        QImage i(w, h, QImage::Format_RGB888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                i.setPixel(x, y, qRgb(wahl(256), wahl(256), wahl(256)));
        return i;
    }

    void einobjekt()
    {
        zustand();
        const double x = ort(), y = ort();
        switch (wahl(15)) {
        case 0:
        case 1: {
            aktuellerlinienstil = offenerstil();
            const std::int32_t p = linieerzeugen(inzeichnung, farbe(), farbe(), x, y, x + kurz(), y + kurz(),
                                                 static_cast<std::uint8_t>(wahl(4) == 0));
            stempeln(p);
            if (wahl(3) == 0) {
                tliniendaten &r = linienpool[poolindizes[p]];
                r.linienanfang = static_cast<std::uint8_t>(wahl(100));
                r.linienende = static_cast<std::uint8_t>(wahl(100));
            }
            break;
        }
        case 2:
            // A symbol keeps no heights.
            aktuellerlinienstil = offenerstil();
            stempeln(wiesymbol ? linieerzeugen(inzeichnung, farbe(), 0, x, y, x + kurz(), y + kurz(), 0)
                               : linie3derzeugen(inzeichnung, farbe(), x, y, kurz(), x + kurz(), y + kurz(), kurz()));
            break;
        case 3:
            aktuellerlinienstil = offenerstil();
            stempeln(wahl(2) ? wandlinieerzeugen(inzeichnung, farbe(), x, y, x + kurz(), y + kurz())
                             : wandachseerzeugen(inzeichnung, farbe(), x, y, x + kurz(), y + kurz()));
            break;
        case 4: {
            const bool voll = aktuellerlinienstil <= 0;
            const Flaeche f = voll ? flaeche() : Flaeche{};
            float a = winkel(), e = winkel();
            if (e < a)
                std::swap(a, e);
            if (wahl(2) == 0)
                a = 0, e = 360;
            stempeln(bogenvollerzeugen(inzeichnung, farbe(), f.rand, x, y, 1 + wahl(640) / 64.0, 1 + wahl(640) / 64.0,
                                       a, e, winkel(), f.randfarbe, f.textur, f.massstab, f.texturdrehung,
                                       f.schraffur, f.drehung, f.transparenz, static_cast<std::uint8_t>(wahl(4) == 0)));
            break;
        }
        case 5: {
            punkte(3 + wahl(8), x, y);
            hintergrund = static_cast<std::uint8_t>(wahl(2));
            hintergrundfarbe = farbe();
            gespeichertflag = 1;
            const std::int32_t p = polygonerzeugen(inzeichnung, farbe(), static_cast<std::uint8_t>(wahl(4) == 0));
            gespeichertflag = 0;
            hintergrund = 0;
            hintergrundfarbe = 0;
            stempeln(p);
            if (p <= 0)
                break;
            Tpolygondaten &r = polygonpool[poolindizes[p]];
            if (aktuellerlinienstil <= 0)
                fuellen(r);
            if (wahl(2) == 0) {
                r.linienanfang = static_cast<std::uint8_t>(wahl(50));
                r.linienende = static_cast<std::uint8_t>(wahl(50));
            }
            break;
        }
        case 6: {
            punkte(3 + wahl(6), x, y);
            const bool voll = aktuellerlinienstil <= 0;
            const Flaeche f = voll ? flaeche() : Flaeche{};
            stempeln(splinevollerzeugen(inzeichnung, farbe(), static_cast<std::uint8_t>(wahl(2)), f.rand,
                                        f.randfarbe, f.textur, f.massstab, f.texturdrehung, f.schraffur, f.drehung,
                                        f.transparenz, static_cast<std::uint8_t>(wahl(4) == 0)));
            break;
        }
        case 7: {
            const auto zweifarbig = static_cast<std::uint8_t>(wahl(4) == 0);
            // A symbol's open curve of one colour keeps no second colour.
            const std::int32_t zweite = wiesymbol && !zweifarbig && aktuellerlinienstil > 0 ? 0 : farbe();
            const std::int32_t p = beziererzeugen(inzeichnung, farbe(), zweite, x, y, x + kurz(), y + kurz(),
                                                  x + kurz(), y + kurz(), x + kurz(), y + kurz(), zweifarbig);
            stempeln(p);
            if (p > 0 && aktuellerlinienstil <= 0)
                fuellen(bezierpool[poolindizes[p]]);
            break;
        }
        case 8: {
            const int art = 1 + wahl(50);
            const int n = 3 + wahl(6);
            punkte(n, x, y);
            if (art == 7) {
                punktanzahl2 = n;
                punktanzahl = 1 + wahl(n - 1);
            }
            // The file keeps the outline's first part for the codes 7, 57 and 107 alone, so not
            // for kind 7 with both options (157).
            const auto option1 = static_cast<std::uint8_t>(wahl(2));
            const auto option2 = static_cast<std::uint8_t>(art == 7 && option1 ? 0 : wahl(2));
            const std::int32_t p = verlaufserzeugen(inzeichnung, static_cast<std::uint8_t>(art), farbe(), farbe(),
                                                    option1, option2);
            stempeln(p);
            if (p > 0)
                polygonpool[poolindizes[p]].transparenz = static_cast<std::uint8_t>(wahl(3) * 40);
            break;
        }
        case 9:
        case 10: bemassung(x, y); break;
        case 11:
        case 12: text(x, y); break;
        case 13: {
            // A symbol keeps the pixels as one run of the padded rows cut to three bytes a
            // pixel, which loses the top row's end unless a row is a whole number of words.
            const int w = wiesymbol ? 4 * (1 + wahl(3)) : 1 + wahl(5), h = 1 + wahl(4);
            const double b = 1 + wahl(40), hoehe = 1 + wahl(40);
            const bool schraeg = wahl(2) == 0;
            makrobitmapmodus = static_cast<std::uint8_t>(wahl(3) == 0);
            const std::int32_t p = bitmapausstromerzeugen(inzeichnung, pngbytes(bild(w, h)), x, y, x + b,
                                                          schraeg ? y + kurz() : y, schraeg ? x + kurz() : x,
                                                          y + hoehe, static_cast<std::uint8_t>(wahl(2)));
            makrobitmapmodus = 0;
            stempeln(p);
            // A symbol keeps the mask of a bitmap, not of a pixel-fill area, which draws none.
            if (p > 0 && wahl(2) == 0 && !(wiesymbol && objekttypen[p] == otPixelflaeche)) {
                QImage m(w, h, QImage::Format_RGB888);
                for (int j = 0; j < h; ++j)
                    for (int i = 0; i < w; ++i)
                        m.setPixel(i, j, wahl(2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
                setbitmapmaske(p, m);
            }
            break;
        }
        default: {
            static const char wmf[] = "\x01\x00\x09\x00metafile";
            const double b = 1 + wahl(40), h = 1 + wahl(40);
            const bool schraeg = wahl(2) == 0;
            stempeln(metafileerzeugen(inzeichnung, QByteArray(wmf, sizeof wmf - 1), x, y, x + b,
                                      schraeg ? y + kurz() : y, schraeg ? x + kurz() : x, y + h));
            break;
        }
        }
    }

    void bemassung(double x, double y)
    {
        masseingabetext = wahl(2) ? QString() : wort();
        toleranzoben = wahl(3) ? QString() : QStringLiteral("+0,") + QString::number(wahl(9));
        toleranzunten = wahl(3) ? QString() : QStringLiteral("-0,") + QString::number(wahl(9));
        masslinienende = static_cast<std::uint8_t>(wahl(4));
        masstextposition = static_cast<std::uint8_t>(wahl(3));
        massfont = std::array{QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman")}[wahl(3)];
        masstexthoehe = static_cast<float>(std::array{2.5, 3.5, 5.0}[wahl(3)]);
        massdarstellung = static_cast<std::uint8_t>(wahl(5));
        massbegrenzungsgroesse = static_cast<float>(wahl(5) * 0.5);
        massbegrenzungsstift = static_cast<std::uint8_t>(1 + wahl(24));
        masslinienueberstand = static_cast<float>(wahl(4) * 0.75);
        masshilfslinienueberstand = static_cast<float>(wahl(4) * 0.5);
        masshilfslinienlaenge = static_cast<float>(wahl(2) ? -1.0 : wahl(20) * 0.5);
        // A symbol's dimension takes these from the drawing it lands in.
        if (!wiesymbol) {
            toleranztexthoehe = static_cast<float>(wahl(3) * 0.5);
            massgefuellt = static_cast<std::uint8_t>(wahl(2));
            zeichenradius = static_cast<std::uint8_t>(wahl(2));
            zeichendurchmesser = static_cast<std::uint8_t>(wahl(2));
            masseinheitanzeigen = static_cast<std::uint8_t>(wahl(2));
        }
        keinenullen = static_cast<std::uint8_t>(wahl(2));
        massdarstellungsart = static_cast<std::uint8_t>(wahl(3));
        masslinienstil = static_cast<std::uint8_t>(std::array{1, 2, 7, 15}[wahl(4)]);
        masslinienstift = static_cast<std::uint8_t>(1 + wahl(24));
        masshilfslinienstift = static_cast<std::uint8_t>(1 + wahl(24));
        masstextstil = static_cast<std::uint8_t>(wahl(32));
        kotenbezug = wahl(4) * 1.25;
        kotengroesse = std::array{4.0, 2.5, 7.5}[wahl(3)];
        const auto art = static_cast<std::uint8_t>(wahl(14));
        // An angle's centre is its fifth point, which the tool always sets.
        const bool ohne5 = art != 10 && wahl(2) == 0;
        const std::int32_t p = bemassungerzeugen(inzeichnung, art, farbe(), x, y, x + kurz(), y + kurz(),
                                                 x + kurz(), y + kurz(), art == 10 ? kurz() : x + kurz(),
                                                 y + kurz(), ohne5 ? 0 : x + kurz(), ohne5 ? 0 : y + kurz());
        stempeln(p);
        if (p <= 0)
            return;
        tmessdaten &r = bemassungspool[poolindizes[p]];
        if (wahl(2) == 0)
            r.vortext = wort();
        if (wahl(2) == 0)
            r.nachtext = wort();
        // A symbol's dimension takes its text background from the dimension settings.
        const bool ohnehintergrund = wahl(2) != 0;
        r.texthintergrundfarbe = wiesymbol ? masshintergrundfarbe : ohnehintergrund ? 0 : farbe();
        if (art >= 12)
            r.bezugnichtaddieren = static_cast<std::uint8_t>(wahl(2));
        masseingabetext.clear();
        toleranzoben.clear();
        toleranzunten.clear();
    }

    void text(double x, double y)
    {
        const int n = 1 + wahl(4);
        for (int i = 1; i <= n; ++i) {
            textzeilen[i] = wort();
            QString stil;
            for (qsizetype k = 0; k < textzeilen[i].size(); ++k)
                stil += QChar(QLatin1Char('0' + wahl(10)));
            textzeilenstile[i] = stil;
        }
        const QString font = std::array{QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman")}[wahl(3)];
        const float hoehe = static_cast<float>(std::array{2.5, 3.5, 10.0}[wahl(3)]);
        const float breite = static_cast<float>(wahl(100) / 4.0);
        const auto ausrichtung = static_cast<std::uint8_t>(wahl(3));
        const auto abstand = static_cast<std::uint8_t>(std::array{100, 150, 80}[wahl(3)]);
        if (!wiesymbol && wahl(5) == 0) {
            stempeln(kommentarerzeugen(inzeichnung, font, static_cast<std::uint8_t>(n), x, y, breite, hoehe, winkel(),
                                       ausrichtung, farbe(), farbe(), static_cast<std::uint8_t>(wahl(2)),
                                       static_cast<std::uint8_t>(wahl(2)), static_cast<std::uint8_t>(wahl(2)), abstand));
        } else {
            stempeln(texterzeugen(inzeichnung, font, static_cast<std::uint8_t>(n), x, y, breite, hoehe, winkel(),
                                  ausrichtung, farbe(), farbe(), static_cast<std::uint8_t>(wahl(2)),
                                  static_cast<std::uint8_t>(wahl(2)), static_cast<std::uint8_t>(wahl(2)), abstand));
        }
    }
};

} // namespace zdztest
