#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/schraffuranbindung.h"
#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "edit/lebend.h"
#include "render/zeichenflaeche.h"
#include "styles/Tschraffur_dlg.h"
#include "styles/schraffurdialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

#include <memory>

namespace {

struct Schraffurpanel : zdtest::Fensterprobe {
    QString pfadvorher, zusatzvorher;

    void SetUp() override
    {
        fensteroeffnen({1500, 900}, false);
        // The patterns of this test, not those beside the program.
        pfadvorher = schraffurpfad;
        zusatzvorher = schraffurnamenzusatz;
        QDir(ordner.path()).mkpath(QStringLiteral("Standard"));
        schraffurpfad = ordner.path() + QStringLiteral("/Standard/");
        schraffurnamenzusatz = QStringLiteral("12345678");
        for (const char *n : {"Beton", "Ziegelmauerwerk_alt_neu"}) {
            TMBSchraffur m(1);
            m.neu(QString::fromLatin1(n));
            m.familien[0].linien[0] = {1, 2.0, 0, 0};
            ASSERT_TRUE(m.speichern());
        }
        musterlisteladen();
        schraffurlistefuellen(f.get());
    }
    void TearDown() override
    {
        f.reset();
        schraffurpfad = pfadvorher;
        schraffurnamenzusatz = zusatzvorher;
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
        EXPECT_EQ(dialoge.offen(), 0);
    }
    QListWidget *liste() { return f->findChild<QListWidget *>(QStringLiteral("schraffurlistbox")); }
    // As the window system delivers a drag from the hatch list: enter, then drop.
    void ablegen(const QString &name, QPoint wo)
    {
        flaechenablage(QStringLiteral("application/x-zendrix-schraffur"), name.toUtf8(), wo);
    }
    // Snapshots move objects; the live one of a kind is found again.
    static std::int32_t lebendes(std::uint8_t typ)
    {
        for (std::int32_t p = objektanzahl; p >= 1; --p)
            if (lebt(p) && objekttypen[p] == typ)
                return p;
        return 0;
    }
    static std::int32_t lebendespolygon() { return lebendes(otPolygon); }
};

TEST_F(Schraffurpanel, MenuOpensTheDialogAndOkFillsTheHatchList)
{
    QAction *a = f->aktion(QStringLiteral("Schraffur1"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QStringLiteral("Sch&raffuren..."));
    QStringList gezeigt;
    dialoge.form([&](QDialog &d) {
        auto &dlg = static_cast<Tschraffur_dlg &>(d);
        for (int i = 0; i < dlg.bezeichnung_combo->count(); ++i)
            gezeigt << dlg.bezeichnung_combo->itemText(i);
        // the Art lists carry the main window's line styles
        EXPECT_GT(dlg.Art[0]->count(), 80);
        dlg.bezeichnung_combo->setCurrentIndex(1);
        emit dlg.bezeichnung_combo->activated(1);
        dlg.ok_button->click();
    });
    a->trigger();
    EXPECT_EQ(gezeigt, (QStringList{"Beton", "Ziegelmauerwerk_alt_neu"}));
    ASSERT_EQ(liste()->count(), 2);
    EXPECT_EQ(liste()->currentRow(), 1);
    EXPECT_EQ(schraffurdialogaktuell(), QStringLiteral("Ziegelmauerwerk_alt_neu()12345678"));
}

TEST_F(Schraffurpanel, HatchListDrawsEachPatternWithItsShortName)
{
    QListWidget *l = liste();
    l->resize(130, 400);
    l->show();
    const QRect r = l->visualItemRect(l->item(0));
    EXPECT_EQ(r.height(), 90);
    const QImage bild = l->viewport()->grab().toImage();
    // Lines 2 mm apart at a quarter millimetre per pixel inside the white box.
    int schwarz = 0;
    for (int y = r.top() + 7; y < r.top() + 6 + 64; ++y)
        schwarz += qGray(bild.pixel(r.left() + 40, y)) < 100;
    EXPECT_GE(schwarz, 6);
    // A click loads the pattern and makes it the default of the next start.
    emit l->itemClicked(l->item(1));
    EXPECT_EQ(schraffurdialogaktuell(), QStringLiteral("Ziegelmauerwerk_alt_neu()12345678"));
    EXPECT_EQ(listenkurzname(l->item(1)->text()), QStringLiteral("Ziegel..t_neu"));
    musterlisteladen();
    EXPECT_EQ(schraffurdialogindex(), 1);
}

TEST_F(Schraffurpanel, DropHatchesTheAreaInOneUndoStepAndLeavesLinesAlone)
{
    undoschritt();
    quadrat(200, 200, 100);
    const std::int32_t linie = linieerzeugen(0, 0, 500, 250, 600, 250, 0);
    seterzeugungsschritt(linie, aktuellerundoschritt);
    const int schritt = aktuellerundoschritt;
    aktuellerlinienstil = 3;
    ablegen(QStringLiteral("Beton"), QPoint(250, 250));
    const std::int32_t p = lebendespolygon();
    ASSERT_GT(p, 0);
    QString name;
    getschraffur(p, name);
    EXPECT_EQ(name, QStringLiteral("Beton"));
    EXPECT_EQ(getlinienstil(p), -101);
    EXPECT_EQ(getmarkiert(p), 0);
    EXPECT_EQ(aktuellerundoschritt, schritt + 1);
    EXPECT_EQ(aktuellerlinienstil, 3);
    EXPECT_EQ(werkzeug, wzPfeil);
    rueckgaengig();
    QString vorher;
    getschraffur(lebendespolygon(), vorher);
    EXPECT_TRUE(vorher.isEmpty());

    // On a line: no undo step, nothing selected afterwards.
    const int danach = aktuellerundoschritt;
    ablegen(QStringLiteral("Beton"), QPoint(550, 250));
    EXPECT_EQ(aktuellerundoschritt, danach);
    EXPECT_EQ(getmarkiert(lebendes(otLinie)), 0);
    EXPECT_EQ(getlinienstil(lebendes(otLinie)), 1);
}

} // namespace
