// Symbol information, parts list and statistics reached from the running main window.
#include "../files/zdztest.h"
#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "macro/makrosymbolworte.h"
#include "platform/registrierung.h"
#include "styles/infoformdienste.h"
#include "symbols/TStueckliste.h"
#include "symbols/TSymbolinfo.h"
#include "symbols/TZeichnungsstatistik.h"
#include "symbols/symboldatei.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace zdztest;

namespace {

void stempeln(std::int32_t p)
{
    ASSERT_GT(p, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
}

std::int32_t gruppe(const QString &name)
{
    gruppenname = name;
    const std::int32_t g = gruppenanfangerzeugen();
    stempeln(g);
    stempeln(linieerzeugen(inzeichnung, 1, 0, 40, 60, 50, 65, 0));
    stempeln(gruppenendeerzeugen());
    return g;
}

QString zelle(QTableWidget *t, int z, int c) { return t->item(z, c) ? t->item(z, c)->text() : QString(); }

struct Symbolfenster : zdtest::Fensterprobe {
    void SetUp() override { fensteroeffnen({800, 600}); }
};

TEST_F(Symbolfenster, InformationenStuecklisteUndStatistik)
{
    symbolname = ordner.path() + QStringLiteral("/Symbolinformationen/");
    symbolpfad = ordner.path() + QStringLiteral("/");
    leer();
    undoschritt();
    stempeln(linieerzeugen(inzeichnung, 1, 0, 40, 60, 50, 65, 0));
    setmarkiert(1, 1);
    const QString datei = ordner.filePath(QStringLiteral("tuer.zds"));
    {
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(symbolbytes());
    }
    zd::Registrierung().writeString(QStringLiteral("Zendrix\\Symbolinformationen\\tuer"), QStringLiteral("N"), QStringLiteral("Tür"));
    zd::Registrierung().writeString(QStringLiteral("Zendrix\\Symbolinformationen\\tuer"), QStringLiteral("B"), QStringLiteral("Holz"));

    // The catalogue: a click shows the registry's designation; "Informationen" opens the form.
    f->aktion(QStringLiteral("Symbolmanager1"))->trigger();
    auto *liste = f->findChild<QListWidget *>(QStringLiteral("Symbollistbox"));
    auto *info = f->findChild<QPushButton *>(QStringLiteral("Button1"));
    ASSERT_TRUE(liste && info);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_FALSE(info->isEnabled());
    liste->setCurrentRow(0);
    emit liste->itemClicked(liste->item(0));
    EXPECT_TRUE(info->isEnabled());
    EXPECT_EQ(f->statusBar()->currentMessage(), QStringLiteral(" Tür  Holz"));
    dialoge.form([](QDialog &d) {
        auto *s = qobject_cast<TSymbolinfo *>(&d);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Symbolinformationen"));
        s->wert(0)->setText(QStringLiteral("T30"));
        s->okknopf()->click();
    });
    info->click();
    EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("Label50"))->text(), QStringLiteral("tuer.zds"));
    EXPECT_EQ(symbolinfolesen(QStringLiteral("tuer.zds")).werte[0], QStringLiteral("T30"));

    // The object menu's "Zusatzinformationen..." and the group form open the same file by
    // the group's name.
    leer();
    undoschritt();
    objektposition = gruppe(QStringLiteral("tuer.zds"));
    QString gezeigt;
    auto ablesen = [&gezeigt](QDialog &d) {
        gezeigt = qobject_cast<TSymbolinfo *>(&d)->wert(0)->text();
        d.reject();
    };
    dialoge.form(ablesen);
    f->aktion(QStringLiteral("Zusatzinformationen1"))->trigger();
    EXPECT_EQ(gezeigt, QStringLiteral("T30"));
    gezeigt.clear();
    dialoge.form(ablesen);
    infoformdienste().symbolinformationzeigen(QStringLiteral("tuer.zds"));
    EXPECT_EQ(gezeigt, QStringLiteral("T30"));

    // The macro words' services reach the same files.
    QStringList b, w;
    ASSERT_TRUE(makrosymboldienste().symbolinfolesen(QStringLiteral("tuer.zds"), b, w));
    EXPECT_EQ(w.value(0), QStringLiteral("T30"));
    EXPECT_EQ(makrosymboldienste().stuecklistenmodi().value(1), QStringLiteral("Alle benannten Gruppen"));
    EXPECT_EQ(makrosymboldienste().stuecklisteerzeugen(0).value(1).value(1), QStringLiteral("tuer.zds"));

    // "Stückliste...", then Ctrl+2 switches it to the named groups; saving as CSV.
    gruppe(QStringLiteral("Tisch"));
    f->aktion(QStringLiteral("Stckliste1"))->trigger();
    auto *s = qobject_cast<TStueckliste *>(dauerform(QStringLiteral("TStueckliste")));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->modi()->currentIndex(), 0);
    EXPECT_EQ(zelle(s->tabelle(), 1, 1), QStringLiteral("tuer.zds"));
    EXPECT_EQ(s->tabelle()->rowCount(), 3);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QTest::keyClick(f.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(s->modi()->currentIndex(), 2 < s->modi()->count() ? 2 : 0);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QTest::keyClick(f.get(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(s->modi()->currentIndex(), 1);
    EXPECT_EQ(zelle(s->tabelle(), 0, 1), QStringLiteral("Gruppenname"));
    EXPECT_EQ(zelle(s->tabelle(), 2, 1), QStringLiteral("Tisch"));
    const QString liste1 = ordner.filePath(QStringLiteral("liste.txt"));
    dialoge.datei(liste1, 2);
    s->Speichern1Click();
    QFile csv(ordner.filePath(QStringLiteral("liste.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), QByteArray("Anzahl;Gruppenname\r\n1;tuer.zds\r\n1;Tisch\r\n"));
    s->close();
    EXPECT_EQ(stuecklistenmodus, 1);

    // "Zeichnungsstatistik..." counts the drawing.
    QString linien;
    dialoge.form([&linien](QDialog &d) {
        auto *z = qobject_cast<TZeichnungsstatistik *>(&d);
        ASSERT_NE(z, nullptr);
        linien = zelle(z->anzeige(), 7, 0) + QLatin1Char(' ') + zelle(z->anzeige(), 7, 1);
    });
    f->aktion(QStringLiteral("Zeichnungsstatistik1"))->trigger();
    EXPECT_EQ(linien, QStringLiteral("Linien 2"));
    EXPECT_TRUE(dialoge.fehler().isEmpty()) << dialoge.fehler().join('\n').toStdString();
    EXPECT_EQ(dialoge.offen(), 0);
}

} // namespace
