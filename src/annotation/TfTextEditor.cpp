#include "annotation/TfTextEditor.h"

#include "annotation/rtf.h"
#include "annotation/textdienste.h"
#include "annotation/textformat.h"
#include "annotation/textzeilen.h"
#include "core/globals.h"
#include "core/objektinfowerte.h"
#include "core/hauptfensterzustand.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/werkzeugcodes.h"
#include "core/zahlformat.h"
#include "files/einstellungsgruppen.h"
#include "edit/nachbarzustand.h"
#include "platform/cp1252.h"
#include "platform/dateiersatz.h"
#include "platform/dialoge.h"
#include "platform/farbe.h"
#include "platform/textmetrik.h"
#include "render/verlaufvorschau.h"
#include "platform/textfelder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

std::uint8_t textabgebrochen = 0;
int letzterplatzhalter = 0;
double editorzoomfaktor = 1.0;

namespace {

constexpr double kZoomstufen[12] = {0.05, 0.1, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 5.0};

struct Sonderzeichen {
    const char *hinweis;
    unsigned char code;
};
constexpr Sonderzeichen kSonderzeichen[] = {
    {"Warenzeichen einfügen", 153},          {"Hochgestellte Eins einfügen", 185},
    {"Hochgestellte 2 einfügen", 178},       {"Hochgestellte 3 einfügen", 179},
    {"Plusminus-Zeichen einfügen", 177},     {"Einviertel einfügen", 188},
    {"Einhalb einfügen", 189},               {"Dreiviertel einfügen", 190},
    {"Durchmesserzeichen einfügen", 216},    {"Gradzeichen einfügen", 176},
    {"Divisionszeichen einfügen", 247},      {"Registrierte Marke einfügen", 174},
    {"Copyright-Zeichen einfügen", 169},     {"Promillezeichen einfügen", 137},
    {"Mikrozeichen einfügen", 181},          {"Eurozeichen einfügen", 128},
    {"ß einfügen", 223},                     {"MikroUngefährzeichen einfügen", 126},
};

QString u8(const char *t) { return QString::fromUtf8(t); }


QPointer<TfTextEditor> &editorform()
{
    static QPointer<TfTextEditor> f;
    return f;
}

// The gradient preview: the two text colours along the chosen direction.
class Verlaufsvorschau : public QWidget {
public:
    using QWidget::QWidget;
    bool vertikal = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, verlaufsvorschau(textfarbe, textzweitfarbe, width(), height(), vertikal));
    }
};

QToolButton *taste(QWidget *eltern, const char *name, const char *hinweis, const QString &text, bool umschaltbar)
{
    auto *b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(u8(hinweis));
    b->setText(text);
    b->setCheckable(umschaltbar);
    return b;
}

QRadioButton *radio(QWidget *eltern, const char *name, const char *text)
{
    auto *r = new QRadioButton(u8(text), eltern);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

QSpinBox *spin(QWidget *eltern, const char *name, int min, int max, int wert)
{
    auto *s = new QSpinBox(eltern);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(min, max);
    s->setValue(wert);
    return s;
}

} // namespace

TfTextEditor *fTextEditor()
{
    if (!editorform())
        editorform() = new TfTextEditor(QApplication::activeWindow());
    return editorform();
}

void setTextEditor(TfTextEditor *form) { editorform() = form; }

TfTextEditor::TfTextEditor(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fTextEditor"));
    setWindowTitle(QStringLiteral("Texteditor"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimumWidth(922);
    auto *haupt = new QVBoxLayout(this);

    auto *leiste = new QHBoxLayout;
    spbNew = taste(this, "spbNew", "Neu", QStringLiteral("Neu"), false);
    spbOpen = taste(this, "spbOpen", "Öffnen", u8("Öffnen"), false);
    spbSave = taste(this, "spbSave", "Speichern", QStringLiteral("Speichern"), false);
    spbCut = taste(this, "spbCut", "Ausschneiden", QStringLiteral("Aus"), false);
    spbCopy = taste(this, "spbCopy", "Kopieren", QStringLiteral("Kop"), false);
    spbPaste = taste(this, "spbPaste", "Einfügen", QStringLiteral("Ein"), false);
    spbUndo = taste(this, "spbUndo", "Rückgängig machen", QStringLiteral("Rück"), false);
    cbFontName = new QComboBox(this);
    cbFontName->setObjectName(QStringLiteral("cbFontName"));
    cbFontName->setToolTip(QStringLiteral("Schriftart"));
    cbFontSize = new QComboBox(this);
    cbFontSize->setObjectName(QStringLiteral("cbFontSize"));
    cbFontSize->setToolTip(u8("Schriftgröße"));
    cbFontSize->setEditable(true);
    spbBold = taste(this, "spbBold", "Fett", QStringLiteral("F"), true);
    spbItalic = taste(this, "spbItalic", "Kursiv", QStringLiteral("K"), true);
    spbUnderline = taste(this, "spbUnderline", "Unterstrichen", QStringLiteral("U"), true);
    spbstrikeout = taste(this, "spbstrikeout", "Durchgestrichen", QStringLiteral("D"), true);
    Spbhoch = taste(this, "Spbhoch", "Hochgestellt", QStringLiteral("x²"), true);
    Spbtief = taste(this, "Spbtief", "Tiefgestellt", QStringLiteral("x₂"), true);
    spbhintergrund = taste(this, "spbhintergrund", "Mit Gefüllter Hintergrund", QStringLiteral("H"), true);
    spbWordWrap = taste(this, "spbWordWrap", "Zeilenumbruch ein-/ausschalten", QStringLiteral("¶"), true);
    spbAlignLeft = taste(this, "spbAlignLeft", "Linksbündig", QStringLiteral("L"), true);
    spbAlignMiddle = taste(this, "spbAlignMiddle", "Zentriert", QStringLiteral("Z"), true);
    spbAlignRight = taste(this, "spbAlignRight", "Rechtsbündig", QStringLiteral("R"), true);
    auto *ausrichtungen = new QButtonGroup(this);
    for (QToolButton *b : {spbAlignLeft, spbAlignMiddle, spbAlignRight})
        ausrichtungen->addButton(b);
    textwinkel = spin(this, "textwinkel", -360, 360, 0);
    textwinkel->setToolTip(QStringLiteral("Textdrehung"));
    for (QWidget *w : std::initializer_list<QWidget *>{spbNew, spbOpen, spbSave, spbCut, spbCopy, spbPaste, spbUndo, cbFontName,
                                                       cbFontSize, spbBold, spbItalic, spbUnderline, spbstrikeout, Spbhoch,
                                                       Spbtief, spbhintergrund, spbWordWrap, spbAlignLeft, spbAlignMiddle,
                                                       spbAlignRight, textwinkel})
        leiste->addWidget(w);
    leiste->addStretch();
    haupt->addLayout(leiste);

    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto *zeichen = new QHBoxLayout(Panel4);
    zeichen->setContentsMargins(0, 0, 0, 0);
    for (const Sonderzeichen &s : kSonderzeichen) {
        const QString z = zd::cp1252ToString(QByteArray(1, char(s.code)));
        auto *b = new QToolButton(Panel4);
        b->setText(z);
        b->setToolTip(u8(s.hinweis));
        const QString hinweis = u8(s.hinweis);
        connect(b, &QToolButton::clicked, this, [this, hinweis] { sonderzeicheneinfuegen(hinweis); });
        zeichen->addWidget(b);
    }
    zeichen->addStretch();
    haupt->addWidget(Panel4);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *optionen = new QHBoxLayout(Panel2);
    optionen->setContentsMargins(0, 0, 0, 0);
    LabelZeilenbreite = new QLabel(QStringLiteral("Zeilenbreite:"), Panel2);
    SpinEdit3 = spin(Panel2, "SpinEdit3", 1, 999, 200);
    SpinEdit3->setSuffix(QStringLiteral(" mm"));
    auto *abstandlabel = new QLabel(QStringLiteral("Zeilenabstand:"), Panel2);
    SpinEdit1 = spin(Panel2, "SpinEdit1", 0, 300, 100);
    SpinEdit1->setSuffix(QStringLiteral(" %"));
    GroupBox1 = new QGroupBox(QStringLiteral("3D-Effekt"), Panel2);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *g1 = new QGridLayout(GroupBox1);
    RadioButton7 = radio(GroupBox1, "RadioButton7", "ohne");
    RadioButton10 = radio(GroupBox1, "RadioButton10", "0°");
    RadioButton9 = radio(GroupBox1, "RadioButton9", "45°");
    RadioButton6 = radio(GroupBox1, "RadioButton6", "90°");
    RadioButton3 = radio(GroupBox1, "RadioButton3", "135°");
    RadioButton4 = radio(GroupBox1, "RadioButton4", "180°");
    RadioButton5 = radio(GroupBox1, "RadioButton5", "225°");
    RadioButton8 = radio(GroupBox1, "RadioButton8", "270°");
    RadioButton11 = radio(GroupBox1, "RadioButton11", "315°");
    QRadioButton *dreid[9] = {RadioButton7, RadioButton10, RadioButton9, RadioButton6, RadioButton3,
                              RadioButton4, RadioButton5, RadioButton8, RadioButton11};
    for (int i = 0; i < 9; ++i) {
        g1->addWidget(dreid[i], i / 5, i % 5);
        connect(dreid[i], &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                dreidgewaehlt();
        });
    }
    Label3dTiefe = new QLabel(QStringLiteral("3D-Tiefe:"), GroupBox1);
    SpinEdit2 = spin(GroupBox1, "SpinEdit2", 1, 100, 10);
    SpinEdit2->setSuffix(QStringLiteral(" %"));
    g1->addWidget(Label3dTiefe, 2, 0);
    g1->addWidget(SpinEdit2, 2, 1);
    GroupBox2 = new QGroupBox(QStringLiteral("Farbverlauf"), Panel2);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *g2 = new QGridLayout(GroupBox2);
    RadioButton12 = radio(GroupBox2, "RadioButton12", "Ohne");
    RadioButton13 = radio(GroupBox2, "RadioButton13", "Horizontal");
    RadioButton14 = radio(GroupBox2, "RadioButton14", "Vertikal");
    auto *richtung = new QButtonGroup(this);
    for (QRadioButton *r : {RadioButton12, RadioButton13, RadioButton14}) {
        richtung->addButton(r);
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                verlaufgewaehlt();
        });
    }
    RadioButton15 = radio(GroupBox2, "RadioButton15", "RGB");
    RadioButton16 = radio(GroupBox2, "RadioButton16", "HLS 1");
    RadioButton17 = radio(GroupBox2, "RadioButton17", "HLS 2");
    auto *interpolation = new QButtonGroup(this);
    for (QRadioButton *r : {RadioButton15, RadioButton16, RadioButton17}) {
        interpolation->addButton(r);
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an && Verlaufspanel)
                Verlaufspanel->update();
        });
    }
    g2->addWidget(RadioButton12, 0, 0);
    g2->addWidget(RadioButton13, 0, 1);
    g2->addWidget(RadioButton14, 0, 2);
    g2->addWidget(RadioButton15, 1, 0);
    g2->addWidget(RadioButton16, 1, 1);
    g2->addWidget(RadioButton17, 1, 2);
    Verlaufspanel = new Verlaufsvorschau(Panel2);
    Verlaufspanel->setObjectName(QStringLiteral("verlaufpaintbox"));
    Verlaufspanel->setToolTip(QStringLiteral("Verlaufsvorschau"));
    Verlaufspanel->setFixedSize(60, 30);
    primaerfarbe = new QPushButton(Panel2);
    primaerfarbe->setObjectName(QStringLiteral("primaerfarbe"));
    primaerfarbe->setToolTip(QStringLiteral("Aktuelle Zeichenfarbe"));
    sekundaerfarbe = new QPushButton(Panel2);
    sekundaerfarbe->setObjectName(QStringLiteral("sekundaerfarbe"));
    sekundaerfarbe->setToolTip(QStringLiteral("Aktuelle Zweitfarbe"));
    SpeedButton3 = new QPushButton(QStringLiteral("↔"), Panel2);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    for (QWidget *w : std::initializer_list<QWidget *>{LabelZeilenbreite, SpinEdit3, abstandlabel, SpinEdit1, GroupBox1,
                                                       GroupBox2, Verlaufspanel, primaerfarbe, sekundaerfarbe, SpeedButton3})
        optionen->addWidget(w);
    optionen->addStretch();
    haupt->addWidget(Panel2);

    RichEdit1 = new zd::Textfeld(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAcceptRichText(true);
    RichEdit1->setStyleSheet(QStringLiteral("QTextEdit { background: white; }"));
    haupt->addWidget(RichEdit1, 1);

    auto *unten = new QHBoxLayout;
    RadioButton1 = radio(this, "RadioButton1", "Normaler Text");
    RadioButton2 = radio(this, "RadioButton2", "Platzhalter");
    auto *textart = new QButtonGroup(this);
    textart->addButton(RadioButton1);
    textart->addButton(RadioButton2);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setToolTip(u8("Darstellungsgröße im Editor"));
    for (double z : kZoomstufen)
        ComboBox2->addItem(QString::number(qRound(z * 100)) + QStringLiteral(" %"));
    EbenenBox = new QComboBox(this);
    EbenenBox->setObjectName(QStringLiteral("EbenenBox"));
    EbenenBox->setToolTip(QStringLiteral("Unterebene"));
    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    Button2 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QWidget *w : std::initializer_list<QWidget *>{RadioButton1, RadioButton2, ComboBox1, ComboBox2, EbenenBox})
        unten->addWidget(w);
    unten->addStretch();
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn1, BitBtn2, Button2})
        unten->addWidget(w);
    haupt->addLayout(unten);

    // ---- behaviour ----
    connect(BitBtn1, &QPushButton::clicked, this, &TfTextEditor::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfTextEditor::BitBtn2Click);
    connect(spbNew, &QToolButton::clicked, this, [this] { RichEdit1->clear(); });
    connect(spbOpen, &QToolButton::clicked, this, &TfTextEditor::spbOpenClick);
    connect(spbSave, &QToolButton::clicked, this, &TfTextEditor::spbSaveClick);
    connect(spbCut, &QToolButton::clicked, RichEdit1, &QTextEdit::cut);
    connect(spbCopy, &QToolButton::clicked, RichEdit1, &QTextEdit::copy);
    connect(spbPaste, &QToolButton::clicked, RichEdit1, &QTextEdit::paste);
    connect(spbUndo, &QToolButton::clicked, RichEdit1, &QTextEdit::undo);
    connect(RichEdit1, &QTextEdit::copyAvailable, this, [this](bool ja) {
        if (Busy)
            return;
        spbCut->setEnabled(ja);
        spbCopy->setEnabled(ja);
    });
    connect(RichEdit1, &QTextEdit::undoAvailable, spbUndo, &QToolButton::setEnabled);
    connect(RichEdit1, &QTextEdit::textChanged, this, [this] {
        if (!Busy)
            zeilenbegrenzen();
    });
    for (QToolButton *b : {spbBold, spbItalic, spbUnderline, spbstrikeout, spbhintergrund})
        connect(b, &QToolButton::clicked, this, [this] { stiltasten(); });
    connect(Spbhoch, &QToolButton::clicked, this, [this](bool an) {
        if (an)
            Spbtief->setChecked(false);
        stiltasten();
    });
    connect(Spbtief, &QToolButton::clicked, this, [this](bool an) {
        if (an)
            Spbhoch->setChecked(false);
        stiltasten();
    });
    connect(spbAlignLeft, &QToolButton::clicked, this, [this] { ausrichtungsetzen(0); });
    connect(spbAlignMiddle, &QToolButton::clicked, this, [this] { ausrichtungsetzen(1); });
    connect(spbAlignRight, &QToolButton::clicked, this, [this] { ausrichtungsetzen(2); });
    connect(spbWordWrap, &QToolButton::toggled, this, [this](bool) {
        for (QToolButton *b : {spbAlignLeft, spbAlignMiddle, spbAlignRight})
            b->setVisible(spbWordWrap->isChecked());
        layouten();
    });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this] { layouten(); });
    connect(cbFontName, &QComboBox::activated, this, [this] {
        TextName = cbFontName->currentText();
        ganzertext([this](QTextCharFormat &f) { f.setFontFamilies({TextName}); });
    });
    connect(cbFontSize, &QComboBox::currentTextChanged, this, [this] {
        if (!Busy)
            groesseanwenden();
    });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { darstellungsgroesse(); });
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            platzhaltermodus(false);
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            platzhaltermodus(true);
    });
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) {
        if (RadioButton2->isChecked())
            RichEdit1->setPlainText(QLatin1Char('$') + projektdatenhook(i, 2) + QLatin1Char('$'));
    });
    connect(primaerfarbe, &QPushButton::clicked, this, [this] {
        if (const auto f = zd::dialoge().farbe(zd::Farbe(textfarbe))) {
            textfarbe = std::int32_t(*f);
            TextFarbe = textfarbe;
            ::primaerfarbe = textfarbe;
            ganzertext([this](QTextCharFormat &c) { c.setForeground(zd::alsQColor(zd::Farbe(TextFarbe))); });
            farbpanelsetzen(primaerfarbe, textfarbe);
            Verlaufspanel->update();
            textdienste().farbpanele();
        }
    });
    connect(sekundaerfarbe, &QPushButton::clicked, this, [this] {
        if (const auto f = zd::dialoge().farbe(zd::Farbe(textzweitfarbe))) {
            textzweitfarbe = std::int32_t(*f);
            ::sekundaerfarbe = textzweitfarbe;
            farbpanelsetzen(sekundaerfarbe, textzweitfarbe);
            Verlaufspanel->update();
            textdienste().farbpanele();
        }
    });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] {
        std::swap(textfarbe, textzweitfarbe);
        farbpanelsetzen(primaerfarbe, textfarbe);
        farbpanelsetzen(sekundaerfarbe, textzweitfarbe);
        Verlaufspanel->update();
    });
    // the field's context menu; the back colour is only for display
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *aus = menu->addAction(QStringLiteral("&Ausschneiden"), RichEdit1, &QTextEdit::cut);
    QAction *kop = menu->addAction(QStringLiteral("&Kopieren"), RichEdit1, &QTextEdit::copy);
    QAction *ein = menu->addAction(QString::fromUtf8("&Einfügen"), RichEdit1, &QTextEdit::paste);
    QAction *los = menu->addAction(QString::fromUtf8("&Löschen"), RichEdit1, [this] { RichEdit1->textCursor().removeSelectedText(); });
    menu->addAction(QString::fromUtf8("&Hintergrundfarbe ändern..."), this, [this] {
        const QColor jetzt = RichEdit1->palette().color(QPalette::Base);
        if (const auto f = zd::dialoge().farbe(zd::ausQColor(jetzt)))
            RichEdit1->setStyleSheet(QStringLiteral("QTextEdit { background: %1; }").arg(zd::alsQColor(*f).name()));
    });
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QTextEdit::customContextMenuRequested, this, [=, this](const QPoint &p) {
        const bool auswahl = RichEdit1->textCursor().hasSelection();
        for (QAction *a : {aus, kop, los})
            a->setEnabled(auswahl);
        ein->setEnabled(RichEdit1->canPaste() && !RichEdit1->isReadOnly());
        menu->popup(RichEdit1->mapToGlobal(p));
    });
    // Enter in a number field goes on to the text.
    for (QSpinBox *s : {textwinkel, SpinEdit1, SpinEdit2, SpinEdit3})
        connect(s, &QSpinBox::editingFinished, this, [this, s] {
            if (s->hasFocus())
                RichEdit1->setFocus();
        });

    MaxLines = 255;
    letzterplatzhalter = 0;
    ComboBox2->setCurrentIndex(std::clamp(int(editorzoom), 0, 11));
    RadioButton7->setChecked(true);
    RadioButton12->setChecked(true);
    RadioButton15->setChecked(true);
    RadioButton1->setChecked(true);
    spbAlignLeft->setChecked(true);
}

// ---- stored text ----

QString TfTextEditor::Line(int i) const { return i >= 0 && i < m_zeilen.size() ? m_zeilen[i] : QString(); }
QString TfTextEditor::Style(int i) const { return i >= 0 && i < m_stile.size() ? m_stile[i] : QString(); }

namespace {
// A text keeps no more than n lines.
void zeilengrenzemelden(int n)
{
    zd::meldung(QStringLiteral("Achtung: Es werden nur bis zu ") + QString::number(n) + QStringLiteral(" Zeilen unterstützt."));
}
} // namespace

void TfTextEditor::SetLine(int i, const QString &t)
{
    if (i < 0)
        return;
    while (m_zeilen.size() <= i)
        m_zeilen << QString();
    m_zeilen[i] = t;
}

void TfTextEditor::SetStyle(int i, const QString &t)
{
    if (i < 0)
        return;
    while (m_stile.size() <= i)
        m_stile << QString();
    m_stile[i] = t;
}

void TfTextEditor::clear()
{
    RichEdit1->clear();
    m_zeilen.clear();
    m_stile.clear();
}

void TfTextEditor::setTextHoehe(double h) { TextHoehe = float(zd::roundHalfEven(h * 100) / 100); }

std::uint8_t TfTextEditor::TextFormat() const { return spbWordWrap->isChecked() ? alignment : 4; }

void TfTextEditor::setTextFormat(int v) { alignment = v == 1 ? 1 : v == 2 ? 2 : 0; }

bool TfTextEditor::wortumbruch() const { return spbWordWrap->isChecked(); }
int TfTextEditor::drehwinkel() const { return textwinkel->value(); }
void TfTextEditor::setDrehwinkel(double a) { textwinkel->setValue(zd::roundToInt(a)); }
int TfTextEditor::zeilenbreite() const { return SpinEdit3->value(); }
void TfTextEditor::setZeilenbreite(int mm) { SpinEdit3->setValue(mm); }
int TfTextEditor::zeilenabstand() const { return SpinEdit1->value(); }
void TfTextEditor::setZeilenabstand(int prozent) { SpinEdit1->setValue(prozent); }
int TfTextEditor::unterebene() const { return std::max(0, EbenenBox->currentIndex()) + 1; }

void TfTextEditor::kommentarmodus(bool an, const QString &titel)
{
    setWindowTitle(titel);
    for (QWidget *w : std::initializer_list<QWidget *>{Panel2, RadioButton1, RadioButton2, spbhintergrund})
        w->setVisible(!an);
    m_kommentar = an ? 1 : 0;
}

// ---- show ----

void TfTextEditor::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TfTextEditor::FormShow()
{
    // 1. the sub-layers of the main window
    EbenenBox->clear();
    EbenenBox->addItems(textdienste().unterebenen());
    EbenenBox->setEnabled(EbenenBox->count() > 1);
    EbenenBox->setCurrentIndex(std::min(EbenenBox->count() - 1, int(ebenenauswahl) - 1));
    // 2. colours and fields
    m_primaer = ::primaerfarbe;
    m_sekundaer = ::sekundaerfarbe;
    farbpanelsetzen(primaerfarbe, textfarbe);
    farbpanelsetzen(sekundaerfarbe, textzweitfarbe);
    SpinEdit1->setValue(textzeilenabstand);
    SpinEdit2->setValue(std::clamp(int(text3dtiefe), 1, 100));
    // 3. gradient and 3D
    int v = textverlaufsart;
    if (v > 100) {
        RadioButton17->setChecked(true);
        v -= 100;
    } else if (v <= 50) {
        RadioButton15->setChecked(true);
    } else {
        RadioButton16->setChecked(true);
        v -= 50;
    }
    (v == 2 ? RadioButton14 : v == 1 ? RadioButton13 : RadioButton12)->setChecked(true);
    QRadioButton *dreid[9] = {RadioButton7, RadioButton10, RadioButton9, RadioButton6, RadioButton3,
                              RadioButton4, RadioButton5, RadioButton8, RadioButton11};
    if (v == 0)
        dreid[std::min<int>(text3drichtung, 8)]->setChecked(true);
    dreidgewaehlt();
    verlaufgewaehlt();
    // 5.
    initialisieren();
    // 6. word wrap from the alignment of the caller
    spbWordWrap->setChecked(textausrichtung != 4);
    for (QToolButton *b : {spbAlignLeft, spbAlignMiddle, spbAlignRight})
        b->setVisible(textausrichtung != 4);
    layouten();
    // 7. placeholders
    {
        const QSignalBlocker sperre(ComboBox1);
        ComboBox1->clear();
        for (int r = 0; r <= 57; ++r)
            ComboBox1->addItem(projektdatenhook(r, 2));
    }
    // 9. a new text starts as normal text; a stored variable name reopens as placeholder
    const QString erste = m_zeilen.value(0);
    {
        const QSignalBlocker sperre1(RadioButton1), sperre2(RadioButton2);
        RadioButton1->setChecked(true);
        RadioButton2->setChecked(false);
    }
    ComboBox1->setEnabled(false);
    ComboBox1->setVisible(false);
    RichEdit1->setReadOnly(false);
    spbNew->setEnabled(true);
    spbOpen->setEnabled(true);
    Panel2->setMaximumHeight(QWIDGETSIZE_MAX);
    int platz = -1;
    if (!erste.isEmpty())
        for (int r = 0; r <= 46 && platz < 0; ++r)
            if (erste == projektdatenhook(r, 0))
                platz = r;
    if (platz >= 0 && m_kommentar == 0) {
        ComboBox1->setCurrentIndex(platz);
        const QSignalBlocker sperre(RadioButton2);
        RadioButton2->setChecked(true);
        platzhaltermodus(true);
        RichEdit1->setPlainText(QLatin1Char('$') + projektdatenhook(platz, 2) + QLatin1Char('$'));
    }
    // 10. gradient preview
    Verlaufspanel->setVisible(verlaufscode() % 50 != 0);
    // 11.
    ganzertext([](QTextCharFormat &f) { f.setForeground(zd::alsQColor(zd::Farbe(textfarbe))); });
    darstellungsgroesse();
    if (werkzeug == wzKommentar) {
        QTextCursor c(RichEdit1->document()->findBlockByNumber(1));
        RichEdit1->setTextCursor(c);
    }
    RichEdit1->setFocus();
}

void TfTextEditor::initialisieren()
{
    Busy = true;
    {
        const QSignalBlocker sperre(cbFontSize);
        cbFontSize->clear();
        for (const char *g : {"1,8", "2,5", "3,5", "5", "7", "10", "14", "20"})
            cbFontSize->addItem(QString::fromLatin1(g));
        cbFontSize->setEditText(zd::allgemeinformat(TextHoehe, QLatin1Char(','), 7));
    }
    TextFarbe = textfarbe;
    m_letztegroesse = cbFontSize->currentText();
    (alignment == 1 ? spbAlignMiddle : alignment == 2 ? spbAlignRight : spbAlignLeft)->setChecked(true);
    textladen();
    {
        const QSignalBlocker sperre(cbFontName);
        if (cbFontName->count() == 0) {
            // each name shown in its own face at 8 points
            for (const QString &familie : QFontDatabase::families()) {
                cbFontName->addItem(familie);
                cbFontName->setItemData(cbFontName->count() - 1, QFont(familie, 8), Qt::FontRole);
            }
        }
        const int i = cbFontName->findText(TextName, Qt::MatchFixedString);
        if (i < 0 && cbFontName->findText(TextName) < 0) {
            cbFontName->insertItem(0, TextName);
            cbFontName->setItemData(0, QFont(TextName, 8), Qt::FontRole);
        }
        cbFontName->setCurrentIndex(cbFontName->findText(TextName, Qt::MatchFixedString));
    }
    ganzertext([this](QTextCharFormat &f) { f.setFontFamilies({TextName}); });
    groesseanwenden();
    for (QToolButton *b : {spbCut, spbCopy})
        b->setEnabled(false);
    spbUndo->setEnabled(false);
    Busy = false;
}

int TfTextEditor::TextStyle() const
{
    const QTextCharFormat f = RichEdit1->currentCharFormat();
    return (f.fontWeight() >= QFont::Bold ? 1 : 0) | (f.fontItalic() ? 2 : 0) | (f.fontUnderline() ? 4 : 0);
}

void TfTextEditor::setTextStyle(int stil)
{
    m_standardstil = std::clamp(stil, 0, 15);
    QTextCharFormat f;
    f.setFontWeight(m_standardstil & 1 ? QFont::Bold : QFont::Normal);
    f.setFontItalic((m_standardstil & 2) != 0);
    f.setFontUnderline((m_standardstil & 4) != 0);
    RichEdit1->mergeCurrentCharFormat(f);
}

void TfTextEditor::textladen()
{
    Busy = true;
    textformat::indokument(*RichEdit1->document(), m_zeilen, m_stile, zd::alsQColor(zd::Farbe(TextFarbe)));
    // The four style buttons follow the default style; an empty text is typed in it.
    const std::pair<QToolButton *, int> knoepfe[] = {{spbBold, 1}, {spbItalic, 2}, {spbUnderline, 4}, {spbstrikeout, 8}};
    for (const auto &[knopf, bit] : knoepfe) {
        const QSignalBlocker still(knopf);
        knopf->setChecked((m_standardstil & bit) != 0);
    }
    if (RichEdit1->document()->isEmpty()) {
        stiltasten();
    } else {
        // bold, italic and underline then follow the last run
        QTextCursor ende(RichEdit1->document());
        ende.movePosition(QTextCursor::End);
        const QTextCharFormat f = ende.charFormat();
        const bool an[] = {f.fontWeight() >= QFont::Bold, f.fontItalic(), f.fontUnderline()};
        for (int i = 0; i < 3; ++i) {
            const QSignalBlocker still(knoepfe[i].first);
            knoepfe[i].first->setChecked(an[i]);
        }
    }
    ausrichtungsetzen(alignment);
    for (QToolButton *b : {Spbhoch, Spbtief, spbhintergrund})
        b->setChecked(false);
    RichEdit1->document()->clearUndoRedoStacks();
    Busy = false;
    Connected = true;
}

void TfTextEditor::ganzertext(const std::function<void(QTextCharFormat &)> &aendern)
{
    const bool busy = Busy;
    Busy = true;
    QTextCursor c(RichEdit1->document());
    c.select(QTextCursor::Document);
    QTextCharFormat f;
    aendern(f);
    c.mergeCharFormat(f);
    QTextCharFormat t = RichEdit1->currentCharFormat();
    aendern(t);
    RichEdit1->setCurrentCharFormat(t);
    Busy = busy;
}

void TfTextEditor::stiltasten()
{
    QTextCharFormat f;
    f.setForeground(zd::alsQColor(zd::Farbe(TextFarbe)));
    std::uint8_t code = 0;
    if (spbBold->isChecked())
        code |= 1;
    if (spbItalic->isChecked())
        code |= 2;
    if (spbUnderline->isChecked())
        code |= 4;
    if (spbstrikeout->isChecked())
        code |= 8;
    if (spbhintergrund->isChecked())
        code |= 16;
    if (Spbhoch->isChecked())
        code |= 32;
    else if (Spbtief->isChecked())
        code |= 64;
    const QColor farbe = RichEdit1->currentCharFormat().foreground().color();
    textformat::stilanwenden(f, code, farbe);
    RichEdit1->mergeCurrentCharFormat(f);
    sekundaerfarbe->setVisible(spbhintergrund->isChecked() || verlaufscode() != 0 || dreidrichtung() != 0);
}

void TfTextEditor::ausrichtungsetzen(std::uint8_t a)
{
    const bool busy = Busy;
    Busy = true;
    QTextCursor c(RichEdit1->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat b;
    b.setAlignment(a == 1 ? Qt::AlignHCenter : a == 2 ? Qt::AlignRight : Qt::AlignLeft);
    c.mergeBlockFormat(b);
    RichEdit1->setAlignment(b.alignment());
    alignment = a;
    Busy = busy;
}

void TfTextEditor::groesseanwenden()
{
    TextSizeFaktor = zd::roundToInt(zd::textmetrik::kLogischeDpi * 0.0393700787);
    const QString t = cbFontSize->currentText().trimmed();
    double h = 0;
    if (!t.isEmpty()) {
        bool ok = false;
        double wert = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok) {
            const QSignalBlocker sperre(cbFontSize);
            cbFontSize->setEditText(m_letztegroesse);
            wert = QString(m_letztegroesse).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok)
                wert = 0;
        } else {
            m_letztegroesse = t;
        }
        if (wert > 1000) {
            const QSignalBlocker sperre(cbFontSize);
            cbFontSize->setEditText(QStringLiteral("1000"));
            wert = 1000;
        }
        h = wert;
    }
    setTextHoehe(h);
    m_fontgroesse = zd::roundToInt(TextHoehe * TextSizeFaktor * 1.38 / 1.1);
    const int px = std::max(1, zd::roundToInt(m_fontgroesse * editorzoomfaktor));
    ganzertext([px](QTextCharFormat &f) { f.setProperty(QTextFormat::FontPixelSize, px); });
}

void TfTextEditor::darstellungsgroesse()
{
    const int i = std::clamp(ComboBox2->currentIndex(), 0, 11);
    editorzoom = i;
    editorzoomfaktor = kZoomstufen[i];
    groesseanwenden();
    layouten();
}

void TfTextEditor::layouten()
{
    if (width() < 922)
        resize(922, height());
    const bool umbruch = spbWordWrap->isChecked();
    LabelZeilenbreite->setVisible(umbruch);
    SpinEdit3->setVisible(umbruch);
    if (umbruch) {
        RichEdit1->setLineWrapMode(QTextEdit::FixedPixelWidth);
        RichEdit1->setLineWrapColumnOrWidth(
            std::max(1, zd::roundToInt(SpinEdit3->value() * TextSizeFaktor * editorzoomfaktor)));
    } else {
        RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    }
}

void TfTextEditor::zeilenbegrenzen()
{
    QTextDocument *doc = RichEdit1->document();
    if (doc->blockCount() <= MaxLines)
        return;
    const bool busy = Busy;
    Busy = true;
    for (int i = doc->blockCount() - 1; i >= MaxLines; --i) {
        QTextCursor c(doc->findBlockByNumber(i));
        c.movePosition(QTextCursor::StartOfBlock);
        c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        setWindowTitle(QString::number(i));
    }
    Busy = busy;
}

std::uint8_t TfTextEditor::dreidrichtung() const
{
    const QRadioButton *dreid[9] = {RadioButton7, RadioButton10, RadioButton9, RadioButton6, RadioButton3,
                                    RadioButton4, RadioButton5, RadioButton8, RadioButton11};
    for (std::uint8_t i = 0; i < 9; ++i)
        if (dreid[i]->isChecked())
            return i;
    return 0;
}

std::uint8_t TfTextEditor::verlaufscode() const
{
    std::uint8_t v = RadioButton14->isChecked() ? 2 : RadioButton13->isChecked() ? 1 : 0;
    if (v != 0)
        v = std::uint8_t(v + (RadioButton16->isChecked() ? 50 : RadioButton17->isChecked() ? 100 : 0));
    return v;
}

void TfTextEditor::dreidgewaehlt()
{
    const bool an = dreidrichtung() != 0;
    if (an) {
        RadioButton12->setChecked(true);
        RadioButton13->setEnabled(false);
        RadioButton14->setEnabled(false);
    } else {
        RadioButton13->setEnabled(true);
        RadioButton14->setEnabled(true);
    }
    const bool verlauf = verlaufscode() != 0;
    SpeedButton3->setVisible(an || verlauf);
    sekundaerfarbe->setVisible(an || verlauf || spbhintergrund->isChecked());
    Label3dTiefe->setVisible(an);
    SpinEdit2->setVisible(an);
}

void TfTextEditor::verlaufgewaehlt()
{
    const bool an = !RadioButton12->isChecked();
    if (an) {
        RadioButton7->setChecked(true);
        for (QRadioButton *r : {RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8,
                                RadioButton9, RadioButton10, RadioButton11})
            r->setEnabled(false);
        GroupBox1->setEnabled(false);
        static_cast<Verlaufsvorschau *>(Verlaufspanel)->vertikal = RadioButton14->isChecked();
        Verlaufspanel->setVisible(true);
        Verlaufspanel->update();
        if (spbhintergrund->isChecked()) {
            spbhintergrund->setChecked(false);
            stiltasten();
        }
        spbhintergrund->setVisible(false);
        SpeedButton3->setVisible(true);
        sekundaerfarbe->setVisible(true);
    } else {
        GroupBox1->setEnabled(true);
        for (QRadioButton *r : {RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8,
                                RadioButton9, RadioButton10, RadioButton11})
            r->setEnabled(true);
        Verlaufspanel->setVisible(false);
        SpeedButton3->setVisible(dreidrichtung() != 0);
        spbhintergrund->setVisible(m_kommentar == 0);
        sekundaerfarbe->setVisible(dreidrichtung() != 0);
    }
}

void TfTextEditor::platzhaltermodus(bool an)
{
    ComboBox1->setEnabled(an);
    ComboBox1->setVisible(an);
    RichEdit1->setReadOnly(an);
    RichEdit1->clear();
    spbNew->setEnabled(!an);
    spbOpen->setEnabled(!an);
    spbPaste->setEnabled(!an);
    Panel2->setMaximumHeight(an ? 0 : QWIDGETSIZE_MAX);
    if (an) {
        if (ComboBox1->currentIndex() < 0)
            ComboBox1->setCurrentIndex(std::clamp(letzterplatzhalter, 0, ComboBox1->count() - 1));
        if (ComboBox1->currentIndex() >= 0)
            RichEdit1->setPlainText(QLatin1Char('$') + projektdatenhook(ComboBox1->currentIndex(), 2) + QLatin1Char('$'));
    }
}

void TfTextEditor::farbpanelsetzen(QPushButton *b, std::int32_t farbe)
{
    b->setStyleSheet(QStringLiteral("background: %1;").arg(zd::alsQColor(zd::Farbe(farbe)).name()));
}

void TfTextEditor::sonderzeicheneinfuegen(const QString &hinweis)
{
    for (const Sonderzeichen &s : kSonderzeichen)
        if (hinweis == u8(s.hinweis)) {
            RichEdit1->textCursor().insertText(zd::cp1252ToString(QByteArray(1, char(s.code))));
            return;
        }
}

// ---- files ----

bool TfTextEditor::LoadFromFile(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return true;
    const QByteArray daten = f.readAll();
    // A hidden field without word wrap; the text reaches the editor directly, not through the
    // clipboard, so the user's clipboard keeps its content.
    QTextDocument hilfe;
    if (!rtf::lesen(daten, hilfe)) {
        QString t = QString::fromUtf8(daten);
        if (t.contains(QChar::ReplacementCharacter))
            t = zd::cp1252ToString(daten);
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (t.endsWith(QLatin1Char('\n')))
            t.chop(1);
        hilfe.setPlainText(t);
    }
    if (hilfe.blockCount() > MaxLines) {
        zeilengrenzemelden(MaxLines);
        QTextCursor c(hilfe.findBlockByNumber(MaxLines));
        c.movePosition(QTextCursor::PreviousCharacter);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    const bool busy = Busy;
    Busy = true;
    RichEdit1->clear();
    QTextCursor ziel(RichEdit1->document());
    ziel.insertFragment(QTextDocumentFragment(&hilfe));
    // tabs are not part of a stored text
    QTextCursor tab(RichEdit1->document());
    while (!(tab = RichEdit1->document()->find(QStringLiteral("\t"), tab)).isNull())
        tab.removeSelectedText();
    Busy = busy;
    return true;
}

void TfTextEditor::spbOpenClick()
{
    zd::DateiAnfrage a;
    a.filter = QStringLiteral("Alle unterstützten Formate|*.txt;*.rtf|TextFiles|*.txt|RichTextFormat|*.rtf|Alle Dateien|*.*");
    a.ordner = programmpfad;
    const auto antwort = zd::dialoge().dateiOeffnen(a);
    if (!antwort || antwort->dateien.isEmpty() || !QFile::exists(antwort->datei()))
        return;
    RichEdit1->clear();
    LoadFromFile(antwort->datei());
    Busy = true;
    ausrichtungsetzen(alignment);
    const int px = std::max(1, zd::roundToInt(m_fontgroesse * editorzoomfaktor));
    ganzertext([this, px](QTextCharFormat &f) {
        f.setProperty(QTextFormat::FontPixelSize, px);
        f.setForeground(zd::alsQColor(zd::Farbe(TextFarbe)));
    });
    Busy = false;
}

void TfTextEditor::spbSaveClick()
{
    zd::DateiAnfrage a;
    a.filter = QStringLiteral("Alle unterstützten Formate|*.rtf;*.txt|TextFiles|*.txt|RichTextFormat|*.rtf|Alle Dateien|*.*");
    a.standardEndung = QStringLiteral("rtf");
    a.ordner = programmpfad;
    const auto antwort = zd::dialoge().dateiSpeichern(a);
    if (!antwort || antwort->dateien.isEmpty())
        return;
    const QString name = antwort->datei();
    const QByteArray daten = name.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive)
                                 ? rtf::schreiben(*RichEdit1->document())
                                 : zd::stringToCp1252(RichEdit1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    if (!zd::dateiersetzen(name, daten))
        zd::fehlermeldung(QStringLiteral("Die Datei ") + name + QStringLiteral(" kann nicht geschrieben werden."));
}

// ---- OK and cancel ----

void TfTextEditor::textzurueckschreiben()
{
    Busy = true;
    QStringList zeilen, stile;
    textformat::ausdokument(*RichEdit1->document(), zeilen, stile);
    if (zeilen.size() == 1 && zeilen[0].isEmpty())
        zeilen.clear(), stile.clear();
    bool ganz = true; // every line the field wraps to is kept
    if (spbWordWrap->isChecked() && !zeilen.isEmpty()) {
        // The field wraps at its width on the screen; the stored lines wrap at the line width in
        // the text's own measure, so the drawing shows the lines the text holds.
        QStringList gz, gs;
        const std::uint16_t hoehe = std::uint16_t(zd::roundToInt(TextHoehe * 1.38 * 10));
        const std::int32_t breite = zahlenwert;
        zahlenwert = SpinEdit3->value() * 10;
        for (qsizetype k = 0; k < zeilen.size() && ganz; ++k) {
            textzeilen[1] = zeilen[k];
            textzeilenstile[1] = stile[k];
            textzeilenanzahl = 1;
            textumbrechen(hoehe, TextName);
            for (int i = 1; i <= textzeilenanzahl && ganz; ++i) {
                ganz = gz.size() < MaxLines;
                if (ganz) {
                    gz << textzeilen[i];
                    gs << textzeilenstile[i];
                }
            }
        }
        zahlenwert = breite;
        zeilen = gz;
        stile = gs;
    }
    // A line the drawing could not keep whole goes on in the next one, as the drawing shows it.
    if (!langezeilenbrechen(zeilen, stile, MaxLines) || !ganz)
        zeilengrenzemelden(MaxLines);
    m_zeilen = zeilen;
    m_stile = stile;
    Connected = false;
    Busy = false;
}

void TfTextEditor::BitBtn1Click()
{
    if (RadioButton2->isChecked() && ComboBox1->currentIndex() >= 0)
        RichEdit1->setPlainText(projektdatenhook(ComboBox1->currentIndex(), 0));
    textabgebrochen = 0;
    text3dtiefe = std::uint8_t(SpinEdit2->value());
    textzeilenabstand = std::uint8_t(SpinEdit1->value());
    text3drichtung = dreidrichtung();
    textverlaufsart = verlaufscode();
    standardfontname = cbFontName->currentText();
    standardtexthoehe = cbFontSize->currentText();
    textzurueckschreiben();
    accept();
}

void TfTextEditor::BitBtn2Click()
{
    textabgebrochen = 1;
    ::primaerfarbe = m_primaer;
    ::sekundaerfarbe = m_sekundaer;
    reject();
}

void TfTextEditor::closeEvent(QCloseEvent *e)
{
    Connected = false;
    letzterplatzhalter = std::max(0, ComboBox1->currentIndex());
    QDialog::closeEvent(e);
}
