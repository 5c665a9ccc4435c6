#include "modultest.h"

#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/zeichnungstabellen.h"
#include "modules/LEUnit.h"
#include "modules/lewachstum.h"
#include "platform/farbe.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QPushButton>
#include <QTabBar>
#include <QColor>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QTimer>
#include <cmath>

namespace {

Lastsystem rechteck(double b, double h)
{
    Lastsystem s;
    s.platte = {{0, 0}, {b, 0}, {b, h}, {0, h}, {0, 0}};
    return s;
}

Lastlager stuetze(double x, double y, double rate)
{
    Lastlager l;
    l.anfang = l.ende = QPointF(x, y);
    l.rate = rate;
    return l;
}

TEST(Wachstum, WandteilVonDreiHat369PunkteBeimWachsen)
{
    Lastsystem s = rechteck(400, 400);
    Lastlager w;
    w.anfang = {100, 200};
    w.ende = {103, 200};
    w.art = 1;
    w.rate = 1;
    s.lager = {w};
    int zyklen = 0;
    const auto f = lasteinzugwachsen(s, genauigkeit(0), [] { return false; }, [&] { return ++zyklen >= 1; }, [] {});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].s, 3);
    EXPECT_EQ(f[0].m, 369);
}

TEST(Wachstum, StarkGegenSchwachTeiltBeiDreiundsechzigProzent)
{
    Lastsystem s = rechteck(2000, 600);
    s.lager = {stuetze(500, 300, lasteinzugsrate(kStarkfarbe, false)),
               stuetze(1500, 300, lasteinzugsrate(kSchwachfarbe, false))};
    const auto f = lasteinzugwachsen(s, genauigkeit(0), [] { return false; }, [] { return false; }, [] {});
    ASSERT_EQ(f.size(), 2u);
    double maxa = -1e9, minb = 1e9;
    for (int p = 0; p < f[0].m; ++p)
        if (std::abs(f[0].randy[p] - 300) < 5)
            maxa = std::max(maxa, f[0].randx[p]);
    for (int p = 0; p < f[1].m; ++p)
        if (std::abs(f[1].randy[p] - 300) < 5)
            minb = std::min(minb, f[1].randx[p]);
    const double soll = 500 + 1000 / (1 + std::tan(M_PI / 6));
    EXPECT_NEAR(maxa, soll, 3);
    EXPECT_NEAR(minb, soll, 3);
    // Every point stopped inside the slab.
    for (const Lastflaeche &a : f)
        for (int p = 0; p < a.m; ++p) {
            EXPECT_GE(a.randx[p], -0.001);
            EXPECT_LE(a.randx[p], 2000.001);
        }
}

TEST(Wachstum, InnereEckeEinesLStartetEineVirtuelleStuetze)
{
    Lastsystem s;
    // An L: the column in the lower leg cannot see the upper right part.
    s.platte = {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 300}, {0, 300}, {0, 0}};
    for (std::size_t k = 0; k + 1 < s.platte.size(); ++k) {
        s.ecken.push_back(s.platte[k]);
        s.eckenloch.push_back(0);
    }
    s.lager = {stuetze(50, 250, 1)};
    const auto f = lasteinzugwachsen(s, genauigkeit(0), [] { return false; }, [] { return false; }, [] {});
    ASSERT_GE(f.size(), 2u);
    bool ecke = false;
    for (std::size_t i = 1; i < f.size(); ++i)
        if (f[i].lager.anfang == QPointF(100, 100) && f[i].stamm == 1)
            ecke = true;
    EXPECT_TRUE(ecke);
}

TEST(Wachstum, RangfarbenUndAbweichung)
{
    const std::int32_t a = std::int32_t(zd::rgbFarbe(6, 40, 2)), b = std::int32_t(zd::rgbFarbe(197, 243, 226));
    EXPECT_EQ(rangfarbe(1, 1, a, b), a);
    EXPECT_EQ(rangfarbe(3, 3, a, b), b);
    const struct { double p; std::int32_t farbe; const char *text; } faelle[] = {
        {0.4, std::int32_t(zd::rgbFarbe(0, 128, 0)), "Abweichnung: 0.4 %"},
        {0.5, std::int32_t(zd::rgbFarbe(255, 128, 0)), "Abweichnung: 0.5 %"},
        {1.0, std::int32_t(zd::rgbFarbe(255, 0, 0)), "Abweichnung: 1 %"}};
    for (const auto &f : faelle) {
        QString text;
        std::int32_t farbe = 0;
        ASSERT_TRUE(abweichung(100, 100 - f.p, text, farbe));
        EXPECT_EQ(farbe, f.farbe) << f.p;
        EXPECT_EQ(text, QString::fromLatin1(f.text));
    }
    QString text;
    std::int32_t farbe = 0;
    EXPECT_FALSE(abweichung(0, 5, text, farbe));
}

using LERechnung = modultest::Hauptfenster;

TEST_F(LERechnung, BerechnungMitPauseUndAbbruchUeberDenDialog)
{
    lasteinzugrechnen = nullptr;
    ts_aenderung = QStringLiteral("0");
    massstab = 100; // a slab of some square metres
    QString abweichungstext;
    int gruppen = 0, flaechen = 0;
    bool pausiert = false;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TLEDialog &>(form);
        d.SpeedButton17->click();
        klick(d, {20, 20});
        klick(d, {220, 20});
        klick(d, {220, 120});
        klick(d, {20, 120});
        klick(d, {20, 120}, Qt::RightButton);
        d.SpeedButton6->click();
        klick(d, {60, 60});
        d.SpeedButton20->click();
        klick(d, {180, 60});
        // Pause inside the run, then abort: the areas reached so far are written.
        QTimer::singleShot(0, &d, [&] {
            d.Button5->click();
            pausiert = d.berechnungpausiert == 1 && d.Button5->text() == QStringLiteral("Weiter");
            QTimer::singleShot(0, &d, [&] { d.Abbrechen->click(); });
        });
        d.Button4->click();
        abweichungstext = d.Label70->text();
        EXPECT_EQ(d.flaechenergebnis.size(), 2u);
        // A full run covers the slab.
        d.Button4->click();
        for (int i = 1; i <= objektanzahl; ++i)
            if (objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt)) {
                if (objekttypen[i] == otGruppenanfang && getgruppenname(i).startsWith(QStringLiteral("Lasteinzugsfläche ")))
                    ++gruppen;
                if (objekttypen[i] == otPolygon && getstift(i) == 1)
                    ++flaechen;
            }
        EXPECT_TRUE(d.Label70->text().startsWith(QStringLiteral("Abweichnung: ")));
        EXPECT_EQ(d.flaechenergebnis.size(), 2u);
        // The strong column carries more.
        EXPECT_EQ(d.flaechenergebnis[0].k, 0);
        // The input tab hides the areas, the calculation tab shows them.
        d.PageControl1->setCurrentIndex(1);
        d.PageControl1->setCurrentIndex(0);
        EXPECT_EQ(folienanzeige[aktivesplanteil], 2);
        EXPECT_EQ(foliensichtbar[aktivesplanteil][d.folielasteinzug], 0);
        d.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(foliensichtbar[aktivesplanteil][d.folielasteinzug], 1);
        EXPECT_TRUE(d.Button4->isEnabled());
        d.close();
    });
    starter("SpeedButton114")->click();
    EXPECT_TRUE(pausiert);
    EXPECT_TRUE(abweichungstext.startsWith(QStringLiteral("Abweichnung: ")));
    EXPECT_EQ(gruppen, 2);
    EXPECT_GE(flaechen, 2);
}

TEST_F(LERechnung, DieAnimationZeichnetDieWachsendenFlaechenInDieSteuergrafik)
{
    lasteinzugrechnen = nullptr;
    massstab = 100;
    int farbig = -1, mitzaehler = -1;
    bool zaehlersichtbar = true, zaehlerohne = false;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TLEDialog &>(form);
        d.SpeedButton17->click();
        klick(d, {20, 20});
        klick(d, {220, 20});
        klick(d, {220, 120});
        klick(d, {20, 120});
        klick(d, {20, 120}, Qt::RightButton);
        d.SpeedButton6->click();
        klick(d, {60, 60});
        d.PageControl1->setCurrentIndex(1); // "Berechnung", where the user starts it
        d.mitanimation->setChecked(true);
        d.RadioGroup1->setCurrentIndex(2); // "schnell": no pause per cycle
        // The first support's area colour, RGB(0, 128, 128), on the graphic while it grows.
        QTimer::singleShot(0, &d, [&] {
            const QImage b = d.PaintBox1->leinwand().bild();
            farbig = 0;
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x)
                    farbig += QColor(b.pixel(x, y)) == QColor(0, 128, 128);
            zaehlersichtbar = d.Label63->isVisible();
        });
        d.Button4->click();
        // Without the animation the seconds counter is shown from "0".
        d.mitanimation->setChecked(false);
        QTimer::singleShot(0, &d, [&] {
            zaehlerohne = d.Label63->isVisible();
            mitzaehler = d.Label63->text().toInt();
        });
        d.Button4->click();
        d.close();
    });
    starter("SpeedButton114")->click();
    EXPECT_GT(farbig, 20) << "a disc of some pixels by the first yield";
    EXPECT_FALSE(zaehlersichtbar);
    EXPECT_TRUE(zaehlerohne);
    EXPECT_GE(mitzaehler, 0);
}

} // namespace

namespace {

using LEAnzeige = modultest::Hauptfenster;

TEST_F(LEAnzeige, NummernKopfkaestchenUndLasten)
{
    lasteinzugrechnen = nullptr;
    massstab = 100;
    QStringList labels;
    int texte = -1, nachundo = -1;
    std::uint8_t ende = 0, anfang = 9;
    std::vector<int> mitnummern;
    int ohnenummern = -1;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TLEDialog &>(form);
        d.SpeedButton17->click();
        klick(d, {20, 20});
        klick(d, {220, 20});
        klick(d, {220, 120});
        klick(d, {20, 120});
        klick(d, {20, 120}, Qt::RightButton);
        d.SpeedButton6->click();
        klick(d, {60, 60});
        d.SpeedButton18->click();
        klick(d, {150, 50});
        klick(d, {150, 100});
        // The "E" box of the wall sets its end code 31 and the cell "1".
        d.RadioButton3->click();
        d.wtabelle->item(0, 7)->setCheckState(Qt::Checked);
        for (int i = 1; i <= objektanzahl; ++i)
            if (objekttypen[i] == otLinie && objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) &&
                getplanteil(i) != 1) {
                double x1, y1, x2, y2;
                getlinie(i, x1, y1, x2, y2);
                ende = objektlinienende;
                anfang = objektlinienanfang;
            }
        EXPECT_EQ(d.wtabelle->item(0, 7)->text(), QStringLiteral("1"));
        d.CheckBox10->setChecked(true);
        const auto vorher = dialoge.fragen().size();
        d.Shape60->click();
        EXPECT_EQ(dialoge.fragen().size(), vorher + 1);
        EXPECT_EQ(d.startfarbe, 0x123456);
        d.Button4->click();
        for (int i = 0; i < 2; ++i)
            labels << d.ergebnislabels[i]->text();
        mitnummern = {d.ergebnisfarben[0]->x(), d.ergebnisfarben[0]->y(), d.ergebnislabels[0]->x(), d.ergebnislabels[1]->y()};
        auto zaehlen = [] {
            int n = 0;
            for (int i = 1; i <= objektanzahl; ++i)
                n += objekttypen[i] == otText && objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt);
            return n;
        };
        // A redisplay replaces the numbers; one undo removes them all.
        d.RadioButton5->click();
        texte = zaehlen();
        rueckgaengig();
        nachundo = zaehlen();
        // Loads: −3 → 0, 250000 → 100000, no number → 10.
        const struct { QLineEdit *e; const char *ein, *aus; } lasten[] = {
            {d.Edit4, "-3", "0"}, {d.Edit4, "250000", "100000"}, {d.Edit4, "x", "10"}, {d.Edit6, "20000", "10000"},
            {d.Edit6, "2,5", "2.5"}};
        for (const auto &l : lasten) {
            l.e->setText(QString::fromLatin1(l.ein));
            emit l.e->editingFinished();
            EXPECT_EQ(l.e->text(), QString::fromLatin1(l.aus)) << l.ein;
        }
        EXPECT_EQ(lewert2, 2.5);
        d.CheckBox10->click(); // numbering off: the labels move right
        ohnenummern = d.ergebnislabels[0]->x();
        d.close();
    });
    dialoge.farbe(std::optional<zd::Farbe>(0x123456));
    starter("SpeedButton114")->click();
    // Shown again, the dialog has no result preview; a calculation brings it, "System löschen"
    // takes it away.
    bool beimzeigen = true, gerechnet = false, geloescht = true;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TLEDialog &>(form);
        beimzeigen = !d.ergebnislabels[0]->isHidden() || !d.ergebnisfarben[0]->isHidden();
        d.Button4->click();
        gerechnet = !d.ergebnislabels[0]->isHidden();
        d.SpeedButton7->click();
        geloescht = !d.ergebnislabels[0]->isHidden() || !d.ergebnisfarben[0]->isHidden();
        d.close();
    });
    starter("SpeedButton114")->click();
    EXPECT_FALSE(beimzeigen);
    EXPECT_TRUE(gerechnet);
    EXPECT_FALSE(geloescht);
    EXPECT_EQ(mitnummern, (std::vector<int>{8, 48, 28, 72}));
    EXPECT_EQ(ohnenummern, 40);
    EXPECT_EQ(ende, 31);
    EXPECT_EQ(anfang, 0);
    ASSERT_EQ(labels.size(), 2);
    EXPECT_TRUE(labels[0].startsWith(QStringLiteral("1   "))) << labels[0].toStdString();
    EXPECT_TRUE(labels[1].startsWith(QStringLiteral("2    "))) << labels[1].toStdString();
    EXPECT_TRUE(labels[0].endsWith(QStringLiteral(" m²")));
    EXPECT_EQ(texte, 3); // the column, and the wall as its head part and its middle part
    EXPECT_EQ(nachundo, 0);
}

} // namespace

#include "layers/blaetter.h"
#include "modules/leausdruck.h"

#include <QFile>

namespace {

using LEAusdruck = modultest::Hauptfenster;

TEST_F(LEAusdruck, SeitenAlsBlaetterPdfUndDieZeichnungKommtZurueck)
{
    lasteinzugrechnen = nullptr;
    massstab = 100;
    const QString pdf = ordner.filePath(QStringLiteral("a.pdf"));
    int vorher = -1, nachher = -1, gruppenvorher = -1, gruppennachher = -1, seiten = 0;
    bool tabellenkopf = false, flaechennr = false, erstenummer = false, postext = false, vorbemerkung = false,
         schluss = false;
    int nummern = 0;
    auto gruppen = [] {
        int g = 0;
        for (int i = 1; i <= objektanzahl; ++i)
            g += objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) && objekttypen[i] == otGruppenanfang;
        return g;
    };
    auto lebend = [] {
        int n = 0;
        for (int i = 1; i <= objektanzahl; ++i)
            n += objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt);
        return n;
    };
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TLEDialog &>(form);
        d.SpeedButton17->click();
        klick(d, {20, 20});
        klick(d, {220, 20});
        klick(d, {220, 120});
        klick(d, {20, 120});
        klick(d, {20, 120}, Qt::RightButton);
        d.SpeedButton6->click();
        klick(d, {60, 60});
        klick(d, {180, 60});
        d.Button4->click();
        vorher = lebend();
        gruppenvorher = gruppen();
        d.CheckBox10->setChecked(true); // numbered areas: "Fläche Nr." and the numbers
        d.SpeedButton1008->click();
        nachher = lebend();
        gruppennachher = gruppen();
        EXPECT_EQ(d.flaechenergebnis.size(), 2u);
        d.close();
    });
    dialoge.form([](QDialog &form) { form.close(); }); // project data
    dialoge.form([&](QDialog &form) {
        seiten = blattanzahl;
        for (int i = 1; i <= objektanzahl; ++i)
            if (objekttypen[i] == otText && objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt)) {
                double x, y;
                std::uint8_t n;
                gettext(i, x, y, n);
                tabellenkopf |= textzeilen[1] == QStringLiteral("Polygonpunkte der Decke");
                flaechennr |= textzeilen[1] == QString::fromUtf8("Fläche Nr.");
                postext |= textzeilen[1].startsWith(QStringLiteral("Position: ")) &&
                           textzeilen[1].endsWith(QString::fromUtf8("   Decke über EG"));
                vorbemerkung |= textzeilen[1] == QStringLiteral("Vorbemerkung zwei");
                schluss |= textzeilen[1] == QStringLiteral("Schluss eins");
                // the sketches' green point numbers, the first one with the count: "1|4"
                if (getanzeigefarbe(i) == 32768)
                    ++nummern, erstenummer |= textzeilen[1] == QStringLiteral("1|4");
            }
        static_cast<TTavrikdruck &>(form).PDF->click();
    });
    dialoge.datei(pdf);
    // The partner texts come from the macro table through the main window's installation.
    druckvariablen().schreiben(kTsPostext, QStringLiteral("Decke über EG"));
    druckvariablen().schreiben(kTsVorbemerkung1 + 1, QStringLiteral("Vorbemerkung zwei"));
    druckvariablen().schreiben(kTsSchlussbemerkung1, QStringLiteral("Schluss eins"));
    starter("SpeedButton114")->click();
    for (int zeile : {kTsPostext, kTsVorbemerkung1 + 1, kTsSchlussbemerkung1})
        druckvariablen().schreiben(zeile, QString());
    EXPECT_TRUE(postext);
    EXPECT_TRUE(vorbemerkung);
    EXPECT_TRUE(schluss);
    EXPECT_EQ(druckvariablen().lesen(kTsGedruckt), QStringLiteral("1")) << "the PDF was written";
    EXPECT_GE(seiten, 1);
    EXPECT_TRUE(tabellenkopf);
    EXPECT_TRUE(flaechennr);
    EXPECT_GE(nummern, 4) << "slab points and columns";
    EXPECT_TRUE(erstenummer);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFile(pdf).size(), 1000);
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(gruppennachher, gruppenvorher);
    EXPECT_EQ(blattanzahl, 1);
}

} // namespace
