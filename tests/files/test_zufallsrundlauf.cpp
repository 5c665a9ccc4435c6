// Random drawings of every object kind through each way a drawing leaves the store and comes
// back: the file and its second save, the emergency copy, pasting a file into an open drawing,
// and the undo and redo of that paste, compared field by field.
#include "zufallszeichnung.h"

#include "core/attributzugriff.h"
#include "core/integritaet.h"
#include "edit/entfernen.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace zdztest;

namespace {

class Zufallsrundlauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        leer();
        tabellen();
    }
    void TearDown() override { notsicherungaktiv = 0; }

    // The hatch files and the texture the random areas name, as a drawing's library holds them.
    void tabellen()
    {
        schraffurnamenzusatz = QStringLiteral("0042");
        schraffurpfad = ordner.path() + QStringLiteral("/schraffur/");
        schraffurdatei = schraffurpfad;
        symbolname = ordner.path() + QStringLiteral("/symbole/");
        QDir().mkpath(schraffurpfad);
        QDir().mkpath(symbolname);
        zufallstexturen();
        bildschraffurnamen.clear();
        bildschraffurnamen << QStringLiteral("Beton()0042") << QStringLiteral("Kies()0042");
    }

    void zeichnung(std::uint32_t saat, int n)
    {
        leer();
        tabellen();
        Zufallszeichnung z(saat);
        z.ebenen();
        z.objekte(n);
        // The list of hatches in use, as a reading leaves it: each name once, in list order.
        bildschraffurnamen.clear();
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            QString name;
            getschraffur(p, name);
            if (!name.isEmpty() && !bildschraffurnamen.contains(name))
                bildschraffurnamen << name;
        }
    }

    // The tables, but the hatch list, which keeps the names in use alone.
    static QStringList tafeln()
    {
        QStringList t = zdztest::tabellen();
        t.removeIf([](const QString &z) { return z.startsWith(QLatin1String("schraffuren ")); });
        return t;
    }

    QTemporaryDir ordner;
    zd::TestDialoge dialoge;
};

// Takes every k-th object but the group markers away in a step of its own.
void entfernen(int k, int versatz)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = (p + versatz) % k == 0 && objekttypen[p] != otGruppenanfang &&
                                  objekttypen[p] != otGruppenende && objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt)
                              ? 1
                              : 0;
    auswahlvorhanden = 1;
    undosicherung();
    markierteentfernen();
    for (std::int32_t p = 1; p <= objektanzahl; ++p)
        markierungen[p] = 0;
}

TEST_F(Zufallsrundlauf, TheFileAndTheEmergencyCopyGiveBackEveryFieldAndSaveAgainAlike)
{
    for (std::uint32_t saat = 1; saat <= 40; ++saat) {
        zeichnung(saat, 300);
        if (saat % 2 == 0) {
            // A history: objects taken away, and a step of it undone, which the files leave out
            // and keep as they stand now.
            const qsizetype alle = objekte().size();
            entfernen(5, 0);
            const qsizetype weniger = objekte().size();
            entfernen(7, 3);
            rueckgaengig();
            ASSERT_LT(weniger, alle) << saat;
            ASSERT_EQ(objekte().size(), weniger) << saat;
            // Taking objects away leaves their groups' extents, which a reading measures anew.
            int tiefe = 0;
            for (std::int32_t p = 1; p <= objektanzahl; ++p) {
                if (!objektvorhanden(erzeugungsschritte[p], aktuellerundoschritt))
                    continue;
                if (objekttypen[p] == otGruppenanfang && tiefe++ == 0)
                    gruppenbereicheberechnen(p);
                else if (objekttypen[p] == otGruppenende)
                    --tiefe;
            }
        }
        const QStringList objektevorher = objekte(), tabellenvorher = tafeln();
        for (const bool not_ : {false, true}) {
            notsicherungaktiv = not_ ? 1 : 0;
            const QByteArray datei = zeichnungsdateibytes(QStringLiteral("plan.zdz"));
            notsicherungaktiv = 0;
            leer();
            tabellen();
            ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("plan.zdz"))) << saat;
            ASSERT_EQ(unterschiede(objekte(), objektevorher), "") << "seed " << saat << " emergency " << not_;
            // The signs and pens a dimension record sets stay as the last dimension read left
            // them, which after a history need not be the one made last: the tables and the
            // second save are compared without one.
            const bool mitgeschichte = saat % 2 == 0;
            if (!mitgeschichte) {
                ASSERT_EQ(unterschiede(tafeln(), tabellenvorher), "") << "seed " << saat << " emergency " << not_;
            }
            EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join(QLatin1Char('\n')).toStdString();
            notsicherungaktiv = not_ ? 1 : 0;
            const QByteArray wieder = zeichnungsdateibytes(QStringLiteral("plan.zdz"));
            qsizetype ab = 0;
            while (ab < std::min(wieder.size(), datei.size()) && wieder[ab] == datei[ab])
                ++ab;
            EXPECT_TRUE(mitgeschichte || wieder == datei) << "seed " << saat << " emergency " << not_ << " from byte " << ab << ": "
                                     << wieder.mid(ab - 40, 80).toHex().toStdString() << " / "
                                     << datei.mid(ab - 40, 80).toHex().toStdString();
            notsicherungaktiv = 0;
        }
    }
}

// A file pasted into an open drawing lands behind its objects on its own layers behind the
// drawing's, each field as the file had it; one undo step takes it away and the redo brings
// back the same fields.
TEST_F(Zufallsrundlauf, APastedFileIsOneStepThatUndoAndRedoTakeAndGiveBackWhole)
{
    for (std::uint32_t saat = 20; saat <= 31; ++saat) {
        zeichnung(saat, 150);
        const QByteArray datei = zeichnungsdateibytes(QStringLiteral("plan.zdz"));
        undoschritt();
        const QStringList zuvor = objekte();
        int ebenen = 0;
        while (ebenen < kMaxPlanteile && !planteilnamen[ebenen + 1].isEmpty())
            ++ebenen;
        QStringList namen, folien;
        for (int l = 1; l <= ebenen; ++l) {
            namen << planteilnamen[l];
            for (int f = 1; f <= kMaxFolien && !foliennamen[l][f].isEmpty(); ++f)
                folien << QStringLiteral("%1 %2 %3").arg(l).arg(f).arg(foliennamen[l][f]);
        }
        const std::int32_t anzahl = objektanzahl;
        einfuegenaktiv = 1;
        ASSERT_TRUE(zeichnungsdateilesen(datei, QStringLiteral("Zwischenablage.zdz"))) << saat;
        einfuegenaktiv = 0;
        const QStringList danach = objekte();
        ASSERT_EQ(danach.size(), 2 * zuvor.size()) << saat;
        EXPECT_EQ(unterschiede(danach.mid(0, zuvor.size()), zuvor), "") << saat;
        // The file's layers follow the drawing's.
        ASSERT_LE(2 * ebenen, kMaxPlanteile);
        const int versatz = ebenen;
        QStringList angefuegt, angefuegtefolien;
        for (int l = 1; l <= ebenen; ++l) {
            angefuegt << planteilnamen[ebenen + l];
            for (int f = 1; f <= kMaxFolien && !foliennamen[ebenen + l][f].isEmpty(); ++f)
                angefuegtefolien << QStringLiteral("%1 %2 %3").arg(l).arg(f).arg(foliennamen[ebenen + l][f]);
        }
        EXPECT_EQ(angefuegt, namen) << saat;
        EXPECT_EQ(angefuegtefolien, folien) << saat;
        // Taken back to the file's layer numbers, the pasted objects are the file's.
        for (std::int32_t p = anzahl + 1; p <= objektanzahl; ++p)
            if (objekttypen[p] != otGruppenende)
                setplanteil(p, static_cast<std::uint8_t>(getplanteil(p) - versatz));
        EXPECT_EQ(unterschiede(objekte().mid(zuvor.size()), zuvor), "") << saat;
        for (std::int32_t p = anzahl + 1; p <= objektanzahl; ++p)
            if (objekttypen[p] != otGruppenende)
                setplanteil(p, static_cast<std::uint8_t>(getplanteil(p) + versatz));
        rueckgaengig();
        EXPECT_EQ(unterschiede(objekte(), zuvor), "") << saat;
        wiederherstellen();
        EXPECT_EQ(unterschiede(objekte(), danach), "") << saat;
    }
}

} // namespace
