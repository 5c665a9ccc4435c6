// Linear dimensions of one-pixel strokes take the renderer's lean path on the screen and on the
// export picture: every picture, and what the render leaves in the canvas and the dimension
// globals, must be the general path's, whatever styles, views and display states there are.
#include "renderfixture.h"

#include "core/ebenentabellen.h"
#include "core/textzugriff.h"
#include "render/bemassungrender.h"
#include "render/objektrenderer.h"
#include "render/textvorlauf.h"

#include <random>

using zdtest::Render;

namespace {

struct Bild {
    QImage bild;
    std::vector<std::uint8_t> marken;
    QPoint ort;
    zd::Stift stift;
    zd::Farbe pinselfarbe, hintergrund;
    zd::PinselStil pinselstil;
    zd::HintergrundModus modus;
    std::vector<double> zahlen;
    QStringList texte;
};

class Bildschirmbemassungen : public Render {
protected:
    static constexpr int W = 240, H = 160;
    bool m_ausgabe = false;

    void TearDown() override
    {
        schnelllinienaus = false;
        makroeingabe = 0;
        std::fill(std::begin(planteileinheit), std::end(planteileinheit), std::uint8_t{0});
        objektinfoaktiv = editiertevermassung = 0;
        Textvorlauf::einstellen();
        Render::TearDown();
    }

    // The render on the screen's back buffer or the export picture, with what it leaves behind.
    Bild zeichnen(bool schnell, double zoom, int vx, int vy, const std::function<void(Leinwand &)> &vorbereiten = {},
                  zd::Pixelformat format = zd::Pixelformat::Bit24)
    {
        Leinwand c(QSize(W, H), format);
        c.fuellen(QRect(0, 0, W, H), 0x808080);
        Leinwand *&ziel = m_ausgabe ? renderkontext().pmultiimage1 : renderkontext().zeichenpuffer;
        Leinwand *const vorher = ziel;
        ziel = &c;
        if (vorbereiten)
            vorbereiten(c);
        schnelllinienaus = !schnell;
        // Values no dimension leaves, so a global left untouched shows.
        bemassungspunkt5x = bemassungspunkt5y = punkt3x = punkt3y = punkt4x = punkt4y = -7;
        objektmassstab = massparameter1 = massparameter2 = masszahlwert = -7;
        masstexthintergrund = -7;
        objektgegraut = editiertemasszahl = objektzweifarbig = masseditiert = 7;
        objektmassstift = objektmasslinienende = objektmasstextposition = 77;
        objektmasslinienueberstand = objektmassbegrenzungsgroesse = -7;
        masseingabetext = objektmassfont = objektmasstext = QStringLiteral("vorher");
        zeichnungzeichnen(c, 1, objektanzahl, vx, vy, W, H, -40, -40, W + 40, H + 40, zoom, 1);
        ziel = vorher;
        Bild b{c.bild().copy(), {}, c.position(), c.stift(), c.pinsel().farbe, c.hintergrundFarbe(),
               c.pinsel().stil, c.hintergrundModus(), {}, {}};
        b.marken.assign(zeichenmarken.begin(), zeichenmarken.begin() + objektanzahl + 1);
        std::fill(zeichenmarken.begin(), zeichenmarken.end(), 0);
        b.zahlen = {bemassungspunkt5x, bemassungspunkt5y, punkt3x, punkt3y, punkt4x, punkt4y, objektmassstab,
                    massparameter1, massparameter2, masszahlwert, double(masstexthintergrund),
                    double(ebeneneinheitaktiv), double(einheit), einheitenfaktor, double(objektmassdarstellung),
                    double(objektmasseinheitanzeigen), double(objektgegraut), double(editiertemasszahl),
                    double(objektzweifarbig), double(masseditiert), double(objektmassstift),
                    double(objektmasslinienende), double(objektmasstextposition), objektmasslinienueberstand,
                    objektmassbegrenzungsgroesse, double(objektfolie)};
        b.texte = {masseingabetext, objektmassfont, objektmasstext, einheitenname};
        return b;
    }

    // The lean path once walking and once with the dimensions found ahead on helper threads, in
    // blocks of a few positions each, at most two of them waiting for the walk.
    void gleichauf(double zoom, int vx, int vy, const std::function<void(Leinwand &)> &vorbereiten = {},
                   zd::Pixelformat format = zd::Pixelformat::Bit24)
    {
        const Bild a = zeichnen(false, zoom, vx, vy, vorbereiten, format);
        for (const bool voraus : {false, true}) {
            SCOPED_TRACE(voraus ? "found ahead" : "walked");
            Textvorlauf::einstellen(voraus ? 0 : Textvorlauf::kAb, 37, 2);
            gleichmit(a, zeichnen(true, zoom, vx, vy, vorbereiten, format));
        }
        Textvorlauf::einstellen();
        int belegt = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                belegt += a.bild.pixel(x, y) != a.bild.pixel(0, 0);
        EXPECT_GT(belegt, 100) << "the view shows the drawing";
    }
    void gleichmit(const Bild &a, const Bild &s)
    {
        EXPECT_TRUE(s.bild == a.bild);
        EXPECT_EQ(s.marken, a.marken);
        EXPECT_EQ(s.ort, a.ort);
        EXPECT_EQ(s.stift.farbe, a.stift.farbe);
        EXPECT_EQ(s.stift.breite, a.stift.breite);
        EXPECT_EQ(s.pinselfarbe, a.pinselfarbe);
        EXPECT_EQ(s.pinselstil, a.pinselstil);
        EXPECT_EQ(s.modus, a.modus);
        EXPECT_EQ(s.hintergrund, a.hintergrund);
        EXPECT_EQ(s.zahlen, a.zahlen);
        EXPECT_EQ(s.texte, a.texte);
    }
    void gleich(double zoom, int vx, int vy, const std::function<void(Leinwand &)> &vorbereiten = {})
    {
        for (const bool ausgabe : {false, true}) {
            SCOPED_TRACE(ausgabe ? "export picture" : "screen");
            m_ausgabe = ausgabe;
            gleichauf(zoom, vx, vy, vorbereiten);
        }
        m_ausgabe = false;
    }

    // How many dimensions of the drawing the lean path may take at this zoom, so a comparison
    // is known to test it.
    static int schlichte(double zoom)
    {
        int n = 0;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (objekttypen[static_cast<std::size_t>(p)] == otBemassung) {
                const tmessdaten &d = mass(p);
                n += zd::bemassung::schlicht(d, zoom, d.x5 != 0 || d.y5 != 0);
            }
        return n;
    }

    // A plain horizontal dimension 60 long from (x, y), its extension lines 6 long, with a
    // manual text position.
    static tmessdaten &schlichteneu(double x, double y, std::int32_t farbe)
    {
        tmessdaten &d = mass(neu(otBemassung));
        d.x1 = d.x3 = x;
        d.x2 = d.x4 = x + 60;
        d.y1 = d.y2 = y;
        d.y3 = d.y4 = y + 6;
        d.x5 = x + 30;
        d.y5 = y + 3;
        d.art = 1;
        d.planteil = d.folie = 1;
        d.masslinienstift = d.hilfslinienstift = d.begrenzungsstift = 1;
        d.farbe = farbe;
        return d;
    }

    // Dimensions of every style over 1000 × 1000 units among lines of other colours, on four
    // layers of three sub-layers; last a run of dimensions alike in style, which only the
    // globals left behind tell apart, ending in view, out of view or before a line.
    void zeichnungbauen(unsigned saat)
    {
        std::mt19937 zufall(saat);
        std::uniform_real_distribution<double> ort(0, 1000), eins(0, 1);
        std::uniform_int_distribution<int> wahl(0, 99);
        const auto aus = [&](auto... werte) {
            const std::array<std::common_type_t<decltype(werte)...>, sizeof...(werte)> a{werte...};
            return a[static_cast<std::size_t>(wahl(zufall)) % a.size()];
        };
        for (int i = 0; i < 1500; ++i) {
            const double x = ort(zufall), y = ort(zufall);
            const int w = wahl(zufall);
            if (i % 4 == 3) {
                const std::int32_t p = linieneu(x, y, x + 30 * eins(zufall) - 15, y + 30 * eins(zufall) - 15);
                tliniendaten &d = linie(p);
                d.farbe = w * 0x020301;
                d.stift = 1;
                continue;
            }
            if (i % 97 == 5) {
                // Plain dimensions in a group, hidden by its name where groups are.
                gruppeneu(w % 2 ? QStringLiteral("SYM-Masse") : QStringLiteral("Masse"), x, y, x + 40, y + 20);
                for (int k = 0; k < 3; ++k)
                    schlichteneu(x, y + 5 * k, w * 0x010101);
                neu(otGruppenende);
                continue;
            }
            const std::int32_t p = neu(otBemassung);
            tmessdaten &d = mass(p);
            const double laenge = aus(0.4, 3.0, 12.0, 40.0, 250.0) * (0.5 + eins(zufall));
            const double winkel = w < 40 ? 0 : w < 50 ? 180 : w < 65 ? 90 : 360 * eins(zufall);
            const double dx = laenge * std::cos(winkel * M_PI / 180), dy = laenge * std::sin(winkel * M_PI / 180);
            const double h = aus(-20.0, -4.0, 0.0, 3.0, 15.0);
            d.x1 = x;
            d.y1 = y;
            d.x2 = x + dx;
            d.y2 = y + dy;
            d.x3 = x - h * dy / laenge;
            d.y3 = y + h * dx / laenge;
            d.x4 = d.x2 - h * dy / laenge;
            d.y4 = d.y2 + h * dx / laenge;
            if (w % 3 == 0) {
                d.x5 = (d.x1 + d.x2) / 2 + 2;
                d.y5 = (d.y1 + d.y2) / 2 + 3;
            }
            d.art = static_cast<std::uint8_t>(aus(1, 1, 1, 2, 3, 4, 5, 6, 7, 10));
            d.farbe = w * 0x030507;
            d.planteil = static_cast<std::uint8_t>(wahl(zufall) % 5);
            d.folie = static_cast<std::uint8_t>(wahl(zufall) % 4);
            d.begrenzungsart = static_cast<std::uint8_t>(aus(0, 0, 0, 1, 1, 2, 3));
            d.optionen[0] = w % 7 == 0; // filled
            d.begrenzungsgroesse = static_cast<float>(aus(0.0, 2.5, 3.0, 25.0));
            d.masslinienueberstand = static_cast<float>(aus(-1.0, 0.0, 0.0, 2.0, 15.0));
            d.hilfslinienueberstand = static_cast<float>(aus(0.0, 0.0, 2.0, 8.0));
            d.hilfslinienlaenge = static_cast<float>(aus(-1.0, 0.0, 0.0, 6.0));
            d.masslinienstil = static_cast<std::uint8_t>(aus(0, 1, 1, 1, 2));
            d.masslinienstift = static_cast<std::uint8_t>(aus(0, 1, 1, 2, 3));
            d.hilfslinienstift = static_cast<std::uint8_t>(aus(0, 1, 1, 1, 3));
            d.begrenzungsstift = static_cast<std::uint8_t>(aus(0, 1, 1, 1, 4));
            d.texthoehe = static_cast<float>(aus(0.0, 2.5, 3.5, 3.5, 8.0));
            d.toleranztexthoehe = 2;
            d.textposition = static_cast<std::uint8_t>(aus(0, 0, 1, 2));
            d.zahlformat = static_cast<std::uint8_t>(aus(0, 1, 2, 2, 4, 6));
            d.fontname = QStringLiteral("Arial");
            d.masslinieausblenden = w % 10 == 1;
            d.platzmangelrechts = w % 20 == 2;
            d.texthintergrundfarbe = w;
            if (w % 25 == 3)
                d.toleranzoben = QStringLiteral("0.1");
            if (w % 25 == 4)
                d.masstext = QStringLiteral("12");
            if (w == 93)
                markierungen[static_cast<std::size_t>(p)] = 1;
            if (w == 94)
                hervorhebungen[static_cast<std::size_t>(p)] = 1;
            if (w == 95)
                erzeugungsschritte[static_cast<std::size_t>(p)] = 2; // undone
        }
        // A manual text position at the first view's offset counts as none there.
        {
            tmessdaten &d = mass(neu(otBemassung));
            d.x1 = 100;
            d.y1 = d.y2 = 120;
            d.x2 = 180;
            d.x3 = 100;
            d.x4 = 180;
            d.y3 = d.y4 = 125;
            d.x5 = -40;
            d.y5 = -20;
            d.art = 1;
            d.textposition = 1;
            d.planteil = d.folie = 1;
        }
        for (int k = 0; k < 5; ++k) {
            tmessdaten &d = schlichteneu(200, saat % 3 == 1 && k == 4 ? 5000 : 300 + 7 * k, 0x102030 * (k + 1));
            d.x3 += k;
            d.x5 += k;
            d.texthintergrundfarbe = 40 + k;
        }
        if (saat % 3 == 2)
            linieneu(100, 100, 120, 110);
        for (int s = 0; s < 256; ++s)
            stiftfarben[s] = s * 0x010305;
        stiftpixelbreiten[0] = 1;
        stiftpixelbreiten[3] = 2;
    }
};

} // namespace

TEST_F(Bildschirmbemassungen, SamePictureAsTheGeneralPathInEveryView)
{
    struct Sicht {
        double zoom;
        int vx, vy;
    };
    for (const unsigned saat : {1u, 2u, 3u})
        for (const bool breiten : {false, true}) {
            zdtest::renderzustandruecksetzen();
            zeichnungbauen(saat);
            stiftbreitenanzeigen = breiten ? 1 : 0;
            for (const Sicht s : {Sicht{4.5, -40, -20}, Sicht{1.5, 300, 300}, Sicht{0.3, 190, 280}}) {
                SCOPED_TRACE(::testing::Message() << "seed " << saat << " widths " << breiten << " zoom " << s.zoom);
                EXPECT_GT(schlichte(s.zoom), 20);
                gleich(s.zoom, s.vx, s.vy);
            }
        }
}

TEST_F(Bildschirmbemassungen, SamePictureUnderTheDisplayStates)
{
    struct Zustand {
        const char *name;
        std::function<void()> setzen;
    };
    const Zustand zustaende[] = {
        {"hidden layers and sub-layers", [] {
             allesichtbar = 0;
             aktivesplanteil = 2;
             planteilanzeige = 2;
             planteilsichtbar[1] = 1;
             planteilsichtbar[3] = 0;
             planteilsichtbar[4] = 1;
             folienanzeige[1] = 2;
             foliensichtbar[1][2] = 1;
             foliensichtbar[1][3] = 0;
         }},
        {"dimensions hidden", [] { bemassungensichtbar = 0; }},
        {"hidden groups", [] { gruppenmodus = 0; }},
        {"grey layers", [] {
             graueplanteile = 1;
             grauefolien = 1;
             aktivesplanteil = 3;
             foliennamen[3][2] = QStringLiteral("Zwei");
         }},
        {"selection colours", [] {
             markierungsfarbmodus = 1;
             rahmenanzeige = 1;
             auswahlvorhanden = 1;
             allesichtbar = 0;
             aktivesplanteil = 2;
         }},
        {"markers shown white", [] { markerpunkteanzeige = 1; }},
        {"blinking", [] {
             blinkphase = 1;
             blinkfarbe = 0x123456;
         }},
        {"record colours with widths", [] { stiftbreitenanzeigen = 1; }},
        {"selected ones under a macro's input", [] {
             for (std::int32_t p = 1; p <= objektanzahl; ++p)
                 markierungen[static_cast<std::size_t>(p)] = p % 5 == 0;
             makroeingabe = 1;
         }},
        {"layer units and typed values read", [] {
             planteileinheit[2] = 128 + 32 + 2;
             planteileinheit[3] = 64 + 1;
             objektinfoaktiv = 1;
             editiertevermassung = 1;
         }},
    };
    for (const Zustand &z : zustaende) {
        SCOPED_TRACE(z.name);
        zdtest::renderzustandruecksetzen();
        zeichnungbauen(7);
        stiftbreitenanzeigen = 0;
        z.setzen();
        gleich(4.5, -40, -20);
        gleich(1.5, 300, 300);
    }
}

TEST_F(Bildschirmbemassungen, SamePictureWithTheCanvasInOtherModesAndClips)
{
    zeichnungbauen(11);
    struct Vorbereitung {
        const char *name;
        std::function<void(Leinwand &)> setzen;
        zd::Pixelformat format = zd::Pixelformat::Bit24;
    };
    const Vorbereitung faelle[] = {
        {"xor pen", [](Leinwand &c) { c.setStiftModus(zd::StiftModus::Xor); }},
        {"dashed pen", [](Leinwand &c) { c.setStiftStil(zd::StiftStil::Dash); }},
        {"clear brush", [](Leinwand &c) { c.setPinselStil(zd::PinselStil::Clear); }},
        {"hatched brush", [](Leinwand &c) { c.setPinselStil(zd::PinselStil::Cross); }},
        {"clip rectangle", [](Leinwand &c) { c.setClipRect(QRect(17, 9, 150, 101)); }},
        {"clip of two rectangles", [](Leinwand &c) {
             c.setClipRegion(QRegion(QRect(0, 0, 60, 60)) + QRegion(QRect(100, 80, 90, 70)));
         }},
        {"32 bits", {}, zd::Pixelformat::Bit32},
    };
    for (const bool ausgabe : {false, true})
        for (const Vorbereitung &v : faelle) {
            SCOPED_TRACE(::testing::Message() << v.name << (ausgabe ? " on the export picture" : ""));
            m_ausgabe = ausgabe;
            gleichauf(4.5, -40, -20, v.setzen, v.format);
            gleichauf(1.5, 300, 300, v.setzen, v.format);
        }
}
