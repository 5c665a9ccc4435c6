#include "app/panelmodus.h"

#include "app/fenster.h"
#include "app/transformpanele.h"
#include "core/globals.h"
#include "core/palettenwerte.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "interaction/varianten.h"
#include "render/ansichtzustand.h"
#include "render/overlays.h"
#include "render/zeichenflaeche.h"
#include "interaction/werkzeugstart.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace {

// The twelve selectors panel mode disables; the edit selector only while a macro runs.
const char *const kSelektoren[12] = {"Toolbutton23", "Toolbutton159", "Toolbutton160", "Toolbutton161",
                                     "Toolbutton163", "Toolbutton165", "Toolbutton166", "Toolbutton164",
                                     "Toolbutton35",  "Toolbutton162", "Toolbutton167", "Toolbutton76"};
const char *const kDateiknoepfe[7] = {"Neue Zeichnung", "Laden", "Speichern", "Drucken", "Ausschneiden", "Kopieren",
                                      "Einfügen"};
// Selector and palette tool bar, in the order leaving a macro looks for the one that is down.
const char *const kPaletten[13][2] = {
    {"Toolbutton158", "ToolBar_pfeil"},         {"Toolbutton159", "ToolBar11_nullpunkt"},
    {"Toolbutton160", "ToolBar6_Hilfslinien"},  {"Toolbutton161", "ToolBar3_Linien"},
    {"Toolbutton163", "ToolBar7_flaechen"},     {"Toolbutton164", "ToolBar16_verlaeufe"},
    {"Toolbutton165", "ToolBar8_konstruieren"}, {"Toolbutton166", "ToolBar9_werkzeug"},
    {"Toolbutton162", "ToolBar4_text"},         {"Toolbutton167", "ToolBar10_messen"},
    {"Toolbutton35", "ToolBar17_bitmap"},       {"Toolbutton23", "ToolBar19_lupenfunktion"},
    {"Toolbutton76", "ToolBar3"},
};
const char *const kPanelnamen[13] = {"pfeilpanel",     "Nullpunktpanel",     "Hilfslinienpanel", "Linienpanel",
                                     "Flaechen1panel", "Verlaufpanel",       "Konstruieren1panel", "werkzeug1panel",
                                     "Textpanel",      "Messen1panel",       "Bitmappanel",      "Lupenpanel",
                                     "Architekturpanel"};

void freigeben(TFenster *f, const char *name, bool an)
{
    if (QWidget *w = zd::kind<QWidget>(f, QString::fromLatin1(name)))
        w->setEnabled(an);
}

void menuefreigeben(TFenster *f, const QString &titel, bool an)
{
    for (QAction *a : f->menuBar()->actions())
        if (a->menu() && a->text() == titel)
            a->setEnabled(an);
}

// The user menus "M1" to "M5" carry the captions their users gave them: they are found by name.
void benutzermenuesfreigeben(TFenster *f, bool an)
{
    for (QAction *a : f->menuBar()->actions())
        for (int k = 1; k <= 5; ++k)
            if (a->menu() && a->menu()->objectName() == QStringLiteral("M%1").arg(k) + QLatin1Char('1'))
                a->setEnabled(an);
}

void dateiknoepfe(TFenster *f, bool an)
{
    for (QToolButton *b : f->findChildren<QToolButton *>())
        for (const char *hinweis : kDateiknoepfe)
            if (b->toolTip() == QString::fromUtf8(hinweis))
                b->setEnabled(an);
}

bool makro()
{
    return panelmodushaken.makrolaeuft();
}

void zeigen(TFenster *f, const char *name, bool an)
{
    if (QWidget *w = zd::kind<QWidget>(f, QString::fromLatin1(name))) {
        if (auto *t = qobject_cast<QToolBar *>(w->parentWidget()))
            for (QAction *a : t->actions())
                if (t->widgetForAction(a) == w) {
                    a->setVisible(an);
                    return;
                }
        w->setVisible(an);
    }
}

const QStringList &hauptmenues()
{
    static const QStringList m = {QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"), QStringLiteral("&Ebenen"),
                                  QStringLiteral("&Symbole"), QStringLiteral("Auswahl"), QStringLiteral("A&nsicht"),
                                  QStringLiteral("B&itmaps"), QStringLiteral("&Optionen"), QStringLiteral("&Unterebenen"),
                                  QStringLiteral("&Makros")};
    return m;
}

} // namespace

void panelmodusein(TFenster *f)
{
    for (const char *s : kSelektoren)
        freigeben(f, s, false);
    dateiknoepfe(f, false);
    freigeben(f, "ComboBox5", false);
    freigeben(f, "ComboBox8", false);
    for (const QString &m : hauptmenues())
        menuefreigeben(f, m, false);
    benutzermenuesfreigeben(f, false);
    menuefreigeben(f, QString::fromUtf8("Blätter"), false);
    for (const char *n : {"Parameterpanel", "CheckBox18", "Pfeiltransparenzpanel"})
        zeigen(f, n, false);
    if (makro()) {
        freigeben(f, "Toolbutton158", false);
        for (const auto &p : kPaletten)
            if (auto *t = zd::kind<QToolBar>(f, QString::fromLatin1(p[1])))
                t->setVisible(false);
        zeigen(f, "Makro1panel", true);
    }
}

void panelmodusaus(TFenster *f)
{
    for (const char *s : kSelektoren)
        freigeben(f, s, true);
    dateiknoepfe(f, true);
    freigeben(f, "ComboBox5", true);
    freigeben(f, "ComboBox8", true);
    for (const QString &m : hauptmenues())
        menuefreigeben(f, m, true);
    benutzermenuesfreigeben(f, true);
    const QAction *blatt = f->aktion(QStringLiteral("Layoutansicht1"));
    menuefreigeben(f, QString::fromUtf8("Blätter"), blatt && blatt->isChecked());
    if (makro()) {
        freigeben(f, "Toolbutton158", true);
        zeigen(f, "Makro1panel", false);
        for (int i = 0; i < 13; ++i) {
            auto *b = zd::kind<QToolButton>(f, QString::fromLatin1(kPaletten[i][0]));
            if (!b || !b->isChecked())
                continue;
            for (int j = 0; j < 13; ++j)
                if (auto *t = zd::kind<QToolBar>(f, QString::fromLatin1(kPaletten[j][1])))
                    t->setVisible(j == i);
            sichtbarepalette = QString::fromLatin1(kPanelnamen[i]);
            break;
        }
        ::startparameter();
    }
    if (schnellerrefresh == 1) {
        if (hauptzeichenflaeche) {
            zd::Leinwand &c = hauptzeichenflaeche->leinwand();
            c.bitBlt(0, 0, c.breite(), c.hoehe(), zeichenpufferleinwand(), 0, 0);
            hauptzeichenflaeche->zeigen();
        }
        rahmengezeichnet = 0;
        if (auswahlvorhanden && !makro() && werkzeug != wzInformation && !schnellanzeigeaktiv && !panelmodus &&
            !folienimportaktiv)
            rahmenzeichnen();
        kopierenaktiv = 0;
        if (verschiebenaktiv)
            objektpunktezeigen();
        if (hauptzeichenflaeche) {
            zd::Leinwand &c = hauptzeichenflaeche->leinwand();
            c.setStiftModus(zd::StiftModus::Xor);
            c.setStiftBreite(1);
            c.setPinselStil(zd::PinselStil::Clear);
        }
    }
}

void panelmoduserstellen(TFenster *f)
{
    transformpaneleerstellen(f);
}
