#include <gtest/gtest.h>

#include "common/flaechenklicks.h"

#include "common/fensterprobe.h"

#include "annotation/TVermassung.h"
#include "annotation/bemassungsprofil.h"
#include "annotation/masstexte.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/formverwaltung.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/zahlformat.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/werkzeugstart.h"
#include "render/zeichenflaeche.h"
#include <QMouseEvent>
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugtabelle.h"
#include "platform/cp1252.h"
#include "render/fspin.h"
#include "annotation/messwerkzeuge.h"

#include <QFont>
#include <QLabel>
#include <QToolButton>

#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

TEST(Bemassungsprofile, LineStyleCodesAndComboIndexesMapBothWays)
{
    struct Fall {
        int code, index;
    };
    for (const Fall &f : {Fall{1, 0}, Fall{31, 30}, Fall{41, 80}, Fall{42, 81}, Fall{71, 31}, Fall{90, 50}, Fall{120, 82},
                          Fall{124, 86}}) {
        EXPECT_EQ(linienstilindex(f.code), f.index) << f.code;
        EXPECT_EQ(linienstilcode(f.index), f.code) << f.code;
    }
}

TEST(Bemassungsprofile, FilesRoundTripAndShortOrDamagedFilesLoadAsFarAsTheyGo)
{
    Vermassungsfelder a;
    a.linienende = 2;
    a.textgruppe = 1;
    a.format = 4;
    a.kasten[6] = 1;
    a.kasten[13] = 1;
    a.kasten[16] = -1; // grey is written as not checked
    a.zahl = {1.5, 10, -1, 2.5, 1.414, 20, 3.5, 2.5};
    a.symbolgroesse = 4;
    a.bezugsgroesse = 0.25;
    a.font = QStringLiteral("Arial");
    a.endstift = -1;
    a.hilfsstift = 3;
    a.linienstift = 5;
    a.linienstilindex = 80;
    a.darstellung = 1;
    a.vortext = QString::fromUtf8("ca. ");
    a.stil[0] = 1;
    const QStringList z = profilzeilen(a);
    ASSERT_EQ(z.size(), 57);
    EXPECT_EQ(z[2], QStringLiteral("-1"));
    EXPECT_EQ(z[29], QStringLiteral("1.414")); // "." whatever the system writes
    EXPECT_EQ(z[37], QStringLiteral("-1"));
    EXPECT_EQ(z[43], QStringLiteral("0"));
    Vermassungsfelder b;
    EXPECT_EQ(profillesen(z, b, {}), 57);
    EXPECT_EQ(profilzeilen(b), z);

    // a file of 43 lines: the later controls keep their values
    Vermassungsfelder c;
    c.vortext = QStringLiteral("bleibt");
    c.linienstilindex = 7;
    EXPECT_EQ(profillesen(z.mid(0, 43), c, {}), 43);
    EXPECT_EQ(c.vortext, QStringLiteral("bleibt"));
    EXPECT_EQ(c.linienstilindex, 7);
    EXPECT_EQ(c.format, 4);

    // a profile written with "," reads; a line that is no number ends the reading there
    QStringList komma = z;
    komma[29] = QStringLiteral("1,414");
    Vermassungsfelder d;
    profillesen(komma, d, {});
    EXPECT_DOUBLE_EQ(d.zahl[4].value_or(0), 1.414);
    QStringList kaputt = z;
    kaputt[27] = QStringLiteral("zwei");
    Vermassungsfelder e;
    EXPECT_EQ(profillesen(kaputt, e, {}), 27);
    EXPECT_FALSE(e.zahl[2].has_value());

    // a font line of one or two characters is an item index
    QStringList index = z;
    index[38] = QStringLiteral("12");
    QStringList fonts;
    for (int i = 0; i < 20; ++i)
        fonts << QStringLiteral("Font%1").arg(i);
    Vermassungsfelder g;
    profillesen(index, g, fonts);
    EXPECT_EQ(g.font, QStringLiteral("Font12"));
}

struct Vermassungsprobe : zdtest::Fensterprobe {
    QString altpfad;

    void SetUp() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
        fensteroeffnen({1000, 800});
        altpfad = programmpfad;
        programmpfad = ordner.path() + QLatin1Char('/');
        kerninitialisieren();
        aktivesplanteil = 1;
        aktivefolie = 1;
        zoomfaktor = 1;
        massdarstellung = 2;
        masstexthoehe = 3.5f;
        platzmangelrechts = 0;
        masslinienende = 0;
        toleranzoben = QStringLiteral("+1");
        zusatzinformationen = 0;
    }
    void TearDown() override
    {
        programmpfad = altpfad;
        f.reset();
        aktivesplanteil = 0;
        EXPECT_EQ(dialoge.offen(), 0);
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    // the form's handler, then what the form itself asks (scripted by dazu)
    void einstellungen(std::function<void(TVermassung &)> tun, std::function<void()> dazu = {})
    {
        dialoge.form([tun](QDialog &d) {
            auto *v = qobject_cast<TVermassung *>(&d);
            ASSERT_TRUE(v);
            tun(*v);
        });
        if (dazu)
            dazu();
        QAction *a = f->aktion(QStringLiteral("Vermaung2"));
        ASSERT_TRUE(a);
        a->trigger();
    }
    std::int32_t dimension()
    {
        undoschritt();
        const std::int32_t p = bemassungerzeugen(inzeichnung, 2, 0, 0, 10, 100, 10, 0, 0, 100, 0, 0, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        return p;
    }
    static std::int32_t lebend()
    {
        for (std::int32_t q = objektanzahl; q >= 1; --q)
            if (objektvorhanden(erzeugungsschritte[q], aktuellerundoschritt) && getobjekttyp(q) == otBemassung)
                return q;
        return 0;
    }
};

TEST_F(Vermassungsprobe, SettingsModeWithoutSelectionChangesAndStoresTheDefaults)
{
    einstellungen([](TVermassung &v) {
        EXPECT_EQ(v.windowTitle(), QString::fromUtf8("Bemaßungseinstellungen"));
        EXPECT_TRUE(v.RadioButton[11]->isChecked());
        EXPECT_FALSE(v.Button5->isEnabled());
        // 3,456 reads 3,5 once the field is left; 30 becomes 25
        v.mastexthoehe->setText(QStringLiteral("3,456"));
        emit v.mastexthoehe->editingFinished();
        EXPECT_EQ(v.mastexthoehe->text(), QStringLiteral("3,5"));
        v.toleranztexthoehe->setText(QStringLiteral("30"));
        emit v.toleranztexthoehe->editingFinished();
        // the architectural format disables the tolerances and clears them
        v.RadioButton[13]->click();
        EXPECT_FALSE(v.Edit7->isEnabled());
        v.RadioButton[2]->click();
        v.Button1->click();
    });
    EXPECT_EQ(massdarstellung, 4);
    EXPECT_EQ(masslinienende, 1);
    EXPECT_FLOAT_EQ(masstexthoehe, 3.5f);
    EXPECT_FLOAT_EQ(toleranztexthoehe, 25.0f);
    EXPECT_TRUE(toleranzoben.isEmpty());
    TVermassOpt gelesen;
    ASSERT_TRUE(vermassungsoptionenladen(gelesen));
    EXPECT_EQ(gelesen.massdarstellung, 4);
    EXPECT_EQ(gelesen.masslinienende, 1);
}

TEST_F(Vermassungsprobe, TheLevelMarkReferenceFollowsTheMeasuringPalettesFieldAndFontsShowTheirFace)
{
    // the measuring palette with the level-mark tool chosen shows the field
    auto *palette = f->findChild<QToolButton *>(QStringLiteral("Toolbutton167"));
    ASSERT_TRUE(palette);
    palette->click();
    werkzeug = wzHoehefertig;
    f->startparameter();
    auto *feld = f->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit20"));
    ASSERT_TRUE(feld);
    ASSERT_TRUE(messdienste().bezugsgroessesichtbar());
    feld->SetValue(2.5f);
    einstellungen([](TVermassung &v) {
        EXPECT_FLOAT_EQ(v.FSpinEdit3->GetValue(), 2.5f) << "the shown field stands for the default";
        ASSERT_GT(v.ComboBox3->count(), 0);
        EXPECT_EQ(v.ComboBox3->itemData(0, Qt::FontRole).value<QFont>().family(), v.ComboBox3->itemText(0));
        v.FSpinEdit3->SetValue(4.0f);
        v.Button1->click();
    });
    EXPECT_FLOAT_EQ(feld->GetValue(), 4.0f);
    werkzeug = wzPfeil;
}

TEST_F(Vermassungsprobe, WithASelectionUntouchedControlsChangeNothingAndTransfersUndoInOneStep)
{
    const std::int32_t p = dimension();
    setmarkiert(p, 1);
    auswahlvorhanden = 1;
    platzmangelrechts = 1;
    getbemassungsstil(p);
    const float hoehe = bemassungsstilpuffer.texthoehe;
    massdarstellung = 0; // the defaults differ from the dimension now
    einstellungen([](TVermassung &v) {
        EXPECT_TRUE(v.Button5->isEnabled());
        EXPECT_EQ(v.formatgruppe->checkedId(), -1);
        EXPECT_EQ(v.CheckBox[6]->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(v.ComboBox7->currentIndex(), -1);
        v.Button1->click();
    });
    getbemassungsstil(lebend());
    EXPECT_EQ(bemassungsstilpuffer.zahlformat, 2);
    EXPECT_FLOAT_EQ(bemassungsstilpuffer.texthoehe, hoehe);
    EXPECT_EQ(bemassungsstilpuffer.platzmangelrechts, 1);
    EXPECT_EQ(massdarstellung, 0); // the defaults stay

    // two transfers, then cancel: one undo step takes both back
    const std::int8_t schritt = aktuellerundoschritt;
    for (std::int32_t q = 1; q <= objektanzahl; ++q)
        setmarkiert(q, q == lebend());
    einstellungen([](TVermassung &v) {
        v.RadioButton[9]->click();
        v.Button5->click();
        v.RadioButton[10]->click();
        v.Button5->click();
        getbemassungsstil(lebend());
        EXPECT_EQ(bemassungsstilpuffer.zahlformat, 1);
        v.Button2->click();
    });
    EXPECT_EQ(aktuellerundoschritt, schritt);
    getbemassungsstil(lebend());
    EXPECT_EQ(bemassungsstilpuffer.zahlformat, 2);
}

TEST_F(Vermassungsprobe, ProfilesAreSavedUnderANameAndTheMainWindowBoxAppliesThem)
{
    einstellungen([](TVermassung &v) {
        v.RadioButton[9]->click();
        v.ComboBox2->setEditText(QStringLiteral("Werkplan"));
        v.Speicherbutton->click();
        EXPECT_EQ(v.ComboBox2->findText(QStringLiteral("Werkplan")), 0);
        v.ComboBox2->setEditText(QStringLiteral("WERKPLAN"));
        v.Speicherbutton->click();
        EXPECT_EQ(v.ComboBox2->count(), 1);
        v.Button2->click();
    });
    ASSERT_TRUE(QFile::exists(programmpfad + QStringLiteral("Werkplan.zdb")));
    EXPECT_EQ(massdarstellung, 2);

    // the main window's box: the profile becomes the defaults, stored in the settings file
    auto *box = f->findChild<QComboBox *>(QStringLiteral("ComboBox21"));
    ASSERT_TRUE(box);
    box->clear();
    box->addItem(QStringLiteral("Werkplan"));
    emit box->activated(0);
    EXPECT_EQ(massdarstellung, 0);
    TVermassOpt gelesen;
    ASSERT_TRUE(vermassungsoptionenladen(gelesen));
    EXPECT_EQ(gelesen.massdarstellung, 0);

    // a save that fails says so and lists no new name
    programmpfad = ordner.path() + QStringLiteral("/fehlt/");
    einstellungen(
        [](TVermassung &v) {
            v.ComboBox2->setEditText(QStringLiteral("Neu"));
            v.Speicherbutton->click();
            EXPECT_EQ(v.ComboBox2->findText(QStringLiteral("Neu")), -1);
            v.Button2->click();
        },
        [this] { dialoge.knopf(zd::Knopf::Ok); });
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains(QStringLiteral("kann nicht gespeichert werden")));
}

TEST_F(Vermassungsprobe, InformationModeChangesThePickedDimensionAndKeepsTheDefaults)
{
    bildversatzx = bildversatzy = 0;
    undoschritt();
    const std::int32_t p = bemassungerzeugen(inzeichnung, 2, 0, 100, 100, 300, 100, 100, 140, 300, 140, 0, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    werkzeug = wzPfeil;
    ersterschritt();
    // the arrow tool shows the form modally itself: it is worked from inside its loop
    bool gezeigt = false;
    QTimer warten;
    warten.setInterval(5);
    QObject::connect(&warten, &QTimer::timeout, [&gezeigt, &warten] {
        auto *v = qobject_cast<TVermassung *>(formslot());
        if (!v || !v->isVisible())
            return;
        warten.stop();
        gezeigt = true;
        EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Streckenbemaßung"));
        EXPECT_EQ(v->Label[33]->text(), QStringLiteral("100")) << "the first point, not shown";
        EXPECT_EQ(v->Label[40]->text(), QStringLiteral("140"));
        EXPECT_FALSE(v->Label[33]->isVisible());
        EXPECT_FALSE(v->Button5->isVisible());
        EXPECT_TRUE(v->RadioButton[11]->isChecked());
        v->RadioButton[9]->click();
        v->Edit6->setText(QStringLiteral("12,5"));
        v->Button1->click();
    });
    warten.start();
    QWidget *fl = f->zeichenflaeche();
    const QPoint q(200, 100);
    zdtest::doppelklick(fl, q, 3000000, [] { mausbewegungsperre = 0; });
    QApplication::processEvents();
    ASSERT_TRUE(gezeigt);
    getbemassungsstil(lebend());
    EXPECT_EQ(bemassungsstilpuffer.zahlformat, 0);
    EXPECT_EQ(massdarstellung, 2); // the defaults stay
    objektinfoaktiv = 1;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    std::uint8_t art = 0;
    getbemassung(lebend(), 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, art);
    objektinfoaktiv = 0;
    EXPECT_FALSE(masseingabetext.isEmpty());
}

} // namespace
