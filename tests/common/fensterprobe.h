#pragma once
// The real main window for a test: settings in a folder of the test's own, scripted dialogs,
// the long-lived forms made as the main block makes them. Made at SetUp and not shown; a
// fixture that needs more, or something set before the window is made, overrides SetUp and
// calls fensteroeffnen. A test may destroy it early with f.reset() to see what its going
// leaves behind.
#include "common/einstellungsordner.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/meldungen.h"
#include "files/dateibefehle.h"
#include "files/zdzdatei.h"
#include "platform/testdialoge.h"
#include "render/zeichenflaeche.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace zdtest {

struct Fensterprobe : ::testing::Test {
    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
    std::unique_ptr<TFenster> f;
    bool eingerichtet = false;

    void SetUp() override { fenstermachen(); }
    void TearDown() override { f.reset(); }

    // The system texts and the settings in `ordner`, once a test: what a test writes there
    // before it makes a window, or between two starts, stays for the start.
    void einrichten()
    {
        if (eingerichtet)
            return;
        systemtexteladen();
        einstellungenimordner(ordner);
        eingerichtet = true;
    }
    // The window as the program starts it, with `argumente` after the program's path.
    void fenstermachen(const QStringList &argumente = {})
    {
        einrichten();
        f = std::make_unique<TFenster>(QStringList{QStringLiteral("/opt/zendrix")} + argumente);
    }
    // The window made when it is not yet, resized to `groesse` (an invalid one keeps its own),
    // with the long-lived forms when `formen`, and shown and exposed when `zeigen`. The first
    // show puts the window where the last run left it, the whole test screen at first; a
    // fixture that needs its size calls fenstergroesse after.
    void fensteroeffnen(QSize groesse = {1200, 800}, bool formen = true, bool zeigen = true)
    {
        if (!f)
            fenstermachen();
        if (groesse.isValid())
            f->resize(groesse);
        if (formen)
            dauerformenerzeugen(f.get());
        if (zeigen) {
            f->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
            // The start makes the forms its first picture did not need once that is up.
            if (formen) {
                ASSERT_TRUE(QTest::qWaitFor([] { return gemachtedauerform(QStringLiteral("TProjektdaten")) != nullptr; }));
            }
        }
    }
    // An empty drawing on layer 1, sub-layer 1, seen unturned at that zoom and offset, with
    // neither snapping nor the angle grid, so that clicks land where they are made.
    static void leerezeichnung(double zoom, double versatzx = 0, double versatzy = 0)
    {
        kerninitialisieren();
        aktivesplanteil = 1;
        aktivefolie = 1;
        fangaktiv = 0;
        winkelraster = 0;
        zoomfaktor = zoom;
        bildversatzx = versatzx;
        bildversatzy = versatzy;
        drehwinkel = 0;
    }
    // A new drawing of three short lines, written to `datei` and left in memory unchanged.
    static bool dreilinienschreiben(const QString &datei)
    {
        neuezeichnung();
        undoschritt();
        for (int i = 0; i < 3; ++i)
            seterzeugungsschritt(linieerzeugen(inzeichnung, 1, 2, i, 0, i + 1, 5, 0), aktuellerundoschritt);
        const bool ok = zeichnungsdateischreiben(datei);
        geaendert = 0;
        return ok;
    }
    // A click on the drawing surface after the pointer has moved there, and what it set off.
    void klick(QPoint p, Qt::MouseButton k = Qt::LeftButton)
    {
        QTest::mouseMove(f->zeichenflaeche(), p);
        QTest::mouseClick(f->zeichenflaeche(), k, Qt::NoModifier, p);
        QCoreApplication::processEvents();
    }
    // As the window system delivers a drag onto the drawing surface: enter, then drop, each
    // taken.
    void flaechenablage(const QString &format, const QByteArray &inhalt, QPoint wo)
    {
        QMimeData daten;
        daten.setData(format, inhalt);
        QDragEnterEvent hinein(wo, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f->zeichenflaeche(), &hinein);
        ASSERT_TRUE(hinein.isAccepted());
        QDropEvent fallen(QPointF(wo), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f->zeichenflaeche(), &fallen);
        ASSERT_TRUE(fallen.isAccepted());
    }
    // A live square polygon from the corner (x, y) in surface pixels, in no line style.
    static std::int32_t quadrat(double x, double y, double seite)
    {
        const double e[5][2] = {{0, 0}, {seite, 0}, {seite, seite}, {0, seite}, {0, 0}};
        for (int i = 0; i < 5; ++i) {
            punktex[i + 1] = x + e[i][0];
            punktey[i + 1] = y + e[i][1];
        }
        punktanzahl = 5;
        aktuellerlinienstil = -1;
        const std::int32_t p = polygonerzeugen(0, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        aktuellerlinienstil = 1;
        return p;
    }
    // The shown window at that size, not maximised, laid out for it.
    void fenstergroesse(QSize groesse)
    {
        f->setWindowState(f->windowState() & ~Qt::WindowMaximized);
        f->resize(groesse);
        QCoreApplication::processEvents();
    }
};

} // namespace zdtest
