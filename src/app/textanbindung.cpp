#include "app/textanbindung.h"

#include "annotation/TTextEigenschaften.h"
#include "annotation/textdienste.h"
#include "annotation/textwerkzeuge.h"
#include "annotation/textzeilen.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/textzugriff.h"
#include "edit/skalieren.h"
#include "files/einstellungsgruppen.h"
#include "interaction/pfeil.h"
#include "platform/dialoge.h"

#include <QAction>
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
    return g_fenster ? g_fenster->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

void textpalette(TFenster *f)
{
    auto *t = f->findChild<QToolBar *>(QStringLiteral("ToolBar4_text"));
    if (!t || f->findChild<QComboBox *>(QStringLiteral("FontlistCL")))
        return;
    auto *font = new QComboBox(t);
    font->setObjectName(QStringLiteral("FontlistCL"));
    font->setToolTip(QStringLiteral("Schriftart"));
    font->setEditable(true);
    font->addItems(QFontDatabase::families());
    font->setEditText(standardfontname.isEmpty() ? QStringLiteral("Arial") : standardfontname);
    auto *hoehe = new QComboBox(t);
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
    textwerkzeugeeinsetzen();
    pfeildienste().textattributeuebernehmen = [](const QString &font, float hoehe, std::uint8_t s1, std::uint8_t s2,
                                                 std::uint8_t s3) {
        textdienste().schriftnamesetzen(font);
        textdienste().texthoehesetzen(QString::number(double(hoehe)).replace(QLatin1Char('.'), QLatin1Char(',')));
        textverlaufsart = s1;
        text3drichtung = s2;
        text3dtiefe = s3;
    };
    textumbrechenhook = [](std::uint8_t n, int breite, int hoehe, const QString &font) -> std::uint8_t {
        textzeilenanzahl = n;
        const std::int32_t vorher = zahlenwert;
        zahlenwert = breite;
        textwinkelzehntel = 0;
        textumbrechen(std::uint16_t(std::max(0, hoehe)), font);
        zahlenwert = vorher;
        return textzeilenanzahl;
    };
    formfabriksetzen(QStringLiteral("texteigenschaften"), [f] { return new TTextEigenschaften(f); });
    if (QMenu *m = f->hauptmenue(QStringLiteral("Bearbeiten1"))) {
        QAction *a = m->addAction(QStringLiteral("&Texteigenschaften..."));
        a->setObjectName(QStringLiteral("Texteigenschaften1"));
        QObject::connect(a, &QAction::triggered, f, [] { Texteigenschaften1Click(); });
    }
}
