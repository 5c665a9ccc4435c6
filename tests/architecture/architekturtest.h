#pragma once
// The real main window, shown offscreen, with the architecture palette chosen by its selector:
// the wall engine, its palette controls and the wall intersection are installed by the window.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "architecture/architekturvorgaben.h"
#include "architecture/wandwerkzeug.h"
#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zeichenhilfen.h"
#include "edit/nachbarzustand.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "interaction/flaechenereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/varianten.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <vector>

namespace archtest {

constexpr double kZoom = 2.0, kVersatzX = 100.0, kVersatzY = 50.0;

// Stored coordinates of a surface point and back.
inline double sx(double x) { return x * kZoom + kVersatzX; }
inline double sy(double y) { return y * kZoom + kVersatzY; }

struct Fenster : zdtest::Fensterprobe {
    void SetUp() override
    {
        auswahlvorhanden = 0;
        fensteroeffnen({1900, 1000}, false);
        anwendungaktiv = 1;
        beschaeftigt = 0;
        mausbewegungsperre = 0;
        neu();
    }
    void neu()
    {
        leerezeichnung(kZoom, kVersatzX, kVersatzY);
        primaerfarbe = 0x0000FF;
        sekundaerfarbe = 0x00FF00;
        aktuellerlinienstil = 3;
        aktuellerstift = 2;
        einheitenfaktor = 0.001;
        einheitenname = QStringLiteral("m");
        massstab = 100;
        planteilmassstaebe[1] = 0;
        wandbezugsseite = 0;
        wandstift = 3;
        wandstil = 1;
        daemmungsfaktor = 1;
        richtmas = 3;
        wandschraffiert = false;
    }
    void TearDown() override
    {
        f.reset();
        werkzeug = wzKein;
        aktivesplanteil = 0;
        EXPECT_EQ(dialoge.offen(), 0);
    }

    Zeichenflaeche *flaeche() { return f->zeichenflaeche(); }
    template <typename W = QWidget>
    W *kind(const char *name)
    {
        return f->findChild<W *>(QString::fromLatin1(name));
    }
    // As a user: the palette selector "Ar", then the tool's button on the palette.
    void werkzeugwaehlen(const char *knopf)
    {
        auto *ar = kind<QToolButton>("Toolbutton76");
        ASSERT_TRUE(ar);
        QTest::mouseClick(ar, Qt::LeftButton);
        QApplication::processEvents();
        auto *b = kind<QToolButton>(knopf);
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isVisible()) << knopf;
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The architecture palette (its control names recur on other forms).
    QToolBar *palette() { return kind<QToolBar>("ToolBar3"); }
    // Types a text into a length box of the palette.
    void feld(const char *name, const QString &text)
    {
        auto *c = palette()->findChild<QComboBox *>(QString::fromLatin1(name));
        ASSERT_TRUE(c) << name;
        c->setEditText(text);
    }
    void bewegen(QPoint p)
    {
        QTest::mouseMove(flaeche(), p);
        QApplication::processEvents();
    }
    // Positions of the present objects of a type, in list order.
    static std::vector<std::int32_t> vorhandene(std::uint8_t typ)
    {
        std::vector<std::int32_t> r;
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (objekttypen[p] == typ && objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt))
                r.push_back(p);
        return r;
    }
    static std::vector<std::int32_t> gruppen(const QString &name)
    {
        std::vector<std::int32_t> r;
        for (std::int32_t p : vorhandene(otGruppenanfang))
            if (getgruppenname(p) == name)
                r.push_back(p);
        return r;
    }
};

} // namespace archtest
