#include <gtest/gtest.h>

#include <QFileInfo>

#include "common/fensterprobe.h"

#include "app/fenster.h"
#include "app/fensterdienste.h"
#include "app/knopfbilder.h"
#include "core/meldungen.h"
#include "interaction/varianten.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

struct Knopfbilder : zdtest::Fensterprobe {
    void SetUp() override
    {
        fensteroeffnen({1200, 900}, false);
    }
    void TearDown() override
    {
        f.reset();
    }
    QImage bildvon(const QIcon &icon, QIcon::State zustand = QIcon::On)
    {
        return icon.pixmap(QSize(24, 24), QIcon::Normal, zustand).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    QImage dateibild(const QString &name)
    {
        QIcon icon(knopfbilddatei(name));
        return bildvon(icon);
    }
};

// Every tool button, selector, switch and speed button of the window shows a drawn picture.
TEST_F(Knopfbilder, EveryButtonOfTheWindowHasItsPicture)
{
    QStringList ohne;
    for (QAbstractButton *b : f->findChildren<QAbstractButton *>()) {
        const bool werkzeugknopf = qobject_cast<QToolButton *>(b) != nullptr;
        // the variant buttons of the families; "Erzeugen als" (RadioGroup2) is a plain choice
        const bool variante = qobject_cast<QRadioButton *>(b) && b->objectName().startsWith(QLatin1String("RadioGroup"))
                              && b->objectName().section(QLatin1Char('_'), 0, 0) != QLatin1String("RadioGroup2");
        if (!werkzeugknopf && !variante)
            continue;
        // the tab row's own scroll arrows are Qt's
        if (b->objectName().isEmpty() || knopfohnebild(b->objectName(), b->text()) || b->parentWidget()->inherits("QTabBar"))
            continue;
        if (b->icon().isNull())
            ohne << b->objectName() + QStringLiteral(" (") + b->toolTip() + QLatin1Char(')');
    }
    for (QToolBar *t : f->findChildren<QToolBar *>())
        for (QAction *a : t->actions())
            if (!a->objectName().isEmpty() && !a->isSeparator() && !t->widgetForAction(a)->inherits("QWidgetAction")
                && qobject_cast<QToolButton *>(t->widgetForAction(a)) && a->icon().isNull())
                ohne << a->objectName();
    EXPECT_TRUE(ohne.isEmpty()) << "without a picture (draw one in scripts/knopfbilder.py and run it): " << ohne.join(QStringLiteral(", ")).toStdString();
}

TEST_F(Knopfbilder, ThePictureFilesAreValidAndTheTextStaysAsTooltipAndName)
{
    QDir d(QFileInfo(knopfbilddatei(QStringLiteral("ToolButton119"))).path());
    const QStringList dateien = d.entryList({QStringLiteral("*.svg")});
    ASSERT_GT(dateien.size(), 100);
    for (const QString &datei : dateien) {
        QSvgRenderer r(d.filePath(datei));
        EXPECT_TRUE(r.isValid()) << datei.toStdString();
        EXPECT_EQ(r.viewBox(), QRect(0, 0, 24, 24)) << datei.toStdString();
    }
    auto *linie = f->findChild<QToolButton *>(QStringLiteral("ToolButton119"));
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(linie->toolTip(), QStringLiteral("Linie "));
    EXPECT_EQ(linie->accessibleName(), QStringLiteral("Linie"));
    // a number is its own picture
    EXPECT_TRUE(knopfohnebild(QStringLiteral("SpeedButton20"), QStringLiteral("90")));
    EXPECT_FALSE(knopfohnebild(QStringLiteral("ToolButton119"), QStringLiteral("Lin")));
}

// A family button shows the picture of its chosen variant, and its variant buttons show theirs.
TEST_F(Knopfbilder, TheFamilyButtonFollowsItsVariant)
{
    f->findChild<QToolButton *>(QStringLiteral("Toolbutton161"))->click();
    auto *kreis = f->findChild<QToolButton *>(QStringLiteral("ToolButton28"));
    ASSERT_NE(kreis, nullptr);
    kreis->click();
    const QImage vorher = bildvon(kreis->icon());
    f->findChild<QRadioButton *>(QStringLiteral("RadioGroup5_2"))->click();
    QApplication::processEvents();
    EXPECT_EQ(kreis->property("bild").toInt(), 5);
    EXPECT_EQ(bildvon(kreis->icon()), dateibild(QStringLiteral("ToolButton28_5")));
    EXPECT_NE(bildvon(kreis->icon()), vorher);
    auto *drei = f->findChild<QRadioButton *>(QStringLiteral("RadioGroup5_2"));
    EXPECT_EQ(bildvon(drei->icon()), dateibild(QStringLiteral("ToolButton28_5")));
}

// Switches show a pressed and a released picture.
TEST_F(Knopfbilder, SwitchesShowPressedAndReleasedPictures)
{
    for (const char *name : {"ToolButton24", "ToolButton11", "ToolButton17"}) {
        auto *b = f->findChild<QToolButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_NE(bildvon(b->icon(), QIcon::On), bildvon(b->icon(), QIcon::Off)) << name;
    }
    // an exclusive tool button keeps one picture; its pressed frame shows the state
    auto *linie = f->findChild<QToolButton *>(QStringLiteral("ToolButton119"));
    EXPECT_EQ(bildvon(linie->icon(), QIcon::On), bildvon(linie->icon(), QIcon::Off));
}

// A button with one picture shows it in every mode and state as an icon given the file for both
// states does.
TEST_F(Knopfbilder, OnePictureServesBothStates)
{
    int verglichen = 0;
    for (QAbstractButton *b : f->findChildren<QToolButton *>()) {
        const QString datei = knopfbilddatei(b->objectName(), b->property("bild").isValid() ? b->property("bild").toInt() : -1);
        if (datei.isEmpty() || QFileInfo::exists(datei.chopped(4) + QStringLiteral("_aus.svg")) || verglichen++ % 4)
            continue;
        QIcon beide;
        beide.addFile(datei, QSize(), QIcon::Normal, QIcon::On);
        beide.addFile(datei, QSize(), QIcon::Normal, QIcon::Off);
        for (const QIcon::Mode art : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
            for (const QIcon::State zustand : {QIcon::On, QIcon::Off})
                EXPECT_EQ(b->icon().pixmap(QSize(24, 24), art, zustand).toImage(),
                          beide.pixmap(QSize(24, 24), art, zustand).toImage())
                    << b->objectName().toStdString() << ' ' << art << ' ' << zustand;
    }
    EXPECT_GT(verglichen, 50);
}

// Every picture of the window's buttons and tool-bar actions, at the size the window shows it,
// in every mode and state, is the one Qt's own icon of its files gives (the window's pictures
// are drawn ahead on helper threads while it is built).
TEST_F(Knopfbilder, EveryPictureIsThatOfQtsIconOfItsFiles)
{
    auto eigenes = [](const QString &datei, bool schalter) {
        QIcon icon;
        const QString aus = datei.chopped(4) + QStringLiteral("_aus.svg");
        const bool zwei = schalter && QFileInfo::exists(aus);
        icon.addFile(datei, QSize(), QIcon::Normal, zwei ? QIcon::On : QIcon::Off);
        if (zwei)
            icon.addFile(aus, QSize(), QIcon::Normal, QIcon::Off);
        return icon;
    };
    int verglichen = 0;
    auto vergleichen = [&](const QIcon &gezeigt, const QIcon &eigen, QSize groesse, const QString &name) {
        ++verglichen;
        for (const QIcon::Mode art : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
            for (const QIcon::State zustand : {QIcon::On, QIcon::Off})
                ASSERT_EQ(gezeigt.pixmap(groesse, art, zustand).toImage(), eigen.pixmap(groesse, art, zustand).toImage())
                    << name.toStdString() << ' ' << art << ' ' << zustand;
    };
    for (QAbstractButton *b : f->findChildren<QAbstractButton *>()) {
        const QVariant nummer = b->property("bild");
        const QString datei = knopfbilddatei(b->objectName(), nummer.isValid() ? nummer.toInt() : -1);
        if (datei.isEmpty() || b->icon().isNull() || knopfohnebild(b->objectName(), b->text()))
            continue;
        const bool schalter = b->isCheckable() && !b->autoExclusive() && !qobject_cast<QRadioButton *>(b);
        vergleichen(b->icon(), eigenes(datei, schalter), b->iconSize(), b->objectName());
    }
    for (QToolBar *t : f->findChildren<QToolBar *>())
        for (QAction *a : t->actions()) {
            const QString datei = knopfbilddatei(a->objectName());
            if (!datei.isEmpty() && !a->icon().isNull())
                vergleichen(a->icon(), eigenes(datei, a->isCheckable()), t->iconSize(), a->objectName());
        }
    EXPECT_GT(verglichen, 300);
}

} // namespace
