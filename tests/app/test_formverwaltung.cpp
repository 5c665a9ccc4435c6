#include <gtest/gtest.h>

#include "app/formverwaltung.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

namespace {

struct Formprobe : ::testing::Test {
    QStringList meldungen;
    int notsicherungen = 0;
    void SetUp() override
    {
        formfehlermelden = [this](const QString &t) { meldungen << t; };
        formnotsicherung = [this] { ++notsicherungen; };
        for (const char *n : {"vermassung", "projektoptionen", "stifte"})
            formfabriksetzen(QString::fromLatin1(n), [n] {
                auto *d = new QDialog;
                d->setObjectName(QString::fromLatin1(n));
                return d;
            });
        formerzeugen(QStringLiteral("-")); // empty the slot
    }
    void TearDown() override
    {
        formerzeugen(QStringLiteral("-"));
        formfehlermelden = formfehlermeldenvorgabe;
        formnotsicherung = formnotsicherungvorgabe;
    }
};

} // namespace

TEST_F(Formprobe, NameIsComparedInLowerCase)
{
    ASSERT_TRUE(formerzeugen(QStringLiteral("Vermassung")));
    ASSERT_NE(formslot(), nullptr);
    EXPECT_EQ(formslot()->objectName(), QStringLiteral("vermassung"));
}

TEST_F(Formprobe, ANewRequestDestroysTheFormBefore)
{
    ASSERT_TRUE(formerzeugen(QStringLiteral("vermassung")));
    QPointer<QWidget> erste = formslot();
    ASSERT_TRUE(formerzeugen(QStringLiteral("projektoptionen")));
    EXPECT_TRUE(erste.isNull());
    EXPECT_EQ(formslot()->objectName(), QStringLiteral("projektoptionen"));

    QPointer<QWidget> zweite = formslot();
    ASSERT_TRUE(formerzeugen(QStringLiteral("projektoptionen")));
    EXPECT_TRUE(zweite.isNull()); // same name: a fresh instance
    EXPECT_FALSE(formslot() == nullptr);
}

TEST_F(Formprobe, UnknownNameEmptiesTheSlot)
{
    ASSERT_TRUE(formerzeugen(QStringLiteral("stifte")));
    QPointer<QWidget> alt = formslot();
    EXPECT_FALSE(formerzeugen(QStringLiteral("gibtsnicht")));
    EXPECT_TRUE(alt.isNull());
    EXPECT_EQ(formslot(), nullptr);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(Formprobe, FailedCreationReportsAndSavesInEmergency)
{
    formfabriksetzen(QStringLiteral("speicherung"), []() -> QWidget * { throw std::runtime_error("kaputt"); });
    EXPECT_FALSE(formerzeugen(QStringLiteral("Speicherung")));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.first(), QStringLiteral("FATAL ERROR: Can not create Form speicherung"));
    EXPECT_EQ(notsicherungen, 1);
    formfabriksetzen(QStringLiteral("speicherung"), nullptr);
}

TEST(Formtabelle, HoldsEveryOnDemandForm)
{
    int n = 0;
    const Formeintrag *t = formtabelle(&n);
    ASSERT_EQ(n, 38);
    EXPECT_STREQ(t[0].name, "info");
    EXPECT_STREQ(t[n - 1].klasse, "TTextEigenschaften");
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(QString::fromLatin1(t[i].name), QString::fromLatin1(t[i].name).toLower());
}
