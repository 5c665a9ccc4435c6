#include "app/textanbindung.h"

#include "annotation/TTextEigenschaften.h"
#include "annotation/TVermassung.h"
#include "annotation/bemassungsprofil.h"
#include "app/palettenoptionen.h"
#include "annotation/masstexte.h"
#include "annotation/messwerkzeuge.h"
#include "annotation/textdienste.h"
#include "annotation/textwerkzeuge.h"
#include "annotation/textzeilen.h"
#include "app/farbpalette.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/textzugriff.h"
#include "edit/skalieren.h"
#include "files/einstellungsgruppen.h"
#include "interaction/pfeil.h"
#include "macro/makrosymbolworte.h"
#include "platform/dialoge.h"
#include "render/fspin.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QToolBar>

namespace {

QPointer<TFenster> g_fenster;

template <typename T> T *kind(const char *name)
{
    return g_fenster ? zd::kind<T>(g_fenster, QString::fromLatin1(name)) : nullptr;
}

} // namespace

bool profilunsichtbarladen(TFenster *f, const QString &datei)
{
    if (!formerzeugen(QStringLiteral("vermassung")))
        return false;
    QPointer<TVermassung> v = erzeugteform<TVermassung>();
    if (!v)
        return false;
    v->vorgabemodus = 1;
    v->winkelanzeige = 1;
    v->move(-3000, v->y());
    f->pause(1);
    v->show();
    v->move(-3000, v->y());
    if (auto *haupt = zd::kind<QComboBox>(f, QStringLiteral("ComboBox21")))
        v->ComboBox2->setCurrentIndex(v->ComboBox2->findText(haupt->currentText()));
    struct Profilmodus {
        Profilmodus() { makroprofilaktiv = 1; }
        ~Profilmodus() { makroprofilaktiv = 0; }
    } modus;
    v->laden(datei);
    v->Button1Click();
    f->activateWindow();
    return true;
}

namespace {

void textpalette(TFenster *f)
{
    auto *t = zd::kind<QToolBar>(f, QStringLiteral("ToolBar4_text"));
    if (!t || zd::kind<QComboBox>(f, QStringLiteral("FontlistCL")))
        return;
    // Both made without an owner: the bar's action takes each out of its owner first, which
    // for one inside the window walks the window's whole focus chain.
    auto *font = new QComboBox;
    font->setObjectName(QStringLiteral("FontlistCL"));
    font->setToolTip(QStringLiteral("Schriftart"));
    font->setEditable(true);
    font->addItems(QFontDatabase::families());
    font->setEditText(standardfontname.isEmpty() ? QStringLiteral("Arial") : standardfontname);
    auto *hoehe = new QComboBox;
    hoehe->setObjectName(QStringLiteral("TexthoeheCL"));
    hoehe->setToolTip(QString::fromUtf8("Texthöhe"));
    hoehe->setEditable(true);
    for (const char *h : {"1,8", "2,5", "3,5", "5", "7", "10", "14", "20"})
        hoehe->addItem(QString::fromLatin1(h));
    hoehe->setEditText(standardtexthoehe.isEmpty() ? QStringLiteral("3,5") : standardtexthoehe);
    // the boxes stand first on the palette, before the tool buttons
    QAction *erste = t->actions().value(0);
    t->insertWidget(erste, font);
    t->insertWidget(erste, hoehe);
}

bool angehakt(const char *name)
{
    auto *c = kind<QCheckBox>(name);
    return c && c->isChecked();
}

double feldwert(const char *name)
{
    auto *s = kind<TFSpinEdit>(name);
    return s ? double(s->GetValue()) : 0;
}

// The option controls of the level marks and the plaster deduction on the measuring palette.
void messoptionen(TFenster *f)
{
    auto *t = zd::kind<QToolBar>(f, QStringLiteral("ToolBar10_messen"));
    if (!t)
        return;
    const auto kasten = [t](const char *name, const char *text) {
        if (t->findChild<QCheckBox *>(QString::fromLatin1(name)))
            return;
        auto *c = new QCheckBox(QString::fromUtf8(text));
        c->setObjectName(QString::fromLatin1(name));
        t->addWidget(c)->setVisible(false);
    };
    const auto feld = [t](const char *name, const char *hinweis, double wert) {
        if (t->findChild<TFSpinEdit *>(QString::fromLatin1(name)))
            return;
        auto *s = new TFSpinEdit(t);
        s->setObjectName(QString::fromLatin1(name));
        s->setToolTip(QString::fromUtf8(hinweis));
        s->SetValue(float(wert));
        t->addWidget(s)->setVisible(false);
    };
    feld("FSpinEdit21", "Putzstärke in cm", 1.5);
    kasten("CheckBox20", "Ursprung beibehalten");
    kasten("CheckBox21", "Bezugsgröße addieren");
    feld("FSpinEdit20", "Bezugsgröße", 0);
    kasten("CheckBox22", "Ohne Maßlinie");
}

} // namespace

void Texteigenschaften1Click()
{
    if (!g_fenster)
        return;
    if (g_fenster->hilfeimmenue(543))
        return;
    if (!formerzeugen(QStringLiteral("texteigenschaften")))
        return;
    if (auto *d = qobject_cast<QDialog *>(formslot()))
        zd::formzeigen(*d);
}

void textanbindungerstellen(TFenster *f)
{
    g_fenster = f;
    textpalette(f);
    textwerkzeugeeinsetzen();
    messoptionen(f);
    messwerkzeugeeinsetzen();
    formfabriksetzen(QStringLiteral("vermassung"), [f] { return new TVermassung(f); });
    formfabriksetzen(QStringLiteral("texteigenschaften"), [f] { return new TTextEigenschaften(f); });
    if (QMenu *m = f->hauptmenue(QStringLiteral("Bearbeiten1"))) {
        QAction *a = m->addAction(QStringLiteral("&Texteigenschaften..."));
        a->setObjectName(QStringLiteral("Texteigenschaften1"));
        QObject::connect(a, &QAction::triggered, f, [] { Texteigenschaften1Click(); });
    }
}

void textumbruchanbinden(TFenster *)
{
    textumbrechenhook = [](std::uint8_t n, int breite, int hoehe, const QString &font) -> std::uint8_t {
        textzeilenanzahl = n;
        const std::int32_t vorher = zahlenwert;
        zahlenwert = breite;
        textwinkelzehntel = 0;
        textumbrechen(std::uint16_t(std::max(0, hoehe)), font);
        zahlenwert = vorher;
        return textzeilenanzahl;
    };
}

void textdiensteanbinden(TFenster *)
{
    Textdienste &d = textdienste();
    d.schriftname = [] {
        auto *c = kind<QComboBox>("FontlistCL");
        return c ? c->currentText() : standardfontname;
    };
    d.schriftnamesetzen = [](const QString &n) {
        if (auto *c = kind<QComboBox>("FontlistCL")) {
            const int i = c->findText(n, Qt::MatchFixedString);
            if (i >= 0)
                c->setCurrentIndex(i);
            else
                c->setEditText(n);
        }
    };
    d.texthoehe = [] {
        auto *c = kind<QComboBox>("TexthoeheCL");
        return c ? c->currentText() : standardtexthoehe;
    };
    d.texthoehesetzen = [](const QString &h) {
        if (auto *c = kind<QComboBox>("TexthoeheCL"))
            c->setEditText(h);
    };
    d.einfuegepunktoben = [] {
        auto *r = kind<QRadioButton>("RadioButton9");
        return !r || r->isChecked();
    };
    d.unterebenen = [] {
        QStringList l;
        if (auto *c = kind<QComboBox>("ComboBox8"))
            for (int i = 0; i < c->count(); ++i)
                l << c->itemText(i);
        return l;
    };
    d.kommentaremenue = [] {
        if (g_fenster)
            if (QAction *a = g_fenster->aktion(QStringLiteral("Kommentare1")))
                a->setChecked(true);
    };
    // the text editor's colour buttons set the current colours the palette's panels show
    d.farbpanele = [] { refreshpalette(); };
}

void messdiensteanbinden(TFenster *)
{
    Messdienste &m = messdienste();
    m.umfang = [] { return angehakt("CheckBox17"); };
    m.putzabzug = [] { return angehakt("CheckBox26"); };
    m.putzstaerke = [] { return feldwert("FSpinEdit21"); };
    m.messpanel = [] {
        QWidget *p = kind<QWidget>("Panel30");
        if (!p)
            return false;
        if (auto *t = qobject_cast<QToolBar *>(p->parentWidget()))
            for (QAction *a : t->actions())
                if (t->widgetForAction(a) == p)
                    return a->isVisible();
        return p->isVisible();
    };
    m.ergebnisse = [](const QString &flaeche, const QString &umfang) {
        if (auto *e = kind<QLineEdit>("Edit3"))
            e->setText(flaeche);
        if (auto *e = kind<QLineEdit>("Edit4"))
            e->setText(umfang);
    };
    m.ursprungbeibehalten = [] { return angehakt("CheckBox20"); };
    m.bezugaddieren = [] { return angehakt("CheckBox21"); };
    m.bezugsgroesse = [] { return feldwert("FSpinEdit20"); };
    m.bezugsgroessesichtbar = [] {
        // Shown with its tool's options; a narrow window may fold it into the bar's overflow.
        auto *s = kind<TFSpinEdit>("FSpinEdit20");
        auto *t = s ? qobject_cast<QToolBar *>(s->parentWidget()) : nullptr;
        if (!t)
            return s && s->isVisible();
        for (QAction *a : t->actions())
            if (t->widgetForAction(a) == s)
                return a->isVisible() && t->isVisible();
        return false;
    };
    m.bezugsgroessesetzen = [](double v) {
        if (auto *s = kind<TFSpinEdit>("FSpinEdit20"))
            s->SetValue(float(v));
    };
    m.ohnemasslinie = [] { return angehakt("CheckBox22"); };
    m.achsenparallel = [] { return angehakt("CheckBox27"); };
    m.splitt = [] { return angehakt("CheckBox28"); };
    m.gesamtmass = [](const QString &t) {
        if (auto *e = kind<QLineEdit>("Masanzeige"))
            e->setText(t);
    };
    m.gesamtmasstext = [] {
        auto *e = kind<QLineEdit>("Masanzeige");
        return e ? e->text() : QString();
    };
}

void bemassungsprofilhakenanbinden(TFenster *f)
{
    bemassungsprofilladen = [f](QWidget *, const QString &name) {
        if (bemassungsprofilanwenden(name))
            f->Figurzeichnen();
    };
    profilboxaktualisieren = [] { bemassungsprofile = bemassungsprofilnamen(); };
}
