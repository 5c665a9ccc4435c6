#include "app/auswahlleisten.h"

#include "app/farbpalette.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/palettenwahl.h"
#include "app/stiftdialog.h"
#include "app/formverwaltung.h"
#include "core/ansichtszustand.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/zahlformat.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/werkzeugereignisse.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlaufheben.h"
#include "edit/nachbarzustand.h"
#include "files/einstellungsgruppen.h"
#include "interaction/werkzeugstart.h"
#include "layers/ebenen.h"
#include "layers/ebenenoperationen.h"
#include "platform/dialoge.h"
#include "render/ansichtzustand.h"
#include "render/fspin.h"
#include "render/statusanzeige.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPalette>
#include <QFont>
#include <QBrush>
#include <QListView>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>

namespace {

const char *const kStiftcombos[4] = {"ComboBox9", "ComboBox3", "ComboBox4", "ComboBox10"};
const char *const kStilcombos[4] = {"ComboBox6", "ComboBox20", "ComboBox7", "ComboBox11"};
// Where the copies sit: line, area, construction and tool palettes.
const char *const kLeisten[4] = {"ToolBar3_Linien", "ToolBar7_flaechen", "ToolBar8_konstruieren", "ToolBar9_werkzeug"};
const char *const kFangenKnoepfe[9] = {"ToolButton24", "ToolButton25", "ToolButton26", "ToolButton44", "ToolButton45",
                                       "ToolButton46", "ToolButton47", "ToolButton194", "ToolButton195"};

template <typename T> T *kind(TFenster *f, const char *name)
{
    return zd::kind<T>(f, QString::fromLatin1(name));
}

QColor farbevon(std::int32_t c)
{
    const auto u = std::uint32_t(c);
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

// The guide-line style combo draws each item as a sample line in the guide-line colour.
class Hilfslinienstildarstellung : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        p->fillRect(o.rect, o.palette.base());
        static const Qt::PenStyle stile[5] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
        p->setPen(QPen(farbevon(hilfslinienfarbe), 1, stile[std::clamp(i.row(), 0, 4)]));
        const int y = o.rect.top() + 7;
        p->drawLine(o.rect.left() + 5, y, o.rect.left() + 70, y);
    }
};

// Made without an owner: the bar's action takes it out of its owner first, which for one inside
// the window walks the window's whole focus chain.
QComboBox *combo(QToolBar *t, const char *name, const char *hinweis)
{
    auto *c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    c->setToolTip(QString::fromUtf8(hinweis));
    t->addWidget(c);
    return c;
}

void stilcombofuellen(QComboBox *c)
{
    const QSignalBlocker b(c);
    c->clear();
    if (!linienstilnummern.isEmpty()) {
        c->addItems(linienstilnummern);
        return;
    }
    for (int i = 0; i < 100; ++i)
        c->addItem(QString::number(linienstilvonindex(i)));
}

void setzeindex(QComboBox *c, int i)
{
    if (!c)
        return;
    const QSignalBlocker b(c);
    c->setCurrentIndex(i);
}

// A key in a pen combo with the right mouse button held opens the pens dialog.
class Stiftdialogfilter : public QObject {
public:
    explicit Stiftdialogfilter(QObject *eltern) : QObject(eltern) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && (QApplication::mouseButtons() & Qt::RightButton)) {
            stiftdialog();
            return true;
        }
        return QObject::eventFilter(o, e);
    }
    static void stiftdialog()
    {
        if (!formerzeugen(QStringLiteral("stifte")))
            return;
        if (auto *d = qobject_cast<QDialog *>(formslot()))
            zd::dialoge().form(*d);
    }
};

// "Haarlinie", then "Stift n   width mm" for the pens 1 to 24; the item is the pen number.
void stiftlistefuellen(QComboBox *c)
{
    const QSignalBlocker b(c);
    c->clear();
    for (int n = 0; n <= 24; ++n)
        c->addItem(stifttext(n));
    c->setCurrentIndex(aktuellerstift);
}

} // namespace

void ebenenboxenfuellen(TFenster *f)
{
    // Item i shows the i-th named layer (or sub-layer of the active layer) with its scale,
    // in its colour and font; the closed box shows the current item in its colour.
    auto fuellen = [](QComboBox *c, const Ebenenauswahl &a, QString (*text)(int), QColor (*farbe)(int)) {
        if (!c)
            return;
        const QSignalBlocker b(c);
        c->clear();
        c->addItems(a.eintraege);
        for (int i = 0; i < c->count() && i < int(a.nummern.size()); ++i) {
            const int n = a.nummer(i);
            c->setItemData(i, n); // copies of the box (the information dialogs) map by it
            if (text)
                c->setItemText(i, text(n));
            c->setItemData(i, QBrush(farbe(n)), Qt::ForegroundRole);
            c->setItemData(i, QFont(eintragschriftname(a.eintraege[i])), Qt::FontRole);
        }
        c->setCurrentIndex(a.index);
        QPalette p = c->palette();
        const QVariant aktuell = c->itemData(c->currentIndex(), Qt::ForegroundRole);
        const QColor farbeaktuell = aktuell.isValid() ? aktuell.value<QBrush>().color() : QColor(Qt::black);
        p.setColor(QPalette::ButtonText, farbeaktuell);
        p.setColor(QPalette::Text, farbeaktuell);
        c->setPalette(p);
    };
    fuellen(kind<QComboBox>(f, "ComboBox5"), planteilauswahl, planteileintragtext, planteileintragfarbe);
    fuellen(kind<QComboBox>(f, "ComboBox8"), folienauswahl, nullptr, folieneintragfarbe);
}

namespace {

void fangknoepfefreigeben(TFenster *f)
{
    const bool frei = fangaktiv != 0 && (fangenafap != 0 || fangensfap != 0 || fangensfsp != 0);
    for (const char *n : kFangenKnoepfe)
        if (auto *b = kind<QToolButton>(f, n))
            b->setEnabled(frei);
}

// The protection switch of the active layer or sub-layer.
void schutzumschalten(TFenster *f, std::uint8_t &byte, void (*aktualisieren)())
{
    byte = byte ? 0 : 1;
    if (byte && (auswahlvorhanden || kopierenaktiv)) {
        ::clr();
        auswahlaufheben();
        bereichsrefresh = 0;
        f->Figurzeichnen();
    }
    aktualisieren();
}

QMenu *menue(TFenster *f, const char *name, const char *titel)
{
    if (QMenu *m = f->hauptmenue(QString::fromLatin1(name)))
        return m;
    QMenu *m = f->menuBar()->addMenu(QString::fromUtf8(titel));
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

QAction *eintrag(TFenster *f, QMenu *m, const char *name, const char *titel, bool haken, std::function<void()> tun)
{
    QAction *a = m->addAction(QString::fromUtf8(titel));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(haken);
    QObject::connect(a, &QAction::triggered, f, std::move(tun));
    return a;
}

void haken(TFenster *f, const char *name, bool an)
{
    if (QAction *a = f->aktion(QString::fromLatin1(name)))
        a->setChecked(an);
}

void knopf(TFenster *f, const char *name, bool unten)
{
    if (auto *b = kind<QToolButton>(f, name))
        b->setChecked(unten);
}

void auswahlboxen(TFenster *f)
{
    // Layer and sub-layer boxes on the layer toolbar.
    QToolBar *panel3 = f->addToolBar(QStringLiteral("Ebenen"));
    panel3->setObjectName(QStringLiteral("Panel3"));
    QComboBox *ebene = combo(panel3, "ComboBox5", "Aktuelle Ebene");
    QComboBox *folie = combo(panel3, "ComboBox8", "Aktuelle Unterebene");
    for (QComboBox *c : {ebene, folie}) {
        c->setFixedWidth(225);
        if (auto *liste = qobject_cast<QListView *>(c->view()))
            liste->setUniformItemSizes(true);
    }
    QObject::connect(ebene, &QComboBox::currentIndexChanged, f, [](int i) {
        if (const int n = planteilauswahl.nummer(i))
            Planteilaktivierenklick(n);
    });
    QObject::connect(folie, &QComboBox::currentIndexChanged, f, [](int i) {
        if (const int n = folienauswahl.nummer(i))
            folieaktivierenKlick(n);
    });
    ebenenboxenfuellen(f);

    // Pen and line-style copies on the four drawing palettes.
    auto *filter = new Stiftdialogfilter(f);
    for (int k = 0; k < 4; ++k) {
        QToolBar *t = kind<QToolBar>(f, kLeisten[k]);
        if (!t)
            continue;
        QComboBox *stift = combo(t, kStiftcombos[k], "Aktueller Zeichenstift");
        stiftlistefuellen(stift);
        stift->installEventFilter(filter);
        QComboBox *stil = combo(t, kStilcombos[k], "Aktueller Linienstil");
        stilcombofuellen(stil);
        const int name = k;
        QObject::connect(stift, &QComboBox::currentIndexChanged, f, [f, stift, name](int i) {
            if (i < 0)
                return;
            if (name == 2 && f->kontexthilfeaktiv()) {
                f->hilfezeigen(stift->property("tag").toInt());
                f->kontexthilfebeenden();
                return;
            }
            aktuellerstift = std::uint8_t(i);
            if (name == 1) {
                // A change of the area palette's copy only hands it to the line palette's copy.
                setzeindex(kind<QComboBox>(f, "ComboBox9"), i);
                return;
            }
            for (const char *n : kStiftcombos)
                setzeindex(kind<QComboBox>(f, n), i);
            if (name == 0)
                resetstifte();
        });
        // A pen the user picks in the area palette's copy shows in all four.
        if (k == 1)
            QObject::connect(stift, &QComboBox::activated, f, [f](int i) {
                if (i < 0)
                    return;
                aktuellerstift = std::uint8_t(i);
                for (const char *n : kStiftcombos)
                    setzeindex(kind<QComboBox>(f, n), i);
            });
        QObject::connect(stil, &QComboBox::currentIndexChanged, f, [f](int i) {
            if (i < 0)
                return;
            aktuellerlinienstil = std::int16_t(linienstilanindex(i));
            if (!linienstilnummern.isEmpty())
                for (const char *n : kStilcombos)
                    setzeindex(kind<QComboBox>(f, n), i);
            resetstifte();
        });
    }
    eintrag(f, menue(f, "Optionen1", "&Optionen"), "Zeichenstifte1", "&Stifte...", false, [f] {
        if (f->kontexthilfeaktiv()) {
            f->hilfezeigen(530);
            f->kontexthilfebeenden();
            return;
        }
        Stiftdialogfilter::stiftdialog();
    });
}

void hilfslinienschalter(TFenster *f)
{
    QToolBar *t = kind<QToolBar>(f, "ToolBar6_Hilfslinien");
    if (!t)
        return;
    auto *strecken = new QRadioButton(QStringLiteral("Hilfstrecken"), t);
    strecken->setObjectName(QStringLiteral("RadioButton1"));
    auto *geraden = new QRadioButton(QStringLiteral("Hilfsgeraden"), t);
    geraden->setObjectName(QStringLiteral("RadioButton2"));
    (rechtecktyp == 1 ? geraden : strecken)->setChecked(true);
    t->addWidget(strecken);
    t->addWidget(geraden);
    QObject::connect(strecken, &QRadioButton::toggled, f, [](bool an) { if (an) rechtecktyp = 0; });
    QObject::connect(geraden, &QRadioButton::toggled, f, [](bool an) { if (an) rechtecktyp = 1; });

    QComboBox *stil = combo(t, "ComboBox2", "Hilfslinienstil");
    for (int i = 1; i <= 5; ++i)
        stil->addItem(QString::number(i));
    stil->setItemDelegate(new Hilfslinienstildarstellung(stil));
    stil->setCurrentIndex(std::clamp(int(hilfslinienart) - 1, 0, 4));
    QObject::connect(stil, &QComboBox::currentIndexChanged, f, [](int i) {
        if (i >= 0)
            hilfslinienart = i + 1;
    });

    auto *farbe = new QPushButton(t);
    farbe->setObjectName(QStringLiteral("hlfarbenpanel"));
    farbe->setToolTip(QStringLiteral("Farbe für Hilfslinien"));
    farbpanelsetzen(farbe, hilfslinienfarbe);
    t->addWidget(farbe);
    QObject::connect(farbe, &QPushButton::pressed, f, [f, farbe, stil] {
        const auto jetzt = zd::Farbe(farbe->property("farbe").toInt());
        if (const auto neu = zd::dialoge().farbe(jetzt))
            farbpanelsetzen(farbe, std::int32_t(*neu));
        // Cancelled as well: the guide lines take what the panel shows.
        hilfslinienfarbe = farbe->property("farbe").toInt();
        stil->update();
        farbpanelsetzen(zd::kind<QWidget>(f, QStringLiteral("Primaerfarbe")), hilfslinienfarbe);
    });

    auto *verschiebbar = new QCheckBox(QStringLiteral("verschiebbare Hilfslinien"), t);
    verschiebbar->setObjectName(QStringLiteral("Hilfsliniencheckbox"));
    verschiebbar->setChecked(hilfslinienverschiebbar != 0);
    t->addWidget(verschiebbar);
    QObject::connect(verschiebbar, &QCheckBox::toggled, f, [](bool an) { hilfslinienverschiebbar = an ? 1 : 0; });
    auto *aufebenen = new QCheckBox(QStringLiteral("Hilfslinien auf Ebenen"), t);
    aufebenen->setObjectName(QStringLiteral("CheckBox10"));
    t->addWidget(aufebenen);
    QObject::connect(aufebenen, &QCheckBox::toggled, f, [f] {
        bereichsrefresh = 0;
        f->Figurzeichnen();
    });
}

void fangundanzeige(TFenster *f)
{
    // The two intersection snap modes beside the other snap buttons.
    if (QToolBar *t = kind<QToolBar>(f, "ToolBar_fangen")) {
        const struct { const char *name, *hinweis, *text; std::uint8_t *flag; int tag; } neu[] = {
            {"ToolButton194", "Fangen auf Schnittpunkten zwischen Linien und Polygonkante", "LP", &fangschnittlp, 507},
            {"ToolButton195", "Fangen auf Schnittpunkten zwischen Polygonkanten", "PP", &fangschnittpp, 507},
        };
        for (const auto &n : neu) {
            auto *b = new QToolButton(t);
            b->setObjectName(QString::fromLatin1(n.name));
            b->setToolTip(QString::fromUtf8(n.hinweis));
            b->setText(QString::fromLatin1(n.text));
            b->setCheckable(true);
            b->setChecked(*n.flag != 0);
            b->setProperty("tag", n.tag);
            t->addWidget(b);
            std::uint8_t *flag = n.flag;
            QObject::connect(b, &QToolButton::clicked, f, [f, b, flag] {
                if (f->kontexthilfeaktiv()) {
                    f->hilfezeigen(b->property("tag").toInt());
                    b->setChecked(*flag != 0);
                    return;
                }
                *flag = *flag ? 0 : 1;
                b->setChecked(*flag != 0);
            });
        }
    }

    QMenu *fangen = menue(f, "Fangen1", "Fangen");
    eintrag(f, fangen, "Fangeneinaus1", "Fangen ein/aus", false, [f] {
        fangaktiv = fangaktiv ? 0 : 1;
        fangknoepfefreigeben(f);
    });
    eintrag(f, fangen, "Hilfslinie1", "Hilfslinie", false, [f] {
        hilfsliniensichtbar = hilfsliniensichtbar ? 0 : 1;
        f->Figurzeichnen();
        haken(f, "Hilfslinien2", hilfsliniensichtbar);
        knopf(f, "ToolButton12", hilfsliniensichtbar);
    });

    QMenu *ansicht = menue(f, "Ansicht1", "A&nsicht");
    eintrag(f, ansicht, "Markerpunkte5", "M&arkerpunkte", true, [f] {
        markerpunktesichtbar = markerpunktesichtbar ? 0 : 1;
        f->Figurzeichnen();
        haken(f, "Markerpunkte5", markerpunktesichtbar);
        knopf(f, "ToolButton73", markerpunktesichtbar);
    })->setChecked(markerpunktesichtbar != 0);
    // The visibility bar's marker button keeps the menu's check mark in step.
    if (auto *b = kind<QToolButton>(f, "ToolButton73"))
        QObject::connect(b, &QToolButton::clicked, f, [f] { haken(f, "Markerpunkte5", markerpunktesichtbar); });
    QAction *leiste = eintrag(f, ansicht, "Symbolleiste1", "Symbolleiste", true, [f] {
        if (f->kontexthilfeaktiv()) {
            f->hilfezeigen(10715);
            f->kontexthilfebeenden();
            return;
        }
        QAction *a = f->aktion(QStringLiteral("Symbolleiste1"));
        if (QToolBar *p = kind<QToolBar>(f, "Panel3"))
            p->setFixedHeight(a->isChecked() ? 27 : 1);
        f->FormResize();
    });
    leiste->setChecked(true);

    QMenu *optionen = menue(f, "Optionen1", "&Optionen");
    eintrag(f, optionen, "Heftrand", "Heftrand immer links", true, [f] {
        heftrandlinks = heftrandlinks ? 0 : 1;
        haken(f, "Heftrand", heftrandlinks);
        if (layoutmodus == 1)
            f->Figurzeichnen();
    })->setChecked(heftrandlinks != 0);
    eintrag(f, menue(f, "Ebenen1", "&Ebenen"), "AktuelleEbeneschtzen1", "Aktuelle Ebene schützen", false, [f] {
        schutzumschalten(f, planteilgeschuetzt[aktivesplanteil], planteilauswahlaktualisieren);
    });
    eintrag(f, menue(f, "Unterebenen1", "&Unterebenen"), "AktuelleUnterebeneschtzen1", "Aktuelle Unterebene schützen", false,
            [f] { schutzumschalten(f, folienschutz[aktivesplanteil][aktivefolie], folienauswahlaktualisieren); });

    // Undo depth.
    if (QToolBar *t = kind<QToolBar>(f, "ToolBar1")) {
        auto *undo = new QSlider(Qt::Horizontal, t);
        undo->setObjectName(QStringLiteral("TrackBar2"));
        undo->setToolTip(QStringLiteral("Undospeichereinstellung"));
        undo->setRange(1, 3);
        undo->setValue(undotiefe >= 100 ? 1 : undotiefe >= 50 ? 2 : 3);
        undo->setProperty("tag", 10804);
        t->addWidget(undo);
        QObject::connect(undo, &QSlider::valueChanged, f, [f, undo](int p) {
            if (f->kontexthilfeaktiv()) {
                f->hilfezeigen(undo->property("tag").toInt());
                return;
            }
            undotiefe = std::int8_t(undotiefevonposition(p));
        });
    }

    // Rotation of the coordinate system on the origin palette.
    if (QToolBar *t = kind<QToolBar>(f, "ToolBar11_nullpunkt")) {
        auto *panel = new QWidget(t);
        panel->setObjectName(QStringLiteral("kdrehpanel"));
        auto *winkel = new TFSpinEdit(panel);
        winkel->setObjectName(QStringLiteral("FSpinEdit4"));
        winkel->setToolTip(QStringLiteral("Koordinatenwinkel"));
        winkel->setMinValue(-360);
        winkel->setMaxValue(360);
        winkel->setValue(drehwinkel);
        t->addWidget(panel);
        t->addWidget(winkel);
        QObject::connect(winkel, &QLineEdit::textChanged, f, [f, winkel] {
            if (winkelfeldsperre == 1)
                return;
            drehwinkel = winkel->GetValue();
            if (rasterwinkelmitdrehen == 1)
                rasterwinkel = drehwinkel;
            QAction *lineal = f->aktion(QStringLiteral("Lineal1"));
            if (drehwinkel != 0.0f) {
                if (linealsichtbar)
                    f->Lineal1Click();
                if (lineal)
                    lineal->setEnabled(false);
            } else if (lineal) {
                lineal->setEnabled(true);
            }
            f->Figurzeichnen();
        });
        for (const char *text : {"-180", "-90", "-45", "-30", "30", "45", "90", "180", "0"}) {
            auto *b = new QToolButton(t);
            b->setText(QString::fromLatin1(text));
            b->setObjectName(QStringLiteral("kdreh") + QString::fromLatin1(text));
            t->addWidget(b);
            const float wert = QString::fromLatin1(text).toFloat();
            QObject::connect(b, &QToolButton::clicked, f, [winkel, wert] { winkel->setValue(wert); });
        }
    }
}

// "Bildauschnitt beibehalten" stands at the left end of the named views and shows with them.
void ansichtenknopf(TFenster *f)
{
    QWidget *ansichten = kind<QWidget>(f, "ansichtencontrol");
    auto *gitter = ansichten ? qobject_cast<QGridLayout *>(ansichten->parentWidget()->layout()) : nullptr;
    if (!gitter)
        return;
    int zeile = 0, spalte = 0, zeilen = 1, spalten = 1;
    gitter->getItemPosition(gitter->indexOf(ansichten), &zeile, &spalte, &zeilen, &spalten);
    gitter->removeWidget(ansichten);
    auto *panel = new QWidget(ansichten->parentWidget());
    panel->setObjectName(QStringLiteral("Ansichtenpanel"));
    auto *reihe = new QHBoxLayout(panel);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(0);
    auto *knopf = new QToolButton(panel);
    knopf->setObjectName(QStringLiteral("SpeedButton95"));
    knopf->setToolTip(QStringLiteral("Bildauschnitt beibehalten"));
    knopf->setCheckable(true);
    reihe->addWidget(knopf);
    reihe->addWidget(ansichten, 1);
    gitter->addWidget(panel, zeile, spalte, zeilen, spalten);
    // The panel shows and hides with the tab control.
    struct Mitzeigen : QObject {
        QWidget *panel;
        Mitzeigen(QObject *e, QWidget *p) : QObject(e), panel(p) {}
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
                panel->setVisible(!static_cast<QWidget *>(o)->isHidden());
            return false;
        }
    };
    panel->setVisible(!ansichten->isHidden());
    ansichten->installEventFilter(new Mitzeigen(panel, panel));
    // The picture says whether the view is kept; the views manager's button follows.
    auto bild = [](QToolButton *b) {
        b->setProperty("bild", b->isChecked() ? 1 : 0);
        b->setText(b->isChecked() ? QStringLiteral("▣") : QStringLiteral("□"));
    };
    knopf->setChecked(bildausschnittbeibehalten != 0);
    bild(knopf);
    QObject::connect(knopf, &QToolButton::clicked, f, [knopf, bild] {
        bildausschnittbeibehalten = knopf->isChecked() ? 1 : 0;
        bild(knopf);
        if (QWidget *manager = dauerform(QStringLiteral("TProjektmanager")))
            if (auto *b = manager->findChild<QToolButton *>(QStringLiteral("SpeedButton8"))) {
                b->setChecked(knopf->isChecked());
                bild(b);
            }
    });
}

} // namespace

// A key in a pen combo while the right mouse button is held opens the pens dialog.
void stiftdialogtaste(QWidget *stiftcombo)
{
    if (stiftcombo)
        stiftcombo->installEventFilter(new Stiftdialogfilter(stiftcombo));
}

void auswahlleistenerstellen(TFenster *f)
{
    auswahlboxen(f);
    hilfslinienschalter(f);
    fangundanzeige(f);
    ansichtenknopf(f);

    // Buttons that carry only their help topic, and the anchor-line switch of the hole tool.
    auto nurhilfe = [f](const char *leiste, const char *name, const char *hinweis) {
        QToolBar *t = kind<QToolBar>(f, leiste);
        if (!t)
            return;
        auto *b = new QToolButton(t);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromUtf8(hinweis));
        b->setText(QStringLiteral("VH"));
        t->addWidget(b);
        QObject::connect(b, &QToolButton::clicked, f, [f, b] {
            if (f->kontexthilfeaktiv())
                f->hilfezeigen(b->property("tag").toInt());
        });
    };
    nurhilfe("ToolBar7_flaechen", "SpeedButton62", "In Vorder- oder Hintergrund legen");
    nurhilfe("ToolBar16_verlaeufe", "SpeedButton72", "In Vorder- oder Hintergrund legen");
    if (QToolBar *t = kind<QToolBar>(f, "ToolBar9_werkzeug")) {
        auto *anker = new QCheckBox(QStringLiteral("Ankerlinien anzeigen"), t);
        anker->setObjectName(QStringLiteral("CheckBox29"));
        t->addWidget(anker);
        QObject::connect(anker, &QCheckBox::toggled, f, [f] { f->Figurzeichnen(); });
    }
    if (QMenu *auswahl = f->hauptmenue(QStringLiteral("Auswahl1"))) {
        QMenu *m = auswahl->addMenu(QStringLiteral("Auswahl nach Eigenschaft"));
        m->setObjectName(QStringLiteral("AuswahlnachEigenschaft1"));
        QObject::connect(m, &QMenu::aboutToShow, f, [f] {
            if (f->kontexthilfeaktiv()) {
                f->hilfezeigen(10609);
                f->kontexthilfebeenden();
            }
        });
    }

}
