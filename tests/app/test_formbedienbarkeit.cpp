// Every control a user can see must be one he can hit and read: over the main window, its
// long-lived forms and every form made on demand, each shown at its design size.
#include <gtest/gtest.h>

#include "common/fensterprobe.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "app/knopfbilder.h"
#include "annotation/TVermassung.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/meldungen.h"
#include "platform/testdialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// A colour swatch shows its colour; spin and Qt's own arrow buttons draw their arrow.
bool eigenesgesicht(const QAbstractButton *b)
{
    if (b->objectName().isEmpty() || knopfohnebild(b->objectName(), b->text()))
        return true;
    if (const auto *t = qobject_cast<const QToolButton *>(b); t && t->arrowType() != Qt::NoArrow)
        return true;
    if (b->property("farbfeld").toBool() || b->styleSheet().contains(QLatin1String("background")))
        return true;
    return b->autoFillBackground() && b->testAttribute(Qt::WA_SetPalette);
}

QString name(const QWidget *w)
{
    return w->window()->objectName() + QLatin1Char('.') + w->objectName();
}

// Where a user clicks: a button's centre; for a radio button or check box, whose text may end
// far left of its right edge, the centre of its mark and of what it draws.
QList<QPoint> trefferpunkte(const QAbstractButton *b)
{
    const bool marke = qobject_cast<const QRadioButton *>(b) || qobject_cast<const QCheckBox *>(b);
    if (!marke)
        return {b->rect().center()};
    QStyleOptionButton o;
    o.initFrom(b);
    const auto element = qobject_cast<const QRadioButton *>(b) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    const QRect zeichen = b->style()->subElementRect(element, &o, b);
    const int breite = std::min(b->width(), b->sizeHint().width());
    return {zeichen.center(), QPoint(breite / 2, b->height() / 2)};
}

// The faults of one shown form: controls covered by another widget at their own centre, and
// push or tool buttons with neither picture nor text.
QStringList maengel(QWidget *form)
{
    QStringList m;
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
        if (b->window() != form || !b->isVisible() || !b->isEnabled() || b->objectName().isEmpty())
            continue;
        if (b->parentWidget() && (b->parentWidget()->inherits("QTabBar") || b->parentWidget()->inherits("QToolBarExtension")))
            continue;
        for (const QPoint &punkt : trefferpunkte(b)) {
            const QPoint mitte = b->mapTo(form, punkt);
            if (!form->rect().contains(mitte))
                continue; // beyond a scrolled area's view
            QWidget *getroffen = form->childAt(mitte);
            if (getroffen != b && !b->isAncestorOf(getroffen)) {
                m << name(b) + QStringLiteral(" covered by ") + (getroffen ? QString::fromLatin1(getroffen->metaObject()->className()) + QLatin1Char(' ') + getroffen->objectName() : QStringLiteral("nothing"));
                break;
            }
        }
        const bool knopf = qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b);
        if (knopf && b->icon().isNull() && b->text().trimmed().isEmpty() && !eigenesgesicht(b))
            m << name(b) + QStringLiteral(" has neither picture nor text");
    }
    return m;
}

struct Formbedienbarkeit : zdtest::Fensterprobe {
    void SetUp() override { fensteroeffnen({1280, 960}); }
    void TearDown() override
    {
        formerzeugen(QStringLiteral("-"));
        f.reset();
    }
    // Shows a form at its design size, then lets the layouts settle.
    QStringList formpruefen(QWidget *form)
    {
        const QSize entwurf = form->size();
        form->show();
        if (!entwurf.isEmpty() && form->testAttribute(Qt::WA_Resized))
            form->resize(entwurf);
        QApplication::processEvents();
        QStringList m = maengel(form);
        form->hide();
        return m;
    }
};

} // namespace

TEST_F(Formbedienbarkeit, TheMainWindowsControlsCanBeHitAndRead)
{
    const QStringList m = maengel(f.get());
    EXPECT_TRUE(m.isEmpty()) << m.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Formbedienbarkeit, EveryLongLivedFormsControlsCanBeHitAndRead)
{
    QStringList alle;
    const QStringList klassen = dauerformenklassen();
    ASSERT_FALSE(klassen.isEmpty());
    for (const QString &klasse : klassen) {
        QWidget *form = dauerform(klasse);
        ASSERT_NE(form, nullptr) << klasse.toStdString();
        if (!form->isWindow())
            continue; // docked into the window: checked with it
        alle << formpruefen(form);
    }
    EXPECT_TRUE(alle.isEmpty()) << alle.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Formbedienbarkeit, EveryFormMadeOnDemandCanBeHitAndRead)
{
    int anzahl = 0;
    const Formeintrag *tabelle = formtabelle(&anzahl);
    QStringList alle, ohnefabrik;
    for (int i = 0; i < anzahl; ++i) {
        const QString n = QString::fromLatin1(tabelle[i].name);
        if (!formerzeugen(n)) {
            ohnefabrik << n;
            continue;
        }
        alle << formpruefen(formslot());
    }
    formerzeugen(QStringLiteral("-"));
    EXPECT_TRUE(alle.isEmpty()) << alle.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(ohnefabrik.size(), anzahl) << "no form could be made";
}
// The dimension dialog in both modes and with and without its angle group: "Pfeil" is hit at
// its mark, and "Löschen" (information mode only) shows its picture.
TEST_F(Formbedienbarkeit, TheDimensionDialogCanBeHitAndReadInEveryMode)
{
    for (const auto &[vorgabe, winkel] : {std::pair{1, 1}, {0, 1}, {0, 0}}) {
        ASSERT_TRUE(formerzeugen(QStringLiteral("vermassung")));
        auto *v = erzeugteform<TVermassung>();
        ASSERT_NE(v, nullptr);
        if (vorgabe == 0) {
            // information mode shows a picked dimension: a linear one, or an angle dimension
            undoschritt();
            objektposition = bemassungerzeugen(inzeichnung, winkel ? 10 : 2, 0, 0, 10, 100, 10, 0, 0, 100, 0, 0, 0);
            seterzeugungsschritt(objektposition, aktuellerundoschritt);
        }
        v->vorgabemodus = std::uint8_t(vorgabe);
        v->winkelanzeige = std::uint8_t(winkel);
        const QStringList m = formpruefen(v);
        EXPECT_TRUE(m.isEmpty()) << "mode " << vorgabe << ", angle " << winkel << ": " << m.join(QLatin1Char('\n')).toStdString();
        v->show();
        QApplication::processEvents();
        auto *loeschen = v->findChild<QPushButton *>(QStringLiteral("SpeedButton2"));
        ASSERT_NE(loeschen, nullptr);
        EXPECT_EQ(loeschen->isVisible(), vorgabe == 0);
        EXPECT_FALSE(loeschen->icon().isNull());
        EXPECT_EQ(loeschen->accessibleName(), QStringLiteral("Löschen"));
        auto *pfeil = v->findChild<QRadioButton *>(QStringLiteral("RadioButton1"));
        QTest::mouseClick(pfeil, Qt::LeftButton, {}, trefferpunkte(pfeil).front());
        EXPECT_TRUE(pfeil->isChecked());
        v->hide();
    }
}
