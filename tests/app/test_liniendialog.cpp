// The line-style dialog opened from the Options menu of the real main window, and the
// pictures it gives the style choosers.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/Tlinien_form.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/zahlformat.h"
#include "core/wertesicherung.h"
#include "render/renderzustand.h"
#include "render/fspin.h"
#include "render/linienstiltabelle.h"
#include "styles/linienbilder.h"
#include "styles/linienmuster.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <iterator>
#include <string>
#include <vector>

namespace ls = zd::linienstil;

namespace {

struct Liniendialog : zdtest::Fensterprobe {
    Tlinien_form *d = nullptr;
    QString alterpfad;

    void SetUp() override
    {
        linienstiletabelleladen(ordner.path());
        fensteroeffnen(QSize());
        alterpfad = programmpfad;
        programmpfad = ordner.path() + QLatin1Char('/');
        objektanzahl = 0;
        d = qobject_cast<Tlinien_form *>(dauerform(QStringLiteral("Tlinien_form")));
        ASSERT_NE(d, nullptr);
        f->aktion(QStringLiteral("EigeneLinienstile1"))->trigger();
        ASSERT_TRUE(d->isVisible());
    }
    void TearDown() override
    {
        d = nullptr;
        f.reset();
        programmpfad = alterpfad;
        linienstilnummern.clear();
        linienstiletabelleladen(QString());
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    QCheckBox *element(int abschnitt, int j) { return d->CheckBox[10 * (abschnitt - 1) + j]; }
    static QString zahl(double v) { return zd::allgemeinformat(v, zd::systemdezimaltrennzeichen()); }
};

enum { Punkt = 1, Kurz, Lang, Senkrecht, Schraeg1, Schraeg2, Quadrat, Raute, Kreis, Fuellung };

TEST_F(Liniendialog, ElementBoxesBuildTheSectionCode)
{
    const struct {
        const char *fall;
        int vorher;
        std::vector<int> klicks;
        int nachher;
        std::vector<int> gecheckt;
    } faelle[] = {
        {"square on a short line", 3, {Quadrat}, 32, {Quadrat}},
        {"then fill", 3, {Quadrat, Fuellung}, 33, {Quadrat, Fuellung}},
        {"then square off", 3, {Quadrat, Fuellung, Quadrat}, 0, {}},
        {"short line on a vertical stroke", 4, {Kurz}, 4, {Senkrecht}},
        {"long line on a dot", 1, {Lang}, 2, {Lang}},
        {"short line on a long one", 2, {Kurz}, 3, {Kurz}},
        {"circle on a dot", 1, {Kreis}, 128, {Kreis}},
        {"slanted strokes toggle", 0, {Schraeg1, Schraeg2}, 24, {Schraeg1, Schraeg2}},
    };
    d->PageControl1->setCurrentIndex(1);
    for (const auto &c : faelle) {
        ls::setzebenutzercode(12, 2, std::uint8_t(c.vorher));
        d->setzemuster();
        d->checkboxstatus();
        for (int j : c.klicks)
            element(2, j)->click();
        EXPECT_EQ(ls::benutzercode(12, 2), c.nachher) << c.fall;
        for (int j = 1; j <= 10; ++j) {
            const bool soll = std::find(c.gecheckt.begin(), c.gecheckt.end(), j) != c.gecheckt.end();
            EXPECT_EQ(element(2, j)->isChecked(), soll) << c.fall << " element " << j;
        }
    }
    // Without a shape the fill cannot be chosen; a shape takes the short line away.
    ls::setzebenutzercode(12, 2, 32);
    d->setzemuster();
    d->checkboxstatus();
    EXPECT_TRUE(element(2, Fuellung)->isEnabled());
    EXPECT_FALSE(element(2, Kurz)->isEnabled());
    EXPECT_FALSE(element(2, Punkt)->isEnabled());
}

TEST_F(Liniendialog, LengthsAreRoundedAndSummedIntoThePattern)
{
    d->PageControl1->setCurrentIndex(0);
    TFSpinEdit *e = d->abstand[1];
    e->setText(QStringLiteral("2") + zd::systemdezimaltrennzeichen() + QStringLiteral("36"));
    emit e->editingFinished();
    EXPECT_EQ(e->text(), zahl(2.4));
    EXPECT_DOUBLE_EQ(ls::dashlaenge(12, 1), 2.4);
    double summe = 0;
    for (int i = 1; i <= 12; ++i)
        summe += ls::dashlaenge(12, i);
    EXPECT_DOUBLE_EQ(linienstilfaktoren[2 * 12 - 2], summe);
    EXPECT_DOUBLE_EQ(linienstilfaktoren[2 * 12 - 1], 12);
    d->Button2->click(); // cancel: the lengths come back
    EXPECT_NE(ls::dashlaenge(12, 1), 2.4);
}

// The backup also holds the fixed-length flags, the section lengths and the DXF types.
TEST_F(Liniendialog, CancelRestoresEveryPatternValue)
{
    const std::uint8_t flag = linienstilmuster[0], typ = linienstilstifte[1];
    const float laenge = linienstilabstand[0];
    const std::uint8_t code = ls::benutzercode(12, 1);
    d->PageControl1->setCurrentIndex(1);
    d->RadioButton2->click();
    d->FSpinEdit1->setText(QStringLiteral("7"));
    emit d->FSpinEdit1->textEdited(QStringLiteral("7"));
    element(1, Kreis)->click();
    d->PageControl1->setCurrentIndex(0);
    d->ComboBox2->setCurrentIndex(4);
    emit d->ComboBox2->activated(4);
    ASSERT_EQ(linienstilmuster[0], 1);
    ASSERT_FLOAT_EQ(linienstilabstand[0], 7.0f);
    ASSERT_EQ(linienstilstifte[1], 5);
    d->Button2->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(linienstilmuster[0], flag);
    EXPECT_FLOAT_EQ(linienstilabstand[0], laenge);
    EXPECT_EQ(linienstilstifte[1], typ);
    EXPECT_EQ(ls::benutzercode(12, 1), code);
}

TEST_F(Liniendialog, OkWithOnlySimplePatternsLeavesTwentyPicturesInTheChoosers)
{
    auto knopf = [this](const char *text) {
        for (QPushButton *b : d->findChildren<QPushButton *>())
            if (b->text() == QString::fromUtf8(text))
                return b;
        return static_cast<QPushButton *>(nullptr);
    };
    knopf("Alle aus")->click();
    knopf("Einfache an")->click();
    d->ok_button->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(aktuellerlinienstil, 71);
    for (const char *n : {"ComboBox6", "ComboBox7", "ComboBox11", "ComboBox20"}) {
        auto *c = f->findChild<QComboBox *>(QString::fromLatin1(n));
        ASSERT_EQ(c->count(), 20) << n;
        EXPECT_EQ(c->itemData(0).toInt(), 71) << n;
        EXPECT_EQ(c->itemData(19).toInt(), 90) << n;
        EXPECT_TRUE(c->itemText(0).isEmpty()) << n;
        EXPECT_FALSE(c->itemIcon(0).isNull()) << n;
    }
    bool sichtbar[kLinienstillistenlaenge];
    ASSERT_TRUE(liniensichtbarkeitlesen(ordner.filePath(QStringLiteral("Linien1.dat")), sichtbar));
    for (int p = 0; p < kLinienstillistenlaenge; ++p)
        EXPECT_EQ(sichtbar[p], p >= 31 && p <= 50) << p;
}

TEST_F(Liniendialog, PatternFilesSaveAndLoadAndWarnOverADrawing)
{
    const QString datei = ordner.filePath(QStringLiteral("a.tlm"));
    linienstilnamen[3] = QStringLiteral("Gespeichert");
    dialoge.datei(datei);
    d->Button4->click();
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_EQ(linienmusterdatei, datei);
    linienstilnamen[3] = QStringLiteral("Anders");
    objektanzahl = 5;
    dialoge.knopf(zd::Knopf::Nein);
    d->Button1->click();
    EXPECT_EQ(linienstilnamen[3], QStringLiteral("Anders"));
    dialoge.knopf(zd::Knopf::Ja).datei(datei);
    d->Button1->click();
    objektanzahl = 0;
    EXPECT_EQ(linienstilnamen[3], QStringLiteral("Gespeichert"));
    EXPECT_EQ(d->namen->itemText(2), QStringLiteral("Gespeichert"));
    // A loaded file is the new backup: cancel keeps it.
    d->Button2->click();
    EXPECT_EQ(linienstilnamen[3], QStringLiteral("Gespeichert"));
}

// Every picture of the list and the four choosers is the style as drawn now, after the window's
// start and after a user pattern changed.
TEST_F(Liniendialog, ListAndChoosersShowEachStyleAsDrawnNow)
{
    const auto gleich = [](const QIcon &i, int code) {
        // freehand strokes wobble anew with every picture
        if (ls::istfreihandstil(code))
            return !i.isNull();
        return i.pixmap(QSize(100, 14)).toImage().convertToFormat(QImage::Format_RGB32)
               == linienbild(code, 100, 14).convertToFormat(QImage::Format_RGB32);
    };
    const auto pruefen = [&](const char *wann) {
        for (int p = 0; p < d->CheckListBox1->count(); ++p)
            EXPECT_TRUE(gleich(d->CheckListBox1->item(p)->icon(), linienstilanposition(p))) << wann << " list " << p;
        for (const char *n : {"ComboBox6", "ComboBox7", "ComboBox11", "ComboBox20"}) {
            auto *c = f->findChild<QComboBox *>(QString::fromLatin1(n));
            ASSERT_EQ(c->count(), kLinienstillistenlaenge) << n;
            for (int i = 0; i < c->count(); ++i)
                EXPECT_TRUE(gleich(c->itemIcon(i), c->itemData(i).toInt())) << wann << ' ' << n << ' ' << i;
        }
    };
    pruefen("start");
    const QImage vorher = linienstilpixmap(12).toImage();
    for (int k = 1; k <= 12; ++k)
        ls::setzebenutzercode(12, k, k % 2 ? 3 : 0);
    ASSERT_NE(linienstilpixmap(12).toImage(), vorher);
    linienmusterhaken.linienbilderneuzeichnen();
    pruefen("changed");
}

// The pattern tables as they were, back at the end of the scope.
struct Tabellensicherung {
    std::vector<double> abstaende{std::begin(linienstilabstaende), std::end(linienstilabstaende)};
    std::vector<double> faktoren{std::begin(linienstilfaktoren), std::end(linienstilfaktoren)};
    std::vector<std::int8_t> codes{std::begin(linienstilcodes), std::end(linienstilcodes)};
    std::vector<std::uint8_t> muster{std::begin(linienstilmuster), std::end(linienstilmuster)};
    std::vector<float> abstand{std::begin(linienstilabstand), std::end(linienstilabstand)};
    ~Tabellensicherung()
    {
        std::copy(abstaende.begin(), abstaende.end(), linienstilabstaende);
        std::copy(faktoren.begin(), faktoren.end(), linienstilfaktoren);
        std::copy(codes.begin(), codes.end(), linienstilcodes);
        std::copy(muster.begin(), muster.end(), linienstilmuster);
        std::copy(abstand.begin(), abstand.end(), linienstilabstand);
    }
};

// A picture kept from before is the one drawn now, through every table and switch a stroke reads.
TEST_F(Liniendialog, KeptPicturesAreTheStylesAsDrawnNow)
{
    std::vector<int> codes;
    for (int p = 0; p < kLinienstillistenlaenge; ++p)
        codes.push_back(linienstilanposition(p));
    for (int c = 1; c <= 9; ++c)
        codes.push_back(c);
    const auto bilder = [&] {
        std::vector<QImage> b;
        for (const int c : codes)
            b.push_back(linienstilpixmap(c).toImage());
        return b;
    };
    const auto gezeichnet = [&] {
        linienbilderneuzeichnen = true;
        const std::vector<QImage> b = bilder();
        linienbilderneuzeichnen = false;
        return b;
    };
    const std::vector<QImage> anfang = gezeichnet();
    const struct {
        const char *was;
        std::function<void()> aendern;
    } faelle[] = {
        {"as started", [] {}},
        {"pixel filling", [] { pixelfuellungaktiv = 1; }},
        {"list patterns", [] { listenmusteraktiv = 1; }},
        {"a dash length", [] { linienstilabstaende[12 * (3 - 1)] *= 3; }},
        {"a dash count", [] { linienstilfaktoren[2 * ls::dashzeile(75) - 1] = 1; }},
        {"a user symbol", [] { ls::setzebenutzercode(12, 1, 7); }},
        {"a user symbol's sizing", [] { linienstilmuster[0] = 1; linienstilabstand[0] = 4; }},
    };
    for (const auto &f : faelle) {
        const zd::Wertesicherung sicherung(pixelfuellungaktiv, listenmusteraktiv);
        const Tabellensicherung tabellen;
        bilder(); // kept from before the change
        f.aendern();
        const std::vector<QImage> jetzt = gezeichnet();
        if (std::string(f.was) != "as started") {
            EXPECT_NE(jetzt, anfang) << f.was << " changes no picture";
        }
        for (int runde = 0; runde < 2; ++runde) {
            const std::vector<QImage> behalten = bilder();
            for (std::size_t i = 0; i < codes.size(); ++i) {
                if (ls::istfreihandstil(codes[i]))
                    continue;
                EXPECT_EQ(behalten[i], jetzt[i]) << f.was << ": style " << codes[i] << " round " << runde;
            }
        }
    }
}

// A chooser entry's picture is drawn when it is first shown, as the tables and switches were when
// the entry was made, and answers every question as Qt's own icon of that picture.
TEST_F(Liniendialog, AnEntrysPictureIsTheStyleAsItWasWhenTheEntryWasMade)
{
    const zd::Wertesicherung sicherung(pixelfuellungaktiv, listenmusteraktiv);
    const Tabellensicherung tabellen;
    const int codes[] = {1, 3, 11, 12, 52, 75, 100};
    std::vector<QIcon> eintraege, erwartet;
    for (const int c : codes) {
        eintraege.push_back(linienstilbild(c));
        erwartet.push_back(QIcon(QPixmap::fromImage(linienbild(c, 100, 14))));
    }
    // changed before any entry is shown
    pixelfuellungaktiv = 1;
    linienstilabstaende[12 * (3 - 1)] *= 3;
    for (int k = 1; k <= 12; ++k)
        ls::setzebenutzercode(12, k, k % 2 ? 3 : 0);
    const double geaendert = linienstilabstaende[12 * (3 - 1)];
    const auto bild = [](const QIcon &i, qreal dpr, QIcon::Mode m, QIcon::State z, const QRect &r) {
        QImage b(QSize(160, 40) * dpr, QImage::Format_ARGB32_Premultiplied);
        b.setDevicePixelRatio(dpr);
        b.fill(Qt::transparent);
        QPainter p(&b);
        i.paint(&p, r, Qt::AlignCenter, m, z);
        return b;
    };
    const QSize groessen[] = {{100, 14}, {50, 50}, {40, 7}, {200, 28}, {0, 0}, {30, 30}};
    for (std::size_t n = 0; n < std::size(codes); ++n) {
        const QIcon &e = eintraege[n], &soll = erwartet[n];
        const std::string was = "style " + std::to_string(codes[n]);
        EXPECT_FALSE(e.isNull()) << was;
        for (const QSize &g : groessen)
            EXPECT_EQ(e.actualSize(g), soll.actualSize(g)) << was << " size " << g.width() << 'x' << g.height();
        for (const QIcon::Mode m : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (const QIcon::State z : {QIcon::Off, QIcon::On}) {
                EXPECT_EQ(e.availableSizes(m, z), soll.availableSizes(m, z)) << was;
                for (const qreal dpr : {1.0, 2.0}) {
                    for (const QSize &g : groessen) {
                        const QPixmap a = e.pixmap(g, dpr, m, z), b = soll.pixmap(g, dpr, m, z);
                        EXPECT_EQ(a.toImage(), b.toImage()) << was << " mode " << m << " dpr " << dpr;
                        EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio()) << was;
                    }
                    for (const QRect &r : {QRect(0, 0, 100, 14), QRect(5, 3, 150, 30), QRect(0, 0, 30, 30)})
                        EXPECT_EQ(bild(e, dpr, m, z, r), bild(soll, dpr, m, z, r)) << was << " painted, dpr " << dpr;
                }
            }
        // and once drawn
        EXPECT_FALSE(e.isNull()) << was;
        for (const QSize &g : groessen)
            EXPECT_EQ(e.actualSize(g), soll.actualSize(g)) << was << " drawn, size " << g.width() << 'x' << g.height();
    }
    // the drawing left the tables and switches of now as they were
    EXPECT_EQ(pixelfuellungaktiv, 1);
    EXPECT_EQ(linienstilabstaende[12 * (3 - 1)], geaendert);
    EXPECT_EQ(ls::benutzercode(12, 1), 3);
}

TEST_F(Liniendialog, PicturesShowTheStyle)
{
    const auto mittelreihe = [](const QImage &b) {
        int dunkel = 0;
        for (int x = 0; x < b.width(); ++x)
            dunkel += qGray(b.pixel(x, b.height() / 2)) < 128;
        return dunkel;
    };
    const QImage voll = linienbild(1, 100, 14), gestrichelt = linienbild(3, 100, 14);
    EXPECT_EQ(mittelreihe(voll), 100);
    EXPECT_GT(mittelreihe(gestrichelt), 20);
    EXPECT_LT(mittelreihe(gestrichelt), 90);
    auto *c = f->findChild<QComboBox *>(QStringLiteral("ComboBox6"));
    ASSERT_EQ(c->count(), kLinienstillistenlaenge);
    EXPECT_FALSE(c->itemIcon(2).isNull());
}

} // namespace
