#include "styles/TEigenschaftendialog.h"

#include "core/globals.h"
#include "core/palettenwerte.h"
#include "core/undo.h"
#include "core/zahlentext.h"
#include "core/zeichnungstabellen.h"
#include "edit/auswahlaufheben.h"
#include "edit/eigenschaftenersetzen.h"
#include "platform/dialoge.h"
#include "render/Tschraffurfehler.h"
#include "render/eingabewidgets.h"
#include "styles/infoformdienste.h"
#include "styles/informationsdialog.h"
#include "styles/linienmuster.h"
#include "styles/schraffurdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>

namespace {

const char *const kFlaechenarten[] = {"keinem Objekt", "Bögen", "Kurven", "Polygonen", "allen Objekten"};
const QString ohnetextur = QStringLiteral("ohne Textur (massiv gefüllt)");

QWidget *hauptfenster()
{
    return informationsdialoghaken.hauptfenster();
}

QComboBox *hauptliste(const char *name)
{
    QWidget *f = hauptfenster();
    return f ? f->findChild<QComboBox *>(QString::fromLatin1(name)) : nullptr;
}

void kopieren(QComboBox *von, QComboBox *nach)
{
    for (int i = 0; i < von->count(); ++i)
        nach->addItem(von->itemIcon(i), von->itemText(i), von->itemData(i));
}

QComboBox *liste(QWidget *eltern, const char *name, bool editierbar = false)
{
    auto *c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editierbar);
    return c;
}

QCheckBox *alle(QWidget *eltern, const char *name, const char *text)
{
    auto *c = new QCheckBox(QString::fromUtf8(text), eltern);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// One group: value to replace, "durch", the new value, "in", the kinds, and the "Alle" box.
QGroupBox *gruppe(QWidget *eltern, const char *titel, QWidget *von, QWidget *nach, QComboBox *arten,
                  const QStringList &artentexte, QCheckBox *allebox)
{
    auto *g = new QGroupBox(QString::fromUtf8(titel), eltern);
    auto *l = new QGridLayout(g);
    von->setParent(g);
    nach->setParent(g);
    for (QWidget *w : {von, nach})
        if (qobject_cast<QComboBox *>(w))
            w->setMinimumWidth(160);
    arten->setParent(g);
    allebox->setParent(g);
    arten->addItems(artentexte);
    l->addWidget(von, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("durch"), g), 0, 1);
    l->addWidget(nach, 0, 2);
    l->addWidget(new QLabel(QStringLiteral("in"), g), 1, 1);
    l->addWidget(arten, 1, 2);
    l->addWidget(allebox, 1, 0);
    return g;
}

QStringList texte(std::initializer_list<const char *> l)
{
    QStringList s;
    for (const char *t : l)
        s << QString::fromUtf8(t);
    return s;
}

// A picture name as the lists show it: without path and without its last four characters.
QString texturname(const QString &n)
{
    const QString f = QFileInfo(n).fileName();
    return f.left(std::max<qsizetype>(0, f.size() - 4));
}

Flaechenarten flaechenwahl(int i)
{
    switch (i) {
    case 1: return {false, false, true};
    case 2: return {false, true, false};
    case 3: return {true, false, true}; // "Polygonen" reaches arcs, circles and ellipses too
    case 4: return {true, true, true};
    default: return {};
    }
}

std::optional<double> zahl(const QComboBox *c)
{
    try {
        return zahltextlesen(c->currentText().trimmed());
    } catch (const Konvertierungsfehler &) {
        return std::nullopt;
    }
}

} // namespace

TEigenschaftendialog::TEigenschaftendialog(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("eigenschaftendialog"));
    setWindowTitle(QStringLiteral("Eigenschaften ersetzen"));
    auto *raster = new QGridLayout;
    ComboBox1 = liste(this, "ComboBox1");
    ComboBox2 = liste(this, "ComboBox2");
    ComboBox3 = liste(this, "ComboBox3");
    CheckBox4 = alle(this, "CheckBox4", "Alle");
    raster->addWidget(gruppe(this, "Stifte", ComboBox1, ComboBox2, ComboBox3,
                             texte({"keinem Objekt", "Linien", "Bögen", "Kurven", "Wandlinien", "allen Objekten"}), CheckBox4),
                      0, 0);
    ComboBox4 = liste(this, "ComboBox4");
    ComboBox5 = liste(this, "ComboBox5");
    ComboBox6 = liste(this, "ComboBox6");
    CheckBox5 = alle(this, "CheckBox5", "Alle");
    raster->addWidget(gruppe(this, "Linienstile", ComboBox4, ComboBox5, ComboBox6,
                             texte({"keinem Objekt", "Linien", "Hilfslinien", "Bögen", "Kurven", "Wandlinien", "allen Objekten"}),
                             CheckBox5),
                      0, 1);
    ComboBox7 = liste(this, "ComboBox7", true);
    ComboBox8 = liste(this, "ComboBox8", true);
    ComboBox9 = liste(this, "ComboBox9");
    CheckBox2 = alle(this, "CheckBox2", " Alle ");
    raster->addWidget(gruppe(this, "Schriftgrößen", ComboBox7, ComboBox8, ComboBox9,
                             texte({"keinem Objekt", "Texten", "Bemaßungen", "allen Objekten"}), CheckBox2),
                      1, 0);
    ComboBox10 = liste(this, "ComboBox10");
    ComboBox11 = liste(this, "ComboBox11");
    ComboBox12 = liste(this, "ComboBox12");
    CheckBox3 = alle(this, "CheckBox3", " Alle ");
    raster->addWidget(gruppe(this, "Schriftarten", ComboBox10, ComboBox11, ComboBox12,
                             texte({"keinem Objekt", "Texten", "Bemaßungen", "allen Objekten"}), CheckBox3),
                      1, 1);
    Shape1 = new TFarbfeld(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape2 = new TFarbfeld(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    ComboBox15 = liste(this, "ComboBox15");
    CheckBox1 = alle(this, "CheckBox1", " Alle");
    raster->addWidget(gruppe(this, "Farben", Shape1, Shape2, ComboBox15,
                             texte({"keinem Objekt", "Linien", "Hilfslinien", "ungefüllten Bögen", "ungefüllten Kurven",
                                    "gefüllten Polygonen", "gefüllten Bögen", "gefüllten Kurven", "allen Füllungen",
                                    "allen Schraffuren", "allen Rändern", "Texten", "Bemaßungen", "Wandlinien",
                                    "allen Objekten"}),
                             CheckBox1),
                      2, 0);
    QStringList flaechen;
    for (const char *t : kFlaechenarten)
        flaechen << QString::fromUtf8(t);
    ComboBox13 = liste(this, "ComboBox13");
    ComboBox14 = liste(this, "ComboBox14");
    ComboBox16 = liste(this, "ComboBox16");
    CheckBox6 = alle(this, "CheckBox6", " Alle ");
    raster->addWidget(gruppe(this, "Schraffuren", ComboBox13, ComboBox14, ComboBox16, flaechen, CheckBox6), 2, 1);
    ComboBox17 = liste(this, "ComboBox17");
    ComboBox18 = liste(this, "ComboBox18");
    ComboBox19 = liste(this, "ComboBox19");
    CheckBox7 = alle(this, "CheckBox7", " Alle ");
    raster->addWidget(gruppe(this, "Texturen", ComboBox17, ComboBox18, ComboBox19, flaechen, CheckBox7), 3, 0);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit2 = new QSpinBox(this);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    for (QSpinBox *s : {SpinEdit1, SpinEdit2}) {
        s->setRange(0, 100);
        s->setSuffix(QStringLiteral(" %"));
    }
    ComboBox20 = liste(this, "ComboBox20");
    CheckBox8 = alle(this, "CheckBox8", " Alle ");
    raster->addWidget(gruppe(this, "Transparenz", SpinEdit1, SpinEdit2, ComboBox20, flaechen, CheckBox8), 3, 1);

    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(raster);
    auto *reihe = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn2"));
    ok->setDefault(true);
    auto *ab = new QPushButton(QStringLiteral("A&bbrechen"), this);
    ab->setObjectName(QStringLiteral("BitBtn3"));
    auto *hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    hilfe->setObjectName(QStringLiteral("BitBtn4"));
    reihe->addStretch();
    for (QPushButton *b : {ok, ab, hilfe})
        reihe->addWidget(b);
    spalte->addLayout(reihe);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (BitBtn2Click())
            accept();
    });
    connect(ab, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] {
        informationsdialoghaken.hilfezeigen(542);
    });

    const std::pair<QCheckBox *, QWidget *> sperren[] = {{CheckBox4, ComboBox1}, {CheckBox5, ComboBox4},
                                                         {CheckBox2, ComboBox7}, {CheckBox3, ComboBox10},
                                                         {CheckBox6, ComboBox13}, {CheckBox7, ComboBox17},
                                                         {CheckBox8, SpinEdit1}};
    for (const auto &[box, feld] : sperren) {
        QWidget *w = feld;
        connect(box, &QCheckBox::toggled, this, [w](bool an) { w->setEnabled(!an); });
    }
    connect(ComboBox6, &QComboBox::currentIndexChanged, this, [this](int i) {
        const bool hilfslinien = i == 2;
        if (hilfslinien != m_hilfslinien)
            linienstilefuellen(hilfslinien);
    });
    for (QComboBox *c : {ComboBox7, ComboBox8})
        c->installEventFilter(this);
}

void TEigenschaftendialog::showEvent(QShowEvent *e)
{
    fuellen();
    QDialog::showEvent(e);
}

bool TEigenschaftendialog::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut && (o == ComboBox7 || o == ComboBox8))
        comboeingabepruefen(static_cast<QComboBox *>(o), 0.5, 25);
    return QDialog::eventFilter(o, e);
}

void TEigenschaftendialog::linienstilefuellen(bool hilfslinien)
{
    m_hilfslinien = hilfslinien;
    for (QComboBox *c : {ComboBox4, ComboBox5}) {
        c->clear();
        QComboBox *vorlage = hauptliste(hilfslinien ? "ComboBox2" : "ComboBox6");
        if (vorlage && vorlage->count() > 0)
            kopieren(vorlage, c);
        else if (hilfslinien)
            for (int k = 1; k <= 5; ++k)
                c->addItem(QString::number(k));
        else
            for (int i = 0; i < kLinienstillistenlaenge; ++i)
                c->addItem(QString::number(linienstilvonindex(i)));
        c->setCurrentIndex(0);
    }
}

void TEigenschaftendialog::fuellen()
{
    m_hilfslinien = false;
    for (QComboBox *c : {ComboBox1, ComboBox2}) {
        c->clear();
        if (QComboBox *stifte = hauptliste("ComboBox9"); stifte && stifte->count() > 0)
            kopieren(stifte, c);
        else
            for (int n = 0; n <= 24; ++n)
                c->addItem(n == 0 ? QStringLiteral("Haarlinie") : QStringLiteral("Stift %1").arg(n));
        c->setCurrentIndex(0);
    }
    linienstilefuellen(false);
    const QStringList muster = schraffurdialognamen();
    for (QComboBox *c : {ComboBox13, ComboBox14}) {
        c->clear();
        c->addItems(muster);
        c->addItem(ohneschraffur);
    }
    if (Tschraffurfehler *fehlend = schraffurfehler())
        ComboBox13->addItems(fehlend->namen());
    ComboBox17->clear();
    for (int i = 0; i < texturanzahl && i < bildtexturnamen.size(); ++i)
        ComboBox17->addItem(texturname(bildtexturnamen[i]));
    ComboBox17->addItem(ohnetextur);
    ComboBox18->clear();
    if (QWidget *f = hauptfenster())
        if (auto *bib = f->findChild<QListWidget *>(QStringLiteral("texturListBox")))
            for (int i = 0; i < bib->count(); ++i)
                ComboBox18->addItem(texturname(bib->item(i)->text()), bib->item(i)->data(Qt::UserRole));
    ComboBox18->addItem(ohnetextur);
    const QStringList familien = QFontDatabase::families();
    for (QComboBox *c : {ComboBox10, ComboBox11}) {
        c->clear();
        for (const QString &n : familien) {
            c->addItem(n);
            c->setItemData(c->count() - 1, QFont(n, 8), Qt::FontRole);
        }
        c->setCurrentIndex(0);
    }
    Shape1->setFarbe(primaerfarbe);
    Shape2->setFarbe(infoformdienste().sekundaerfarbe());
    for (QComboBox *c : {ComboBox7, ComboBox8}) {
        c->clear();
        for (const char *h : {"1.8", "2.5", "3.5", "5", "7", "10", "14", "20"})
            c->addItem(QString::fromLatin1(h));
        c->setEditText(QStringLiteral("3.5"));
    }
    for (QComboBox *c : {ComboBox3, ComboBox6, ComboBox9, ComboBox12, ComboBox15, ComboBox13, ComboBox14, ComboBox16,
                         ComboBox17, ComboBox18, ComboBox19, ComboBox20})
        c->setCurrentIndex(0);
}

bool TEigenschaftendialog::BitBtn2Click()
{
    const int stifte = ComboBox3->currentIndex(), stile = ComboBox6->currentIndex(),
              hoehen = ComboBox9->currentIndex(), fonts = ComboBox12->currentIndex(),
              farben = ComboBox15->currentIndex(), schraffuren = ComboBox16->currentIndex(),
              texturen = ComboBox19->currentIndex(), transparenz = ComboBox20->currentIndex();
    // Every number is read before anything changes, so a bad field leaves the drawing as it was.
    std::optional<double> hoehealt = 0.0, hoeheneu = 0.0;
    if (hoehen > 0) {
        if (!CheckBox2->isChecked())
            hoehealt = zahl(ComboBox7);
        hoeheneu = zahl(ComboBox8);
        QComboBox *falsch = !hoehealt ? ComboBox7 : !hoeheneu ? ComboBox8 : nullptr;
        if (falsch) {
            zd::fehlermeldung(QStringLiteral("\"%1\" ist keine gültige Zahl.").arg(falsch->currentText()));
            falsch->setFocus();
            return false;
        }
    }
    const bool etwas = stifte > 0 || stile > 0 || hoehen > 0 || fonts > 0 || farben > 0 || schraffuren > 0
                       || texturen > 0 || transparenz > 0;
    if (!etwas)
        return true;
    undosicherung();
    auto arten = [](int i) {
        Ersetzungsarten a;
        a.linien = i == 1 || i == 5;
        a.boegen = i == 2 || i == 5;
        a.kurven = i == 3 || i == 5;
        a.wandlinien = i == 4 || i == 5;
        return a;
    };
    if (stifte > 0)
        stiftersetzen(std::uint8_t(std::max(0, ComboBox1->currentIndex())), std::uint8_t(std::max(0, ComboBox2->currentIndex())),
                      arten(stifte), CheckBox4->isChecked());
    if (stile == 2) {
        hilfslinienstilersetzen(ComboBox4->currentIndex() + 1, ComboBox5->currentIndex() + 1, CheckBox5->isChecked());
    } else if (stile > 0) {
        // the list's kinds run "Linien", "Hilfslinien", "Bögen", ...: one place on after the second
        const int i = stile == 1 ? 1 : stile - 1;
        linienstilersetzen(std::uint8_t(std::max(0, ComboBox4->currentIndex())), std::uint8_t(std::max(0, ComboBox5->currentIndex())),
                           arten(i), CheckBox5->isChecked());
    }
    if (farben > 0) {
        Farbarten a;
        bool *schalter[] = {&a.linien, &a.hilfslinien, &a.ungefuelltebogen, &a.ungefuelltekurven, &a.gefuelltepolygone,
                            &a.gefuelltebogen, &a.gefuelltekurven, &a.schraffuren, &a.raender, &a.texte,
                            &a.bemassungen, &a.wandlinien};
        if (farben <= 7) {
            *schalter[farben - 1] = true;
        } else if (farben == 8) {
            a.gefuelltepolygone = a.gefuelltebogen = a.gefuelltekurven = true;
        } else if (farben <= 13) {
            *schalter[farben - 2] = true;
        } else {
            for (int i = 0; i < 11; ++i)
                *schalter[i] = true; // wall outline lines only by their own entry
        }
        farbeersetzen(Shape1->farbe(), Shape2->farbe(), CheckBox1->isChecked(), a);
    }
    if (hoehen > 0)
        texthoeheersetzen(CheckBox2->isChecked(), hoehen == 1 || hoehen == 3, hoehen == 2 || hoehen == 3, *hoeheneu,
                          *hoehealt);
    if (fonts > 0)
        schriftartersetzen(ComboBox10->currentText(), ComboBox11->currentText(), fonts == 2 || fonts == 3,
                           fonts == 1 || fonts == 3, CheckBox3->isChecked());
    if (schraffuren > 0) {
        const QString alt = ComboBox13->currentText();
        Tschraffurfehler *fehlend = schraffurfehler();
        const bool istfehlend = fehlend && fehlend->namen().contains(alt) && ComboBox13->currentIndex() >= ComboBox14->count();
        schraffurersetzen(alt, ComboBox14->currentText(), flaechenwahl(schraffuren), CheckBox6->isChecked(), istfehlend);
    }
    if (texturen > 0) {
        const int altpos = ComboBox17->currentIndex();
        const std::int16_t altnummer = altpos >= texturanzahl ? 0 : std::int16_t(altpos + 1);
        const QString datei = ComboBox18->currentData().toString();
        texturersetzen(altnummer, datei, datei.isEmpty() ? QImage() : QImage(datei), flaechenwahl(texturen),
                       CheckBox7->isChecked());
    }
    if (transparenz > 0)
        transparenzersetzen(transparenzbyte(SpinEdit1->value()), transparenzbyte(SpinEdit2->value()),
                            flaechenwahl(transparenz), CheckBox8->isChecked());
    if (markierungsfarbmodus < 3)
        auswahlaufheben();
    return true;
}
