#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/meldung.h"
#include "core/eingabezustand.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugtabelle.h"
#include "layers/ebenen.h"
#include "platform/registrierung.h"
#include "render/fspin.h"
#include "tools/linienwerkzeuge.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>

#include <memory>

namespace {

struct Optionsprobe : zdtest::Fensterprobe {
    void SetUp() override
    {
        geaendert = 0;
        fensteroeffnen({1200, 900}, false);
        ebenenneuanlegen();
        aktivesplanteil = 1;
        planteilmassstaebe[1] = 0;
        massstab = 50;
        einheitenfaktor = 1;
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    template <typename T> T *kind(const char *name)
    {
        T *w = f->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void fokus(QWidget *w, bool hinein)
    {
        QFocusEvent e(hinein ? QEvent::FocusIn : QEvent::FocusOut);
        QApplication::sendEvent(w, &e);
    }
    // Types a text into a field the way the user does: focus in, text, focus out.
    void tippen(const char *name, const QString &text)
    {
        TFSpinEdit *s = kind<TFSpinEdit>(name);
        fokus(s, true);
        s->setText(text);
        fokus(s, false);
    }
};

TEST_F(Optionsprobe, CornerCountTypedIsHeldToThreeTo99)
{
    TFSpinEdit *s = kind<TFSpinEdit>("FSpinEdit16");
    struct Fall { const char *text; int ecken; };
    for (const Fall &c : {Fall{"0", 3}, Fall{"1", 3}, Fall{"2", 3}, Fall{"7", 7}, Fall{"255", 99}, Fall{"300", 99}}) {
        s->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(eckenanzahl, c.ecken) << c.text;
        EXPECT_DOUBLE_EQ(eckenfeld, c.ecken) << c.text;
    }
    // Unreadable text changes nothing; leaving limits the text to the field's range.
    s->setText(QStringLiteral("abc"));
    EXPECT_EQ(eckenanzahl, 99);
    tippen("FSpinEdit17", QStringLiteral("150"));
    EXPECT_EQ(eckenanzahl, 99);
    EXPECT_FLOAT_EQ(kind<TFSpinEdit>("FSpinEdit17")->GetValue(), 99.0f);
}

TEST_F(Optionsprobe, FieldsWriteTheirValuesWithinTheirBounds)
{
    tippen("FSpinEdit7", QStringLiteral("120"));
    EXPECT_DOUBLE_EQ(teilungsvorgabe, 100.0);
    tippen("FSpinEdit2", QStringLiteral("30*2"));
    EXPECT_DOUBLE_EQ(hilfslinienteilung, 60.0);
    tippen("FSpinEdit6", QStringLiteral("-400"));
    EXPECT_DOUBLE_EQ(winkelvorgabe, -360.0);
    tippen("FSpinEdit1", QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(hilfslinienwinkel, 12.5);
    tippen("FSpinEdit10", QStringLiteral("7.6"));
    EXPECT_FLOAT_EQ(kind<TFSpinEdit>("FSpinEdit10")->GetValue(), 8.0f);
}

TEST_F(Optionsprobe, LengthFieldsAreReadBackThroughTheLayerScale)
{
    planteilmassstaebe[1] = 100;
    einheitenfaktor = 10;
    tippen("FSpinEdit8", QStringLiteral("500"));
    EXPECT_DOUBLE_EQ(fasenlaenge, 0.5);
    tippen("FSpinEdit9", QStringLiteral("2000"));
    EXPECT_DOUBLE_EQ(abrundungsradius, 1000.0 / 100 / 10); // the field's own range ends at 1000
    kind<TFSpinEdit>("FSpinEdit5")->setText(QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(eingabewert, 250.0);
    EXPECT_DOUBLE_EQ(massstabsfaktor, 0.25);
}

TEST_F(Optionsprobe, DistanceArrowsEvaluateTheTypedExpression)
{
    for (const char *n : {"FSpinEdit3", "FSpinEdit5"}) {
        TFSpinEdit *s = kind<TFSpinEdit>(n);
        s->setText(QStringLiteral("2*3"));
        s->aufknopf()->click();
        bool ok = false;
        const double v = s->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        EXPECT_TRUE(ok) << n << " " << s->text().toStdString();
        EXPECT_DOUBLE_EQ(v, 6.0) << n;
    }
}

TEST_F(Optionsprobe, FocusSavesTheEntryValueAndEscPutsItBack)
{
    TFSpinEdit *s = kind<TFSpinEdit>("FSpinEdit6");
    s->setValue(45);
    feldeingabeaktiv = 0;
    fokus(s, true);
    EXPECT_EQ(feldeingabeaktiv, 1);
    s->setText(QStringLiteral("10"));
    ASSERT_TRUE(oberflaechendienste().feldzuruecksetzen);
    EXPECT_TRUE(oberflaechendienste().feldzuruecksetzen());
    EXPECT_FLOAT_EQ(s->GetValue(), 45.0f);
    // Without a focused field Esc has nothing to put back.
    fokus(s, false);
    f.reset();
    fenstermachen();
    EXPECT_FALSE(oberflaechendienste().feldzuruecksetzen());
}

TEST_F(Optionsprobe, TextureAngleSnapsToQuarterTurns)
{
    TFSpinEdit *s = kind<TFSpinEdit>("FSpinEdit18");
    s->setText(QStringLiteral("100"));
    EXPECT_EQ(texturdrehwinkel, 90);
    s->setText(QStringLiteral("-140"));
    EXPECT_EQ(texturdrehwinkel, -180);
    fokus(s, false);
    EXPECT_FLOAT_EQ(s->GetValue(), -180.0f);
}

TEST_F(Optionsprobe, LineEndsTakeTheSizeOffset)
{
    QSlider *groesse = kind<QSlider>("TrackBar5");
    kind<QComboBox>("ComboBox27")->setCurrentIndex(3);
    kind<QComboBox>("ComboBox28")->setCurrentIndex(5);
    EXPECT_EQ(linienanfang, 3);
    struct Fall { int pos, versatz; const char *hinweis; };
    for (const Fall &c : {Fall{-2, 32, "50%"}, Fall{-1, 64, "75%"}, Fall{1, 96, "150%"}, Fall{2, 128, "200%"},
                          Fall{0, 0, "100%"}}) {
        groesse->setValue(c.pos);
        EXPECT_EQ(linienanfang, 3 + c.versatz) << c.pos;
        EXPECT_EQ(linienende, 5 + c.versatz) << c.pos;
        EXPECT_EQ(groesse->toolTip(), QStringLiteral("Größe der Linienenden ") + QString::fromLatin1(c.hinweis));
    }
    kind<QSlider>("TrackBar6")->setValue(-1);
    kind<QComboBox>("ComboBox31")->setCurrentIndex(2);
    EXPECT_EQ(hinweispfeil, 66);
    kind<QComboBox>("ComboBox30")->setCurrentIndex(81);
    EXPECT_EQ(hinweisstil, 42);
    kind<QComboBox>("ComboBox29")->setCurrentIndex(9);
    EXPECT_EQ(hinweisstift, 9);
}

TEST_F(Optionsprobe, LineEndChoosersShowEachSymbolAtItsEnd)
{
    // The dark pixels of an entry's picture left and right of its middle.
    const auto seiten = [](const QComboBox *c, int i) {
        const QImage b = c->itemIcon(i).pixmap(c->iconSize()).toImage();
        std::pair<int, int> n{0, 0};
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (qGray(b.pixel(x, y)) < 128)
                    ++(x < b.width() / 2 ? n.first : n.second);
        return n;
    };
    for (const char *name : {"ComboBox27", "ComboBox28", "ComboBox31"}) {
        SCOPED_TRACE(name);
        const auto *c = kind<QComboBox>(name);
        ASSERT_EQ(c->count(), 20);
        EXPECT_EQ(c->currentIndex(), 0);
        const bool amende = qstrcmp(name, "ComboBox27") != 0;
        const auto linie = seiten(c, 0);
        EXPECT_EQ(linie.first, linie.second) << "entry 0 is the bare line";
        for (int i : {2, 4, 14, 19}) {
            const auto n = seiten(c, i);
            EXPECT_GT(amende ? n.second : n.first, (amende ? n.first : n.second) + 3) << i;
        }
        EXPECT_NE(c->itemIcon(2).pixmap(c->iconSize()).toImage(), c->itemIcon(4).pixmap(c->iconSize()).toImage());
    }
}

TEST_F(Optionsprobe, MarkerSlidersAndPicturesFollowTheSettingsAndFeedTheTool)
{
    // as a reading of the settings leaves them: one in range, one beyond it
    markergroesse = -1;
    markertyp = 35;
    hilfsmarkergroesse = 7;
    hilfsmarkertyp = 99;
    einstellungsdienste().markergroessegeaendert();
    einstellungsdienste().hilfsmarkergroessegeaendert();
    QSlider *marker = kind<QSlider>("TrackBar7");
    QSlider *hilfsmarker = kind<QSlider>("TrackBar8");
    EXPECT_EQ(marker->value(), -1);
    EXPECT_EQ(markersymbol, 35);
    EXPECT_EQ(kind<QWidget>("ToolButton37")->property("bild").toInt(), 35);
    EXPECT_EQ(hilfsmarker->value(), 2);
    EXPECT_EQ(hilfsmarkergroesse, 2);
    EXPECT_EQ(hilfsmarkertyp, hilfsmarkersymbol) << "a picture the button has not stays out";

    // the slider's position and the button's stepped picture are what the marker tool draws
    marker->setValue(1);
    EXPECT_EQ(markergroesse, 1);
    werkzeug = wzMarkerpunkt;
    sichtbarepalette = QStringLiteral("Linienpanel");
    variantenweiterschalten();
    EXPECT_EQ(markersymbol, 36);
    EXPECT_EQ(markertyp, 36);
}

TEST_F(Optionsprobe, SmoothingBoxesAndChamferCaption)
{
    kind<QCheckBox>("CheckBox33")->setChecked(true);
    EXPECT_TRUE(kind<QCheckBox>("CheckBox32")->isChecked());
    kind<QCheckBox>("CheckBox32")->setChecked(false);
    EXPECT_FALSE(kind<QCheckBox>("CheckBox33")->isChecked());
    QLabel *l = kind<QLabel>("Label35");
    QMouseEvent klick(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(l, &klick);
    EXPECT_EQ(l->text(), QStringLiteral("Abstand: "));
    QApplication::sendEvent(l, &klick);
    EXPECT_EQ(l->text(), QStringLiteral("Fasenlänge: "));
}

} // namespace
