// Symbols dropped as text by another window, metafiles of the catalogue, and the preset angle
// of a drop.
#include "../files/zdztest.h"
#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/symbolanbindung.h"
#include "edit/auswahlaufheben.h"
#include "interaction/fangen.h"
#include "render/bildrender.h"
#include "render/zeichenflaeche.h"
#include "symbols/symbolbefehle.h"
#include "symbols/symboldatei.h"
#include "core/werkzeugcodes.h"

#include <cmath>

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace zdztest;

namespace {

TEST(Symbolablage, TextZerlegen)
{
    const struct {
        const char *text;
        bool angenommen;
        int punkt; // -1: none
        float winkel;
    } faelle[] = {
        {"/s/tuer.zds  \r\n2\n90.5x", true, int(Einfuegepunkt::ObenLinks), 90.5f},
        {"/s/tuer.ZDS\n5\n-12,25;", true, int(Einfuegepunkt::UntenRechts), -12.25f},
        {"/s/tuer.det\n1\nabc", true, int(Einfuegepunkt::Mitte), 0},
        {"/s/tuer.sy1\nx\n45 ", true, -1, 45},
        {"/s/tuer.zds", true, -1, 0},
        {"/s/tuer.txt\n1\n0x", false, -1, 0},
        {"\n1\n0x", false, -1, 0},
    };
    for (const auto &f : faelle) {
        const auto a = symboltextlesen(QString::fromUtf8(f.text));
        ASSERT_EQ(a.has_value(), f.angenommen) << f.text;
        if (!a)
            continue;
        EXPECT_FALSE(a->pfad.back().isSpace()) << f.text;
        EXPECT_EQ(a->punkt ? int(*a->punkt) : -1, f.punkt) << f.text;
        EXPECT_FLOAT_EQ(a->winkel, f.winkel) << f.text;
    }
}

// A placeable metafile of one rectangle: 1000 × 500 units at 1000 units per inch.
QByteArray rechteckwmf()
{
    QByteArray d(22, '\0');
    auto u16 = [&d](int at, std::uint16_t v) { qToLittleEndian(v, d.data() + at); };
    qToLittleEndian<std::uint32_t>(0x9AC6CDD7u, d.data());
    u16(10, 1000);
    u16(12, 500);
    u16(14, 1000);
    const std::uint16_t kopf[9] = {1, 9, 0x300, 0, 0, 0, 0, 7, 0};
    const std::uint16_t saetze[] = {5, 0, 0x020C, 500, 1000, /* SETWINDOWEXT */
                                    7, 0, 0x041B, 450, 950, 50, 50, /* RECTANGLE */
                                    3, 0, 0};
    for (std::uint16_t w : kopf)
        d.append(reinterpret_cast<const char *>(&w), 2);
    for (std::uint16_t w : saetze)
        d.append(reinterpret_cast<const char *>(&w), 2);
    return d;
}

struct Ablagefenster : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({900, 700}, false);
        mausbewegungsperre = 0; // unlocked by the window's timer, which no test waits for
        leer();
        undoschritt();
        symbolpfad = ordner.path() + QStringLiteral("/");
    }
    void TearDown() override
    {
        f.reset();
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    }
    // A 10 × 4 line symbol stored as a file.
    QString symbol()
    {
        leer();
        undoschritt();
        const std::int32_t p = linieerzeugen(inzeichnung, 1, 0, 40, 60, 50, 64, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setmarkiert(p, 1);
        const QString datei = ordner.filePath(QStringLiteral("balken.zds"));
        QFile d(datei);
        EXPECT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(symbolbytes());
        d.close();
        leer();
        undoschritt();
        return datei;
    }
    QWidget *flaeche() { return f->zeichenflaeche(); }
    void senden(QEvent &e) { QCoreApplication::sendEvent(flaeche(), &e); }
    std::int32_t linie()
    {
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getobjekttyp(p) == otLinie && objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt))
                return p;
        return 0;
    }
};

TEST_F(Ablagefenster, TextablageGedrehtUndPlatziertUndZurueckBeimVerlassen)
{
    const QString datei = symbol();
    QMimeData m;
    m.setText(datei + QStringLiteral("\n2\n90x"));
    const QPoint p(300, 200);
    QDragEnterEvent rein(p, Qt::MoveAction, &m, Qt::NoButton, Qt::NoModifier);
    senden(rein);
    ASSERT_TRUE(rein.isAccepted());
    QDragMoveEvent ueber(p, Qt::MoveAction, &m, Qt::LeftButton, Qt::NoModifier);
    senden(ueber);
    ASSERT_GT(linie(), 0) << "the symbol hangs at the cursor";
    EXPECT_EQ(werkzeug, wzAuswahlverschieben);
    // Turned by 90 degrees: 10 wide, 4 high became 4 wide, 10 high.
    const tliniendaten &l = linienpool[poolindizes[size_t(linie())]];
    EXPECT_NEAR(std::abs(l.x2 - l.x1), 4, 1e-9);
    EXPECT_NEAR(std::abs(l.y2 - l.y1), 10, 1e-9);
    QDropEvent ab(QPointF(p), Qt::MoveAction, &m, Qt::NoButton, Qt::NoModifier);
    senden(ab);
    EXPECT_EQ(dateiziehen, 0);
    EXPECT_GT(linie(), 0) << "placed, not taken back";

    // Over the surface and out again: nothing stays, the undo counters are as before.
    leer();
    undoschritt();
    const std::int8_t schritt = aktuellerundoschritt, hoechster = undohoechsterschritt;
    QDragEnterEvent rein2(p, Qt::MoveAction, &m, Qt::NoButton, Qt::NoModifier);
    senden(rein2);
    QDragMoveEvent ueber2(p, Qt::MoveAction, &m, Qt::LeftButton, Qt::NoModifier);
    senden(ueber2);
    ASSERT_GT(linie(), 0);
    QDragLeaveEvent raus;
    senden(raus);
    EXPECT_EQ(objektanzahl, 0);
    EXPECT_EQ(aktuellerundoschritt, schritt);
    EXPECT_EQ(undohoechsterschritt, hoechster);

    // A text naming no symbol file is not taken.
    QMimeData fremd;
    fremd.setText(QStringLiteral("Hallo"));
    QDragEnterEvent rein3(p, Qt::MoveAction, &fremd, Qt::NoButton, Qt::NoModifier);
    senden(rein3);
    EXPECT_FALSE(rein3.isAccepted());
}

TEST_F(Ablagefenster, MetafileImKatalogUndAlsObjekt)
{
    double b = 0, h = 0;
    ASSERT_TRUE(metafilegroesse(rechteckwmf(), b, h));
    EXPECT_DOUBLE_EQ(b, 2540);
    EXPECT_DOUBLE_EQ(h, 1270);
    const QString wmf = ordner.filePath(QStringLiteral("Rahmen.WMF"));
    {
        QFile d(wmf);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(rechteckwmf());
    }
    symbol();
    f->aktion(QStringLiteral("Symbolmanager1"))->trigger();
    auto *liste = f->findChild<QListWidget *>(QStringLiteral("Symbollistbox"));
    auto *anpassen = f->findChild<QCheckBox *>(QStringLiteral("CheckBox2"));
    ASSERT_TRUE(liste && anpassen);
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->item(1)->text(), QStringLiteral("Rahmen"));
    const QImage vorschau = liste->item(1)->icon().pixmap(64, 64).toImage();
    int dunkel = 0;
    for (int y = 0; y < vorschau.height(); ++y)
        for (int x = 0; x < vorschau.width(); ++x)
            dunkel += qGray(vorschau.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 60) << "the rectangle's outline is drawn";
    liste->setCurrentRow(1);
    emit liste->itemClicked(liste->item(1));
    EXPECT_FALSE(anpassen->isEnabled());
    liste->setCurrentRow(0);
    emit liste->itemClicked(liste->item(0));
    EXPECT_TRUE(anpassen->isEnabled());

    // Dropped: one metafile object of its natural size, centred on the snapped point.
    symboleinfuegepunkt = Einfuegepunkt::Mitte;
    katalogablegen(f.get(), wmf, 300, 200);
    std::int32_t p = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        if (getobjekttyp(i) == otMetafile)
            p = i;
    ASSERT_GT(p, 0);
    EXPECT_EQ(getmarkiert(p), 1);
    bereichberechnen();
    EXPECT_NEAR(bereichxmax - bereichxmin, 25.4, 1e-9);
    EXPECT_NEAR(bereichymax - bereichymin, 12.7, 1e-9);
    double px = 0, py = 0;
    fangpunktsuchen(300, 200, px, py);
    EXPECT_NEAR((bereichxmin + bereichxmax) / 2, px * zoomfaktor + bildversatzx, 1e-9);
    EXPECT_NEAR((bereichymin + bereichymax) / 2, py * zoomfaktor + bildversatzy, 1e-9);
}

} // namespace

TEST_F(Ablagefenster, VerdeckteDateilisteFuegtSofortEinUndNimmtAusserhalbZurueck)
{
    const QString datei = symbol();
    refreshkatalog();
    auto *liste = f->findChild<QListWidget *>(QStringLiteral("FileListBox1"));
    ASSERT_NE(liste, nullptr);
    EXPECT_FALSE(liste->isVisible());
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->data(Qt::UserRole).toString(), datei);

    // Ended on the surface: inserted at the start, followed the mouse, placed by the drop.
    FileListBox1StartDrag(datei);
    ASSERT_GT(linie(), 0) << "inserted when the drag starts";
    const tliniendaten &v = linienpool[poolindizes[size_t(linie())]];
    const double vorherx = ((v.x1 + v.x2) / 2 - bildversatzx) / zoomfaktor, vorhery = ((v.y1 + v.y2) / 2 - bildversatzy) / zoomfaktor;
    EXPECT_EQ(dateiziehen, 1);
    EXPECT_EQ(werkzeug, wzAuswahlverschieben);
    EXPECT_TRUE(symboldateiname.isEmpty());
    QMimeData m;
    m.setData(QStringLiteral("application/x-zendrix-dateiliste"), QByteArray());
    const QPoint p(300, 200);
    QDragEnterEvent rein(p, Qt::MoveAction, &m, Qt::LeftButton, Qt::NoModifier);
    senden(rein);
    EXPECT_TRUE(rein.isAccepted());
    QDragMoveEvent ueber(p + QPoint(40, 30), Qt::MoveAction, &m, Qt::LeftButton, Qt::NoModifier);
    senden(ueber);
    QDropEvent ab(QPointF(p + QPoint(40, 30)), Qt::MoveAction, &m, Qt::NoButton, Qt::NoModifier);
    senden(ab);
    FileListBox1EndDrag(flaeche());
    EXPECT_EQ(dateiziehen, 0);
    const std::int32_t gesetzt = linie();
    ASSERT_GT(gesetzt, 0) << "kept on the surface";
    {
        // the centre (the insertion point) went to the drop point
        const tliniendaten &l = linienpool[poolindizes[size_t(gesetzt)]];
        const double mx = ((l.x1 + l.x2) / 2 - bildversatzx) / zoomfaktor, my = ((l.y1 + l.y2) / 2 - bildversatzy) / zoomfaktor;
        // (the arrow tool's move steps by the snapped distance, so within a few grid steps)
        EXPECT_NEAR(mx, 340, 20) << mx;
        EXPECT_NEAR(my, 230, 20) << my;
        EXPECT_GT(std::hypot(mx - vorherx, my - vorhery), 100);
    }

    // Ended elsewhere: the symbol goes for good and the undo counters are as before the drag.
    leer();
    undoschritt();
    const std::int8_t schritt2 = aktuellerundoschritt, hoechster2 = undohoechsterschritt;
    FileListBox1StartDrag(datei);
    ASSERT_GT(linie(), 0);
    FileListBox1EndDrag(liste);
    EXPECT_EQ(linie(), 0);
    EXPECT_EQ(aktuellerundoschritt, schritt2);
    EXPECT_EQ(undohoechsterschritt, hoechster2);
    EXPECT_EQ(dateiziehen, 0);
}
