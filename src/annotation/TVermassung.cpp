#include "annotation/TVermassung.h"

#include "annotation/masstexte.h"
#include "annotation/messwerkzeuge.h"
#include "core/benutzerdaten.h"
#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektinfowerte.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/undo.h"
#include "core/zahlentext.h"
#include "core/zahlformat.h"
#include "core/zeichnungstabellen.h"
#include "edit/auswahlattribute.h"
#include "edit/bereich.h"
#include "edit/ebenenverschieben.h"
#include "files/einstellungsgruppen.h"
#include "interaction/oberflaechendienste.h"
#include "platform/dialoge.h"
#include "platform/farbe.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"
#include "render/renderzustand.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

std::uint8_t vermassungsuebertragen = 0;

namespace {

const char *const kRadiotexte[14] = {nullptr,
                                     "Pfeil",
                                     "Schrägstrich",
                                     "Kreis",
                                     "ohne",
                                     "oberhalb der Maßlinie",
                                     "auf der Maßlinie",
                                     "unterhalb der Maßlinie",
                                     "manuell positioniert",
                                     "ohne Nachkommastellen (1)",
                                     "eine Nachkommastelle (1,0)",
                                     "zwei Nachkommastellen (1,00)",
                                     "drei Nachkommastellen (1,000)",
                                     "architektengerechte Darstellung"};
const char *const kKastentexte[26] = {nullptr,
                                      "Zeichen ± vor einzeiligen Toleranzen",
                                      "einzeilige Toleranzangaben nicht hochstellen",
                                      "drucken",
                                      "Texthöhen maßstabsabhängig",
                                      "gefüllt zeichnen",
                                      "Zeichen \"R\" bei Radienbemaßung",
                                      "Zeichen \"D\" bei Durchmesserbemaßung",
                                      "Zeichen \"Ø\" bei Durchmesserbemaßung",
                                      "Gradzeichen bei Winkelbemaßung",
                                      "Maßeinheit anzeigen",
                                      "Zeichen ~ vor der Maßzahl",
                                      "Dezimaldarstellung englischer Einheiten",
                                      "Zeichen \"M\" vor der Maßzahl",
                                      "bei Platzmangel nach rechts",
                                      "auch beim Messen verwenden",
                                      "",
                                      "",
                                      "Keine Nullen anhängen",
                                      "waagerechte Maßzahl wenn möglich",
                                      "Fett",
                                      "Kursiv",
                                      "Unterstrichen",
                                      " Hintergrund",
                                      "+BG",
                                      "Maßlinie ausblenden"};

QString u8(const char *t) { return QString::fromUtf8(t); }

TFSpinEdit *zahlfeld(QWidget *eltern, const char *name, double schritt, double min, double max, int stellen)
{
    auto *e = new TFSpinEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    e->setIncrement(float(schritt));
    e->setMinValue(float(min));
    e->setMaxValue(float(max));
    e->setPrecision(stellen);
    return e;
}

bool silber(const TFSpinEdit *e) { return e->property("unbestimmt").toBool(); }

// The radio group without a checked button, or with the one at index.
void gruppesetzen(QButtonGroup *g, int index)
{
    g->setExclusive(false);
    for (QAbstractButton *b : g->buttons())
        b->setChecked(false);
    g->setExclusive(true);
    if (QAbstractButton *b = g->button(index))
        b->setChecked(true);
}

void farbknopf(QPushButton *b, std::int32_t farbe)
{
    b->setProperty("farbe", farbe);
    b->setStyleSheet(QStringLiteral("background: %1;").arg(zd::alsQColor(zd::Farbe(farbe)).name()));
}

std::int32_t farbevon(const QPushButton *b) { return b->property("farbe").toInt(); }

const char *kindtitel(std::uint8_t art)
{
    switch (art) {
    case 1: case 2: return "Streckenbemaßung";
    case 3: return "Horizontale Abstandsbemaßung";
    case 4: return "Vertikale Abstandsbemaßung";
    case 5: return "Durchmesserbemaßung";
    case 6: return "Radienbemaßung";
    case 7: return "Maßpfeil für Strecken";
    case 8: return "Maßpfeil für Radien";
    case 9: return "Maßpfeil für Durchmesser";
    case 10: case 14: return "Winkelbemaßung";
    case 11: return "Bogenlängenbemaßung";
    case 12: case 13: return "Kotenbemaßung";
    default: return "Bemaßung";
    }
}

} // namespace

TVermassung::TVermassung(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Vermassung"));
    setWindowTitle(u8("Bemaßung"));
    auto *haupt = new QVBoxLayout(this);
    auto *seiten = new QTabWidget(this);
    haupt->addWidget(seiten);
    auto *grund = new QWidget;
    seiten->addTab(grund, QStringLiteral("Grundeinstellungen"));
    auto *weitere = new QWidget;
    seiten->addTab(weitere, QStringLiteral("Weitere Einstellungen"));
    auto *g = new QGridLayout(grund);
    auto *g2 = new QGridLayout(weitere);

    linienendegruppe = new QButtonGroup(this);
    textgruppe = new QButtonGroup(this);
    formatgruppe = new QButtonGroup(this);
    for (int i = 1; i <= 13; ++i) {
        auto *r = new QRadioButton(u8(kRadiotexte[i]), grund);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i));
        RadioButton[i] = r;
        QButtonGroup *gruppe = i <= 4 ? linienendegruppe : i <= 8 ? textgruppe : formatgruppe;
        gruppe->addButton(r, i <= 4 ? i - 1 : i <= 8 ? i - 5 : i - 9);
        g->addWidget(r, i <= 4 ? i - 1 : i <= 8 ? i - 5 : i - 9, i <= 4 ? 0 : i <= 8 ? 1 : 2);
    }
    for (int k = 1; k <= 25; ++k) {
        auto *c = new QCheckBox(u8(kKastentexte[k]), k <= 12 ? grund : weitere);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(k));
        c->setTristate(true);
        CheckBox[k] = c;
        (k <= 12 ? g : g2)->addWidget(c, 6 + (k - 1) / 3, (k - 1) % 3);
    }
    edit1 = zahlfeld(grund, "edit1", 0.5, 0, 25, 1);
    edit2 = zahlfeld(grund, "edit2", 0.5, -1, 25, 1);
    edit2->setToolTip(u8("Bei Eingabe von -1 verläuft die Maßhilfslinie bis zum Messpunkt"));
    edit3 = zahlfeld(grund, "edit3", 0.5, 0, 25, 1);
    edit4 = zahlfeld(grund, "edit4", 0.5, 0, 25, 3);
    edit5 = zahlfeld(grund, "edit5", 0.5, 1, 25, 1);
    FSpinEdit1 = zahlfeld(weitere, "FSpinEdit1", 1, 6, 36, 0);
    FSpinEdit2 = zahlfeld(grund, "FSpinEdit2", 0.5, 0, 25, 1);
    FSpinEdit3 = zahlfeld(weitere, "FSpinEdit3", 1, 0, 0, 3);
    for (int i = 33; i <= 40; ++i) {
        Label[i] = new QLabel(this);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        Label[i]->hide();
    }
    FSpinEdit4 = zahlfeld(weitere, "FSpinEdit4", 0.5, 1, 25, 1);
    mastexthoehe = zahlfeld(grund, "mastexthoehe", 0.5, 1, 25, 1);
    toleranztexthoehe = zahlfeld(grund, "toleranztexthoehe", 0.5, 1, 25, 1);
    HorVerschiebung_edit = zahlfeld(weitere, "HorVerschiebung_edit", 0.5, 0, 0, 3);
    VertVerschiebung_edit = zahlfeld(weitere, "VertVerschiebung_edit", 0.5, 0, 0, 3);
    const std::pair<const char *, QWidget *> felder[] = {
        {"Überstand der Maßlinien:", edit1},        {"Länge der Maßhilfslinien:", edit2},
        {"Überstand der Maßhilfslinien:", edit3},   {"Größe:", edit4},
        {"Abstand der Maßlinien bei Mehrfachbemaßungen:", FSpinEdit2},
        {"Maßtexthöhe:", mastexthoehe},             {"Toleranztexthöhe:", toleranztexthoehe}};
    int zeile = 12;
    for (const auto &[text, w] : felder) {
        g->addWidget(new QLabel(u8(text), grund), zeile, 0);
        g->addWidget(w, zeile++, 1);
    }
    const auto textfeld = [](QWidget *eltern, const char *name) {
        auto *e = new QLineEdit(eltern);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    Edit6 = textfeld(weitere, "Edit6");
    Edit7 = textfeld(grund, "Edit7");
    Edit8 = textfeld(grund, "Edit8");
    Edit9 = textfeld(weitere, "Edit9");
    Edit9->setToolTip(QStringLiteral("Text vor der Maßzahl"));
    Edit10 = textfeld(weitere, "Edit10");
    Edit10->setToolTip(QStringLiteral("Text hinter der Maßzahl"));
    g->addWidget(new QLabel(QStringLiteral("obere Toleranzangabe:"), grund), zeile, 0);
    g->addWidget(Edit7, zeile++, 1);
    g->addWidget(new QLabel(QStringLiteral("untere Toleranzangabe:"), grund), zeile, 0);
    g->addWidget(Edit8, zeile++, 1);
    const auto combo = [](QWidget *eltern, const char *name) {
        auto *c = new QComboBox(eltern);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    ComboBox1 = combo(grund, "ComboBox1");
    Combobox4 = combo(grund, "Combobox4");
    ComboBox7 = combo(grund, "ComboBox7");
    ComboBox6 = combo(grund, "ComboBox6");
    ComboBox3 = combo(grund, "ComboBox3");
    ComboBox2 = combo(this, "ComboBox2");
    ComboBox2->setEditable(true);
    ComboBox2->setToolTip(u8("Bemaßungsprofile auswählen (wird autoamtisch geladen)"));
    EbenenBox = combo(weitere, "EbenenBox");
    RadioGroup2 = combo(weitere, "RadioGroup2");
    RadioGroup2->addItems({QStringLiteral("als Dreieck"), QStringLiteral("als Fadenkreuz")});
    for (int i = 0; i <= 24; ++i)
        for (QComboBox *c : {ComboBox1, Combobox4, ComboBox7})
            c->addItem(i == 0 ? QStringLiteral("Haarlinie") : QStringLiteral("Stift %1").arg(i));
    for (int i = 0; i < 87; ++i)
        ComboBox6->addItem(QString::number(linienstilcode(i)));
    const std::pair<const char *, QWidget *> listen[] = {
        {"Stift der Begrenzungen:", ComboBox1}, {"Stift der Maßhilfslinien:", Combobox4},
        {"Stift der Maßlinie:", ComboBox7},     {"Linienstil:", ComboBox6},
        {"Font:", ComboBox3}};
    for (const auto &[text, w] : listen) {
        g->addWidget(new QLabel(u8(text), grund), zeile, 0);
        g->addWidget(w, zeile++, 1);
    }
    Koten = new QGroupBox(QStringLiteral("Koten"), weitere);
    Koten->setObjectName(QStringLiteral("Koten"));
    auto *kl = new QGridLayout(Koten);
    kl->addWidget(new QLabel(u8("Bezugsgröße:"), Koten), 0, 0);
    kl->addWidget(FSpinEdit3, 0, 1);
    kl->addWidget(new QLabel(u8("Größe des Symbols:"), Koten), 1, 0);
    kl->addWidget(FSpinEdit4, 1, 1);
    kl->addWidget(RadioGroup2, 2, 0, 1, 2);
    g2->addWidget(Koten, 20, 0, 1, 3);
    // In the page's layout, so that it never lies over the line-end buttons.
    Winkelgruppe = new QGroupBox(u8(" Winkelbemaßung "), grund);
    Winkelgruppe->setObjectName(QStringLiteral("Winkelgruppe"));
    auto *wl = new QGridLayout(Winkelgruppe);
    wl->addWidget(new QLabel(u8("Größe des Winkelsymbols:"), Winkelgruppe), 0, 0);
    wl->addWidget(edit5, 0, 1);
    g->addWidget(Winkelgruppe, zeile++, 0, 1, 3);
    g2->addWidget(new QLabel(QStringLiteral("Wert:"), weitere), 21, 0);
    g2->addWidget(Edit6, 21, 1);
    g2->addWidget(new QLabel(QStringLiteral("Manuelle Position:"), weitere), 22, 0);
    g2->addWidget(HorVerschiebung_edit, 22, 1);
    g2->addWidget(VertVerschiebung_edit, 22, 2);
    g2->addWidget(Edit9, 23, 0);
    g2->addWidget(Edit10, 23, 1);
    g2->addWidget(new QLabel(QStringLiteral("Messtexte:"), weitere), 24, 0);
    g2->addWidget(FSpinEdit1, 24, 1);
    g2->addWidget(EbenenBox, 25, 0);
    const auto knopf = [this](const char *name, const char *text) {
        auto *b = new QPushButton(u8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    Shape1 = knopf("Shape1", "");
    Shape2 = knopf("Shape2", "");
    Shape2->setToolTip(u8("Farbe für editierte Maßzahlen"));
    Shape3 = knopf("Shape3", "");
    Button1 = knopf("Button1", "&OK");
    Button2 = knopf("Button2", "A&bbrechen");
    Button3 = knopf("Button3", "als &Standard");
    Button3->hide();
    Button4 = knopf("Button4", "&Hilfe");
    Button5 = knopf("Button5", "&Übertragen");
    Button6 = knopf("Button6", "Laden...");
    Button6->setToolTip(QStringLiteral("Einstellungen laden"));
    Button7 = knopf("Button7", "Speichern...");
    Button7->setToolTip(QStringLiteral("Einstellungen speichern"));
    Speicherbutton = knopf("Speicherbutton", "Speichern");
    SpeedButton2 = knopf("SpeedButton2", "");
    SpeedButton2->setToolTip(u8("Löschen"));
    auto *unten = new QGridLayout;
    unten->addWidget(new QLabel(QStringLiteral("Profilname:"), this), 0, 0);
    unten->addWidget(ComboBox2, 0, 1);
    unten->addWidget(Speicherbutton, 0, 2);
    int spalte = 0;
    for (QPushButton *b : {Shape1, Shape2, Shape3, Button1, Button2, Button4, Button5, Button6, Button7, SpeedButton2})
        unten->addWidget(b, 1, spalte++);
    haupt->addLayout(unten);

    // ---- behaviour ----
    connect(Button1, &QPushButton::clicked, this, &TVermassung::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TVermassung::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TVermassung::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TVermassung::Button5Click);
    connect(Speicherbutton, &QPushButton::clicked, this, &TVermassung::SpeicherbuttonClick);
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Click(); });
    connect(ComboBox2, &QComboBox::editTextChanged, this,
            [this](const QString &t) { Speicherbutton->setEnabled(!t.isEmpty()); });
    connect(Button6, &QPushButton::clicked, this, [this] {
        zd::DateiAnfrage a;
        a.titel = u8("Bemaßungseinstellungen laden");
        a.filter = u8("Zendrix Bemaßungseinstellungen (*.zdb)|*.zdb");
        a.ordner = datenordner();
        a.standardEndung = QStringLiteral("zdb");
        if (const auto d = zd::dialoge().dateiOeffnen(a); d && !d->datei().isEmpty())
            laden(d->datei());
    });
    connect(Button7, &QPushButton::clicked, this, [this] {
        zd::DateiAnfrage a;
        a.titel = u8("Bemaßungseinstellungen speichern");
        a.filter = u8("Zendrix Bemaßungseinstellungen (*.zdb)|*.zdb");
        a.ordner = datenordner();
        a.standardEndung = QStringLiteral("ZDB");
        if (const auto d = zd::dialoge().dateiSpeichern(a); d && !d->datei().isEmpty())
            speichern(d->datei());
    });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] {
        // "Löschen": the picked dimension goes, undoably
        reject();
        if (m_objektposition > 0 && m_objektposition <= objektanzahl)
            setmarkiert(m_objektposition, 1);
        auswahlloeschenundo();
        oberflaechendienste().neuzeichnen();
    });
    for (QPushButton *b : {Shape1, Shape2, Shape3})
        connect(b, &QPushButton::clicked, this, [b, this] {
            if (const auto f = zd::dialoge().farbe(zd::Farbe(farbevon(b)))) {
                farbknopf(b, std::int32_t(*f));
                if (b == Shape3)
                    masshintergrundfarbe = std::int32_t(*f);
            }
        });
    for (int i = 1; i <= 4; ++i)
        connect(RadioButton[i], &QRadioButton::clicked, this, [i] { masslinienende = std::uint8_t(i - 1); });
    connect(CheckBox[14], &QCheckBox::clicked, this, [this] { platzmangelrechts = CheckBox[14]->isChecked(); });
    connect(RadioButton[8], &QRadioButton::toggled, this, [this](bool an) {
        HorVerschiebung_edit->setEnabled(an);
        VertVerschiebung_edit->setEnabled(an);
        if (an)
            CheckBox[14]->hide();
    });
    for (int i = 5; i <= 7; ++i)
        connect(RadioButton[i], &QRadioButton::clicked, this, [this] {
            if (vorgabemodus == 1)
                CheckBox[14]->show();
        });
    connect(formatgruppe, &QButtonGroup::idToggled, this, [this](int, bool) {
        const bool architekt = RadioButton[13]->isChecked();
        for (QWidget *w : std::initializer_list<QWidget *>{CheckBox[1], CheckBox[2], CheckBox[11], CheckBox[18], Edit7, Edit8})
            w->setEnabled(!architekt);
    });
    // entering a silver field makes it determined
    for (TFSpinEdit *e : {edit1, edit2, edit3, edit4, edit5, FSpinEdit2, FSpinEdit3, FSpinEdit4, mastexthoehe,
                          toleranztexthoehe})
        connect(e, &QLineEdit::textEdited, this, [this, e] { unbestimmt(e, false); });
    for (TFSpinEdit *e : {edit1, edit2, edit3, edit4, FSpinEdit2})
        connect(e, &QLineEdit::editingFinished, this, [e] { spineingabepruefen(e, -1, 25); });
    for (TFSpinEdit *e : {edit5, mastexthoehe, toleranztexthoehe})
        connect(e, &QLineEdit::editingFinished, this, [e] { spineingabepruefen(e, 1, 25); });
    for (QLineEdit *e : {Edit7, Edit8})
        connect(e, &QLineEdit::textEdited, this, [e] { e->setProperty("unbestimmt", false); });
}

void TVermassung::unbestimmt(TFSpinEdit *e, bool an)
{
    e->setProperty("unbestimmt", an);
    e->setStyleSheet(an ? QStringLiteral("color: silver;") : QString());
}

Vermassungsfelder TVermassung::felder() const
{
    Vermassungsfelder f;
    f.linienende = linienendegruppe->checkedId();
    f.textgruppe = textgruppe->checkedId();
    f.format = formatgruppe->checkedId();
    for (int k = 1; k <= 25; ++k) {
        const Qt::CheckState s = CheckBox[k]->checkState();
        f.kasten[std::size_t(k)] = s == Qt::PartiallyChecked ? -1 : s == Qt::Checked ? 1 : 0;
    }
    const TFSpinEdit *zahlen[8] = {edit1, FSpinEdit2, edit2, edit3, edit4, edit5, mastexthoehe, toleranztexthoehe};
    for (int i = 0; i < 8; ++i)
        if (!silber(zahlen[i]))
            f.zahl[std::size_t(i)] = zahlen[i]->GetValue();
    if (!silber(FSpinEdit4))
        f.symbolgroesse = FSpinEdit4->GetValue();
    if (!silber(FSpinEdit3))
        f.bezugsgroesse = FSpinEdit3->GetValue();
    f.toleranzoben = Edit7->text();
    f.toleranzunten = Edit8->text();
    f.toleranzenbestimmt = !Edit7->property("unbestimmt").toBool();
    f.farbe = farbevon(Shape1);
    f.editfarbe = farbevon(Shape2);
    f.endstift = ComboBox1->currentIndex();
    f.hilfsstift = Combobox4->currentIndex();
    f.linienstift = ComboBox7->currentIndex();
    f.font = ComboBox3->currentIndex() < 0 ? QString() : ComboBox3->currentText();
    f.linienstilindex = ComboBox6->currentIndex();
    f.darstellung = RadioGroup2->currentIndex();
    f.vortext = Edit9->text();
    f.nachtext = Edit10->text();
    for (int i = 0; i < 4; ++i)
        f.stil[i] = f.kasten[std::size_t(20 + i)];
    return f;
}

void TVermassung::felderzeigen(const Vermassungsfelder &f)
{
    gruppesetzen(linienendegruppe, f.linienende);
    gruppesetzen(textgruppe, f.textgruppe);
    gruppesetzen(formatgruppe, f.format);
    for (int k = 1; k <= 25; ++k) {
        const int v = k >= 20 && k <= 23 ? f.stil[k - 20] : f.kasten[std::size_t(k)];
        CheckBox[k]->setCheckState(v < 0 ? Qt::PartiallyChecked : v == 1 ? Qt::Checked : Qt::Unchecked);
    }
    TFSpinEdit *zahlen[8] = {edit1, FSpinEdit2, edit2, edit3, edit4, edit5, mastexthoehe, toleranztexthoehe};
    for (int i = 0; i < 8; ++i) {
        zahlen[i]->SetValue(float(f.zahl[std::size_t(i)].value_or(0)));
        unbestimmt(zahlen[i], !f.zahl[std::size_t(i)]);
    }
    FSpinEdit4->SetValue(float(f.symbolgroesse.value_or(0)));
    unbestimmt(FSpinEdit4, !f.symbolgroesse);
    FSpinEdit3->SetValue(float(f.bezugsgroesse.value_or(0)));
    unbestimmt(FSpinEdit3, !f.bezugsgroesse);
    Edit7->setText(f.toleranzoben);
    Edit8->setText(f.toleranzunten);
    Edit7->setProperty("unbestimmt", !f.toleranzenbestimmt);
    farbknopf(Shape1, f.farbe);
    farbknopf(Shape2, f.editfarbe);
    ComboBox1->setCurrentIndex(f.endstift);
    Combobox4->setCurrentIndex(f.hilfsstift);
    ComboBox7->setCurrentIndex(f.linienstift);
    const int fi = f.font.isEmpty() ? -1 : ComboBox3->findText(f.font, Qt::MatchFixedString);
    ComboBox3->setCurrentIndex(fi);
    ComboBox6->setCurrentIndex(f.linienstilindex);
    RadioGroup2->setCurrentIndex(f.darstellung);
    Edit9->setText(f.vortext);
    Edit10->setText(f.nachtext);
}

void TVermassung::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TVermassung::FormShow()
{
    // the information openers run with zusatzinformationen set
    vorgabemodus = zusatzinformationen == 1 ? 0 : vorgabemodus;
    m_auswahl = false;
    for (std::int32_t p = 1; p <= objektanzahl && !m_auswahl; ++p)
        m_auswahl = getmarkiert(p) == 1;
    if (vorgabemodus == 0)
        m_auswahl = false;
    vermassungsuebertragen = 0;
    farbknopf(Shape3, zusatzinformationen ? masstexthintergrund : masshintergrundfarbe);
    {
        const QSignalBlocker sperre(ComboBox2);
        ComboBox2->clear();
        ComboBox2->addItems(bemassungsprofilnamen());
        ComboBox2->setCurrentIndex(-1);
    }
    if (ComboBox3->count() == 0) {
        ComboBox3->addItems(QFontDatabase::families());
        // each name in its own face, at size 8
        for (int i = 0; i < ComboBox3->count(); ++i) {
            QFont schrift(ComboBox3->itemText(i));
            schrift.setPointSize(8);
            ComboBox3->setItemData(i, schrift, Qt::FontRole);
        }
    }
    FSpinEdit1->SetValue(float(messtexthoehe));
    m_objektposition = objektposition;
    m_textposition = masstextposition;
    m_linienende = masslinienende;
    m_platzmangel = platzmangelrechts;
    SpeedButton2->setVisible(vorgabemodus == 0);
    CheckBox[4]->setVisible(vorgabemodus == 1);
    Winkelgruppe->setVisible(winkelanzeige == 1);
    Button5->setVisible(vorgabemodus == 1);
    Button5->setEnabled(vorgabemodus == 1 && m_auswahl);
    Edit6->setVisible(vorgabemodus == 0);
    HorVerschiebung_edit->setVisible(vorgabemodus == 0);
    VertVerschiebung_edit->setVisible(vorgabemodus == 0);
    Shape1->setVisible(vorgabemodus == 0);
    Shape2->setEnabled(vorgabemodus == 1);
    CheckBox[3]->setEnabled(vorgabemodus == 1);
    CheckBox[24]->hide();
    CheckBox[25]->setVisible(false);
    Koten->setVisible(vorgabemodus == 1);
    EbenenBox->setVisible(vorgabemodus == 0);

    Vermassungsfelder f = felderausvorgaben();
    // The measuring palette's reference field, while shown, is what new level marks take.
    if (vorgabemodus == 1 && !m_auswahl && messdienste().bezugsgroessesichtbar())
        f.bezugsgroesse = messdienste().bezugsgroesse();
    if (vorgabemodus == 0) {
        // the picked dimension's own style
        std::uint8_t art = getbemassungsart(objektposition);
        setWindowTitle(u8(kindtitel(art)));
        f.linienende = objektmasslinienende;
        f.textgruppe = objektmasstextposition;
        f.format = objektmassdarstellung;
        f.kasten[1] = objekttoleranzplusminus;
        f.kasten[2] = objekttoleranznichthoch;
        f.kasten[5] = objektmassgefuellt;
        f.kasten[6] = objektzeichenradius;
        f.kasten[7] = objektzeichendurchmesserd;
        f.kasten[8] = objektzeichendurchmesser;
        f.kasten[9] = objektgradzeichen;
        f.kasten[10] = objektmasseinheitanzeigen;
        f.kasten[11] = objektzeichentilde;
        f.kasten[12] = objektdezimalenglisch;
        f.kasten[13] = objektzeichenm;
        f.kasten[14] = objektplatzmangelrechts;
        f.kasten[18] = objektkeinenullen;
        f.zahl[0] = objektmasslinienueberstand;
        f.zahl[2] = objektmasshilfslinienlaenge;
        f.zahl[3] = objektmasshilfslinienueberstand;
        f.zahl[4] = objektmassbegrenzungsgroesse;
        f.zahl[6] = objektmasstexthoehe;
        f.zahl[7] = objekttoleranztexthoehe;
        f.toleranzoben = objekttoleranzoben;
        f.toleranzunten = objekttoleranzunten;
        f.endstift = objektmassbegrenzungsstift;
        f.hilfsstift = objektmasshilfslinienstift;
        f.linienstift = objektmassstift;
        f.font = objektmassfont;
        f.linienstilindex = linienstilindex(objektmasslinienstil);
        f.vortext = vortextvorgabe;
        f.nachtext = nachtextvorgabe;
        f.kasten[16] = vortextvorgabe.isEmpty() ? 0 : 1;
        f.kasten[17] = nachtextvorgabe.isEmpty() ? 0 : 1;
        f.farbe = objektfarbe;
        for (int i = 0; i < 4; ++i)
            f.stil[i] = (objektmasstextstil & (i == 3 ? 16 : 1 << i)) ? 1 : 0;
        Edit6->setText(objektmasstextvorhanden ? masseingabetext : QString());
        const bool manuell = bemassungspunkt5x != 0 || bemassungspunkt5y != 0;
        if (manuell) {
            QString tx, ty;
            koordinatenzutext(bemassungspunkt5x, bemassungspunkt5y, tx, ty);
            HorVerschiebung_edit->setText(tx);
            VertVerschiebung_edit->setText(ty);
            f.textgruppe = 3;
        }
        const bool kote = art == 12 || art == 13;
        Koten->setVisible(kote);
        if (kote) {
            f.bezugsgroesse = objektkotengroesse * einheitenfaktor;
            f.symbolgroesse = kotenbreite;
            CheckBox[24]->setVisible(true);
        }
        CheckBox[25]->setVisible(art == 1 || art == 2);
        CheckBox[25]->setChecked(masslinieausblenden == 1);
        EbenenBox->clear();
        for (int i = 1; i <= 250; ++i)
            EbenenBox->addItem(QString::number(i));
        EbenenBox->setCurrentIndex(std::max(0, int(ebenenauswahl) - 1));
        masstexthintergrund = getbemassunghintergrundfarbe(objektposition);
        farbknopf(Shape3, masstexthintergrund);
        const double punkte[8] = {punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y, punkt4x, punkt4y};
        for (int i = 0; i < 8; ++i)
            Label[33 + i]->setText(QString::number(punkte[i]));
    } else if (m_auswahl) {
        f.linienende = f.textgruppe = f.format = -1;
        for (int k : {10, 12, 6, 7, 8, 9, 1, 2, 5, 11, 16, 17, 18})
            f.kasten[std::size_t(k)] = -1;
        for (int &s : f.stil)
            s = -1;
        f.darstellung = -1;
        f.vortext.clear();
        f.nachtext.clear();
        f.endstift = f.hilfsstift = f.linienstift = f.linienstilindex = -1;
        f.font.clear();
        for (auto &z : f.zahl)
            z.reset();
        f.symbolgroesse.reset();
        f.bezugsgroesse.reset();
        f.toleranzenbestimmt = false;
    }
    felderzeigen(f);
    if (vorgabemodus == 0 && Koten->isVisibleTo(this))
        CheckBox[24]->setCheckState(getkoteohnebezug(objektposition) ? Qt::Unchecked : Qt::Checked);
    // the manual-position fields take the range the surface can show
    const double bx = oberflaechendienste().flaechenbreite() * einheitenfaktor * 2 * massstab;
    const double by = oberflaechendienste().flaechenhoehe() * einheitenfaktor * 2 * massstab;
    HorVerschiebung_edit->setMinValue(float(-bx));
    HorVerschiebung_edit->setMaxValue(float(bx));
    VertVerschiebung_edit->setMinValue(float(-by));
    VertVerschiebung_edit->setMaxValue(float(by));
    HorVerschiebung_edit->setEnabled(RadioButton[8]->isChecked());
    VertVerschiebung_edit->setEnabled(RadioButton[8]->isChecked());
    CheckBox[14]->setVisible(vorgabemodus == 0 || !RadioButton[8]->isChecked());
    farbknopf(Shape2, masseditfarbe);
    Button1->setFocus();
}

void TVermassung::einstellungenuebernehmen()
{
    vorgabenausfeldern(felder());
}

void TVermassung::Button5Click()
{
    if (vermassungsuebertragen != 1)
        undosicherung();
    vermassungsuebertragen = 1;
    einstellungenuebernehmen();
    bemassungsstilzuweisen(felder());
    bereichberechnen();
    oberflaechendienste().neuzeichnen();
}

void TVermassung::Button1Click()
{
    messtexthoehe = zd::roundToInt(FSpinEdit1->GetValue());
    objektposition = m_objektposition;
    // the defaults change only in settings mode without a selection
    const Vermassungsfelder vorher = felderausvorgaben();
    const std::uint8_t textautomatisch = masstextautomatisch;
    const double bezug = kotenbezug, koten = kotengroesse;
    const std::int32_t farbe = primaerfarbe;
    const std::uint8_t folie = aktivefolie;
    auchbeimmessen = CheckBox[15]->isChecked();
    waagerechtemasszahl = CheckBox[19]->isChecked();
    const bool ziel = zusatzinformationen == 1 || m_auswahl || verschiebenaktiv;
    if (vorgabemodus == 0 && objektposition > 0)
        setmarkiert(objektposition, 1);
    if (ziel && vermassungsuebertragen != 1)
        undosicherung();
    if (vorgabemodus == 0 && objektposition > 0) {
        // the snapshot kept a copy; the live dimension is the selected one
        for (std::int32_t p = 1; p <= objektanzahl; ++p)
            if (getmarkiert(p) == 1) {
                objektposition = p;
                break;
            }
    }
    const Vermassungsfelder f = felder();
    if (m_auswahl || verschiebenaktiv || vorgabemodus == 0)
        bemassungsstilzuweisen(f);
    einstellungenuebernehmen();
    if (vorgabemodus == 1) {
        if (farbevon(Shape2) != masseditfarbe)
            masseditfarbe = farbevon(Shape2);
        masseditdrucken = CheckBox[3]->isChecked();
        if (!m_auswahl)
            vorgabenspeichern();
    }
    if (vorgabemodus == 1 && !m_auswahl)
        messdienste().bezugsgroessesetzen(FSpinEdit3->GetValue());
    if (m_auswahl) {
        // level marks of the selection take a determined reference value and symbol size
        if (!silber(FSpinEdit3) && einheitenfaktor != 0) {
            kotenbezug = FSpinEdit3->GetValue() / einheitenfaktor;
            kotenbezugsetzenauswahl();
        }
        if (!silber(FSpinEdit4)) {
            kotengroesse = FSpinEdit4->GetValue();
            kotensymbolsetzenauswahl();
        }
    }
    const std::uint8_t stil = masstextstil;
    if (m_auswahl) {
        std::uint8_t fl[4];
        for (int i = 0; i < 4; ++i)
            fl[i] = CheckBox[20 + i]->checkState() != Qt::PartiallyChecked;
        bemassungschriftsetzenauswahl(fl[0], fl[1], fl[2], fl[3]);
    }
    if (vorgabemodus == 0 && objektposition > 0) {
        const std::int32_t p = objektposition;
        if (Koten->isVisibleTo(this)) {
            if (einheitenfaktor != 0)
                setkotenbezug(p, FSpinEdit3->GetValue() / einheitenfaktor);
            setkotensymbolgroesse(p, FSpinEdit4->GetValue());
            setkoteohnebezug(p, CheckBox[24]->isChecked() ? 0 : 1);
        }
        setbemassungschriftstil(p, stil);
        setbemassunghintergrundfarbe(p, farbevon(Shape3));
        aktivefolie = std::uint8_t(EbenenBox->currentIndex() + 1);
        // the snapshot above holds the former state
        const std::uint8_t z = zusatzinformationen;
        zusatzinformationen = 1;
        aufaktiveunterebeneverschieben();
        zusatzinformationen = z;
        primaerfarbe = farbevon(Shape1);
        auswahlfarbesetzen();
        if (RadioButton[8]->isChecked())
            anzeigezuwelt(HorVerschiebung_edit->text(), VertVerschiebung_edit->text(), bemassungspunkt5x, bemassungspunkt5y);
        else
            bemassungspunkt5x = bemassungspunkt5y = 0;
        masswerteingabe = Edit6->text();
        if (CheckBox[25]->isVisible())
            setmasslinieausblenden(p, CheckBox[25]->isChecked());
        bemassungwerteuebernehmen(p);
        setbemassungstexte(p, CheckBox[16]->isChecked() ? Edit9->text() : QString(),
                           CheckBox[17]->isChecked() ? Edit10->text() : QString(), CheckBox[16]->isChecked(),
                           CheckBox[17]->isChecked());
    }
    objektmasseinheitanzeigen = CheckBox[10]->isChecked();
    if ((vorgabemodus == 0 || m_auswahl) && makroprofilaktiv == 0) {
        vorgabenausfeldern(vorher);
        masstextautomatisch = textautomatisch;
        kotenbezug = bezug;
        kotengroesse = koten;
        primaerfarbe = farbe;
        aktivefolie = folie;
        masslinienende = m_linienende;
        masstextposition = m_textposition;
        platzmangelrechts = m_platzmangel;
    }
    accept();
}

void TVermassung::Button2Click()
{
    if (vermassungsuebertragen == 1) {
        rueckgaengig();
        oberflaechendienste().neuzeichnen();
    }
    reject();
}

void TVermassung::Button3Click()
{
    einstellungenuebernehmen();
    vorgabenspeichern();
}

void TVermassung::speichern(const QString &pfad)
{
    if (!profilspeichern(pfad, felder()))
        zd::fehlermeldung(QStringLiteral("Das Bemaßungsprofil ") + pfad + QStringLiteral(" kann nicht gespeichert werden."));
}

void TVermassung::nachladen()
{
    for (TFSpinEdit *e : {edit1, edit2, edit3, edit4, mastexthoehe, toleranztexthoehe, edit5})
        unbestimmt(e, false);
    Edit7->setProperty("unbestimmt", false);
    CheckBox[16]->setCheckState(Qt::PartiallyChecked);
    CheckBox[17]->setCheckState(Qt::PartiallyChecked);
}

void TVermassung::laden(const QString &pfad)
{
    Vermassungsfelder f = felder();
    QStringList fonts;
    for (int i = 0; i < ComboBox3->count(); ++i)
        fonts << ComboBox3->itemText(i);
    if (!profilladen(pfad, f, fonts))
        return;
    felderzeigen(f);
    nachladen();
}

void TVermassung::SpeicherbuttonClick()
{
    const QString name = ComboBox2->currentText().trimmed();
    if (name.isEmpty())
        return;
    const QString pfad = datenordner() + name + QStringLiteral(".zdb");
    // a failed save says so and adds no name to the boxes
    if (!profilspeichern(pfad, felder())) {
        zd::fehlermeldung(QStringLiteral("Das Bemaßungsprofil ") + pfad + QStringLiteral(" kann nicht gespeichert werden."));
        return;
    }
    bool da = false;
    for (int i = 0; i < ComboBox2->count(); ++i)
        da = da || ComboBox2->itemText(i).toUpper() == name.toUpper();
    if (!da)
        ComboBox2->addItem(name);
    profilboxaktualisieren();
}

void TVermassung::ComboBox2Click()
{
    const QString pfad = profildateiname(ComboBox2->currentText());
    if (!pfad.isEmpty())
        laden(pfad);
}

void TVermassung::closeEvent(QCloseEvent *e)
{
    bereichsrefresh = 0;
    mausbewegungsperre = 1;
    QDialog::closeEvent(e);
}
