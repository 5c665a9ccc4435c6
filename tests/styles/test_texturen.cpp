#include <gtest/gtest.h>

#include "common/leeresobjekt.h"

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/zeichnungstabellen.h"
#include "edit/lebend.h"
#include "platform/testdialoge.h"
#include "styles/TTexturendialog.h"
#include "styles/texturen.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

void bildschreiben(const QString &pfad, int w, int h, const char *format)
{
    QImage b(w, h, QImage::Format_RGB32);
    b.fill(Qt::darkGreen);
    ASSERT_TRUE(b.save(pfad, format)) << pfad.toStdString();
}

class Texturen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        texturenpfad = tmp.path() + QLatin1Char('/');
        texturenleeren();
        texturbibliothek().clear();
        auswahlvorhanden = 0;
        verschiebenaktiv = 0;
        texturindex = 0;
    }
    void TearDown() override
    {
        texturenleeren();
        auswahlvorhanden = 0;
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    // Two library pictures, "a.png" and "b.png".
    void zweibilder()
    {
        bildschreiben(tmp.filePath(QStringLiteral("a.png")), 16, 16, "PNG");
        bildschreiben(tmp.filePath(QStringLiteral("b.png")), 32, 16, "PNG");
        ASSERT_TRUE(texturbibliothekladen(texturenpfad));
    }
    // A live, selected filled area with texture number n and scale s.
    std::int32_t flaeche(std::int16_t n, std::uint8_t s)
    {
        const std::int32_t p = zdtest::leeresobjekt(otPolygon);
        settextur(p, n, s, 0);
        seterzeugungsschritt(p, 1);
        setmarkiert(p, 1);
        aktuellerundoschritt = 1;
        auswahlvorhanden = 1;
        return p;
    }
    std::vector<std::int32_t> lebende()
    {
        std::vector<std::int32_t> v;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (lebt(p) && objekttypen[p] == otPolygon)
                v.push_back(p);
        return v;
    }
    // The dialog worked by `handeln` while it is shown modally.
    void zeigen(const std::function<void(TTexturendialog &)> &handeln)
    {
        dialoge.form([&](QDialog &d) { handeln(static_cast<TTexturendialog &>(d)); });
        zd::formzeigen(texturdialog());
    }
    static void waehlen(TTexturendialog &d, int zeile)
    {
        d.texturListBox->setCurrentRow(zeile);
        emit d.texturListBox->itemClicked(d.texturListBox->item(zeile));
    }
    QTemporaryDir tmp;
    zd::TestDialoge dialoge;
};

TEST_F(Texturen, LibraryTakesThreeExtensionsAndWidthsFromEightTo1024)
{
    bildschreiben(tmp.filePath(QStringLiteral("breit.png")), 1025, 10, "PNG");
    bildschreiben(tmp.filePath(QStringLiteral("schmal.jpg")), 7, 10, "JPG");
    bildschreiben(tmp.filePath(QStringLiteral("hoch.bmp")), 512, 2000, "BMP");
    bildschreiben(tmp.filePath(QStringLiteral("ohne.jpeg")), 16, 16, "JPG");
    bildschreiben(tmp.filePath(QStringLiteral("gross.PNG")), 16, 16, "PNG");
    // far higher than any texture: left out before it is decoded
    bildschreiben(tmp.filePath(QStringLiteral("turm.png")), 8, kTexturhoehe + 1, "PNG");
    QFile kaputt(tmp.filePath(QStringLiteral("kaputt.png")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("keine Grafik");
    kaputt.close();
    ASSERT_TRUE(texturbibliothekladen(texturenpfad));
    QStringList namen;
    for (const Texturbild &t : texturbibliothek())
        namen << QFileInfo(t.pfad).fileName();
    EXPECT_EQ(namen, (QStringList{"gross.PNG", "hoch.bmp"}));
    EXPECT_EQ(texturbibliothek()[1].bild.size(), QSize(512, 2000));
    EXPECT_FALSE(texturbibliothekladen(texturenpfad + QStringLiteral("fehlt/")));
    EXPECT_TRUE(texturbibliothek().isEmpty());
}

TEST_F(Texturen, ItemBoxKeepsThePictureShape)
{
    const struct { QSize bild; QRect box; } faelle[] = {
        {{64, 64}, {6, 6, 70, 64}},    // square: the whole box
        {{200, 100}, {6, 6, 70, 35}},  // wider: 70 wide, 70 / 2 high
        {{100, 200}, {6, 6, 35, 64}},  // higher: down to the box bottom, 0.5 × 70 wide
    };
    for (const auto &c : faelle)
        EXPECT_EQ(texturbildrechteck(6, 6, 70, 64, c.bild), c.box) << c.bild.width() << "x" << c.bild.height();
    EXPECT_EQ(texturanzeigename(QStringLiteral("/x/Eichenholz_natur_hell.jpg")), QStringLiteral("Eichen.._hell"));
}

TEST_F(Texturen, ChosenTextureIsAddedOnceToTheDrawing)
{
    zweibilder();
    const std::int32_t p = flaeche(0, 100);
    (void)p;
    for (int runde = 0; runde < 2; ++runde)
        zeigen([](TTexturendialog &d) {
            EXPECT_EQ(d.texturListBox->count(), 2);
            EXPECT_TRUE(d.CheckBox1->isVisible());
            EXPECT_TRUE(d.SpinEdit2->text().isEmpty());
            waehlen(d, 1);
            EXPECT_EQ(d.Panel1->text(), QLatin1Char(' ') + texturbibliothek()[1].pfad);
            EXPECT_EQ(d.Image1->size(), QSize(32, 16));
            d.CheckBox1->setChecked(true);
            d.Button1->click();
        });
    EXPECT_EQ(texturanzahl, 1);
    EXPECT_EQ(bildtexturnamen, QStringList{QStringLiteral("B.PNG")});
    const auto l = lebende();
    ASSERT_EQ(l.size(), 1u);
    std::int16_t n = 0, dreh = 0;
    std::uint8_t s = 0;
    gettextur(l[0], n, s, dreh);
    EXPECT_EQ(n, 1);
}

TEST_F(Texturen, NoTextureChosenChangesOnlyTheScale)
{
    zweibilder();
    for (const bool einfarbige : {false, true}) {
        kerninitialisieren();
        flaeche(2, 100);
        flaeche(0, 100);
        zeigen([&](TTexturendialog &d) {
            d.SpinEdit2->setText(QStringLiteral("150"));
            d.CheckBox1->setChecked(einfarbige);
            d.Button1->click();
        });
        const auto l = lebende();
        ASSERT_EQ(l.size(), 2u);
        std::int16_t n = 0, dreh = 0;
        std::uint8_t s = 0;
        gettextur(l[0], n, s, dreh);
        EXPECT_EQ(n, 2);
        EXPECT_EQ(s, 150);
        gettextur(l[1], n, s, dreh);
        EXPECT_EQ(n, 0) << einfarbige;
        EXPECT_EQ(s, einfarbige ? 150 : 100);
    }
    EXPECT_EQ(texturanzahl, 0);
}

TEST_F(Texturen, ObjectModeHandsTheChoiceBack)
{
    zweibilder();
    texturbilder << QImage(20, 10, QImage::Format_RGB32);
    bildtexturnamen << QStringLiteral("ALT.PNG");
    texturanzahl = 1;
    texturindex = 1;
    texturgroesse = 80;
    zeigen([](TTexturendialog &d) {
        EXPECT_FALSE(d.CheckBox1->isVisible());
        EXPECT_EQ(d.SpinEdit2->text(), QStringLiteral("80"));
        EXPECT_EQ(d.Image1->size(), QSize(20, 10));
        EXPECT_EQ(d.Panel1->text(), QStringLiteral(" ALT.PNG"));
        waehlen(d, 0);
        d.SpinEdit2->setText(QStringLiteral("120"));
        d.Button1->click();
    });
    EXPECT_EQ(texturindex, 2);
    EXPECT_EQ(texturgroesse, 120);
    EXPECT_EQ(texturanzahl, 2);
    // A number past the drawing's list shows neither picture nor path.
    texturindex = 9;
    zeigen([](TTexturendialog &d) {
        EXPECT_TRUE(d.Panel1->text().isEmpty());
        d.Button2->click();
    });
    EXPECT_EQ(texturindex, 9);
}

TEST_F(Texturen, LibrarySlotsAreChosenAndStoredWithTheRightButton)
{
    QString faecher[4];
    int geladen = 0;
    texturdialogdienste().bibliothek = [&](int k) { return faecher[k]; };
    texturdialogdienste().bibliotheksetzen = [&](int k, const QString &o) { faecher[k] = o; };
    texturdialogdienste().refreshtexturen = [&] { ++geladen; };
    const QString anderer = tmp.filePath(QStringLiteral("zwei/"));
    zeigen([&](TTexturendialog &d) {
        QTest::mouseClick(d.SpeedButton37, Qt::RightButton);
        EXPECT_EQ(faecher[2], texturenpfad);
        d.SpeedButton36->click(); // empty slot: nothing
        EXPECT_EQ(geladen, 0);
        faecher[1] = anderer;
        d.SpeedButton36->click();
        EXPECT_EQ(texturenpfad, anderer);
        EXPECT_EQ(geladen, 1);
        d.Button2->click();
    });
}

} // namespace
