// The shipped symbol library in the catalogue of the real main window at the first start: the
// bathroom folder with its pictures, and a washbasin dropped onto the drawing at its real size.
#include "../files/zdztest.h"
#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "edit/bereich.h"
#include "render/zeichenflaeche.h"

#include <QAction>
#include <QApplication>
#include "core/undo.h"

#include <QDropEvent>
#include <QTest>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <gtest/gtest.h>

using namespace zdztest;

namespace {

struct Symbolkatalog : zdtest::Fensterprobe {
    void SetUp() override { fensteroeffnen({1200, 800}); }
};

TEST_F(Symbolkatalog, ZeigtBeimErstenStartDasBadUndLegtDenWaschtischAb)
{
    QApplication::processEvents();
    // An empty settings file keeps the folders the start found beside the program.
    EXPECT_EQ(symbolpfad, programmpfad + QStringLiteral("Symbole/Architektur/Bad/"));
    EXPECT_EQ(texturenpfad, programmpfad + QStringLiteral("Texturen/"));

    f->aktion(QStringLiteral("Symbolmanager1"))->trigger();
    auto *liste = f->findChild<QListWidget *>(QStringLiteral("Symbollistbox"));
    ASSERT_TRUE(liste);
    ASSERT_GE(liste->count(), 9);
    QListWidgetItem *waschtisch = nullptr;
    for (int i = 0; i < liste->count(); ++i) {
        EXPECT_FALSE(liste->item(i)->icon().isNull()) << liste->item(i)->text().toStdString();
        if (liste->item(i)->text() == QStringLiteral("Waschtisch 60"))
            waschtisch = liste->item(i);
    }
    ASSERT_TRUE(waschtisch);

    // The drag of the list carries the file; let go over the drawing.
    leer();
    undoschritt();
    massstab = 100;
    zoomfaktor = 0.1;
    Zeichenflaeche *flaeche = f->zeichenflaeche();
    auto zaehler = [this] { return f->findChild<QLabel *>(QStringLiteral("Undoanzeige"))->text(); };
    auto schritte = [] { return QString::number(undohoechsterschritt > 1 ? aktuellerundoschritt - 1 : aktuellerundoschritt); };
    const QString vorher = schritte();
    ASSERT_TRUE(QTest::qWaitFor([&] { return zaehler() == vorher; }));
    flaechenablage(QStringLiteral("application/x-zendrix-symbol"), waschtisch->data(Qt::UserRole).toString().toUtf8(),
                   QPoint(300, 200));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(objektanzahl, 2);
    // The undo counter shows the drop's step while the mouse stays on the surface.
    const QString nachher = schritte();
    EXPECT_NE(nachher, vorher);
    QTest::mouseMove(flaeche, QPoint(310, 205));
    EXPECT_TRUE(QTest::qWaitFor([&] { return zaehler() == nachher; }));
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join(QLatin1Char('\n')).toStdString();
    // 60 × 45 cm at 1:100: 6 × 4.5 mm on the sheet.
    bereichberechnen();
    EXPECT_NEAR(bereichxmax - bereichxmin, 6.0, 0.05);
    EXPECT_NEAR(bereichymax - bereichymin, 4.5, 0.05);
}

} // namespace
