// The values a module starts with reach its files: a concrete section and a slab system made
// right after the program started, without touching a value, write the start values.
#include "modultest.h"

#include "core/zahlformat.h"
#include "core/zeichnungstabellen.h"
#include "modules/LEUnit.h"
#include "modules/Tavrikdaten.h"
#include "modules/bqunit.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The values are zeroed before the window is made, so only the program's start can set them.
struct Modulstartwerte : modultest::Hauptfenster {
    void SetUp() override
    {
        lewert1 = lewert2 = lewert3 = 0;
        std::fill(std::begin(bqeingabewerte), std::end(bqeingabewerte), 0.0);
        modultest::Hauptfenster::SetUp();
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
        modulprojektdatei.clear();
    }
    void TearDown() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        modultest::Hauptfenster::TearDown();
    }
};

TEST_F(Modulstartwerte, AConcreteSectionWritesTheGroupValuesOne)
{
    const QString ziel = ordner.filePath(QStringLiteral("stuetze"));
    QStringList angezeigt;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TBQDialog &>(form);
        for (QLineEdit *e : d.gruppenwerte)
            angezeigt << e->text();
        d.SpeedButton17->click();
        klick(d, {20, 20});
        klick(d, {120, 20});
        klick(d, {120, 80});
        klick(d, {20, 80});
        klick(d, {20, 20}, Qt::RightButton);
        d.SpeedButton6->click();
        klick(d, {60, 50});
        d.Button1->click();
        d.close();
    });
    dialoge.form([](QDialog &form) { form.close(); }); // project data as they are
    dialoge.datei(ziel);
    starter("SpeedButton113")->click();
    EXPECT_EQ(angezeigt, QStringList(5, QStringLiteral("1")));

    QFile f(ziel + QStringLiteral(".s24"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> z = f.readAll().split('\n');
    for (QByteArray &zeile : z)
        zeile = zeile.trimmed();
    // 12 head lines, the outline of five points (10 lines) and one reinforcement point (3)
    ASSERT_GE(z.size(), 12 + 10 + 3 + 5);
    EXPECT_EQ(z[11], QByteArray("5,1"));
    EXPECT_EQ(z.mid(25, 5), QList<QByteArray>(5, QByteArray("1")));
}

TEST_F(Modulstartwerte, ASlabSystemStoresTheLoadsTenAndSevenAndAHalf)
{
    const QString ziel = ordner.filePath(QStringLiteral("decke"));
    QString g, q;
    dialoge.form([&](QDialog &form) {
        auto &d = static_cast<TLEDialog &>(form);
        g = d.Edit4->text();
        q = d.Edit6->text();
        d.SpeedButton17->click();
        klick(d, {20, 20});
        klick(d, {120, 20});
        klick(d, {120, 120});
        klick(d, {20, 120});
        klick(d, {20, 120}, Qt::RightButton);
        d.Button6->click();
        d.close();
    });
    dialoge.form([](QDialog &form) { form.close(); }); // project data of save as
    dialoge.datei(ziel);
    starter("SpeedButton114")->click();
    EXPECT_EQ(g, QStringLiteral("10"));
    EXPECT_EQ(q, QStringLiteral("7,5"));
    ASSERT_TRUE(QFile::exists(ziel + QStringLiteral(".a11")));

    // What the file holds, read back by the drawing reader into values that are not the start's.
    lewert1 = lewert2 = lewert3 = 0;
    std::fill(std::begin(bqeingabewerte), std::end(bqeingabewerte), 0.0);
    ASSERT_TRUE(zeichnungsdateilesen(ziel + QStringLiteral(".a11")));
    EXPECT_EQ(lewert1, 10.0);
    EXPECT_EQ(lewert2, 7.5);
    EXPECT_EQ(lewert3, 10.0);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(bqeingabewerte[i], 1.0) << i;
}

} // namespace
