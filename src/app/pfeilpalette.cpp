#include "app/pfeilpalette.h"
#include "app/symbolanbindung.h"

#include "app/befehlsfreigabe.h"
#include "app/bitmapexport.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "edit/auswahlattribute.h"
#include "edit/auswahlhaken.h"
#include "edit/auswahlzustand.h"
#include "edit/bereich.h"
#include "edit/entfernen.h"
#include "edit/nachbarzustand.h"
#include "edit/reihenfolge.h"
#include "files/einstellungsgruppen.h"
#include "interaction/objektinformation.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/pfeil.h"
#include "interaction/werkzeugstart.h"
#include "styles/flaecheninformation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>

namespace {

TFenster *fenster = nullptr;

template <typename T = QWidget> T *kind(const char *name)
{
    return fenster ? zd::kind<T>(fenster, QString::fromLatin1(name)) : nullptr;
}

QAction *eintrag(const char *name) { return fenster ? fenster->aktion(QString::fromLatin1(name)) : nullptr; }

// A control placed on a tool bar shows and hides through its action.
void zeigen(QWidget *w, bool an)
{
    if (!w)
        return;
    if (auto *t = qobject_cast<QToolBar *>(w->parentWidget()))
        for (QAction *a : t->actions())
            if (t->widgetForAction(a) == w) {
                a->setVisible(an);
                return;
            }
    w->setVisible(an);
}

void setzen(QAction *a, bool an, void (QAction::*wie)(bool)) { if (a) (a->*wie)(an); }
void freigeben(const char *name, bool an) { setzen(eintrag(name), an, &QAction::setEnabled); }
void sichtbar(const char *name, bool an) { setzen(eintrag(name), an, &QAction::setVisible); }
void titel(const char *name, const char *text)
{
    if (QAction *a = eintrag(name))
        a->setText(QString::fromUtf8(text));
}

bool transformoffen() { return werkzeug == wzDrehen || werkzeug == wzVerschieben || werkzeug == wzSkalieren ||
                       werkzeug == wzSpiegeln; }

// The field is set to 0 in white when a selection is made, so it looks empty until entered.
void transparenzfeldleeren()
{
    if (auto *feld = kind<QSpinBox>("SpinEdit3")) {
        const QSignalBlocker sperre(feld);
        feld->setValue(0);
        feld->setStyleSheet(QStringLiteral("color: white"));
    }
}

class Feldschwarz : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress)
            if (auto *w = qobject_cast<QWidget *>(o); w && !w->styleSheet().isEmpty())
                w->setStyleSheet(QString());
        return QObject::eventFilter(o, e);
    }
};

// The panels that follow the selection; the transparency panel only for filled objects.
void auswahlsteuerungenzeigen()
{
    zeigen(kind("Parameterpanel"), true);
    zeigen(kind("CheckBox18"), true);
    transparenzfeldleeren();
    zeigen(kind("Pfeiltransparenzpanel"), verlaufausgewaehlt == 1 || fuellungausgewaehlt == 1);
}

} // namespace

void einzelelementfunktionenaktiv()
{
    const std::int32_t p = objektposition;
    if (p >= 1 && p <= objektanzahl) {
        if (auto *c = kind<QComboBox>("ComboBox12")) {
            const QSignalBlocker sperre(c);
            c->setCurrentIndex(getstift(p) < c->count() ? int(getstift(p)) : -1);
        }
        if (auto *c = kind<QComboBox>("ComboBox13")) {
            const QSignalBlocker sperre(c);
            const int i = parameterstilindex(getlinienstil(p));
            c->setCurrentIndex(i < c->count() ? i : -1);
        }
    }
    auswahlsteuerungenzeigen();
}

namespace {

void hilfeodertun(QToolButton *b, const std::function<void()> &tun)
{
    if (fenster->kontexthilfeaktiv()) {
        fenster->hilfezeigen(b->property("tag").toInt());
        return;
    }
    tun();
}

// Made without an owner for the bar to take, as the bar's other controls are.
QToolButton *knopf(const char *name, const char *hinweis, const char *text, int tag)
{
    auto *b = new QToolButton;
    b->setAutoRaise(true); // as one made on a bar is
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(hinweis));
    b->setText(QString::fromUtf8(text));
    b->setProperty("tag", tag);
    return b;
}

// The action standing for w on the tool bar, or null.
QAction *aktionvon(QToolBar *t, const char *name)
{
    for (QAction *a : t->actions())
        if (QWidget *w = t->widgetForAction(a); w && w->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

void knoepfeerstellen(QToolBar *t)
{
    QToolButton *loeschen = knopf("Toolbutton144", "Löschen", "Lö", 10209);
    QObject::connect(loeschen, &QToolButton::clicked, fenster, [loeschen] {
        hilfeodertun(loeschen, [] {
            if (transformoffen())
                oberflaechendienste().transformabbrechen();
            markiertenbereichloeschen();
        });
    });
    QToolButton *gruppieren = knopf("Toolbutton136", "Gruppieren", "Gr", 10211);
    QObject::connect(gruppieren, &QToolButton::clicked, fenster, [gruppieren] {
        hilfeodertun(gruppieren, [] { gruppierenbefehl(QApplication::keyboardModifiers() & Qt::ShiftModifier); });
    });
    QToolButton *aufloesen = knopf("Toolbutton137", "Gruppe auflösen", "Gu", 10212);
    QObject::connect(aufloesen, &QToolButton::clicked, fenster, [aufloesen] {
        hilfeodertun(aufloesen, [] { gruppeaufloesenbefehl(0, false); });
    });
    // in palette order: delete before the order buttons, the group buttons after them
    QAction *vorne = aktionvon(t, "toolbutton124");
    t->insertWidget(vorne, loeschen);
    QAction *hinten = aktionvon(t, "Toolbutton134");
    const QList<QAction *> alle = t->actions();
    const qsizetype i = hinten ? alle.indexOf(hinten) : -1;
    QAction *danach = i >= 0 && i + 1 < alle.size() ? alle.at(i + 1) : nullptr;
    t->insertWidget(danach, gruppieren);
    t->insertWidget(danach, aufloesen);
}

// The style box's rows are 16 pixels high.
class Zeilenhoehe : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        return {QStyledItemDelegate::sizeHint(o, i).width(), 16};
    }
};

void steuerungenerstellen(QToolBar *t)
{
    // The bar's controls are made without an owner: the bar's action takes each out of its
    // owner first, which for one inside the window walks the window's whole focus chain.
    auto *parameter = new QWidget;
    parameter->setObjectName(QStringLiteral("Parameterpanel"));
    auto *reihe = new QHBoxLayout(parameter);
    reihe->setContentsMargins(0, 0, 0, 0);
    auto *stift = new QComboBox(parameter);
    stift->setObjectName(QStringLiteral("ComboBox12"));
    stift->setToolTip(QStringLiteral("Zeichenstift ändern"));
    stift->setMaxVisibleItems(50);
    for (int i = 0; i < 256; ++i)
        stift->addItem(QString::number(i));
    stift->setCurrentIndex(-1);
    auto *stil = new QComboBox(parameter);
    stil->setObjectName(QStringLiteral("ComboBox13"));
    stil->setToolTip(QStringLiteral("Linienstil ändern"));
    stil->setMaxVisibleItems(50);
    stil->setItemDelegate(new Zeilenhoehe(stil));
    for (int i = 0; i < 100; ++i)
        stil->addItem(QString::number(parameterlinienstil(i)));
    stil->setCurrentIndex(-1);
    reihe->addWidget(stift);
    reihe->addWidget(stil);
    QObject::connect(stift, &QComboBox::activated, fenster, [](int i) { ComboBox12Click(i); });
    QObject::connect(stil, &QComboBox::activated, fenster, [](int i) { ComboBox13Change(i); });

    auto *transparenz = new QWidget;
    transparenz->setObjectName(QStringLiteral("Pfeiltransparenzpanel"));
    auto *treihe = new QHBoxLayout(transparenz);
    treihe->setContentsMargins(0, 0, 0, 0);
    treihe->addWidget(new QLabel(QStringLiteral("Transparenz:"), transparenz));
    auto *feld = new QSpinBox(transparenz);
    feld->setObjectName(QStringLiteral("SpinEdit3"));
    feld->setRange(0, 100);
    feld->installEventFilter(new Feldschwarz(feld));
    treihe->addWidget(feld);
    treihe->addWidget(new QLabel(QStringLiteral("%"), transparenz));
    auto *zuweisen = new QToolButton(transparenz);
    zuweisen->setObjectName(QStringLiteral("SpeedButton39"));
    zuweisen->setToolTip(QStringLiteral("Neue Transparenz zuweisen"));
    zuweisen->setText(QStringLiteral("OK"));
    treihe->addWidget(zuweisen);
    QObject::connect(zuweisen, &QToolButton::clicked, fenster, [] { SpeedButton39Click(); });

    auto *doppelt = new QCheckBox(QStringLiteral("Füllen mit doppelter Genauigkeit"));
    doppelt->setObjectName(QStringLiteral("CheckBox16"));
    auto *namen = new QCheckBox(QStringLiteral("Gruppen mit Namen"));
    namen->setObjectName(QStringLiteral("CheckBox18"));
    namen->setChecked(gruppenmitnamen == 1);
    QObject::connect(namen, &QCheckBox::toggled, fenster, [](bool an) { gruppenmitnamen = an ? 1 : 0; });

    for (QWidget *w : {static_cast<QWidget *>(parameter), transparenz, static_cast<QWidget *>(doppelt),
                       static_cast<QWidget *>(namen)}) {
        t->addWidget(w);
        zeigen(w, false);
    }

    // Not tied to a selection: it stays right of the tool buttons, where the selection's
    // controls showing up cannot push it off the palette.
    auto *blatt = new QCheckBox(QStringLiteral("Blatt nicht verschieben"));
    blatt->setObjectName(QStringLiteral("CheckBox11"));
    blatt->setChecked(blattfix == 1);
    QObject::connect(blatt, &QCheckBox::toggled, fenster, [](bool an) { blattfix = an ? 1 : 0; });
    t->insertWidget(aktionvon(t, "Drehpanel"), blatt);
}

void menueintraegeerstellen()
{
    if (QMenu *m = fenster->hauptmenue(QStringLiteral("Bearbeiten1"))) {
        QAction *a = m->addAction(QStringLiteral("&Löschen"));
        a->setObjectName(QStringLiteral("MarkiertenBereich1"));
        a->setShortcut(QKeySequence(Qt::Key_Delete));
        QObject::connect(a, &QAction::triggered, fenster, [] {
            if (fenster->hilfeimmenue(10209))
                return;
            markiertenbereichloeschen();
        });
    }

    QMenu *kontext = zd::kind<QMenu>(fenster, QStringLiteral("Kontextmenu"));
    if (!kontext)
        return;
    auto neu = [kontext](QAction *vor, const char *name, const char *text, std::function<void()> tun) {
        auto *a = new QAction(QString::fromUtf8(text), kontext);
        a->setObjectName(QString::fromLatin1(name));
        kontext->insertAction(vor, a);
        QObject::connect(a, &QAction::triggered, fenster, std::move(tun));
        return a;
    };
    auto trenner = [kontext](QAction *vor, const char *name) {
        auto *a = new QAction(kontext);
        a->setSeparator(true);
        a->setObjectName(QString::fromLatin1(name));
        kontext->insertAction(vor, a);
    };
    // Information and text editing stand above the transform items, the rest below them.
    QAction *erste = kontext->actions().isEmpty() ? nullptr : kontext->actions().first();
    neu(erste, "Information1", "Information...", [] { Information1Click(); });
    neu(erste, "Zusatzinformationen1", "Zusatzinformationen...", [] { Zusatzinformationen1Click(); });
    trenner(erste, "N1");
    neu(erste, "Texteditieren1", "Text editieren", [] { Texteditieren1Click(); });
    trenner(erste, "N2");
    trenner(nullptr, "N3");
    neu(nullptr, "Gruppieren2", "Gruppieren...",
        [] { kontextgruppierenbefehl(QApplication::keyboardModifiers() & Qt::ControlModifier); });
    neu(nullptr, "Gruppeauflsen2", "Gruppe auflösen", [] { gruppeaufloesenbefehl(0, true); });
    neu(nullptr, "GruppeauflsenUntergruppen2", "Gruppe auflösen inkl. Untergruppen",
        [] { gruppeaufloesenbefehl(1, true); });
    neu(nullptr, "Bitmapexportieren1", "Bitmap exportieren...", [] { Bitmapexportieren1Click(); });
    trenner(nullptr, "N4");
    neu(nullptr, "Lschen2", "Löschen", [] { kontextloeschen(); });
    sichtbar("Zusatzinformationen1", false);
    sichtbar("Bitmapexportieren1", false);
}

} // namespace

void bereichsfunktionenaktiv()
{
    if (panelmodushaken.makrolaeuft())
        return;
    for (const char *n : {"ComboBox12", "ComboBox13"})
        if (auto *c = kind<QComboBox>(n)) {
            const QSignalBlocker sperre(c);
            c->setCurrentIndex(-1);
        }
    auswahlsteuerungenzeigen();
}

void bereichsfunktioneninaktiv()
{
    if (panelmodushaken.makrolaeuft())
        return;
    for (const char *n : {"Parameterpanel", "CheckBox18", "Pfeiltransparenzpanel", "CheckBox24", "hfpanel2"})
        zeigen(kind(n), false);
}

std::int16_t parameterlinienstil(int i)
{
    if (i <= 30)
        return std::int16_t(i + 1);
    if (i <= 79)
        return std::int16_t(i + 40);
    if (i == 80)
        return 41;
    if (i == 81)
        return 42;
    return std::int16_t(i + 38);
}

int parameterstilindex(std::int16_t s)
{
    int i = -1;
    if (s < 32)
        i = s - 1;
    else if (s == 41 || s == 42)
        i = s + 39;
    else if (s < 120)
        i = s - 40;
    else
        i = s - 38;
    // styles 32..40 and 43..70 have no item
    return i >= 0 && parameterlinienstil(i) == s ? i : -1;
}

void ComboBox12Click(int index)
{
    if (index < 0)
        return;
    const std::uint8_t vorher = aktuellerstift;
    aktuellerstift = std::uint8_t(index);
    if (verschiebenaktiv == 1)
        einzelbereichberechnen();
    mitwerkzeugcode(wzStiftanwenden, [] { stiftsetzenauswahl(); });
    if (fenster)
        fenster->Figurzeichnen();
    aktuellerstift = vorher;
}

void ComboBox13Change(int index)
{
    if (index < 0)
        return;
    const std::int16_t vorher = aktuellerlinienstil;
    aktuellerlinienstil = parameterlinienstil(index);
    if (verschiebenaktiv == 1)
        einzelbereichberechnen();
    mitwerkzeugcode(wzStiftanwenden, [] { auswahlstiftsetzen(); });
    if (fenster)
        fenster->Figurzeichnen();
    aktuellerlinienstil = vorher;
}

void SpeedButton39Click()
{
    auto *feld = kind<QSpinBox>("SpinEdit3");
    if (!feld)
        return;
    transparenzsetzenauswahl(transparenzbyte(feld->value()));
    fenster->Figurzeichnen();
}

void kontextmenuvorbereiten()
{
    freigeben("Gruppeauflsen2", false);
    titel("Gruppeauflsen2", "Gruppe auflösen");
    sichtbar("Zusatzinformationen1", false);
    sichtbar("Bitmapexportieren1", false);

    const std::int32_t p = objektposition;
    const bool gepickt = p >= 1 && p <= objektanzahl;
    const std::uint8_t typ = gepickt ? getobjekttyp(p) : 0;
    const QString gruppe = typ == otGruppenanfang ? getgruppenname(p) : QString();
    const bool wand = gruppe == QLatin1String("Mauerlinien");

    if (auswahlelementanzahl < 2) {
        freigeben("Information1", p > 0);
    } else {
        if (typ == otGruppenanfang) {
            freigeben("Information1", true);
            const bool zusatz = !gruppe.isEmpty() && !wand;
            sichtbar("Zusatzinformationen1", zusatz);
            freigeben("Zusatzinformationen1", zusatz);
        } else {
            freigeben("Information1", false);
        }
        freigeben("Gruppieren2", true);
        freigeben("Gruppeauflsen2", true);
    }

    const bool einzeltext = auswahlelementanzahl == 1 && typ == otText;
    titel("SpiegelnmitKopie1", einzeltext ? "Position spiegeln mit Kopie" : "Spiegeln mit Kopie");
    titel("SpiegelnohneKopie1", einzeltext ? "Position spiegeln ohne Kopie" : "Spiegeln ohne Kopie");

    if (p == 0) {
        sichtbar("Texteditieren1", false);
        sichtbar("N2", false);
        if (bereichsmodus != 1)
            for (const char *n : {"Drehen3", "SpiegelnmitKopie1", "Spiegeln1"})
                freigeben(n, true);
        return;
    }
    if (typ == otGruppenanfang) {
        freigeben("Gruppeauflsen2", true);
        if (wand)
            titel("Gruppeauflsen2", "Wand auflösen");
    }
    sichtbar("Texteditieren1", einzeltext);
    sichtbar("N2", einzeltext);
    if (einzeltext)
        freigeben("Information1", false);
    if (typ == otBitmap)
        sichtbar("Bitmapexportieren1", true);
    for (const char *n : {"Drehen3", "SpiegelnohneKopie1", "SpiegelnmitKopie1"})
        freigeben(n, typ != otMetafile);
}

// Not objektinformationzeigen (interaction/objektinformation.cpp), the arrow tool's dispatch: this
// command does nothing for wall lines and comments, takes only line starts 21..29 as markers and
// knows no guide-arc form. The differences are the command's own, so each keeps its switch.
void Information1Click()
{
    const std::int32_t p = objektposition;
    if (p <= 0 || p > objektanzahl)
        return;
    switch (getobjekttyp(p)) {
    case otLinie: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        getlinie(p, x1, y1, x2, y2); // leaves the line start in objektlinienanfang
        const std::int16_t s = getlinienstil(p);
        if (objektlinienanfang >= 21 && objektlinienanfang <= 29)
            markerinfozeigen(nullptr);
        else if (s >= 50 && s < 70)
            hilfslinieninfozeigen(nullptr);
        else
            linieninfozeigen(nullptr);
        break;
    }
    case otBogen: bogeninfozeigen(nullptr); break;
    case otPolygon:
    case otSpline: polygoninfozeigen(nullptr); break;
    case otBezier: bezierinfozeigen(nullptr); break;
    case otVerlauf: verlaufinfozeigen(nullptr); break;
    case otBemassung: bemassunginfozeigen(nullptr); break;
    case otGruppenanfang: gruppeninfozeigen(nullptr); break;
    case otBitmap:
    case otPixelflaeche: bitmapinfozeigen(nullptr); break;
    case otText:
        textobjektposition = p;
        fliesstextbearbeiten(nullptr);
        break;
    case otMetafile: metafileinfozeigen(nullptr); break;
    default: break;
    }
}

void Texteditieren1Click()
{
    textobjektposition = objektposition;
    fliesstextbearbeiten(nullptr);
}

void Zusatzinformationen1Click()
{
    const std::int32_t p = objektposition;
    if (p <= 0 || p > objektanzahl || getobjekttyp(p) != otGruppenanfang)
        return;
    zusatzinformationen = 1;
    cursorclip(false);
    symbolinformationzeigen(getgruppenname(p));
    zusatzinformationen = 0;
}

void pfeilpaletteerstellen(TFenster *f)
{
    fenster = f;
    if (auto *t = zd::kind<QToolBar>(f, QStringLiteral("ToolBar_pfeil"))) {
        knoepfeerstellen(t);
        steuerungenerstellen(t);
    }
    menueintraegeerstellen();
    QObject::connect(f, &QObject::destroyed, [f] {
        if (fenster == f)
            fenster = nullptr;
    });
}
