#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "app/meldung.h"
#include "platform/registrierung.h"
#include "app/fensterdienste.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/raumindex.h"
#include "render/zeichenflaeche.h"
#include "modules/FKUnit.h"
#include "modules/LEUnit.h"
#include "styles/Tschraffur_dlg.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <QTest>

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include <functional>
#include <utility>
#include <memory>

namespace {

struct Dauerformen : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen(QSize(), true, false);
    }
    void TearDown() override
    {
        formerzeugen(QString());
        f.reset();
        EXPECT_EQ(dialoge.offen(), 0);
    }
};

// Forms that no Part gives a content: they stay empty windows with their captions.
const QSet<QString> kOhneInhalt = {"Tplanteil_name", "TFolienimport", "TDWG2007Dialog", "TFEDialog",
                                   "TGEDialog",      "TAKDialog",     "TFormatliste"};

// The dynamic class, also of forms without a meta-object of their own.
QString klassevon(const QWidget *w)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> name(abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? QString::fromLatin1(name.get()) : QString();
}

} // namespace

TEST_F(Dauerformen, EveryFormWithAContentIsItsOwnClass)
{
    const QStringList klassen = dauerformenklassen();
    ASSERT_EQ(klassen.size(), 44);
    for (const QString &k : klassen) {
        QWidget *form = dauerform(k);
        ASSERT_NE(form, nullptr) << k.toStdString();
        EXPECT_FALSE(form->isVisible()) << k.toStdString();
        const QString klasse = klassevon(form);
        EXPECT_EQ(klasse, kOhneInhalt.contains(k) ? QStringLiteral("QDialog") : k) << k.toStdString();
    }
    EXPECT_EQ(dauerform(QStringLiteral("TGEDialog"))->windowTitle(), QStringLiteral("Grundrisseingabe"));
}

TEST_F(Dauerformen, ModuleFormsAreTheModulesOwnInstances)
{
    // The launchers and the list reach one dialog: what one leaves in it the other sees.
    EXPECT_EQ(dauerform(QStringLiteral("TFKDialog")), &FKDialog());
    EXPECT_EQ(dauerform(QStringLiteral("TLEDialog")), &LEDialog());
    EXPECT_EQ(dauerform(QStringLiteral("Tschraffur_dlg")), &schraffurdialog());
    EXPECT_EQ(dauerform(QStringLiteral("Tschraffur_name")), schraffurdialog().schraffur_name);
    EXPECT_EQ(schraffurdialog().schraffur_name->windowTitle(), QStringLiteral("Neue Schraffur"));
}

TEST_F(Dauerformen, EveryOnDemandNameWithAFormCreatesIt)
{
    int n = 0;
    const Formeintrag *t = formtabelle(&n);
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromLatin1(t[i].name);
        // The file converter has no Part of its own: its name creates nothing.
        const bool erwartet = name != QLatin1String("dateikonverter");
        EXPECT_EQ(formerzeugen(name), erwartet) << t[i].name;
        if (erwartet && formslot()) {
            EXPECT_EQ(klassevon(formslot()), QString::fromLatin1(t[i].klasse)) << t[i].name;
        }
    }
    EXPECT_FALSE(formerzeugen(QStringLiteral("sysdebugger")));
}

TEST_F(Dauerformen, AnOnDemandInstanceLeavesTheLongLivedOneToLookupsByName)
{
    for (const char *name : {"ftexteditor", "linien_form", "info"}) {
        ASSERT_TRUE(formerzeugen(QString::fromLatin1(name))) << name;
        const QString klasse = klassevon(formslot());
        EXPECT_NE(formslot(), dauerform(klasse)) << name;
        EXPECT_EQ(f->findChild<QWidget *>(dauerform(klasse)->objectName()), dauerform(klasse)) << name;
    }
}

namespace {

// The window as the main block starts it, made by the test.
struct Dauerformenstart : zdtest::Fensterprobe {
    void SetUp() override { einrichten(); }
    void TearDown() override
    {
        f.reset();
        geaendert = 0;
    }

    // Asks its question at the first paint after the window's own opening read the three lines.
    struct Malprobe : QObject {
        std::function<bool()> frage;
        bool gezeichnet = false;
        int bild = -1;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && gezeichnet && bild < 0)
                bild = frage();
            return false;
        }
    };

    void beobachten(Malprobe &probe)
    {
        f->zeichenflaeche()->installEventFilter(&probe);
        fensterdienste().zeichnungladen = [&probe, oeffnen = fensterdienste().zeichnungladen](const QString &p) {
            const bool ok = oeffnen(p);
            probe.gezeichnet = ok && objektanzahl == 3;
            return ok;
        };
    }
};

// The forms a lower layer reaches through a reference of its own, or the start fills.
const char *const kMitdemFenster[] = {"TEingabefenster", "TDateneingabe", "TfTextEditor",
                                      "Tschraffurfehler", "Tlinien_form", "Tpdfimport"};

} // namespace

// The forms the first picture does not need are made once the surface has shown the drawing
// named on the command line: none of them before that paint, every one hidden soon after.
TEST_F(Dauerformenstart, TheFormsTheFirstPictureDoesNotNeedAreMadeOnceItIsShown)
{
    const QString datei = ordner.filePath("Start.zdz");
    ASSERT_TRUE(dreilinienschreiben(datei));
    leerezeichnung(1);
    // A manager the last run left open comes up with the window, and with it every form.
    for (const char *m : {"Ebenenmanager", "projektmanager"})
        meldung::registryschreibenbool(QStringLiteral("Zendrix"), QString::fromLatin1(m), QStringLiteral("Visible"), false);
    fenstermachen({datei});
    dauerformenerzeugen(f.get());
    for (const char *k : kMitdemFenster)
        EXPECT_NE(gemachtedauerform(QString::fromLatin1(k)), nullptr) << k;
    EXPECT_EQ(gemachtedauerform(QStringLiteral("TProjektdaten")), nullptr);

    // Whether the forms were there at the first paint after the drawing was read and drawn.
    Malprobe probe;
    probe.frage = [] { return gemachtedauerform(QStringLiteral("TEbenenmanager")) != nullptr; };
    beobachten(probe);
    f->show();
    ASSERT_TRUE(QTest::qWaitFor([&probe] { return probe.gezeichnet; }));
    ASSERT_TRUE(QTest::qWaitFor([] { return gemachtedauerform(QStringLiteral("TProjektdaten")) != nullptr; }));
    EXPECT_EQ(probe.bild, 0) << "made before the first picture, or no picture of the drawing";
    for (const QString &k : dauerformenklassen()) {
        QWidget *form = gemachtedauerform(k);
        ASSERT_NE(form, nullptr) << k.toStdString();
        EXPECT_FALSE(form->isVisible()) << k.toStdString();
    }
}

// What a first start stores (the registration, the update date) is read back at once but
// reaches the disk only after the first picture of the drawing, or when the window goes before.
TEST_F(Dauerformenstart, AFirstStartWritesWhatItStoresOnceTheFirstPictureIsUp)
{
    const QString datei = ordner.filePath("Start.zdz");
    ASSERT_TRUE(dreilinienschreiben(datei));
    const auto aufdisk = [](const QString &pfad) {
        QFile d(pfad);
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    };
    const QString registry = ordner.filePath("registry.ini");
    fenstermachen({datei});
    dauerformenerzeugen(f.get());
    EXPECT_EQ(meldung::registrylesen(QStringLiteral("PlumaxeIng"), QStringLiteral("Programm"), QStringLiteral("Typ"), {}),
              QStringLiteral("ZDRX"));
    EXPECT_FALSE(aufdisk(registry).contains("ZDRX"));

    Malprobe probe;
    probe.frage = [&] { return aufdisk(registry).contains("ZDRX"); };
    beobachten(probe);
    f->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return aufdisk(registry).contains("ZDRX"); }));
    EXPECT_EQ(probe.bild, 0) << "written before the first picture, or no picture of the drawing";
    const QByteArray geschrieben = aufdisk(registry);
    EXPECT_TRUE(geschrieben.contains("version=14.04")) << geschrieben.toStdString();
    EXPECT_TRUE(geschrieben.contains("Jahr=" + QByteArray::number(QDate::currentDate().year()))) << geschrieben.toStdString();
    f.reset();

    // A window that goes before any picture writes it as it goes.
    QTemporaryDir zweiter;
    const QString zweiteregistry = zweiter.filePath("registry.ini");
    zdtest::einstellungenimordner(zweiter);
    fenstermachen();
    EXPECT_FALSE(aufdisk(zweiteregistry).contains("ZDRX"));
    f.reset();
    EXPECT_TRUE(aufdisk(zweiteregistry).contains("Typ=ZDRX"));
}

// The PDF and picture libraries of the picture import and the network library of the update
// check come in only with their first use: the program does not link them, and the window
// starts and shows its forms without loading them (a test before may have used them).
TEST_F(Dauerformenstart, TheStartLoadsNoneOfTheLibrariesOnlySomeCommandsNeed)
{
    const char *const bibliotheken[] = {"libpoppler", "libMagick", "libQt6Network"};
    QFile programm(QCoreApplication::applicationDirPath() + QStringLiteral("/zendrix"));
    ASSERT_TRUE(programm.open(QIODevice::ReadOnly));
    const QByteArray bytes = programm.readAll();
    ASSERT_TRUE(bytes.contains("libQt6Widgets.so"));
    for (const char *b : bibliotheken)
        EXPECT_FALSE(bytes.contains(b)) << b;

    const auto geladen = [] {
        QFile karte(QStringLiteral("/proc/self/maps"));
        return karte.open(QIODevice::ReadOnly) ? karte.readAll() : QByteArray();
    };
    const QByteArray vorher = geladen();
    ASSERT_TRUE(vorher.contains("libQt6Widgets"));
    fensteroeffnen();
    const QByteArray nachher = geladen();
    for (const char *b : bibliotheken)
        EXPECT_EQ(nachher.contains(b), vorher.contains(b)) << b;
}

// The window is made at the bounds its first show restores, so that show resizes it once only;
// where a stored value is no number it is made where it always was.
TEST_F(Dauerformenstart, TheWindowIsMadeAtTheBoundsItsFirstShowRestores)
{
    const QRect gespeichert(30, 40, 700, 500);
    for (const auto &[name, wert] : {std::pair{"Left", 30}, {"Top", 40}, {"Width", 700}, {"Height", 500}})
        meldung::registryschreiben(QStringLiteral("Zendrix"), QStringLiteral("Fenster"), QString::fromLatin1(name), QString::number(wert));
    fenstermachen();
    EXPECT_EQ(f->geometry(), gespeichert);
    struct Groessen : QObject {
        int n = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            n += e->type() == QEvent::Resize;
            return false;
        }
    } groessen;
    f->installEventFilter(&groessen);
    fensteroeffnen(QSize());
    EXPECT_EQ(groessen.n, 1);
    EXPECT_EQ(f->geometry(), gespeichert);
    f.reset();

    meldung::registryschreiben(QStringLiteral("Zendrix"), QStringLiteral("Fenster"), QStringLiteral("Width"), QStringLiteral("abc"));
    fenstermachen();
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(f->geometry(), QRect(0, 0, frei.width(), frei.height() - 5));
}

// A lookup before the first picture makes every form at once, in the order of the list.
TEST_F(Dauerformenstart, ALookupBeforeThePictureMakesEveryFormInOrder)
{
    fenstermachen();
    dauerformenerzeugen(f.get());
    // Only what was made already is handed out without making the others.
    EXPECT_EQ(gemachtedauerform(QStringLiteral("TStueckliste")), nullptr);
    EXPECT_EQ(dauerform(QStringLiteral("TfTextEditor")), gemachtedauerform(QStringLiteral("TfTextEditor")));
    EXPECT_EQ(gemachtedauerform(QStringLiteral("TStueckliste")), nullptr);

    ASSERT_NE(dauerform(QStringLiteral("TStueckliste")), nullptr);
    const QObjectList kinder = f->children();
    qsizetype vorher = -1;
    for (const QString &k : dauerformenklassen()) {
        QWidget *form = gemachtedauerform(k);
        ASSERT_NE(form, nullptr) << k.toStdString();
        const bool mitdemfenster = std::any_of(std::begin(kMitdemFenster), std::end(kMitdemFenster),
                                               [&k](const char *m) { return k == QLatin1String(m); });
        if (form->parent() != f.get() || mitdemfenster)
            continue;
        const qsizetype platz = kinder.indexOf(form);
        EXPECT_GT(platz, vorher) << k.toStdString();
        vorher = platz;
    }
}

// The first picture of a drawing named on the command line is drawn without taking the drawing
// into the spatial index first; the window takes it in once that picture is up, and the
// pictures drawn then, with the index, are the same.
TEST_F(Dauerformenstart, TheFirstPictureOfTheDrawingDoesNotWaitForTheIndex)
{
    const QString datei = ordner.filePath("Viele.zdz");
    // Written once the window's settings have placed the sheet the reading fits the view to.
    fenstermachen({datei});
    neuezeichnung();
    undoschritt();
    constexpr int kLinien = 6000;
    for (int i = 0; i < kLinien; ++i) {
        const double x = blattlinks + (i * 7919LL) % 3800 / 10.0, y = blattoben + (i * 104729LL) % 2600 / 10.0;
        seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 2, x, y, x + 10, y + 5, 0), aktuellerundoschritt);
    }
    ASSERT_TRUE(zeichnungsdateischreiben(datei));
    leerezeichnung(1);
    dauerformenerzeugen(f.get());

    const auto bild = [] {
        zd::Leinwand &l = hauptzeichenflaeche->leinwand();
        l.fertig();
        return l.bild().copy();
    };
    std::int32_t ausstehend = -1, nachzweitem = -1;
    QImage erstes;
    fensterdienste().zeichnungladen = [&, oeffnen = fensterdienste().zeichnungladen](const QString &p) {
        const bool ok = oeffnen(p);
        // The opening has drawn its picture: what the index had taken in by then.
        if (ok && objektanzahl == kLinien) {
            ausstehend = raumindexausstehend();
            erstes = bild();
            // A second picture, a zoom say, takes the drawing in as always.
            f->Figurzeichnen();
            nachzweitem = raumindexausstehend();
        }
        return ok;
    };
    f->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !erstes.isNull(); }));
    EXPECT_GE(ausstehend, kLinien) << "the index took the drawing in before its first picture";
    EXPECT_EQ(nachzweitem, 0);
    ASSERT_TRUE(QTest::qWaitFor([] { return raumindexausstehend() == 0; }));
    EXPECT_TRUE(raumindexpruefen());

    // Lines on the sheet, not the empty sheet alone.
    int dunkel = 0;
    for (int y = 0; y < erstes.height(); ++y)
        for (int x = 0; x < erstes.width(); ++x)
            dunkel += qGray(erstes.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 2 * kLinien);
    f->Figurzeichnen();
    EXPECT_EQ(bild(), erstes);
}
