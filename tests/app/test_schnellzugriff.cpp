// The quick-access palette of pen presets in the real main window.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/TSchnellzugriff.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/palettenwerte.h"
#include "files/einstellungsgruppen.h"
#include "styles/stiftmakros.h"
#include "tools/linienwerkzeuge.h"

#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

struct Schnellzugriff : zdtest::Fensterprobe {
    TSchnellzugriff *p = nullptr;
    QString alteDatei;

    void SetUp() override
    {
        fensteroeffnen(QSize());
        alteDatei = stiftmakrodatei;
        stiftmakrodatei = ordner.filePath(QStringLiteral("standard.tsm"));
        for (tstiftmakro &m : stiftmakros)
            m = tstiftmakro{};
        p = qobject_cast<TSchnellzugriff *>(dauerform(QStringLiteral("TSchnellzugriff")));
        ASSERT_NE(p, nullptr);
        aktuellerstift = 1;
        primaerfarbe = 0x0000FF;
        sekundaerfarbe = 0x00FF00;
        stifttransparenz = 0;
    }
    void TearDown() override
    {
        p = nullptr;
        f.reset();
        stiftmakrodatei = alteDatei;
        for (tstiftmakro &m : stiftmakros)
            m = tstiftmakro{};
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    template <typename T = QToolButton> T *kind(const char *name)
    {
        auto *w = f->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void oeffnen()
    {
        // The button stands on the drawing and construction palettes.
        if (!kind("Toolbutton165")->isChecked())
            kind("Toolbutton161")->click();
        auto *k = kind("SpeedButton92");
        k->click();
        ASSERT_TRUE(p->isVisible()) << k->isEnabled() << k->isVisible();
    }
    void speichern(int n, const QString &name)
    {
        dialoge.text(name);
        QTest::mouseClick(p->SpeedButton[n], Qt::RightButton);
    }
};

TEST_F(Schnellzugriff, StoringWithTheConstructionPaletteKeepsColoursAndNoLineEnds)
{
    kind("Toolbutton165")->click();
    kind<QComboBox>("ComboBox4")->setCurrentIndex(7);
    oeffnen();
    speichern(3, QStringLiteral("Beton"));
    const tstiftmakro &m = stiftmakros[3];
    EXPECT_EQ(m.belegt, 1);
    EXPECT_EQ(m.stift, 7);
    EXPECT_EQ(m.kennung, QStringLiteral("Beton"));
    EXPECT_EQ(p->SpeedButton[3]->toolTip(), QStringLiteral("Beton"));
    EXPECT_TRUE(p->SpeedButton[3]->isChecked());
    QFile d(stiftmakrodatei);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QByteArray b = d.readAll();
    ASSERT_EQ(b.size(), 5400);
    const QByteArray satz = b.mid(8 + 2 * 224 + 4, 220);
    EXPECT_EQ(satz.mid(4, 4), QByteArray("\xFF\0\0\0", 4));
    EXPECT_EQ(satz.mid(8, 4), QByteArray("\0\xFF\0\0", 4));
    EXPECT_EQ(satz.mid(12, 3), QByteArray(3, '\0'));
}

TEST_F(Schnellzugriff, RecallFollowsTheActivePalette)
{
    kind("Toolbutton161")->click();
    kind<QComboBox>("ComboBox9")->setCurrentIndex(5);
    kind<QComboBox>("ComboBox6")->setCurrentIndex(2);
    oeffnen();
    speichern(1, QStringLiteral("Kante"));
    const std::int16_t stil = aktuellerlinienstil;

    // Text palette: only the colours and the two-colour flag.
    stiftmakros[1].zweifarbig = 1;
    kind("Toolbutton162")->click();
    primaerfarbe = sekundaerfarbe = 0;
    aktuellerstift = 2;
    p->SpeedButton[1]->click();
    EXPECT_EQ(primaerfarbe, 0x0000FF);
    EXPECT_EQ(sekundaerfarbe, 0x00FF00);
    EXPECT_EQ(stifttransparenz, 1);
    EXPECT_EQ(aktuellerstift, 2);

    // Drawing palette: pen and list position as well; the button stays down.
    kind("Toolbutton161")->click();
    kind<QComboBox>("ComboBox6")->setCurrentIndex(0);
    p->SpeedButton[1]->click();
    EXPECT_EQ(aktuellerstift, 5);
    EXPECT_EQ(kind<QComboBox>("ComboBox6")->currentIndex(), 2);
    EXPECT_EQ(aktuellerlinienstil, stil);
    EXPECT_TRUE(p->SpeedButton[1]->isChecked());

    // A free preset only releases its button.
    p->SpeedButton[9]->click();
    EXPECT_FALSE(p->SpeedButton[9]->isChecked());
    EXPECT_EQ(aktuellerstift, 5);
}

TEST_F(Schnellzugriff, ToggleButtonShowsAndHidesThePalette)
{
    // The toggle has a name of its own; the other name is the position mark's button.
    EXPECT_EQ(kind("SpeedButton92")->toolTip(), QStringLiteral("Schnellzugriff auf Stift- Stil & Farbkombinationen"));
    EXPECT_EQ(kind("SpeedButton98")->toolTip(), QStringLiteral("Positionsbezeichnung 2"));
    oeffnen();
    EXPECT_TRUE(kind("SpeedButton92")->isChecked());
    kind("SpeedButton92")->click();
    EXPECT_FALSE(p->isVisible());
    oeffnen();
    p->close();
    EXPECT_FALSE(kind("SpeedButton92")->isChecked());
    EXPECT_EQ(schnellzugriffraster(400, 60).proreihe, 12);
    EXPECT_EQ(schnellzugriffraster(50, 250).proreihe, -8);
}

} // namespace
