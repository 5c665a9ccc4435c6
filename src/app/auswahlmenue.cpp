#include "app/auswahlmenue.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "core/zahlformat.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlattribute.h"
#include "edit/auswahlaufheben.h"
#include "edit/auswahlkategorien.h"
#include "edit/bereich.h"
#include "edit/entfernen.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/reihenfolge.h"
#include "edit/waehlbarkeit.h"
#include "files/einstellungsgruppen.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "platform/dialoge.h"
#include "render/TEingabefenster.h"
#include "render/renderzustand.h"

#include <QAction>
#include <array>
#include <utility>
#include <QCheckBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPointer<TFenster> fenster;

template <typename T = QWidget> T *kind(const char *name)
{
    return fenster ? zd::kind<T>(fenster, QString::fromLatin1(name)) : nullptr;
}

bool hilfe(int thema) { return fenster && fenster->hilfeimmenue(thema); }

void neuzeichnen()
{
    if (fenster)
        fenster->Figurzeichnen();
}

// The steps that end every command here: extents, frame rectangle, redraw of the frame's area
// (or of the whole surface), the frame, the pointer tool.
void auswahlzeigen(std::uint8_t nurrahmen, bool zeichnen = true)
{
    bereichberechnen();
    auswahlrahmenxmin = bereichxmin;
    auswahlrahmenymin = bereichymin;
    auswahlrahmenxmax = bereichxmax;
    auswahlrahmenymax = bereichymax;
    if (auswahlvorhanden == 1) {
        rahmenlinks = zd::roundToInt(bereichxmin / zoomfaktor) - 10;
        rahmenoben = zd::roundToInt(bereichymin / zoomfaktor) - 10;
        rahmenrechts = zd::roundToInt(bereichxmax / zoomfaktor) + 10;
        rahmenunten = zd::roundToInt(bereichymax / zoomfaktor) + 10;
        bereichsrefresh = nurrahmen;
        if (zeichnen)
            neuzeichnen();
        ::rahmenzeichnen();
    }
    ::pfeilaktiv();
}

void punkteweg() { oberflaechendienste().objektpunkteloeschen(); }

// Category and property selections run under code 143, so the scope switch "a5" can apply;
// a failure inside is swallowed and the pointer tool still becomes current.
void nachart(const std::function<void()> &markieren)
{
    try {
        mitwerkzeugcode(wzAuswahlnacheigenschaft, [&] {
            ::clr();
            punkteweg();
            markieren();
        });
        auswahlzeigen(0);
    } catch (...) {
        ::pfeilaktiv();
    }
}

// Remove and keep narrow the selection in place: frame first, one full redraw after.
void einschraenken(const std::function<void()> &routine)
{
    routine();
    auswahlzeigen(0, false);
    neuzeichnen();
}

struct Kategoriezeile {
    const char *name;         // object-name stem of the items
    const char *titel;        // caption in the select and remove menus
    const char *behaltentitel; // caption in the keep menu; null: the same
    Kategorie kategorie;
};

constexpr Kategoriezeile kKategorien[] = {
    {"Bemassungen", "&Bemaßungen", nullptr, Kategorie::Bemassungen},
    {"Bitmaps", "B&itmaps", nullptr, Kategorie::Bitmaps},
    {"Flaechen", "&Flächen", nullptr, Kategorie::Flaechen},
    {"Freihandobjekte", "Freihand&objekte", nullptr, Kategorie::Freihandobjekte},
    {"Fuellungen", "F&üllungen", nullptr, Kategorie::Fuellungen},
    {"Hilfslinien", "&Hilfslinien", nullptr, Kategorie::Hilfslinien},
    {"Hoehenkoten", "H&öhenkoten", nullptr, Kategorie::Hoehenkoten},
    {"Kommentare", "Kommentare", nullptr, Kategorie::Kommentare},
    {"Kreise", "&Kreise && Ellipsen", nullptr, Kategorie::Kreise},
    {"Linien", "&Linien", nullptr, Kategorie::Linien},
    {"Markerpunkte", "M&arkerpunkte", nullptr, Kategorie::Markerpunkte},
    {"Metafiles", "&Metafiles", nullptr, Kategorie::Metafiles},
    {"Polygone", "&Polygone", nullptr, Kategorie::Polygone},
    {"Schraffuren", "&Schraffuren", "&Schaffuren", Kategorie::Schraffuren},
    {"Kurven", "S&plines && Bezíerkurven", "S&plines && Bézierkurven", Kategorie::Kurven},
    {"Texte", "&Texte", nullptr, Kategorie::Texte},
    {"Texturen", "Te&xturen", nullptr, Kategorie::Texturen},
    {"Transparenzen", "T&ransparenzen", nullptr, Kategorie::Transparenzen},
    {"Verlaeufe", "&Verläufe", nullptr, Kategorie::Verlaeufe},
};

struct Bauteilzeile {
    const char *name;
    const char *titel;
    const char *gruppe;   // the name the architecture tools give the groups
};

constexpr Bauteilzeile kBauteile[] = {
    {"Daemmungen", "D&ämmungen", "Wärmedämmung"},
    {"Fenster", "F&enster", "Fenster"},
    {"Tueren", "Türe&n", "Tür"},
    {"Waende", "&Wände", "Mauerlinien"},
};

// "Löschen aller sichtbaren" takes a plain routine per item.
template <Kategorie K> void kategorievonmarkieren() { kategoriemarkieren(K); }
using Markierer = void (*)();
template <std::size_t... I> constexpr std::array<Markierer, sizeof...(I)> markiererliste(std::index_sequence<I...>)
{
    return {&kategorievonmarkieren<kKategorien[I].kategorie>...};
}
constexpr auto kMarkierer = markiererliste(std::make_index_sequence<std::size(kKategorien)>{});

QAction *eintrag(QMenu *m, const QString &name, const char *titel, std::function<void()> tun)
{
    QAction *a = m->addAction(QString::fromUtf8(titel));
    a->setObjectName(name);
    QObject::connect(a, &QAction::triggered, m, std::move(tun));
    return a;
}

QMenu *untermenue(QMenu *in, QAction *vor, const char *name, const char *titel)
{
    auto *m = new QMenu(QString::fromUtf8(titel), in);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    in->insertMenu(vor, m);
    return m;
}

QString stamm(const char *vorsilbe, const char *name)
{
    return QString::fromLatin1(vorsilbe) + QString::fromLatin1(name);
}

// ---------------------------------------------------------------- property searches

struct Suche {
    const char *titel;
    const char *frage;
    const char *einheit;   // null: the drawing unit
    double von, bis;
    bool vergleich;        // the three comparison buttons are shown
    double *wert;
    void (*markieren)();
};

std::function<void()> suchbefehl(const Suche &s)
{
    return [s] {
        TEingabefenster *e = Eingabefenster();
        if (!e)
            return;
        e->setWindowTitle(QString::fromUtf8(s.titel));
        e->Label1->setText(QString::fromUtf8(s.frage));
        e->Label2->setText(s.einheit ? QString::fromUtf8(s.einheit) : einheitenname);
        e->suchwertvon = s.von;
        e->suchwertbis = s.bis;
        for (QRadioButton *r : {e->RadioButton1, e->RadioButton2, e->RadioButton3})
            r->setVisible(s.vergleich);
        e->Fontliste->hide();
        e->Edit1->setText(zd::allgemeinformat(*s.wert, zd::systemdezimaltrennzeichen()));
        zd::formzeigen(*e);
        if (e->eingabewert == 0)
            return;
        double v = e->eingabewert;
        if (s.wert == &suchwinkel && v < 0)
            v += 360;
        *s.wert = v;
        suchvergleich = e->RadioButton1->isChecked()   ? Suchvergleich::Kleiner
                        : e->RadioButton3->isChecked() ? Suchvergleich::Groesser
                                                       : Suchvergleich::Gleich;
        nachart(s.markieren);
    };
}

void schriftartsuchen()
{
    TEingabefenster *e = Eingabefenster();
    if (!e)
        return;
    e->setWindowTitle(QStringLiteral("Suchen nach Eigenschaft: Schriftart"));
    e->Label1->setText(QString::fromUtf8("Wählen Sie bitte die Schriftart aus."));
    for (QRadioButton *r : {e->RadioButton1, e->RadioButton2, e->RadioButton3})
        r->hide();
    e->Label2->hide();
    e->Edit1->hide();
    e->Fontliste->show();
    if (suchschriftartindex >= 0 && suchschriftartindex < e->Fontliste->count())
        e->Fontliste->setCurrentIndex(suchschriftartindex);
    // The hidden field is still validated by OK: a neutral value passes.
    e->suchwertvon = 0;
    e->suchwertbis = 1;
    e->Edit1->setText(QStringLiteral("1"));
    const bool bestaetigt = zd::formzeigen(*e) == QDialog::Accepted;
    const int index = e->Fontliste->currentIndex();
    const QString name = e->Fontliste->currentText();
    e->Fontliste->hide();
    e->Label2->show();
    e->Edit1->show();
    if (!bestaetigt || index < 0 || name.isEmpty())
        return;
    suchschriftartindex = index;
    suchschriftart = name;
    nachart([] { nachschriftartmarkieren(); });
}

// ---------------------------------------------------------------- the menu

void gruppebefehl()
{
    if (hilfe(513))
        return;
    if (!formerzeugen(QStringLiteral("gruppenauswahl")))
        return;
    auto *d = qobject_cast<QDialog *>(formslot());
    if (!d)
        return;
    ::clr();
    punkteweg();
    d->setWindowTitle(QString::fromUtf8("Gruppe auswählen"));
    gewaehltegruppe.clear();
    zd::formzeigen(*d);
    QString name = gewaehltegruppe.trimmed();
    if (!name.isEmpty()) {
        if (name == QLatin1String("Wand"))
            name = QStringLiteral("Mauerlinien");
        gruppenachnamemarkieren(name);
        auswahlzeigen(1);
    }
    if (QTimer *t = kind<QTimer>("cursortimer"))
        werkzeug == wzPfeil ? t->start() : t->stop();
    nureinegruppemarkieren = 0;
}

void auswahlmenue(QMenu *auswahl)
{
    QAction *vor = auswahl->actions().isEmpty() ? nullptr : auswahl->actions().first();
    auto oben = [&](const char *name, const char *titel, std::function<void()> tun) {
        QAction *a = new QAction(QString::fromUtf8(titel), auswahl);
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, auswahl, std::move(tun));
        auswahl->insertAction(vor, a);
        return a;
    };
    oben("Alles1", "&Alles", [] {
        if (hilfe(10601))
            return;
        ::clr();
        allesmarkieren();
        auswahlzeigen(1);
        ::rahmenzeichnen();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    oben("Auswahlaufheben1", "Auswahl auf&heben", [] {
        if (hilfe(10602))
            return;
        ::clr();
        auswahlaufheben();
        neuzeichnen();
        ::pfeilaktiv();
    });
    auswahl->insertSeparator(vor);
    oben("AktiverPlanteil1", "Aktive &Ebene", [] {
        if (hilfe(10604))
            return;
        ::clr();
        ebenemarkieren(aktivesplanteil, false);
        bereichberechnen();
        punkteweg();
        auswahlzeigen(0);
    });
    oben("AktiveEbene2", "A&ktive Unterebene", [] {
        if (hilfe(10605))
            return;
        ::clr();
        unterebenemarkieren(aktivefolie);
        bereichberechnen();
        punkteweg();
        auswahlzeigen(0);
    });
    oben("Gruppe1", "&Gruppe...", [] { gruppebefehl(); });
    auswahl->insertSeparator(vor);

    QMenu *alle = untermenue(auswahl, vor, "Auswahlallersichtbaren1", "A&uswahl aller sichtbaren");
    QMenu *ohne = untermenue(auswahl, vor, "Auswahlaufhebenfralle1", "Auswahl aufheben für alle");
    QMenu *ausser = untermenue(auswahl, vor, "Auswahlaufhebenauerfralle1", "Auswahl aufheben außer für alle");
    QObject::connect(ohne, &QMenu::aboutToShow, ohne, [] { hilfe(10608); });
    QObject::connect(ausser, &QMenu::aboutToShow, ausser, [] { hilfe(10610); });
    for (const Kategoriezeile &z : kKategorien) {
        const Kategorie k = z.kategorie;
        eintrag(alle, stamm("Alle", z.name), z.titel, [k] { nachart([k] { kategoriemarkieren(k); }); });
        eintrag(ohne, stamm("Ohne", z.name), z.titel, [k] { einschraenken([k] { kategorieabwaehlen(k); }); });
        eintrag(ausser, stamm("Nur", z.name), z.behaltentitel ? z.behaltentitel : z.titel,
                [k] { einschraenken([k] { nurkategoriebehalten(k); }); });
    }
    eintrag(ohne, QStringLiteral("OhneSymbole"), "&Symbole", [] { einschraenken([] { symboleabwaehlen(); }); });
    for (const Bauteilzeile &b : kBauteile) {
        const QString gruppe = QString::fromUtf8(b.gruppe);
        eintrag(alle, stamm("Alle", b.name), b.titel, [gruppe] {
            if (hilfe(513))
                return;
            ::clr();
            punkteweg();
            gruppenachnamemarkieren(gruppe);
            auswahlzeigen(1);
        });
        eintrag(ohne, stamm("Ohne", b.name), b.titel, [gruppe] { einschraenken([gruppe] { gruppenachnameabwaehlen(gruppe); }); });
        eintrag(ausser, stamm("Nur", b.name), b.titel, [gruppe] { einschraenken([gruppe] { gruppenachnamebehalten(gruppe); }); });
    }
    // The symbol command of the symbol module belongs to this list.
    if (QAction *symbole = fenster->aktion(QStringLiteral("Symbole2"))) {
        auswahl->removeAction(symbole);
        alle->addAction(symbole);
    }

    QMenu *eigenschaft = auswahl->findChild<QMenu *>(QStringLiteral("AuswahlnachEigenschaft1"));
    if (!eigenschaft)
        eigenschaft = untermenue(auswahl, vor, "AuswahlnachEigenschaft1", "Auswahl nach Eigenschaft");
    else {
        auswahl->removeAction(eigenschaft->menuAction());
        auswahl->insertMenu(vor, eigenschaft);
    }
    eintrag(eigenschaft, QStringLiteral("AktuelleFarbe1"), "Aktuelle Farbe", [] { nachart([] { nachfarbemarkieren(); }); });
    eintrag(eigenschaft, QStringLiteral("AktuellerStift1"), "Aktueller Stift", [] { nachart([] { nachstiftmarkieren(); }); });
    eintrag(eigenschaft, QStringLiteral("AktuellerLinienstil1"), "Aktueller Linienstil",
            [] { nachart([] { nachlinienstilmarkieren(); }); });
    eintrag(eigenschaft, QStringLiteral("AktuellerMarkertyp1"), "Aktueller Markertyp",
            [] { nachart([] { nachmarkertypmarkieren(std::uint8_t(markertyp - 10)); }); });
    eintrag(eigenschaft, QStringLiteral("AktuellerHilfsmarkertyp1"), "Aktueller Hilfsmarkertyp",
            [] { nachart([] { nachhilfsmarkertypmarkieren(std::uint8_t(hilfsmarkertyp + 8)); }); });
    eigenschaft->addSeparator();
    eintrag(eigenschaft, QStringLiteral("Lnge1"), "Länge...",
            suchbefehl({"Suchen nach Eigenschaft: Länge", "Geben Sie bitte die Länge ein.", nullptr, 0, 1e8, true,
                        &suchlaenge, &nachlaengemarkieren}));
    eintrag(eigenschaft, QStringLiteral("Winkel1"), "Winkel...",
            suchbefehl({"Suchen nach Eigenschaft: Winkel", "Geben Sie bitte den Winkel ein.", "Grad", -360, 360, false,
                        &suchwinkel, &nachwinkelmarkieren}));
    eintrag(eigenschaft, QStringLiteral("Durchmesser1"), "Durchmesser...",
            suchbefehl({"Suchen nach Eigenschaft: Durchmesser", "Geben Sie bitte den Durchmesser ein.", nullptr, 0, 1e8,
                        true, &suchdurchmesser, &nachdurchmessermarkieren}));
    eintrag(eigenschaft, QStringLiteral("Schriftgre1"), "Schriftgröße...",
            suchbefehl({"Suchen nach Eigenschaft: Schriftgröße", "Geben Sie bitte die Schriftgröße ein.", "mm", 0, 1e8,
                        true, &suchschriftgroesse, &nachschriftgroessemarkieren}));
    eintrag(eigenschaft, QStringLiteral("Schriftart1"), "Schriftart...", [] { schriftartsuchen(); });
    auswahl->insertSeparator(vor);
}

void loeschenmenue(QMenu *bearbeiten)
{
    auto *m = new QMenu(QStringLiteral("Löschen aller sichtbaren"), bearbeiten);
    m->setObjectName(QStringLiteral("Loeschenallersichtbaren1"));
    m->menuAction()->setObjectName(QStringLiteral("Loeschenallersichtbaren1"));
    bearbeiten->addMenu(m);
    for (std::size_t i = 0; i < std::size(kKategorien); ++i) {
        const Markierer markieren = kMarkierer[i];
        eintrag(m, stamm("Loeschen", kKategorien[i].name), kKategorien[i].titel, [markieren] {
            sichtbareloeschen(markieren);
            neuzeichnen();
        });
    }
    eintrag(m, QStringLiteral("LoeschenSymbole"), "S&ymbole", [] {
        sichtbareloeschen(&symbolemarkieren);
        neuzeichnen();
    });
    for (const Bauteilzeile &b : kBauteile) {
        const char *gruppe = b.gruppe;
        eintrag(m, stamm("Loeschen", b.name), b.titel, [gruppe] {
            sichtbaregruppenloeschen(gruppe);
            neuzeichnen();
        });
    }
}

// ---------------------------------------------------------------- scope

void bereichsknoepfesetzen()
{
    const std::uint8_t *werte[] = {&zeichenhilfea1, &zeichenhilfea2, &zeichenhilfea3};
    const char *namen[] = {"SpeedButton82", "SpeedButton83", "SpeedButton84"};
    for (int i = 0; i < 3; ++i)
        if (auto *b = kind<QToolButton>(namen[i]))
            b->setChecked(*werte[i] != 0);
}

void bereichsknoepfe(TFenster *f)
{
    auto *leiste = zd::kind<QToolBar>(f, QStringLiteral("Panel3"));
    if (!leiste)
        return;
    struct Knopf { const char *name; const char *hinweis; std::uint8_t *wert; };
    const Knopf knoepfe[] = {
        {"SpeedButton82", "Auswahl auf der aktiven Unterebene der aktiven Ebene", &zeichenhilfea1},
        {"SpeedButton83", "Auswahl auf sichtbaren inaktiven Unterebenen der aktiven Ebene", &zeichenhilfea2},
        {"SpeedButton84", "Auswahl auf allen sichtbaren inaktiven Ebenen", &zeichenhilfea3},
    };
    auto *panel = new QWidget(leiste);
    panel->setObjectName(QStringLiteral("Panel27"));
    auto *l = new QHBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    for (const Knopf &k : knoepfe) {
        auto *b = new QToolButton(panel);
        b->setObjectName(QString::fromLatin1(k.name));
        b->setToolTip(QString::fromUtf8(k.hinweis));
        b->setCheckable(true);
        b->setChecked(*k.wert != 0);
        l->addWidget(b);
        std::uint8_t *wert = k.wert;
        QObject::connect(b, &QToolButton::clicked, f, [wert](bool unten) { *wert = unten ? 1 : 0; });
    }
    leiste->addWidget(panel);
}

} // namespace

TAuswahldialog::TAuswahldialog(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("TAuswahldialog"));
    setWindowTitle(QStringLiteral("Auswahl"));
    auto *gruppe = new QGroupBox(QString::fromUtf8("Auswahl möglich auf"), this);
    auto *gl = new QVBoxLayout(gruppe);
    CheckBox1 = new QCheckBox(QStringLiteral("der aktiven Unterebene "), gruppe);
    CheckBox2 = new QCheckBox(QStringLiteral("sichtbaren Unterebenen der aktiven Ebene"), gruppe);
    CheckBox3 = new QCheckBox(QStringLiteral("allen sichtbaren Ebenen"), gruppe);
    CheckBox4 = new QCheckBox(QStringLiteral("Ebene / Unterebene aktivieren beim Anklicken eines Objektes"), this);
    CheckBox5 = new QCheckBox(QString::fromUtf8("bei \"Auswahl aller sichtbaren\" oder \"nach Eigenschaft\" nicht anwenden"), this);
    CheckBox6 = new QCheckBox(QString::fromUtf8("Bei \"Rahmen von Rechts nach Links\" Hilfsgeraden nicht markieren"), this);
    const QCheckBox *alle[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6};
    for (int i = 0; i < 6; ++i)
        const_cast<QCheckBox *>(alle[i])->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3})
        gl->addWidget(c);
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button3 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button1->setDefault(true);
    auto *knoepfe = new QHBoxLayout;
    for (QPushButton *b : {Button1, Button2, Button3})
        knoepfe->addWidget(b);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(gruppe);
    for (QCheckBox *c : {CheckBox4, CheckBox5, CheckBox6})
        haupt->addWidget(c);
    haupt->addLayout(knoepfe);
    connect(CheckBox2, &QCheckBox::clicked, this, &TAuswahldialog::abhaengigkeit);
    connect(CheckBox3, &QCheckBox::clicked, this, &TAuswahldialog::abhaengigkeit);
    connect(Button1, &QPushButton::clicked, this, &TAuswahldialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [] {
        if (fenster)
            fenster->hilfezeigen(539);
    });
}

void TAuswahldialog::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TAuswahldialog::FormShow()
{
    CheckBox1->setChecked(zeichenhilfea1 != 0);
    CheckBox2->setChecked(zeichenhilfea2 != 0);
    CheckBox3->setChecked(zeichenhilfea3 != 0);
    abhaengigkeit();
    CheckBox4->setChecked(zeichenhilfea4 != 0);
    CheckBox5->setChecked(zeichenhilfea5 != 0);
    CheckBox6->setChecked(zeichenhilfea6 != 0);
}

void TAuswahldialog::abhaengigkeit()
{
    CheckBox4->setEnabled(!CheckBox2->isChecked() && !CheckBox3->isChecked());
}

void TAuswahldialog::Button1Click()
{
    zeichenhilfea4 = CheckBox4->isChecked() ? 1 : 0;
    zeichenhilfea1 = CheckBox1->isChecked() ? 1 : 0;
    zeichenhilfea2 = CheckBox2->isChecked() ? 1 : 0;
    zeichenhilfea3 = CheckBox3->isChecked() ? 1 : 0;
    bereichsknoepfesetzen();
    zeichenhilfea5 = CheckBox5->isChecked() ? 1 : 0;
    zeichenhilfea6 = CheckBox6->isChecked() ? 1 : 0;
    accept();
}

void auswahlmenueerstellen(TFenster *f)
{
    fenster = f;
    if (QMenu *auswahl = f->hauptmenue(QStringLiteral("Auswahl1")))
        auswahlmenue(auswahl);
    if (QMenu *bearbeiten = f->hauptmenue(QStringLiteral("Bearbeiten1")))
        loeschenmenue(bearbeiten);
    bereichsknoepfe(f);
    if (QMenu *optionen = f->hauptmenue(QStringLiteral("Optionen1"))) {
        QAction *a = optionen->addAction(QStringLiteral("Aus&wahl..."));
        a->setObjectName(QStringLiteral("Auswahl2"));
        QObject::connect(a, &QAction::triggered, f, [] {
            if (hilfe(539))
                return;
            if (auto *d = qobject_cast<QDialog *>(dauerform(QStringLiteral("TAuswahldialog"))))
                zd::formzeigen(*d);
        });
    }
}
