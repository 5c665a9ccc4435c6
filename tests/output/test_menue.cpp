#include "ausgabetest.h"

#include "core/bitmapobjekte.h"
#include "layers/ansichten.h"
#include "core/wertesicherung.h"
#include "output/TAnsichtendrucken.h"
#include "output/TBilddialog.h"
#include "output/TDruckeinstellungen.h"
#include "output/Tpdfexport.h"
#include "output/bildexport.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "platform/inidatei.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The commands of the File and Options menus, driven through the real main window.
struct Ausgabemenue : zdtest::Ausgabefenster {
    void SetUp() override
    {
        Ausgabefenster::SetUp();
        drucker().setResolution(100);
        linie(20, 20, 300, 200);
    }
    void TearDown() override
    {
        drucker().setOutputFileName(QString());
        Ausgabefenster::TearDown();
    }
    void ausloesen(const char *name)
    {
        QAction *a = f->aktion(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        QApplication::processEvents();
    }
};

TEST_F(Ausgabemenue, AngepasstDruckenInEineDatei)
{
    const QString datei = pfad(QStringLiteral("druck.pdf"));
    zd::DruckerWahl w;
    w.datei = datei;
    dialoge.drucker(w);
    ausloesen("Angepasstdrucken1");
    EXPECT_EQ(zdtest::pdfseitenzahl(datei), 1);
    EXPECT_EQ(ansichtendruck, 0);
    zd::IniDatei ini(inidateiname());
    EXPECT_EQ(ini.readString(QStringLiteral("Druckereinstellungen"), QStringLiteral("Aktiver Drucker)")),
              QStringLiteral("PDF"));
}

TEST_F(Ausgabemenue, DruckdialogAbgebrochenDrucktNichts)
{
    const QString datei = pfad(QStringLiteral("nicht.pdf"));
    drucker().setOutputFileName(datei);
    dialoge.drucker(std::nullopt);
    ausloesen("Drucken1");
    EXPECT_FALSE(QFile::exists(datei));
}

TEST_F(Ausgabemenue, PdfExportUeberDenDialog)
{
    const QString datei = pfad(QStringLiteral("export"));
    dialoge.form([&](QDialog &d) {
        auto &form = dynamic_cast<Tpdfexport &>(d);
        ASSERT_EQ(form.CheckListBox1->count(), 1);
        EXPECT_TRUE(form.CheckListBox1->item(0)->text().endsWith(QStringLiteral("390 * 270 mm")));
        QTest::mouseClick(form.Button5, Qt::LeftButton);
        form.RadioGroup1Items->button(0)->click();
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    });
    dialoge.datei(datei);
    ausloesen("AlsPDFspeichern1");
    // The name without extension gets ".pdf".
    EXPECT_EQ(zdtest::pdfseitenzahl(datei + QStringLiteral(".pdf")), 1);
}

TEST_F(Ausgabemenue, PdfExportMitFremderEndungSchreibtNichts)
{
    const QString datei = pfad(QStringLiteral("export.png"));
    dialoge.form([&](QDialog &d) {
        auto &form = dynamic_cast<Tpdfexport &>(d);
        QTest::mouseClick(form.Button5, Qt::LeftButton);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    });
    dialoge.datei(datei);
    ausloesen("AlsPDFspeichern1");
    EXPECT_FALSE(QFile::exists(datei));
}

// Nothing ticked asks for no name and writes nothing; the form stays open for the choice.
TEST_F(Ausgabemenue, PdfExportOhneAngekreuzteZeileMeldetUndBleibtOffen)
{
    const QString datei = pfad(QStringLiteral("export.pdf"));
    bool offen = false;
    dialoge.form([&](QDialog &d) {
        auto &form = dynamic_cast<Tpdfexport &>(d);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QTest::mouseClick(form.RadioButton2, Qt::LeftButton);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        offen = form.isVisible() && form.Button1->isEnabled();
        QTest::mouseClick(form.Button5, Qt::LeftButton);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    });
    dialoge.knopf(zd::Knopf::Ok).knopf(zd::Knopf::Ok).datei(datei);
    ausloesen("AlsPDFspeichern1");
    EXPECT_TRUE(offen);
    EXPECT_EQ(dialoge.meldungen(), (QStringList{QStringLiteral("Bitte wählen Sie mindestens ein Blatt aus."),
                                                QStringLiteral("Bitte wählen Sie mindestens eine Ansicht aus.")}));
    EXPECT_EQ(zdtest::pdfseitenzahl(datei), 1);
}

TEST_F(Ausgabemenue, DruckeinstellungenSchreibenDenAbschnittUndBlendenNachMethode)
{
    druckmethode = 0;
    pdfoptimieren = 0;
    dialoge.form([&](QDialog &d) {
        auto &form = dynamic_cast<TDruckeinstellungen &>(d);
        EXPECT_FALSE(form.Panel1->isVisible());
        EXPECT_FALSE(form.Panel2->isVisible());
        EXPECT_FALSE(form.CheckBox2->isVisible());
        form.RadioGroup1Items->button(2)->click();
        EXPECT_TRUE(form.Panel2->isVisible());
        EXPECT_TRUE(form.CheckBox2->isVisible());
        form.CheckBox2->click();
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    });
    ausloesen("Drucken2");
    EXPECT_EQ(druckmethode, 2);
    EXPECT_EQ(pdfoptimieren, 1);
    zd::IniDatei ini(inidateiname());
    const QString D = QStringLiteral("Drucken");
    EXPECT_EQ(ini.readString(D, QStringLiteral("Funktion")), QStringLiteral("2"));
    EXPECT_EQ(ini.readString(D, QStringLiteral("Stretch0")), QStringLiteral("0"));
    EXPECT_EQ(ini.readString(D, QStringLiteral("stretch1")), QStringLiteral("0"));
    EXPECT_EQ(ini.readString(D, QStringLiteral("PDFoptimieren")), QStringLiteral("1"));
}

TEST_F(Ausgabemenue, DruckeinstellungenAbbrechenBehaeltDenPdfSchalter)
{
    druckmethode = 2;
    pdfoptimieren = 0;
    dialoge.form([&](QDialog &d) {
        auto &form = dynamic_cast<TDruckeinstellungen &>(d);
        form.CheckBox2->click();
        QTest::mouseClick(form.Button2, Qt::LeftButton);
    });
    ausloesen("Drucken2");
    EXPECT_EQ(pdfoptimieren, 1);
}

TEST_F(Ausgabemenue, BildexportNachEndungUndVoreinstellung)
{
    const QString datei = pfad(QStringLiteral("bild.jpg"));
    dialoge.form([&](QDialog &d) {
        auto &form = dynamic_cast<TBilddialog &>(d);
        EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("BMP"));
        form.Groessen->button(10)->click(); // "320*200"
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    });
    dialoge.datei(datei);
    ausloesen("AlsBildSpeichern1");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kopf = f.read(3);
    EXPECT_EQ(kopf, QByteArray("\xFF\xD8\xFF", 3)) << "a name ending in .jpg is written as JPEG";
    QImage b(datei);
    EXPECT_EQ(b.size(), QSize(320, 240));
}

TEST_F(Ausgabemenue, BildexportAbbrechenStelltDieGroesseWiederHer)
{
    bitmapbreite = 777;
    bitmaphoehe = 555;
    dialoge.form([&](QDialog &d) {
        auto &form = dynamic_cast<TBilddialog &>(d);
        form.Groessen->button(2)->click();
        EXPECT_EQ(bitmapbreite, 640);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
    });
    ausloesen("AlsBildSpeichern1");
    EXPECT_EQ(bitmapbreite, 777);
    EXPECT_EQ(bitmaphoehe, 555);
}

// A sheet exported at a resolution states it in the file, so the picture has the sheet's size
// wherever it is placed, in this program's picture import too.
TEST_F(Ausgabemenue, BlattexportNenntSeineAufloesung)
{
    for (const char *name : {"blatt.bmp", "blatt.png", "blatt.jpg", "blatt.tif"}) {
        SCOPED_TRACE(name);
        const QString datei = pfad(QString::fromLatin1(name));
        dialoge.form([&](QDialog &d) {
            auto &form = dynamic_cast<TBilddialog &>(d);
            if (!form.CheckBox1->isChecked()) // OK keeps the choice as the standard
                form.CheckBox1->click();
            form.RadioGroup1Items->button(1)->click(); // 100 dpi
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        });
        dialoge.datei(datei);
        ausloesen("AlsBildSpeichern1");
        const QImage b = QImageReader(datei).read();
        EXPECT_EQ(b.size(), QSize(1535, 1063)); // 390 x 270 mm at 100 dpi
        EXPECT_EQ(qRound(b.dotsPerMeterX() * 0.0254), 100);
        EXPECT_EQ(qRound(b.dotsPerMeterY() * 0.0254), 100);
    }
    dialoge.datei(pfad(QStringLiteral("blatt.bmp")));
    ausloesen("Grafiken1");
    ASSERT_EQ(objektanzahl, 2); // the fixture's line and the picture
    double x1, y1, x2, y2, x3, y3;
    getbitmapeckpunkte(2, x1, y1, x2, y2, x3, y3);
    EXPECT_NEAR(x2 - x1, 390, 0.3);
    EXPECT_NEAR(y3 - y1, 270, 0.3);
}

TEST_F(Ausgabemenue, BlattexportMitAufloesungUndGroessenfarbe)
{
    dialoge.form([&](QDialog &d) {
        auto &form = dynamic_cast<TBilddialog &>(d);
        form.CheckBox1->click();
        form.RadioGroup1Items->button(0)->click(); // 75 dpi
        EXPECT_EQ(bitmapbreite, 1152);             // 390 mm at 75 dpi
        EXPECT_EQ(bitmaphoehe, 797);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
    });
    ausloesen("AlsBildSpeichern1");
    // An A0 sheet at 600 dpi is shown red; one byte below the first limit black.
    EXPECT_EQ(bildgroessenfarbe(28087, 19866), QColor(Qt::red));
    EXPECT_EQ(bildgroessenfarbe(4000, 1399), QColor(Qt::black));
    EXPECT_EQ(bildgroessenfarbe(4000, 1400), QColor(255, 128, 0));
}

// "Ansichten drucken" to a file, through the window and its form: a page for each ticked view,
// each with its view's content (the first hides pictures, the second shows them).
TEST_F(Ausgabemenue, AnsichtenDruckenInEineDatei)
{
    const zd::Wertesicherung bilder(bitmapssichtbar);
    rotesbild(200, 40, 260, 100);
    bitmapssichtbar = 0;
    ansichtsnamen[1] = QStringLiteral("Ohne Bilder");
    ansichtspeichern(1);
    bitmapssichtbar = 1;
    ansichtsnamen[2] = QStringLiteral("Mit Bildern");
    ansichtspeichern(2);
    ansichtsreiteraufbauen();
    const QString datei = pfad(QStringLiteral("ansichten.pdf"));
    drucker().setOutputFileName(datei);
    angepasstdrucken = 1;
    dialoge.form([](QDialog &d) {
        auto &form = dynamic_cast<TAnsichtendrucken &>(d);
        ASSERT_EQ(form.CheckListBox2->count(), 2);
        for (int i = 0; i < form.CheckListBox2->count(); ++i)
            form.CheckListBox2->item(i)->setCheckState(Qt::Checked);
        QTest::mouseClick(form.Button25, Qt::LeftButton);
    });
    emit f->hauptmenue(QStringLiteral("Datei1"))->aboutToShow();
    ASSERT_TRUE(f->aktion(QStringLiteral("Ansichtendrucken1"))->isEnabled());
    ausloesen("Ansichtendrucken1");
    ASSERT_EQ(zdtest::pdfseitenzahl(datei), 2);
    const auto rotanteil = [](const QImage &s) {
        int n = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                n += qRed(s.pixel(x, y)) > 200 && qGreen(s.pixel(x, y)) < 80 ? 1 : 0;
        return n;
    };
    const QImage ohne = zdtest::pdfseitebild(datei, 0, 50), mit = zdtest::pdfseitebild(datei, 1, 50);
    ASSERT_FALSE(ohne.isNull() || mit.isNull());
    EXPECT_EQ(rotanteil(ohne), 0);
    EXPECT_GT(rotanteil(mit), 1000) << "60 mm square at 50 dpi, shrunk to fit: about 4,000 pixels";
    EXPECT_EQ(ansichtendruck, 0);
}

} // namespace
