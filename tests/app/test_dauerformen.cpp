#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/meldungen.h"
#include "modules/FKUnit.h"
#include "modules/LEUnit.h"
#include "styles/Tschraffur_dlg.h"

#include <QSet>

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include <memory>

namespace {

struct Dauerformen : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen(QSize(), true, false);
    }
    void TearDown() override
    {
        formerzeugen(QString());
        f.reset();
        EXPECT_EQ(dialoge.offen(), 0);
    }
};

// Forms that no Part gives a content: they stay empty windows with their captions.
const QSet<QString> kOhneInhalt = {"Tplanteil_name", "TFolienimport", "TDWG2007Dialog", "TFEDialog",
                                   "TGEDialog",      "TAKDialog",     "TFormatliste"};

// The dynamic class, also of forms without a meta-object of their own.
QString klassevon(const QWidget *w)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> name(abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? QString::fromLatin1(name.get()) : QString();
}

} // namespace

TEST_F(Dauerformen, EveryFormWithAContentIsItsOwnClass)
{
    const QStringList klassen = dauerformenklassen();
    ASSERT_EQ(klassen.size(), 44);
    for (const QString &k : klassen) {
        QWidget *form = dauerform(k);
        ASSERT_NE(form, nullptr) << k.toStdString();
        EXPECT_FALSE(form->isVisible()) << k.toStdString();
        const QString klasse = klassevon(form);
        EXPECT_EQ(klasse, kOhneInhalt.contains(k) ? QStringLiteral("QDialog") : k) << k.toStdString();
    }
    EXPECT_EQ(dauerform(QStringLiteral("TGEDialog"))->windowTitle(), QStringLiteral("Grundrisseingabe"));
}

TEST_F(Dauerformen, ModuleFormsAreTheModulesOwnInstances)
{
    // The launchers and the list reach one dialog: what one leaves in it the other sees.
    EXPECT_EQ(dauerform(QStringLiteral("TFKDialog")), &FKDialog());
    EXPECT_EQ(dauerform(QStringLiteral("TLEDialog")), &LEDialog());
    EXPECT_EQ(dauerform(QStringLiteral("Tschraffur_dlg")), &schraffurdialog());
    EXPECT_EQ(dauerform(QStringLiteral("Tschraffur_name")), schraffurdialog().schraffur_name);
    EXPECT_EQ(schraffurdialog().schraffur_name->windowTitle(), QStringLiteral("Neue Schraffur"));
}

TEST_F(Dauerformen, EveryOnDemandNameWithAFormCreatesIt)
{
    int n = 0;
    const Formeintrag *t = formtabelle(&n);
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromLatin1(t[i].name);
        // The file converter has no Part of its own: its name creates nothing.
        const bool erwartet = name != QLatin1String("dateikonverter");
        EXPECT_EQ(formerzeugen(name), erwartet) << t[i].name;
        if (erwartet && formslot()) {
            EXPECT_EQ(klassevon(formslot()), QString::fromLatin1(t[i].klasse)) << t[i].name;
        }
    }
    EXPECT_FALSE(formerzeugen(QStringLiteral("sysdebugger")));
}

TEST_F(Dauerformen, AnOnDemandInstanceLeavesTheLongLivedOneToLookupsByName)
{
    for (const char *name : {"ftexteditor", "linien_form", "info"}) {
        ASSERT_TRUE(formerzeugen(QString::fromLatin1(name))) << name;
        const QString klasse = klassevon(formslot());
        EXPECT_NE(formslot(), dauerform(klasse)) << name;
        EXPECT_EQ(f->findChild<QWidget *>(dauerform(klasse)->objectName()), dauerform(klasse)) << name;
    }
}
