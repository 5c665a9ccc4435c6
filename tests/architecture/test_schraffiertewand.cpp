// A wall drawn "schraffiert" with the shipped masonry pattern, as a user draws it: hatched on
// screen and in the PDF, where a wall without a pattern is one solid area.
#include "architekturtest.h"

#include "core/wertesicherung.h"
#include "output/pdfexport.h"
#include "render/leinwand.h"
#include "styles/schraffurdateien.h"
#include "styles/schraffurdialog.h"

#include <QDir>
#include <QFile>

#include <QRadioButton>

#include <poppler-qt6.h>

using namespace archtest;

namespace {

// How often a row of the picture changes between the fill colour (green, which the hatch lines
// and a solid wall take) and anything else, from x0 to x1.
int wechsel(const QImage &b, int y, int x0, int x1)
{
    int n = 0;
    bool vorher = false;
    for (int x = x0; x <= x1; ++x) {
        const QRgb c = b.pixel(x, y);
        const bool gruen = qGreen(c) - qRed(c) > 60 && qGreen(c) - qBlue(c) > 60;
        if (x > x0 && gruen != vorher)
            ++n;
        vorher = gruen;
    }
    return n;
}

struct Schraffiertewand : Fenster {
    // Sheet millimetres: a wall of 36.5 cm at 1:100 from (20, 100) to (120, 100).
    static constexpr double kLinks = 20, kRechts = 120, kHoehe = 100;
    QPoint punkt(double x, double y) const
    {
        return QPoint(int((blattlinks + x - bildversatzx) / zoomfaktor), int((blattoben + y - bildversatzy) / zoomfaktor));
    }
    // The pattern is chosen once "schraffiert" shows the hatch panel, as a user chooses it there.
    void wandzeichnen(const QString &name)
    {
        sekundaerfarbe = 0x0000FF00;
        zoomfaktor = 0.5; // two pixels to the millimetre
        bildversatzx = blattlinks;
        bildversatzy = blattoben;
        werkzeugwaehlen("ToolButton135");
        feld("ComboBox14", QStringLiteral("0,365"));
        palette()->findChild<QRadioButton *>(QStringLiteral("RadioButton6"))->click(); // "schraffiert"
        for (QRadioButton *b : palette()->findChild<QWidget *>(QStringLiteral("RadioGroup1"))->findChildren<QRadioButton *>())
            if (b->text() == QStringLiteral("Mitte"))
                b->click();
        ASSERT_TRUE(wandschraffiert);
        if (name.isEmpty())
            aktuellesmuster().neu(QStringLiteral("<Keine Angaben>"));
        else
            ASSERT_TRUE(aktuellesmuster().laden(name));
        klick(punkt(kLinks, kHoehe));
        klick(punkt(kRechts, kHoehe));
        f->Figurzeichnen();
        QApplication::processEvents();
    }
    int wechselaufdemschirm() const
    {
        const QImage b = hauptzeichenflaeche->leinwand().bild().copy();
        const QPoint a = punkt(kLinks + 20, kHoehe + 1), e = punkt(kRechts - 20, kHoehe + 1);
        return wechsel(b, a.y(), a.x(), e.x());
    }
    int wechselimpdf()
    {
        const QString datei = ordner.filePath(QStringLiteral("wand.pdf"));
        EXPECT_TRUE(pdfexportieren(datei, false, {1}, 1));
        std::unique_ptr<Poppler::Document> d = Poppler::Document::load(datei);
        if (!d)
            return -1;
        std::unique_ptr<Poppler::Page> s = d->page(0);
        const double dpi = 150, k = dpi / 25.4;
        const QImage b = s->renderToImage(dpi, dpi);
        return wechsel(b, int((kHoehe + 1) * k), int((kLinks + 20) * k), int((kRechts - 20) * k));
    }
};

// The shipped patterns as the first start finds them, named by its start-up.
TEST_F(Schraffiertewand, MauerwerkIstAufDemSchirmUndImPdfSchraffiert)
{
    const zd::Wertesicherung pfade(schraffurpfad, schraffurdatei);
    QTemporaryDir vorrat;
    const QDir geliefert(QStringLiteral(ZD_DATENORDNER "/Schraffuren/Standard"));
    for (const QString &d : geliefert.entryList({QStringLiteral("*.TSC")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(geliefert.filePath(d), vorrat.filePath(d)));
    schraffurpfad = vorrat.path() + QLatin1Char('/');
    schraffurdatei = schraffurpfad;
    schraffuren_init(aktuellesmuster());
    wandzeichnen(QStringLiteral("Mauerwerk"));
    ASSERT_EQ(vorhandene(otPolygon).size(), 1u);
    QString muster;
    getschraffur(vorhandene(otPolygon).front(), muster);
    EXPECT_TRUE(muster.startsWith(QStringLiteral("Mauerwerk"))) << muster.toStdString();
    // 45° lines 1.5 mm apart cross a row 60 mm long 28 times, each twice.
    EXPECT_GT(wechselaufdemschirm(), 40);
    EXPECT_GT(wechselimpdf(), 40);
}

TEST_F(Schraffiertewand, OhneMusterIstDieWandEineFlaeche)
{
    wandzeichnen({});
    EXPECT_EQ(wechselaufdemschirm(), 0);
    EXPECT_EQ(wechselimpdf(), 0);
}

} // namespace
