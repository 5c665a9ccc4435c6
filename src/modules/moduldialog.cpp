#include "modules/moduldialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/zahlentext.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlzustand.h"
#include "files/zdzdatei.h"
#include "interaction/fangen.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "layers/ebenenoperationen.h"
#include "modules/modulhilfen.h"
#include "platform/dialoge.h"
#include "render/objektrenderer.h"
#include "render/zeichenflaeche.h"

const Fangschalter kFangschalter[9] = {
    {&fangendpunkte, "Fangen auf Endpunkten", "ToolButton24"},
    {&fangmittelpunkte, "Fangen auf Mittelpunkten", "ToolButton25"},
    {&fangquadrantenpunkte, "Fangen auf Quadrantenpunkten", "ToolButton26"},
    {&fangschnittll, "Fangen auf Schnittpunkten Linie-Linie", "ToolButton44"},
    {&fangschnittlk, "Fangen auf Schnittpunkten Linie-Kreis", "ToolButton45"},
    {&fangschnittkk, "Fangen auf Schnittpunkten Kreis-Kreis", "ToolButton46"},
    {&fangschnittlp, "Fangen auf Schnittpunkten Linie-Polygon", "ToolButton194"},
    {&fangschnittpp, "Fangen auf Schnittpunkten Polygon-Polygon", "ToolButton195"},
    {&fangkanten, "Fangen auf Kanten", "ToolButton47"},
};

namespace {

// The snap-radius items; the radius is the item's own value.
const int kRadien[18] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20};

std::vector<TModuldialog *> &gezeigte()
{
    static std::vector<TModuldialog *> liste;
    return liste;
}

zd::Farbe xorfarbe(std::uint8_t modus)
{
    switch (modus) {
    case 0: return zd::rgbFarbe(0, 255, 255);
    case 1: return zd::rgbFarbe(255, 0, 255);
    case 2: return zd::rgbFarbe(255, 255, 0);
    default: return zd::rgbFarbe(255, 255, 255);
    }
}

void warten(int ms)
{
    QElapsedTimer t;
    t.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
    while (t.elapsed() < ms);
}

QAbstractButton *hauptfensterknopf(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QMainWindow"))
            if (auto *b = w->findChild<QAbstractButton *>(QString::fromLatin1(name)))
                return b;
    return nullptr;
}

void farbeanzeigen(QToolButton *k, std::int32_t f)
{
    k->setStyleSheet(QStringLiteral("background-color: %1").arg(zd::alsQColor(zd::Farbe(f)).name()));
}

QToolButton *knopf(QWidget *eltern, const QString &name, const QString &hinweis, const QString &text)
{
    auto *b = new QToolButton(eltern);
    b->setObjectName(name);
    b->setToolTip(hinweis);
    b->setText(text);
    return b;
}

} // namespace

TModuldialog::TModuldialog(const Modulmitglied &m, QWidget *parent)
    : QDialog(parent), farbe(*m.farbe), m_mitglied(m)
{
    setWindowTitle(m.titel);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowState(Qt::WindowMaximized);
    setMinimumSize(1050, 700);

    auto *haupt = new QHBoxLayout(this);
    // The form keeps its own minimum; the layout must not shrink it to the controls.
    haupt->setSizeConstraint(QLayout::SetNoConstraint);
    auto *links = new QVBoxLayout;
    haupt->addLayout(links, 0);

    GroupBox1 = new QGroupBox(QStringLiteral("System konstruieren"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    konstruktion = new QVBoxLayout(GroupBox1);
    auto *reihe = new QHBoxLayout;
    SpeedButton7 = knopf(GroupBox1, QStringLiteral("SpeedButton7"), QStringLiteral("System löschen"), QStringLiteral("System löschen"));
    SpeedButton25 = knopf(GroupBox1, QStringLiteral("SpeedButton25"), QStringLiteral("Schritt zurück"), QStringLiteral("Schritt zurück"));
    Shape1 = knopf(GroupBox1, QStringLiteral("Shape1"), QStringLiteral("Farbe auswählen"), QString());
    Shape1->setFixedSize(24, 24);
    reihe->addWidget(SpeedButton7);
    reihe->addWidget(SpeedButton25);
    reihe->addStretch();
    reihe->addWidget(Shape1);
    konstruktion->addLayout(reihe);
    links->addWidget(GroupBox1);

    GroupBox3 = new QGroupBox(this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    tabellenplatz = new QVBoxLayout(GroupBox3);
    links->addWidget(GroupBox3, 1);

    GroupBox4 = new QGroupBox(QStringLiteral("System exportieren"), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto *ex = new QVBoxLayout(GroupBox4);
    auto *versatz = new QHBoxLayout;
    versatz->addWidget(new QLabel(QStringLiteral("Mit einem Offset von "), GroupBox4));
    Edit2 = new QLineEdit(QStringLiteral("0"), GroupBox4);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3 = new QLineEdit(QStringLiteral("0"), GroupBox4);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    versatz->addWidget(new QLabel(m.versatz1, GroupBox4));
    versatz->addWidget(Edit2);
    versatz->addWidget(new QLabel(m.versatzeinheit, GroupBox4));
    versatz->addWidget(new QLabel(m.versatz2, GroupBox4));
    versatz->addWidget(Edit3);
    versatz->addWidget(new QLabel(m.versatzeinheit, GroupBox4));
    ex->addLayout(versatz);
    CheckBox1 = new QCheckBox(m.checkbox1text, GroupBox4);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    ex->addWidget(CheckBox1);
    Button1 = new QPushButton(m.button1text, GroupBox4);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setEnabled(false);
    Button2 = new QPushButton(QStringLiteral("Speichern als CAD-Datei (*.zdz)"), GroupBox4);
    Button2->setObjectName(QStringLiteral("Button2"));
    ex->addWidget(Button1);
    ex->addWidget(Button2);
    links->addWidget(GroupBox4);
    Button3 = new QPushButton(QStringLiteral("Eingabe beenden"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    links->addWidget(Button3);

    GroupBox2 = new QGroupBox(QStringLiteral("Kontrollgrafik"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *rechts = new QVBoxLayout(GroupBox2);
    auto *GroupBox5 = new QHBoxLayout;
    SpeedButton1 = knopf(GroupBox2, QStringLiteral("SpeedButton1"), QStringLiteral("Verkleinern"), QStringLiteral("-"));
    SpeedButton2 = knopf(GroupBox2, QStringLiteral("SpeedButton2"), QStringLiteral("Vergrößern"), QStringLiteral("+"));
    SpeedButton3 = knopf(GroupBox2, QStringLiteral("SpeedButton3"), QStringLiteral("Originalgröße"), QStringLiteral("1:1"));
    SpeedButton4 = knopf(GroupBox2, QStringLiteral("SpeedButton4"), QStringLiteral("Angepaßte Breite"), QStringLiteral("↔"));
    SpeedButton5 = knopf(GroupBox2, QStringLiteral("SpeedButton5"), QStringLiteral("Alles zeigen"), QStringLiteral("↕"));
    for (QToolButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
        GroupBox5->addWidget(b);
    Edit4 = new QLineEdit(GroupBox2);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->setToolTip(QStringLiteral("Zoom"));
    Edit4->setFixedWidth(48);
    GroupBox5->addWidget(Edit4);
    GroupBox5->addWidget(new QLabel(QStringLiteral("%"), GroupBox2));
    for (int i = 0; i < 9; ++i) {
        fangknoepfe[i] = knopf(GroupBox2, QStringLiteral("SpeedButton%1").arg(8 + i),
                               QString::fromUtf8(kFangschalter[i].hinweis), QString::number(i + 1));
        fangknoepfe[i]->setCheckable(true);
        GroupBox5->addWidget(fangknoepfe[i]);
        connect(fangknoepfe[i], &QToolButton::clicked, this, [this, i] { fangknopfClick(i); });
    }
    ComboBox1 = new QComboBox(GroupBox2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("Fangradius"));
    ComboBox1->setMinimumWidth(56);
    for (int r : kRadien)
        ComboBox1->addItem(QString::number(r));
    GroupBox5->addWidget(ComboBox1);
    GroupBox5->addStretch();
    rechts->addLayout(GroupBox5);
    ScrollBox1 = new QScrollArea(GroupBox2);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(false);
    ScrollInhalt = new QWidget;
    PaintBox1 = new Zeichenflaeche(ScrollInhalt);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setWidget(ScrollInhalt);
    rechts->addWidget(ScrollBox1, 1);
    haupt->addWidget(GroupBox2, 1);

    dummy = new QLineEdit(this);
    dummy->setObjectName(QStringLiteral("dummy"));
    dummy->setGeometry(-100, 0, 10, 10);

    // FormCreate
    farbe = m.startfarbe;
    farbeanzeigen(Shape1, farbe);
    // shows the snap radius; setting it from the list here would change it for the whole program
    fangradiusanzeigen();

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(Edit4, &QLineEdit::editingFinished, this, [this] { Edit4Exit(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(SpeedButton25, &QToolButton::clicked, this, [this] { SpeedButton25Click(); });
    connect(Shape1, &QToolButton::clicked, this, [this] { Shape1MouseDown(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { close(); });
    connect(Edit2, &QLineEdit::editingFinished, this, [this] { Edit2Exit(); });
    connect(Edit3, &QLineEdit::editingFinished, this, [this] { Edit3Exit(); });
    connect(dummy, &QLineEdit::textChanged, this, [this] {
        if (!dummy->text().isEmpty())
            dummy->clear();
    });
    PaintBox1->mausbewegt = [this](QMouseEvent *e) {
        PaintBox1MouseMove(int(e->position().x()), int(e->position().y()));
    };
    PaintBox1->mausgedrueckt = [this](QMouseEvent *e) {
        PaintBox1MouseDown(e->button(), int(e->position().x()), int(e->position().y()));
    };
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
}

TModuldialog::~TModuldialog()
{
    auto &l = gezeigte();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void TModuldialog::tastenfilterinstallieren()
{
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

QToolButton *TModuldialog::modusknopf(const QString &name, const QString &hinweis, const QString &text)
{
    QToolButton *b = knopf(GroupBox1, name, hinweis, text);
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    konstruktion->addWidget(b);
    m_modusknoepfe.push_back(b);
    return b;
}

void TModuldialog::moduswaehlen(std::int32_t m, QToolButton *knopf)
{
    modus = m;
    for (QToolButton *b : m_modusknoepfe)
        b->setChecked(b == knopf);
    ersterpunkt = 1;
    weiterepunkte = 0;
    altepositionx = altepositiony = -1;
    punktanzahl = 0;
}

void TModuldialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (m_geschlossen) {
        // Without a window manager that maximises, the form takes the screen itself.
        if (const QScreen *s = screen(); s && width() < s->availableGeometry().width() - 50)
            setGeometry(s->availableGeometry());
        m_geschlossen = false;
        auto &l = gezeigte();
        if (std::find(l.begin(), l.end(), this) == l.end())
            l.push_back(this);
        FormShow();
    }
}

void TModuldialog::FormShow()
{
    modus = 0;
    zeilenanzahl = 0;
    for (QToolButton *b : m_modusknoepfe)
        b->setChecked(false);
    modusknoepfelosen();
    warten(1);
    for (int i = 0; i < 9; ++i)
        fangknoepfe[i]->setChecked(*kFangschalter[i].schalter == 1);
    tabellenleeren();
    altversatzx = bildversatzx;
    altversatzy = bildversatzy;
    bildversatzx = blattlinks;
    bildversatzy = blattoben;
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchY() : 72.0;
    mmprobildpunkt = 25.4 / (dpi > 0 ? dpi : 72.0);
    const int breite = std::max(1, ScrollBox1->viewport()->width() - 20);
    zoomfaktor = double(blattbreite) / breite;
    geometriesetzen(0);
    zoomanzeigen();
    grafikversatzx = blattlinks;
    grafikversatzy = blattoben;

    int a = 0, f = 0;
    if (m_mitglied.flagge && *m_mitglied.flagge == 1) {
        for (int l = 1; l <= kMaxPlanteile; ++l)
            if (planteilnamen[l] == m_mitglied.systemebene)
                a = l;
        if (a)
            for (int u = 1; u <= kMaxFolien; ++u)
                if (foliennamen[a][u] == m_mitglied.ersteunterebene)
                    f = u;
    }
    if (a && f) {
        if (m_mitglied.systemlayeranzeigen)
            setlayer(m_mitglied.systemebene);
        undogrenze = aktuellerundoschritt;
        SpeedButton7->setVisible(true);
        Button1->setEnabled(true);
        Button2->setEnabled(true);
        SpeedButton25->setVisible(false);
        modus = 0;
        systemlesen();
    } else {
        undogrenze = aktuellerundoschritt + 1;
        SpeedButton7->setVisible(false);
        Button1->setEnabled(false);
        Button2->setEnabled(false);
        SpeedButton25->setVisible(false);
        tabellenleeren();
        systemfehlt();
    }
    tabellenkoepfe();
    fangradiusanzeigen();
    PaintBox1Paint();
    altepositionx = altepositiony = -1;
}

int TModuldialog::prozent() const
{
    return zd::roundToInt(mmprobildpunkt / zoomfaktor * 100);
}

void TModuldialog::zoomanzeigen()
{
    Edit4->setText(QString::number(prozent()));
}

void TModuldialog::geometriesetzen(int links)
{
    const int w = std::max(1, zd::roundToInt(blattbreite / zoomfaktor));
    const double letztesoben = blattanzahl >= 1 ? blattrechtecke[std::clamp(blattanzahl, 1, int(kMaxBlaetter))].oben : blattoben;
    const int h = std::max(1, zd::roundToInt((letztesoben - blattoben + blatthoehe) / zoomfaktor));
    const int client = ScrollBox1->viewport()->width();
    int l = links;
    if (w < client - 20)
        l = zd::roundToInt((client - w - 20) / 2.0);
    ScrollInhalt->resize(l + w, h);
    PaintBox1->setGeometry(l, 0, w, h);
}

void TModuldialog::PaintBox1Paint()
{
    const std::uint16_t n = punktanzahl;
    std::vector<double> sx(punktex + 1, punktex + 1 + n), sy(punktey + 1, punktey + 1 + n);
    zd::Leinwand &c = PaintBox1->leinwand();
    if (c.groesse() != PaintBox1->size())
        c.setGroesse(PaintBox1->size().expandedTo(QSize(1, 1)));
    const int w = PaintBox1->width(), h = PaintBox1->height();
    zd::zeichnen::stiftsetzen(c, 0, zd::StiftModus::Copy);
    zd::zeichnen::pinselsetzen(c, zd::rgbFarbe(255, 255, 255));
    c.fuellen(QRect(0, 0, w, h), zd::rgbFarbe(255, 255, 255));
    const double oben1 = blattanzahl >= 1 ? blattrechtecke[1].oben : blattoben;
    const int T = zd::roundToInt((oben1 - blattoben) / zoomfaktor);
    c.rectangle(0, T, zd::roundToInt(blattbreite / zoomfaktor), T + zd::roundToInt(blatthoehe / zoomfaktor));
    if (objektanzahl > 0)
        zeichnungzeichnen(c, 1, objektanzahl, zd::roundToInt(grafikversatzx), zd::roundToInt(grafikversatzy), w, h,
                          0, 0, w, h, zoomfaktor, massstab);
    startparameter();
    punktanzahl = n;
    std::copy(sx.begin(), sx.end(), punktex + 1);
    std::copy(sy.begin(), sy.end(), punktey + 1);
    PaintBox1->zeigen();
}

void TModuldialog::startparameter()
{
    zd::Leinwand &c = PaintBox1->leinwand();
    zd::zeichnen::stiftsetzen(c, xorfarbe(zeichenfarbmodus), zd::StiftModus::Xor);
    c.setPinselStil(zd::PinselStil::Clear);
}

void TModuldialog::fadenkreuz(double x, double y)
{
    zd::Leinwand &c = PaintBox1->leinwand();
    const int X = zd::roundToInt(x), Y = zd::roundToInt(y);
    zd::zeichnen::stiftsetzen(c, xorfarbe(fadenkreuzfarbe), zd::StiftModus::Xor);
    if (::fadenkreuz == 1) {
        c.moveTo(0, Y);
        c.lineTo(PaintBox1->width(), Y);
        c.moveTo(X, 0);
        c.lineTo(X, PaintBox1->height());
    } else {
        c.moveTo(X - 5, Y);
        c.lineTo(X + 6, Y);
        c.moveTo(X, Y - 5);
        c.lineTo(X, Y + 6);
    }
    startparameter();
    PaintBox1->zeigen();
}

void TModuldialog::PaintBox1MouseMove(int X, int Y)
{
    dummy->setFocus();
    if (ersterpunkt == 1)
        MausbewegenPunkt1(X, Y);
    if (weiterepunkte == 1 && modus > 0)
        MausbewegenPunkt2(X, Y);
}

void TModuldialog::MausbewegenPunkt1(int X, int Y)
{
    if (altepositionx != -1 || altepositiony != -1)
        altepositionloeschen1();
    if (modus > 0) {
        fangpunktsuchen(X, Y, punkt1x, punkt1y);
        fadenkreuz(punkt1x, punkt1y);
        altepositionx = punkt1x;
        altepositiony = punkt1y;
    }
}

void TModuldialog::altepositionloeschen1()
{
    if (altepositionx != -1 || altepositiony != -1)
        fadenkreuz(altepositionx, altepositiony);
    altepositionx = altepositiony = -1;
}

void TModuldialog::MausbewegenPunkt2(int X, int Y)
{
    if (altepositionx != -1 || altepositiony != -1)
        altepositionloeschen2();
    fangpunktsuchen(X, Y, punkt2x, punkt2y);
    fadenkreuz(punkt2x, punkt2y);
    gummifigur(punkt2x, punkt2y);
    altepositionx = punkt2x;
    altepositiony = punkt2y;
}

void TModuldialog::altepositionloeschen2()
{
    fadenkreuz(altepositionx, altepositiony);
    gummifigur(altepositionx, altepositiony);
    altepositionx = altepositiony = -1;
}

void TModuldialog::abbrechen()
{
    PaintBox1Paint();
    altepositionx = altepositiony = -1;
    ersterpunkt = 1;
    weiterepunkte = 0;
    punkt1x = punkt1y = 0;
    punktanzahl = 0;
}

void TModuldialog::zoomsetzen(double neu, int links)
{
    const double alt = zoomfaktor;
    const bool puffer = zoombehaeltpuffer();
    punkt1x *= alt;
    punkt1y *= alt;
    if (puffer)
        for (int i = 1; i <= punktanzahl; ++i) {
            punktex[i] *= alt;
            punktey[i] *= alt;
        }
    zoomfaktor = neu;
    geometriesetzen(links);
    zoomanzeigen();
    PaintBox1Paint();
    punkt1x /= neu;
    punkt1y /= neu;
    if (puffer)
        for (int i = 1; i <= punktanzahl; ++i) {
            punktex[i] /= neu;
            punktey[i] /= neu;
        }
    altepositionx = altepositiony = -1;
}

void TModuldialog::SpeedButton1Click()
{
    int p;
    try {
        p = textalsganzzahl(Edit4->text()) - 25;
    } catch (const Konvertierungsfehler &) {
        zd::fehlermeldung(QStringLiteral("'%1' ist kein gültiger ganzzahliger Wert").arg(Edit4->text()));
        return;
    }
    p = std::max(p, 25);
    const int altb = PaintBox1->width(), alth = PaintBox1->height();
    zoomsetzen(mmprobildpunkt * 100 / p, 0);
    QScrollBar *hb = ScrollBox1->horizontalScrollBar(), *vb = ScrollBox1->verticalScrollBar();
    hb->setValue(hb->value() - zd::roundToInt((altb - hb->maximum()) / 2.0));
    vb->setValue(vb->value() - zd::roundToInt((alth - vb->maximum()) / 2.0));
    startparameter();
}

void TModuldialog::SpeedButton2Click()
{
    int p;
    try {
        p = textalsganzzahl(Edit4->text()) + 25;
    } catch (const Konvertierungsfehler &) {
        zd::fehlermeldung(QStringLiteral("'%1' ist kein gültiger ganzzahliger Wert").arg(Edit4->text()));
        return;
    }
    p = std::min(p, 400);
    QScrollBar *hb = ScrollBox1->horizontalScrollBar(), *vb = ScrollBox1->verticalScrollBar();
    const int hv = hb->maximum(), vv = vb->maximum();
    zoomsetzen(mmprobildpunkt * 100 / p, 0);
    hb->setValue(hb->value() + zd::roundToInt((hb->maximum() - hv) / 2.0));
    vb->setValue(vb->value() + zd::roundToInt((vb->maximum() - vv) / 2.0));
    warten(1);
}

void TModuldialog::SpeedButton3Click()
{
    zoomsetzen(mmprobildpunkt, 0);
}

void TModuldialog::SpeedButton4Click()
{
    PaintBox1->resize(ScrollBox1->viewport()->width(), PaintBox1->height());
    warten(1);
    const int w = std::max(1, ScrollBox1->viewport()->width());
    zoomsetzen(double(blattbreite) / w, 1);
}

void TModuldialog::SpeedButton5Click()
{
    for (int i = 0; i < 2; ++i) {
        const int h = std::max(1, ScrollBox1->viewport()->height());
        zoomsetzen(double(blatthoehe) / h, 0);
        QCoreApplication::processEvents();
    }
}

void TModuldialog::Edit4Exit()
{
    int p = 100;
    try {
        p = std::clamp(textalsganzzahl(Edit4->text()), 25, 400);
    } catch (const Konvertierungsfehler &) {
        p = 100;
    }
    zoomsetzen(mmprobildpunkt * 100 / p, 0);
}

void TModuldialog::FormKeyDown(int key, Qt::KeyboardModifiers mods)
{
    if (Edit4->hasFocus())
        return;
    QScrollBar *hb = ScrollBox1->horizontalScrollBar(), *vb = ScrollBox1->verticalScrollBar();
    const bool block = mods & Qt::KeypadModifier;
    auto schieben = [&](int dx, int dy) {
        hb->setValue(hb->value() + dx);
        vb->setValue(vb->value() + dy);
    };
    switch (key) {
    case Qt::Key_Left: schieben(-10, 0); return;
    case Qt::Key_Right: schieben(10, 0); return;
    case Qt::Key_Up: schieben(0, -10); return;
    case Qt::Key_Down: schieben(0, 10); return;
    case Qt::Key_Escape:
        if (m_mitglied.escabbrechen)
            abbrechen();
        return;
    default: break;
    }
    if (!block)
        return;
    switch (key) {
    case Qt::Key_4: schieben(-10, 0); break;
    case Qt::Key_6: schieben(10, 0); break;
    case Qt::Key_8: schieben(0, -10); break;
    case Qt::Key_2: schieben(0, 10); break;
    case Qt::Key_7: schieben(-10, -10); break;
    case Qt::Key_9: schieben(10, -10); break;
    case Qt::Key_1: schieben(-10, 10); break;
    case Qt::Key_3: schieben(10, 10); break;
    case Qt::Key_0: SpeedButton5Click(); break;
    case Qt::Key_Plus: SpeedButton2Click(); break;
    case Qt::Key_Minus: SpeedButton1Click(); break;
    default: break;
    }
}

bool TModuldialog::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (o == Edit4 && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            focusNextChild();
            return true;
        }
        FormKeyDown(k->key(), k->modifiers());
        if (k->key() == Qt::Key_Escape)
            return true; // Esc never closes a module dialog
    }
    return QDialog::eventFilter(o, e);
}

void TModuldialog::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TModuldialog::fangknopfClick(int i)
{
    std::uint8_t &s = *kFangschalter[i].schalter;
    s = s == 1 ? 0 : 1;
    fangknoepfe[i]->setChecked(s == 1);
    if (QAbstractButton *b = hauptfensterknopf(kFangschalter[i].hauptknopf))
        b->setChecked(s == 1);
}

void TModuldialog::fangradiusanzeigen()
{
    const int r = std::clamp(int(fangradiusbasis), 1, 20);
    const int *treffer = std::find(std::begin(kRadien), std::end(kRadien), r);
    if (treffer != std::end(kRadien))
        ComboBox1->setCurrentIndex(int(treffer - std::begin(kRadien)));
    else
        ComboBox1->setEditText(QString::number(r));
}

void TModuldialog::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex();
    if (i >= 0 && i < 18)
        fangradiusbasis = std::uint8_t(kRadien[i]);
}

void TModuldialog::setlayer(const QString &name)
{
    int a = 0;
    for (int l = 1; l <= kMaxPlanteile; ++l)
        if (planteilnamen[l] == name)
            a = l;
    const bool flagge = m_mitglied.flagge && *m_mitglied.flagge == 1;
    if (a) {
        aktivesplanteil = std::uint8_t(a);
        aktivefolie = planteilfolien[a] ? planteilfolien[a] : 1;
        planteilauswahlaktualisieren();
        folienauswahlaktualisieren();
        if (m_mitglied.merken != Modulmitglied::Merken::ImmerMitFlagge || flagge)
            if (m_mitglied.merken != Modulmitglied::Merken::NurVorhandenMitFlagge || flagge)
                systemplanteil = std::uint8_t(a);
        return;
    }
    int j = 0;
    for (int l = 1; l <= kMaxPlanteile && !j; ++l)
        if (planteilnamen[l].isEmpty())
            j = l;
    if (j) {
        planteilnamen[j] = name;
        aktivesplanteil = std::uint8_t(j);
        for (int u = 1; u <= kMaxFolien; ++u)
            foliennamen[j][u].clear();
        if (name == m_mitglied.systemebene)
            foliennamen[j][1] = m_mitglied.ersteunterebene;
        aktivefolie = 1;
        planteilfolien[j] = 1;
        planteilmassstaebe[j] = massstab;
        if (m_mitglied.alleunterebenenzeigen)
            folienanzeige[j] = 1;
        planteilauswahlaktualisieren();
        folienauswahlaktualisieren();
    }
    if (m_mitglied.merken == Modulmitglied::Merken::NurVorhandenMitFlagge)
        return; // the new layer is remembered by setsublayer
    if (m_mitglied.merken == Modulmitglied::Merken::ImmerMitFlagge && !flagge)
        return;
    systemplanteil = aktivesplanteil;
}

void TModuldialog::setsublayer(const QString &name)
{
    const int a = aktivesplanteil;
    int s = 0;
    for (int u = 1; u <= kMaxFolien; ++u)
        if (foliennamen[a][u] == name)
            s = u;
    if (s) {
        aktivefolie = std::uint8_t(s);
        planteilfolien[a] = std::uint8_t(s);
        planteilauswahlaktualisieren();
        folienauswahlaktualisieren();
        if (m_mitglied.flagge && *m_mitglied.flagge == 1)
            systemplanteil = aktivesplanteil;
        return;
    }
    for (int u = 1; u <= kMaxFolien; ++u)
        if (foliennamen[a][u].isEmpty()) {
            foliennamen[a][u] = name;
            aktivefolie = std::uint8_t(u);
            planteilfolien[a] = std::uint8_t(u);
            planteilauswahlaktualisieren();
            folienauswahlaktualisieren();
            return;
        }
}

bool TModuldialog::checkplatte(double x, double y) const
{
    const double X = x * zoomfaktor + bildversatzx;
    const double Y = y * zoomfaktor + bildversatzy;
    if (!m_mitglied.flagge || *m_mitglied.flagge != 1)
        return false;
    return polygontest(umriss, zd::roundToInt(X), zd::roundToInt(Y));
}

void TModuldialog::tabellezuruecksetzen(QTableWidget *t)
{
    t->clearContents();
    t->setRowCount(1);
}

void TModuldialog::systemloeschenkern()
{
    bildversatzx = altversatzx;
    bildversatzy = altversatzy;
    if (systemplanteil >= 1 && planteilnamen[systemplanteil] == m_mitglied.systemebene) {
        Planteilaktivierenklick(systemplanteil);
        AktuellenPlanteillschen1Click(false);
    }
    systemplanteil = 0;
    bildversatzx = blattlinks;
    bildversatzy = blattoben;
    SpeedButton7->setVisible(false);
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    SpeedButton25->setVisible(false);
    undogrenze = aktuellerundoschritt + 1;
    SpeedButton5Click();
    zeilenanzahl = 0;
    tabellenleeren();
    SpeedButton7->setChecked(false);
}

void TModuldialog::SpeedButton7Click()
{
    systemloeschenkern();
}

bool TModuldialog::schrittzurueckkern()
{
    if (undogrenze >= aktuellerundoschritt)
        return false;
    rueckgaengig();
    return true;
}

void TModuldialog::SpeedButton25Click()
{
    if (!schrittzurueckkern())
        return;
    PaintBox1Paint();
    altepositionx = altepositiony = -1;
    if (aktuellerundoschritt <= undogrenze)
        SpeedButton25->setVisible(false);
}

void TModuldialog::Button2Click()
{
    exportohneaktivierung = 1;
    try {
        zd::DateiAnfrage a;
        a.titel = m_mitglied.exporttitel;
        a.filter = QStringLiteral("DXF-Dateien (*.dxf)|*.dxf|Windows-Metafile (*.wmf)|*.wmf|MBA-Dateien (*.mba)|*.mba|Zeichnung (*.zdz)|*.zdz");
        a.filterIndex = 4;
        a.standardEndung = QStringLiteral("zdz");
        if (auto antwort = zd::dialoge().dateiSpeichern(a)) {
            QString ziel = antwort->datei();
            const qsizetype punkt = ziel.lastIndexOf(QLatin1Char('.'));
            if (punkt > ziel.lastIndexOf(QLatin1Char('/')))
                ziel.truncate(punkt);
            ziel += QStringLiteral(".zdz");
            systemexport = 1;
            zeichnungsdateischreiben(ziel);
        }
    } catch (...) {
    }
    systemexport = 0;
    bereichsrefresh = 0;
    exportohneaktivierung = 0;
}

bool TModuldialog::versatzlesen(QLineEdit *e, double &wert) const
{
    try {
        wert = textalszahl(e->text());
        return true;
    } catch (const Konvertierungsfehler &) {
        return false;
    }
}

void TModuldialog::Edit2Exit()
{
    double v = 0;
    Edit2->setText(versatzlesen(Edit2, v) && !Edit2->text().isEmpty() ? kurzzahl(v) : QStringLiteral("0"));
}

void TModuldialog::Edit3Exit()
{
    double v = 0;
    Edit3->setText(versatzlesen(Edit3, v) && !Edit3->text().isEmpty() ? kurzzahl(v) : QStringLiteral("0"));
}

void TModuldialog::Shape1MouseDown()
{
    if (auto f = zd::dialoge().farbe(zd::Farbe(farbe)))
        farbe = std::int32_t(*f);
    farbeanzeigen(Shape1, farbe);
}

void TModuldialog::FormClose()
{
    if (m_geschlossen)
        return;
    m_geschlossen = true;
    bildversatzx = altversatzx;
    bildversatzy = altversatzy;
    auto &l = gezeigte();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void TModuldialog::closeEvent(QCloseEvent *e)
{
    FormClose();
    QDialog::closeEvent(e);
}

void TModuldialog::done(int r)
{
    FormClose();
    QDialog::done(r);
}

bool modulzeichenflaechegezeigt(Modulfenster f, std::int32_t &b, std::int32_t &h)
{
    for (TModuldialog *d : gezeigte())
        if (d->mitglied().fenster == f && d->isVisible()) {
            b = d->PaintBox1->width();
            h = d->PaintBox1->height();
            return true;
        }
    return false;
}
