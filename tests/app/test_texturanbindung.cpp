#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/texturanbindung.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "files/einstellungsgruppen.h"
#include "core/zeichnungstabellen.h"
#include "edit/bereich.h"
#include "edit/lebend.h"
#include "files/einstellungsgruppen.h"
#include "render/zeichenflaeche.h"
#include "render/ansicht.h"
#include "styles/TTexturendialog.h"
#include "styles/informationsdialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QStatusBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

struct Texturpanel : zdtest::Fensterprobe {
    QTemporaryDir bilder;
    QString pfadvorher;

    void SetUp() override
    {
        fensteroeffnen({1500, 900}, false);
        pfadvorher = texturenpfad;
        QImage rot(16, 16, QImage::Format_RGB32);
        rot.fill(Qt::red);
        ASSERT_TRUE(rot.save(bilder.filePath(QStringLiteral("rot.png"))));
        QImage blau(40, 20, QImage::Format_RGB32);
        blau.fill(Qt::blue);
        ASSERT_TRUE(blau.save(bilder.filePath(QStringLiteral("blau.bmp"))));
        texturenpfad = bilder.path() + QLatin1Char('/');
        texturenleeren();
        refreshtexturen();
    }
    void TearDown() override
    {
        f.reset();
        texturenpfad = pfadvorher;
        texturenleeren();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    QListWidget *liste() { return f->findChild<QListWidget *>(QStringLiteral("texturListBox")); }
    template <typename T> T *kind(const char *name) { return f->findChild<T *>(QString::fromLatin1(name)); }
    // As the window system delivers a drag from the texture list: enter, then drop.
    void ablegen(const QString &pfad, QPoint wo)
    {
        flaechenablage(QStringLiteral("application/x-zendrix-textur"), pfad.toUtf8(), wo);
    }
    static std::int32_t lebendespolygon()
    {
        for (std::int32_t p = objektanzahl; p >= 1; --p)
            if (lebt(p) && objekttypen[p] == otPolygon)
                return p;
        return 0;
    }
};

TEST_F(Texturpanel, ListShowsTheLibraryPictures)
{
    QListWidget *l = liste();
    ASSERT_EQ(l->count(), 2);
    EXPECT_EQ(l->currentRow(), 0);
    EXPECT_TRUE(l->item(0)->text().endsWith(QStringLiteral("blau.bmp")));
    l->resize(130, 300);
    l->show();
    const QRect r = l->visualItemRect(l->item(1));
    EXPECT_EQ(r.height(), 90);
    const QImage bild = l->viewport()->grab().toImage();
    // the square red picture fills the box from 6 pixels in
    EXPECT_EQ(QColor(bild.pixel(r.left() + 30, r.top() + 30)), QColor(Qt::red));
    emit l->itemClicked(l->item(1));
    EXPECT_EQ(f->statusBar()->currentMessage(), l->item(1)->text());
    // A missing folder empties the library.
    texturenpfad = bilder.filePath(QStringLiteral("fehlt/"));
    refreshtexturen();
    EXPECT_EQ(l->count(), 0);
}

TEST_F(Texturpanel, MenuAppliesTheChosenTextureToTheSelection)
{
    undoschritt();
    quadrat(200, 200, 100);
    setmarkiert(objektanzahl, 1);
    auswahlvorhanden = 1;
    bereichberechnen(); // "Te&xturen..." follows a selection
    QAction *a = f->aktion(QStringLiteral("Texturen1"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QStringLiteral("Te&xturen..."));
    texturindex = 5;
    dialoge.form([](QDialog &d) {
        auto &t = static_cast<TTexturendialog &>(d);
        EXPECT_EQ(texturindex, 0);
        ASSERT_EQ(t.texturListBox->count(), 2);
        t.texturListBox->setCurrentRow(1);
        t.SpinEdit2->setText(QStringLiteral("150"));
        // the new area has no texture yet
        t.CheckBox1->setChecked(true);
        t.Button1->click();
    });
    a->trigger();
    std::int16_t n = 0, dreh = 0;
    std::uint8_t s = 0;
    gettextur(lebendespolygon(), n, s, dreh);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(s, 150);
    EXPECT_EQ(bildtexturnamen, QStringList{QStringLiteral("ROT.PNG")});
    auswahlvorhanden = 0;
}

TEST_F(Texturpanel, LibraryButtonsStoreTheFolderWithTheRightButton)
{
    auto *erste = kind<QToolButton>("SpeedButton36");
    auto *zweite = kind<QToolButton>("SpeedButton37");
    ASSERT_NE(erste, nullptr);
    ASSERT_NE(zweite, nullptr);
    const QString hinweis = erste->toolTip();
    QTest::mouseClick(zweite, Qt::RightButton);
    EXPECT_EQ(texturen2, texturenpfad);
    EXPECT_EQ(zweite->toolTip(), texturenpfad);
    QTest::mouseClick(erste, Qt::RightButton);
    EXPECT_EQ(texturen1, texturenpfad);
    EXPECT_EQ(erste->toolTip(), hinweis);
    // A left click on the first library loads it and shows it as the hint.
    texturenpfad.clear();
    erste->click();
    EXPECT_EQ(texturenpfad, texturen1);
    EXPECT_EQ(erste->toolTip(), texturen1);
    EXPECT_EQ(liste()->count(), 2);
}

TEST_F(Texturpanel, DropTexturesTheAreaInOneUndoStep)
{
    undoschritt();
    quadrat(200, 200, 100);
    const int schritt = aktuellerundoschritt;
    const QString pfad = liste()->item(1)->data(Qt::UserRole).toString();
    ablegen(pfad, QPoint(250, 250));
    const std::int32_t p = lebendespolygon();
    std::int16_t n = 0, dreh = 0;
    std::uint8_t s = 0;
    gettextur(p, n, s, dreh);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(getlinienstil(p), -1);
    EXPECT_EQ(getmarkiert(p), 0);
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    // The same picture again: the drawing keeps one entry.
    quadrat(400, 200, 100);
    ablegen(pfad, QPoint(450, 250));
    EXPECT_EQ(texturanzahl, 1);
}

TEST_F(Texturpanel, InformationFormChoosesThroughTheDialog)
{
    ASSERT_TRUE(informationsdialoghaken.texturwaehlen);
    texturindex = 1;
    texturgroesse = 100;
    dialoge.form([](QDialog &d) {
        auto &t = static_cast<TTexturendialog &>(d);
        t.texturListBox->setCurrentRow(0);
        t.SpinEdit2->setText(QStringLiteral("40"));
        t.Button1->click();
    });
    informationsdialoghaken.texturwaehlen();
    EXPECT_EQ(texturindex, 1);
    EXPECT_EQ(texturgroesse, 40);
    EXPECT_EQ(bildtexturnamen, QStringList{QStringLiteral("BLAU.BMP")});
}

TEST_F(Texturpanel, TransparencySliderHintAndDisplaySwitch)
{
    auto *t = kind<QSlider>("TrackBar1");
    ASSERT_NE(t, nullptr);
    t->setValue(7);
    EXPECT_EQ(t->toolTip(), QStringLiteral("Transparenz 35%"));
    QAction *a = f->aktion(QStringLiteral("Transparenz1"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QStringLiteral("Transparen&z"));
    EXPECT_TRUE(a->isChecked());
    a->trigger();
    EXPECT_EQ(transparenzanzeigen, 0);
    EXPECT_FALSE(a->isChecked());
    a->trigger();
    EXPECT_EQ(transparenzanzeigen, 1);
}

} // namespace

namespace {

using Eigenschaftsbefehle = Texturpanel;

TEST_F(Eigenschaftsbefehle, UndoCounterAsksFromStepEleven)
{
    auto *zaehler = kind<QLabel>("Undoanzeige");
    ASSERT_NE(zaehler, nullptr);
    aktuellerundoschritt = 10;
    QTest::mouseClick(zaehler, Qt::LeftButton);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    aktuellerundoschritt = 11;
    dialoge.knopf(zd::Knopf::Nein);
    QTest::mouseClick(zaehler, Qt::LeftButton);
    EXPECT_EQ(dialoge.meldungen(), QStringList{QStringLiteral("Sollen Undoschritte gelöscht und der Speicher freigegeben werden?")});
    EXPECT_EQ(aktuellerundoschritt, 11);
    aktuellerundoschritt = 0;
}

TEST_F(Eigenschaftsbefehle, ColourExchangeSwapsTheCurrentColours)
{
    auto *b = kind<QToolButton>("SpeedButton3");
    ASSERT_NE(b, nullptr);
    primaerfarbe = 0x0000FF;
    sekundaerfarbe = 0x00FF00;
    b->click();
    EXPECT_EQ(primaerfarbe, 0x00FF00);
    EXPECT_EQ(sekundaerfarbe, 0x0000FF);
    EXPECT_EQ(kind<QWidget>("Primaerfarbe")->palette().color(QPalette::Window), QColor(0, 255, 0));
}

TEST_F(Eigenschaftsbefehle, ShowAllFitsTheSheetOfAnEmptyDrawing)
{
    QAction *a = f->aktion(QStringLiteral("Alleszeigen2"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QStringLiteral("&Alles zeigen"));
    ASSERT_EQ(objektanzahl, 0);
    blatteinpassen();
    const double blatt = zoomfaktor;
    zoomfaktor = blatt * 3;
    a->trigger();
    EXPECT_DOUBLE_EQ(zoomfaktor, blatt);
}

TEST_F(Eigenschaftsbefehle, RightButtonOnCopyOpensTheExchangeOptions)
{
    auto *b = kind<QToolButton>("KnopfKopieren1");
    ASSERT_NE(b, nullptr);
    QString titel;
    dialoge.form([&](QDialog &d) { titel = d.windowTitle(); });
    QTest::mouseClick(b, Qt::RightButton);
    EXPECT_FALSE(titel.isEmpty());
}

} // namespace
