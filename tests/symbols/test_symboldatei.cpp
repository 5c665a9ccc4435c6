// Symbol files: round trips object by object, the older versions from small hand-built files,
// and damaged input.
#include "../files/zdztest.h"

#include "core/attributzugriff.h"
#include "core/textzugriff.h"
#include "core/wertesicherung.h"
#include "edit/auswahlaufheben.h"
#include "edit/gruppenbearbeitung.h"
#include "files/zdzintern.h"
#include "platform/binaerdaten.h"
#include "symbols/symboldatei.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace zdztest;

namespace {

template <typename R, typename P>
R &satz(P &pool, std::int32_t p)
{
    return pool[poolindizes[static_cast<std::size_t>(p)]];
}

void stempeln(std::int32_t p)
{
    ASSERT_GT(p, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    setmarkiert(p, 1);
}

// Pens and complex patterns both drawings share, so that pens and styles map onto themselves.
void tabellensetzen()
{
    for (int i = 1; i <= 24; ++i)
        stiftbreiten[i] = 0.1 * i;
    for (int k = 0; k < 20; ++k)
        for (int m = 0; m < 12; ++m)
            linienstilcodes[12 * k + m] = static_cast<std::int8_t>(k == 0 ? 0 : (k * 7 + m * m) % 90);
}

void anfang()
{
    leer();
    tabellensetzen();
    undoschritt();
}

// Every group begin has its end after it, among the present objects.
bool gruppenausgeglichen()
{
    int tiefe = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (!objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt))
            continue;
        if (getobjekttyp(p) == otGruppenanfang)
            ++tiefe;
        else if (getobjekttyp(p) == otGruppenende && --tiefe < 0)
            return false;
    }
    return tiefe == 0;
}

QByteArray bmp(const QImage &bild)
{
    QByteArray d;
    QBuffer p(&d);
    p.open(QIODevice::WriteOnly);
    bild.save(&p, "BMP");
    return d;
}

// Every kind the format keeps, on the active layer, the top-left corner of the extents at the
// origin so that the stored coordinates stay as they are.
void symbolbauen()
{
    aktuellerstift = 3;
    aktuellerlinienstil = 15;
    std::int32_t p = linieerzeugen(inzeichnung, 0x112233, 0, 0, 0, 40.125, 30.5, 0);
    stempeln(p);
    satz<tliniendaten>(linienpool, p).linienanfang = 3;
    satz<tliniendaten>(linienpool, p).linienende = 99;
    aktuellerlinienstil = 2;
    stempeln(wandlinieerzeugen(inzeichnung, 0x0A0B0C, 5, 6, 7, 8));
    stempeln(wandachseerzeugen(inzeichnung, 0x0A0B0C, 9, 10, 11, 12));
    aktuellerstift = 5;
    aktuellerlinienstil = -1;
    stempeln(bogenvollerzeugen(inzeichnung, 0x223344, 1, 20, 15, 5, 3, 10, 200, 30, 0x010101, 0, 0, 0,
                               QStringLiteral("Beton()0042"), 12.5f, 40, 0));
    aktuellerlinienstil = 0;
    const double px[] = {1, 10, 10, 1};
    const double py[] = {1, 1, 8, 8};
    for (int i = 0; i < 4; ++i) {
        punktex[i + 1] = px[i];
        punktey[i + 1] = py[i];
    }
    punktanzahl = 4;
    hintergrund = 1;
    hintergrundfarbe = 0x00ABCDEF;
    gespeichertflag = 1;
    p = polygonerzeugen(inzeichnung, 0x0F0F0F, 0);
    gespeichertflag = 0;
    hintergrund = 0;
    hintergrundfarbe = 0;
    stempeln(p);
    {
        Tpolygondaten &r = satz<Tpolygondaten>(polygonpool, p);
        r.schraffur = QStringLiteral("Kies()0042");
        r.schraffurdrehung = 12.5f;
        r.mitrand = 1;
        r.randfarbe = 0x303030;
        r.transparenz = 60;
        r.linienanfang = 2;
        r.linienende = 4;
    }
    aktuellerlinienstil = 4;
    for (int i = 1; i <= 5; ++i) {
        punktex[i] = i * 3.0;
        punktey[i] = i * i * 0.5;
    }
    punktanzahl = 5;
    stempeln(splinevollerzeugen(inzeichnung, 0x2F2F2F, 1, 0, 0, 0, 0, 0, QString(), 0, 7, 0));
    stempeln(beziererzeugen(inzeichnung, 0x4F4F4F, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0));
    for (int i = 1; i <= 6; ++i) {
        punktex[i] = i;
        punktey[i] = i * 1.125;
    }
    punktanzahl = 2;
    punktanzahl2 = 6;
    p = verlaufserzeugen(inzeichnung, 107, 0x00FF0000, 0x0000FF00, 0, 0);
    stempeln(p);
    satz<Tpolygondaten>(polygonpool, p).transparenz = 33;

    p = bemassungerzeugen(inzeichnung, 2, 0x00808080, 11, 12, 40, 12, 25, 20, 0, 0, 22.5, 24.5);
    stempeln(p);
    {
        tmessdaten &r = satz<tmessdaten>(bemassungspool, p);
        r.vortext = QStringLiteral("ca. ");
        r.nachtext = QStringLiteral(" (!)");
        r.masstext = QStringLiteral("1,25 m");
        r.fontname = QStringLiteral("Courier New");
        r.masslinienstil = 7;
        r.masslinienstift = 6;
        r.hilfslinienstift = 8;
        r.toleranzoben = QStringLiteral("+0,1");
        r.kotengroesse = 3.5;
        r.texthintergrundfarbe = masshintergrundfarbe; // what a symbol gives its dimensions
    }

    textzeilen[1] = QStringLiteral("Küche");
    textzeilenstile[1] = QStringLiteral("01234");
    textzeilen[2] = QStringLiteral("12,5 m²");
    textzeilenstile[2] = QStringLiteral("0000000");
    stempeln(texterzeugen(inzeichnung, QStringLiteral("Arial"), 2, 20.5, 25.25, -35.5f, 3.5f, 12.5f,
                          2, 0x00112233, 0x00445566, 1, 2, 3, 150));

    gruppenname = QStringLiteral("TÜR.ZDS");
    bereichxmin = bereichymin = bereichxmax = bereichymax = 0;
    const std::int32_t g = gruppenanfangerzeugen();
    stempeln(g);
    stempeln(linieerzeugen(inzeichnung, 1, 0, 4, 4.5, 6, 7, 0));
    const std::int32_t e = gruppenendeerzeugen();
    stempeln(e);
    gruppenbereichnachtragen(e);

    QImage bild(4, 3, QImage::Format_RGB888);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            bild.setPixel(x, y, qRgb(10 * x, 20 * y, 7));
    p = bitmaperzeugen(inzeichnung, bild, 10, 10, 30, 10, 10, 20, 1);
    stempeln(p);
    static const char wmf[] = "\x01\x00\x09\x00metafile";
    stempeln(metafileerzeugen(inzeichnung, QByteArray(wmf, sizeof wmf - 1), 2, 3, 9, 3, 2, 9));
}

TEST(Symboldatei, RundlaufBehaeltJedesObjektFeldFuerFeld)
{
    anfang();
    symbolbauen();
    const QStringList vorher = objekte();
    const QByteArray daten = symbolbytes();
    // The fixture's extents begin at the origin, so the stored coordinates stay as they are.
    ASSERT_EQ(bereichxmin, 0);
    ASSERT_EQ(bereichymin, 0);
    ASSERT_EQ(daten.left(14), QByteArray("\x0DZendrix900Sym"));

    anfang();
    const std::int32_t stufe = aktuellerundoschritt;
    const Symbolladeergebnis e = symbolladen(daten, QStringLiteral("/x/tuer.zds"));
    ASSERT_EQ(e.ergebnis, Symbolergebnis::gelesen);
    EXPECT_FALSE(e.beschaedigt);
    EXPECT_EQ(sv(objekte()), sv(vorher));
    EXPECT_EQ(aktuellerundoschritt, stufe + 1);
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        if (getobjekttyp(p) == otBitmap) {
            QImage b;
            double x1, y1, x2, y2, x3, y3;
            std::uint8_t t;
            getbitmap(p, b, x1, y1, x2, y2, x3, y3, t);
            EXPECT_EQ(b.pixel(3, 0), qRgb(30, 0, 7));
            EXPECT_EQ(b.pixel(0, 2), qRgb(0, 40, 7));
        }
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        EXPECT_EQ(getmarkiert(p), 1) << p;
    EXPECT_EQ(symbolgeladen, 1);
    EXPECT_EQ(objektposition, 1);
    EXPECT_DOUBLE_EQ(importmassstab, 100.0);

    // One undo step takes the whole symbol away again.
    rueckgaengig();
    EXPECT_TRUE(objekte().isEmpty());
}

// A selection of more lines than the list has room for, read with the room made ahead for its
// leading lines, and every other kind after them, which the list grows for again.
TEST(Symboldatei, VieleLinienVorAllenAnderenArtenKommenGanzZurueck)
{
    anfang();
    for (int i = 0; i < 70000; ++i) {
        const double x = i % 700 * 0.5, y = i / 700 * 0.25;
        stempeln(linieerzeugen(inzeichnung, 0x112233 + i % 3, 0, x, y, x + 0.375, y + 0.125, 0));
    }
    symbolbauen();
    const QStringList vorher = objekte();
    const QByteArray daten = symbolbytes();
    ASSERT_EQ(bereichxmin, 0);
    ASSERT_EQ(bereichymin, 0);
    anfang();
    ASSERT_LT(listenkapazitaet, 70000);
    const Symbolladeergebnis e = symbolladen(daten, QStringLiteral("viele.zds"));
    ASSERT_EQ(e.ergebnis, Symbolergebnis::gelesen);
    EXPECT_FALSE(e.beschaedigt);
    EXPECT_EQ(e.neueobjekte, vorher.size());
    EXPECT_EQ(objekte(), vorher);
}

TEST(Symboldatei, LagebezugIstDieObereLinkeEckeUndDerMassstabDerEbene)
{
    anfang();
    planteilmassstaebe[1] = 50;
    stempeln(linieerzeugen(inzeichnung, 1, 0, 100, 200, 110, 205, 0));
    const QByteArray daten = symbolbytes();
    anfang();
    ASSERT_EQ(symbolladen(daten, QStringLiteral("a.ZDS")).ergebnis, Symbolergebnis::gelesen);
    const tliniendaten &r = satz<tliniendaten>(linienpool, 1);
    EXPECT_EQ(r.x1, 0);
    EXPECT_EQ(r.y1, 0);
    EXPECT_EQ(r.x2, 10);
    EXPECT_EQ(r.y2, 5);
    EXPECT_DOUBLE_EQ(importmassstab, 50.0);
}

TEST(Symboldatei, ZweifarbigGibtXivUndStrichsatz)
{
    anfang();
    stempeln(linieerzeugen(inzeichnung, 1, 0x00FF00, 0, 0, 5, 5, 1));
    const QByteArray daten = symbolbytes();
    EXPECT_EQ(daten.left(14), QByteArray("\x0DZendrixXIVSym"));
    anfang();
    symbolladen(daten, QStringLiteral("a.zds"));
    const tliniendaten &r = satz<tliniendaten>(linienpool, 1);
    EXPECT_EQ(r.zweifarbig, 1);
    EXPECT_EQ(r.zweitfarbe(), 0x00FF00);
}

// An open two-colour curve keeps its second colour, which is its border colour's field.
TEST(Symboldatei, ZweifarbigeKurveOhneFlaecheBehaeltIhreZweiteFarbe)
{
    anfang();
    aktuellerlinienstil = 2;
    stempeln(beziererzeugen(inzeichnung, 1, 0x00FF00, 0, 0, 5, 5, 10, 0, 15, 5, 1));
    stempeln(beziererzeugen(inzeichnung, 1, 0x0000FF, 0, 10, 5, 15, 10, 10, 15, 15, 0));
    const QByteArray daten = symbolbytes();
    anfang();
    symbolladen(daten, QStringLiteral("a.zds"));
    ASSERT_EQ(objektanzahl, 2);
    EXPECT_EQ(satz<Tbezierdaten>(bezierpool, 1).zweifarbig, 1);
    EXPECT_EQ(satz<Tbezierdaten>(bezierpool, 1).randfarbe, 0x00FF00);
    // one of a single colour has none to keep
    EXPECT_EQ(satz<Tbezierdaten>(bezierpool, 2).randfarbe, 0);
}

// A symbol keeps no text background of its dimensions: each one read, pasted or inserted, takes
// the colour of the dimension settings, white at start, not the black of a colour never set.
TEST(Symboldatei, BemassungBekommtDenTexthintergrundDerEinstellungen)
{
    const zd::Wertesicherung farbe(masshintergrundfarbe);
    anfang();
    masstextstil = 16;
    stempeln(bemassungerzeugen(inzeichnung, 1, 0, 0, 0, 40, 0, 0, 10, 40, 10, 0, 0));
    setbemassunghintergrundfarbe(1, 0x123456);
    const QByteArray daten = symbolbytes();
    for (const std::int32_t f : {0xFFFFFF, 0x00C0FF}) {
        masshintergrundfarbe = f;
        anfang();
        symbolladen(daten, QStringLiteral("a.zds"));
        ASSERT_EQ(objektanzahl, 1);
        EXPECT_EQ(satz<tmessdaten>(bemassungspool, 1).textstil, 16);
        EXPECT_EQ(getbemassunghintergrundfarbe(1), f);
    }
}

TEST(Symboldatei, VorschauAuchFuerEinenPunktUndKommentareFehlen)
{
    anfang();
    stempeln(linieerzeugen(inzeichnung, 1, 0, 3, 3, 3, 3, 0));
    textzeilen[1] = QStringLiteral("Notiz");
    textzeilenstile[1] = QStringLiteral("00000");
    stempeln(kommentarerzeugen(inzeichnung, QStringLiteral("Arial"), 1, 1, 2, 10, 2.5f, 0, 0, 0, 0, 0, 0, 0, 0));
    const std::int32_t vorher = objektanzahl;
    const QByteArray daten = symbolbytes();
    EXPECT_EQ(objektanzahl, vorher);
    const QImage v = symbolvorschau(daten, QStringLiteral("p.zds"));
    ASSERT_FALSE(v.isNull());
    EXPECT_EQ(v.size(), QSize(64, 64));
    anfang();
    symbolladen(daten, QStringLiteral("p.zds"));
    EXPECT_EQ(objektanzahl, 1);
    EXPECT_EQ(getobjekttyp(1), otLinie);
}

TEST(Symboldatei, TexturEinmalEingebettetUndNameOhneOrdner)
{
    anfang();
    QImage textur(16, 16, QImage::Format_RGB32);
    textur.fill(qRgb(10, 200, 30));
    bildtexturnamen << QStringLiteral("Ziegel.PNG");
    texturbilder << textur;
    texturanzahl = 1;
    for (int i = 0; i < 3; ++i) {
        aktuellerlinienstil = -1;
        stempeln(bogenvollerzeugen(inzeichnung, 1, 0, 10 + i, 10, 5, 5, 0, 360, 0, 0, 1, 100, 0,
                                   QString(), 0, 0, 0));
    }
    const QByteArray daten = symbolbytes();
    EXPECT_EQ(daten.count("Ziegel.PNG"), 1);

    anfang();
    bildtexturnamen << QStringLiteral("Holz.PNG");
    texturbilder << textur;
    texturanzahl = 1;
    symbolladen(daten, QStringLiteral("t.zds"));
    ASSERT_EQ(texturanzahl, 2);
    EXPECT_EQ(bildtexturnamen[1], QStringLiteral("Ziegel.PNG"));
    for (std::int32_t p = 1; p <= 3; ++p)
        EXPECT_EQ(satz<tbogendaten>(bogenpool, p).texturnummer, 2);
}

// ---- Hand-built files of the older versions ----

struct Datei {
    zd::BinaerSchreiber w;
    // Header, preview (own tags), pens and, from 400 on, the pattern block.
    // muster: the 240 pattern bytes, or none (older versions).
    Datei(const char *tag, bool vorschau, const std::int8_t *muster, double massstab = 100, int feld = 14)
    {
        const int n = static_cast<int>(std::strlen(tag));
        w.uint8(static_cast<std::uint8_t>(n));
        w.bytes(tag, n);
        for (int i = n + 1; i < feld; ++i)
            w.uint8(0);
        if (vorschau) {
            const QByteArray b = bmp(QImage(64, 64, QImage::Format_RGB888));
            w.int32(static_cast<std::int32_t>(b.size()));
            w.bytes(b.constData(), b.size());
            w.uint8(0);
        }
        w.uint8(3);
        w.float64(0.1);
        w.float64(0.0);
        w.float64(0.5);
        if (muster)
            w.bytes(reinterpret_cast<const char *>(muster), 240);
        w.float64(massstab);
    }
    void linie(double x1, double y1, double x2, double y2)
    {
        w.uint8('L');
        for (double v : {x1, y1, x2, y2})
            w.float64(v);
    }
    QByteArray daten() const { return w.daten(); }
};

TEST(Symboldatei, AelteresFormatStilStiftUndMassstab)
{
    anfang();
    Datei d("Zendrix300Sym", true, nullptr, 0);
    d.w.uint8('S');
    d.w.int8(12);
    d.w.uint8('P');
    d.w.uint8(3);
    d.linie(0, 0, 1, 1);
    d.w.uint8('P');
    d.w.uint8(2);
    d.w.uint8('S');
    d.w.int8(-3);
    d.w.bytes("{|}", 3);
    d.linie(0, 0, 2, 2);
    d.w.uint8('Z');
    ASSERT_EQ(symbolladen(d.daten(), QStringLiteral("alt.zds")).ergebnis, Symbolergebnis::gelesen);
    ASSERT_EQ(objektanzahl, 2);
    EXPECT_EQ(satz<tliniendaten>(linienpool, 1).linienstil, 71);
    EXPECT_EQ(satz<tliniendaten>(linienpool, 1).stift, 5); // 0.5 mm
    EXPECT_EQ(satz<tliniendaten>(linienpool, 2).stift, 0); // width 0
    EXPECT_DOUBLE_EQ(importmassstab, 100.0);
}

TEST(Symboldatei, KomplexeMusterNachIhrenCodes)
{
    anfang();
    // File pattern 1 is the drawing's pattern 4 (style 15); pattern 2 the drawing's 6 turned.
    std::int8_t muster[240];
    for (int k = 0; k < 20; ++k)
        for (int m = 0; m < 12; ++m) {
            std::int8_t c = linienstilcodes[12 * k + m];
            if (k == 0)
                c = linienstilcodes[12 * 3 + m];
            if (k == 1)
                c = linienstilcodes[12 * 5 + (m + 4) % 12];
            muster[12 * k + m] = c;
        }
    Datei d("Zendrix900Sym", true, muster);
    for (std::int16_t s : {12, 13, 1}) {
        d.w.uint8('S');
        d.w.int16(s);
        d.linie(0, 0, 1, 1);
    }
    symbolladen(d.daten(), QStringLiteral("m.zds"));
    ASSERT_EQ(objektanzahl, 3);
    EXPECT_EQ(satz<tliniendaten>(linienpool, 1).linienstil, 15);
    EXPECT_EQ(satz<tliniendaten>(linienpool, 2).linienstil, 17);
    EXPECT_EQ(satz<tliniendaten>(linienpool, 3).linienstil, 1);
}

TEST(Symboldatei, Version650PolygonUeberspringtSchraffurfarbe)
{
    anfang();
    Datei d("Zendrix650Sym", true, linienstilcodes);
    d.w.uint8('f');
    d.w.uint16(3);
    for (double v : {0.0, 0.0, 5.0, 0.0, 5.0, 5.0})
        d.w.float64(v);
    d.w.shortString(QStringLiteral("Alpha40"));
    d.w.uint8(1);
    d.w.int32(0x123456);
    d.w.uint16(0);
    d.w.uint8(0);
    d.w.int32(0x00FFFFFF); // hatch colour and flag of this version only: not taken
    d.w.uint8(1);
    d.w.uint8(0);          // transparency
    d.w.uint8('Y');        // no open group: ignored
    d.w.uint8('G');
    for (double v : {0.0, 0.0, 1.0, 1.0})
        d.w.float64(v);
    d.w.shortString(QStringLiteral("A"));
    d.w.uint8('G');
    for (double v : {0.0, 0.0, 1.0, 1.0})
        d.w.float64(v);
    d.w.shortString(QStringLiteral("B"));
    d.linie(0, 0, 1, 1); // the file ends inside two groups
    ASSERT_EQ(symbolladen(d.daten(), QStringLiteral("v.det")).ergebnis, Symbolergebnis::gelesen);
    ASSERT_EQ(objektanzahl, 6);
    const Tpolygondaten &r = satz<Tpolygondaten>(polygonpool, 1);
    EXPECT_EQ(r.hintergrundfarbe, 0);
    EXPECT_EQ(r.hintergrund, 0);
    EXPECT_EQ(r.transparenz, 40);
    EXPECT_TRUE(r.schraffur.isEmpty());
    EXPECT_EQ(r.randfarbe, 0x123456);
    EXPECT_EQ(getobjekttyp(5), otGruppenende);
    EXPECT_EQ(getobjekttyp(6), otGruppenende);
    EXPECT_TRUE(gruppenausgeglichen());
}

TEST(Symboldatei, KopfNachEndungUndFremdeKennungen)
{
    struct Fall {
        const char *tag;
        int feld;
        const char *name;
        bool angenommen;
    };
    const Fall faelle[] = {
        {"Zendrix900Sym", 14, "a.ZDS", true},
        {"Zendrix900Sym", 16, "a.sy2", true},
        {"PLD97 2D SYMBOL", 16, "a.SY2", true},
        {"PLD97 2D SYMBOL", 16, "a.zds", false},
        {"Wexora Detail", 14, "a.det", true},
        {"ZendrixZZZSym", 14, "a.zds", false},
        {"Zendrix900Sym", 14, "a.txt", false}, // judged by the extension, not by the path
        {"Zendrix900Sym", 14, "c:/zds/tuer.sym", false},
    };
    for (const Fall &f : faelle) {
        anfang();
        const bool eigen = std::strncmp(f.tag, "Zendrix", 7) == 0;
        Datei d(f.tag, eigen, eigen ? linienstilcodes : nullptr, 100, f.feld);
        d.linie(0, 0, 1, 1);
        const std::int32_t stufe = aktuellerundoschritt;
        const Symbolladeergebnis e = symbolladen(d.daten(), QString::fromLatin1(f.name));
        EXPECT_EQ(e.ergebnis == Symbolergebnis::gelesen, f.angenommen) << f.tag << " " << f.name;
        EXPECT_EQ(objektanzahl, f.angenommen ? 1 : 0) << f.tag << " " << f.name;
        if (!f.angenommen) {
            EXPECT_EQ(aktuellerundoschritt, stufe) << f.name;
        }
    }
}

TEST(Symboldatei, GrosseZaehlerAufKurzenDatenEndenDasLesen)
{
    // Each count promises far more than the file holds.
    const std::function<void(zd::BinaerSchreiber &)> saetze[] = {
        [](zd::BinaerSchreiber &w) { w.uint8('F'); w.uint16(60000); w.float64(1); },
        [](zd::BinaerSchreiber &w) { w.uint8('J'); for (int i = 0; i < 4; ++i) w.float64(1); w.int32(0x7FFFFFFF); },
        [](zd::BinaerSchreiber &w) { w.uint8('J'); for (int i = 0; i < 4; ++i) w.float64(1); w.int32(-5); },
        [](zd::BinaerSchreiber &w) { w.uint8('I'); for (int i = 0; i < 4; ++i) w.float64(1); w.uint16(65535); w.uint16(65535); },
        [](zd::BinaerSchreiber &w) { w.uint8(zdz::tagUe); w.int32(1 << 30); },
        [](zd::BinaerSchreiber &w) { w.uint8('X'); w.shortString(QStringLiteral("a.png")); w.int32(1 << 30); },
        [](zd::BinaerSchreiber &w) { w.uint8('D'); for (int i = 0; i < 2; ++i) w.float64(1); for (int i = 0; i < 3; ++i) w.float32(1); w.uint8(0); w.uint8(255); w.shortString(QStringLiteral("Arial")); },
    };
    for (const auto &s : saetze) {
        SCOPED_TRACE(&s - saetze);
        anfang();
        Datei d("Zendrix900Sym", true, linienstilcodes);
        d.linie(0, 0, 1, 1);
        s(d.w);
        d.linie(0, 0, 2, 2);
        const Symbolladeergebnis e = symbolladen(d.daten(), QStringLiteral("s.zds"));
        EXPECT_EQ(e.ergebnis, Symbolergebnis::gelesen);
        EXPECT_TRUE(e.beschaedigt);
        // What was read before the damage stays, in the reading's own undo step.
        ASSERT_EQ(objektanzahl, 1);
        EXPECT_EQ(getmarkiert(1), 1);
        rueckgaengig();
        EXPECT_TRUE(objekte().isEmpty());
    }
}

TEST(Symboldatei, AbgeschnitteneUndVerwuerfelteDateienBleibenBeherrscht)
{
    anfang();
    symbolbauen();
    const QByteArray voll = symbolbytes();
    const qint64 kopf = 14 + 4 + bmp(QImage(64, 64, QImage::Format_RGB888)).size();
    for (qint64 n = kopf; n < voll.size(); n += 7) {
        anfang();
        const Symbolladeergebnis e = symbolladen(voll.left(n), QStringLiteral("k.zds"));
        ASSERT_EQ(e.ergebnis, Symbolergebnis::gelesen) << n;
        EXPECT_TRUE(gruppenausgeglichen()) << n;
    }
    QRandomGenerator zufall(42);
    for (int i = 0; i < 150; ++i) {
        anfang();
        QByteArray d = voll;
        for (int j = 0; j < 20; ++j)
            d[kopf + zufall.bounded(static_cast<int>(d.size() - kopf))] = static_cast<char>(zufall.bounded(256));
        symbolladen(d, QStringLiteral("k.zds"));
        EXPECT_TRUE(gruppenausgeglichen()) << i;
    }
}

} // namespace

#include "../files/zufallszeichnung.h"

namespace {

// Random drawings of every kind a symbol keeps, copied and read back, or every other one saved
// as a symbol file, which groups it under the file's name in a step of its own, and inserted
// from that file: each field as it was.
TEST(Symboldatei, ZufallszeichnungenKommenFeldFuerFeldZurueck)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.path() + QStringLiteral("/Zufall.zds");
    for (std::uint32_t saat = 1; saat <= 30; ++saat) {
        const bool datei = saat % 2 == 0;
        anfang();
        zdztest::zufallstexturen();
        zdztest::Zufallszeichnung z(saat);
        z.wiesymbol = true;
        z.ebenen();
        aktivesplanteil = 1;
        aktivefolie = 1;
        // The extents' top-left corner at the origin, so the stored coordinates stay as they are.
        aktuellerlinienstil = 1;
        stempeln(linieerzeugen(inzeichnung, 1, 0, 0, 0, 1, 1, 0));
        z.objekte(200);
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            setmarkiert(p, 1);
        QStringList vorher = objekte(true);
        QByteArray daten;
        if (datei) {
            const QStringList ungruppiert = vorher;
            ASSERT_TRUE(symbolspeichern(pfad)) << saat;
            vorher = objekte(true);
            ASSERT_EQ(vorher.size(), ungruppiert.size() + 2) << saat;
            EXPECT_TRUE(vorher.front().endsWith(QStringLiteral("|ZUFALL.ZDS"))) << saat;
            rueckgaengig();
            EXPECT_EQ(zdztest::unterschiede(objekte(true), ungruppiert), "") << saat;
        } else {
            daten = symbolbytes();
        }
        ASSERT_EQ(bereichxmin, 0) << saat;
        ASSERT_EQ(bereichymin, 0) << saat;
        const std::uint8_t ebene = aktivesplanteil, folie = aktivefolie;
        leer();
        tabellensetzen();
        zdztest::zufallstexturen();
        undoschritt();
        // The same layers and units in the drawing it lands in.
        zdztest::Zufallszeichnung gleiche(saat);
        gleiche.wiesymbol = true;
        gleiche.ebenen();
        aktivesplanteil = ebene;
        aktivefolie = folie;
        const Symbolladeergebnis e = datei ? symbolladen(pfad) : symbolladen(daten, QStringLiteral("zufall.zds"));
        ASSERT_EQ(e.ergebnis, Symbolergebnis::gelesen) << saat;
        EXPECT_FALSE(e.beschaedigt) << saat;
        const QStringList gelesen = objekte(true);
        ASSERT_EQ(zdztest::unterschiede(gelesen, vorher), "") << saat;
        // The paste is one step: undone it leaves nothing, redone all of it.
        rueckgaengig();
        EXPECT_TRUE(objekte().isEmpty()) << saat;
        wiederherstellen();
        EXPECT_EQ(zdztest::unterschiede(objekte(true), gelesen), "") << saat;
    }
}

} // namespace
