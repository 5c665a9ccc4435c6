#pragma once
// The real main window, shown offscreen, with an empty drawing and the sheet the module
// dialogs' expectations assume.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/zeichenhilfen.h"
#include "files/zdzdatei.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "modules/moduldialog.h"
#include "render/zeichenflaeche.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace modultest {

struct Hauptfenster : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({1200, 900}, false);
        kerninitialisieren();
        undoruecksetzen();
        for (int l = 1; l <= kMaxPlanteile; ++l) {
            planteilnamen[l].clear();
            for (int u = 1; u <= kMaxFolien; ++u)
                foliennamen[l][u].clear();
        }
        planteilnamen[1] = QStringLiteral("Ebene 1");
        foliennamen[1][1] = QStringLiteral("Unterebene 1");
        aktivesplanteil = 1;
        aktivefolie = 1;
        blattbreite = 390;
        blatthoehe = 270;
        blattlinks = 100;
        blattoben = 80;
        blattanzahl = 1;
        blattrechtecke[1] = {blattlinks, blattoben, blattbreite, blatthoehe};
        zoomfaktor = 0.5;
        bildversatzx = 7;
        bildversatzy = 9;
        massstab = 1;
        planteilmassstaebe[1] = 0;
        fangaktiv = 0;
        werkzeug = wzPfeil;
    }
    void TearDown() override
    {
        f.reset();
        werkzeug = wzKein;
        aktivesplanteil = 0;
        EXPECT_EQ(dialoge.offen(), 0);
    }

    // A click in the control graphic after a move there, as a user makes it. The events go
    // straight to the paint box: a form shown for the first time is still being maximised.
    static void bewegen(TModuldialog &d, QPoint p)
    {
        QMouseEvent m(QEvent::MouseMove, QPointF(p), d.PaintBox1->mapToGlobal(QPointF(p)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(d.PaintBox1, &m);
    }
    static void klick(TModuldialog &d, QPoint p, Qt::MouseButton k = Qt::LeftButton)
    {
        bewegen(d, p);
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(p), d.PaintBox1->mapToGlobal(QPointF(p)), k, k,
                          Qt::NoModifier);
        QApplication::sendEvent(d.PaintBox1, &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(p), d.PaintBox1->mapToGlobal(QPointF(p)), k,
                        Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(d.PaintBox1, &los);
        QApplication::processEvents();
    }
    QToolButton *starter(const char *name) { return f->findChild<QToolButton *>(QString::fromLatin1(name)); }
    static int ebene(const QString &name)
    {
        int a = 0;
        for (int l = 1; l <= kMaxPlanteile; ++l)
            if (planteilnamen[l] == name)
                a = l;
        return a;
    }
};

} // namespace modultest
