#include "app/TEbenenmanager.h"

#include "app/dauerformen.h"
#include "app/dialogfelder.h"
#include "app/fenster.h"
#include "app/hauptbefehle.h"
#include "app/meldung.h"
#include "core/globals.h"
#include "layers/ebenen.h"
#include "layers/ebenenoperationen.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

const QString kSchluessel = QStringLiteral("Zendrix");
const QString kAbschnitt = QStringLiteral("Ebenenmanager");
constexpr int kHilfethema = 10306;
constexpr int kLeistenhoehe = 41;
constexpr int kZeilenhoehe = 24;

const QColor kAktiveebene(159, 191, 223);
const QColor kAktuellefolie(223, 239, 255);

int registryzahl(const QString &name, int vorgabe)
{
    bool ok = false;
    const int v = meldung::registrylesen(kSchluessel, kAbschnitt, name, QString::number(vorgabe)).trimmed().toInt(&ok);
    return ok ? v : vorgabe;
}

class Zellenmaler : public QStyledItemDelegate {
public:
    explicit Zellenmaler(TEbenenmanager *m) : QStyledItemDelegate(m), m_m(m) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        p->save();
        p->setClipRect(o.rect);
        m_m->zellezeichnen(*p, o.rect, i.row(), i.column());
        p->restore();
    }

private:
    TEbenenmanager *m_m;
};

// The glyphs are drawn here rather than loaded: 16 x 16, transparent.
QPixmap glyphe(const std::function<void(QPainter &)> &malen)
{
    QPixmap b(16, 16);
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    malen(p);
    return b;
}

void auge(QPainter &p, bool offen)
{
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(offen ? QColor(255, 255, 255) : QColor(200, 200, 200));
    p.drawEllipse(QRectF(1.5, 4.5, 13, 7));
    if (offen) {
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
    } else {
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
    }
}

void kasten(QPainter &p, bool an)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (an) {
        p.setPen(QPen(Qt::black, 2));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(12, 4.5)}));
    }
}

void schloss(QPainter &p, bool zu, const QColor &farbe)
{
    p.setPen(QPen(farbe, 1.5));
    p.setBrush(Qt::NoBrush);
    if (zu)
        p.drawArc(QRectF(4.5, 1.5, 7, 8), 0, 180 * 16);
    else
        p.drawArc(QRectF(8.5, 1.5, 7, 8), 0, 180 * 16);
    p.setBrush(farbe);
    p.drawRect(QRectF(3.5, 6.5, 9, 7));
}

void modus(QPainter &p, int m)
{
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < 3; ++i) {
        const bool voll = m == 1 || (m == 0 && i == 0) || (m == 2 && i != 1);
        p.setBrush(voll ? QColor(Qt::black) : QColor(Qt::white));
        p.drawRect(QRectF(2.5, 2.5 + 4 * i, 11, 3));
    }
}

void falte(QPainter &p, bool gefaltet)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 3.5, 9, 9));
    p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
    if (gefaltet)
        p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
}

QToolButton *knopf(QWidget *eltern, int nummer, const char *hinweis, bool umschalter)
{
    auto *b = new QToolButton(eltern);
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(nummer));
    b->setToolTip(QString::fromUtf8(hinweis));
    b->setAutoRaise(true);
    b->setCheckable(umschalter);
    b->resize(22, 22);
    return b;
}

QPushButton *textknopf(QWidget *eltern, const char *name, const char *titel, const char *hinweis)
{
    auto *b = new QPushButton(QString::fromUtf8(titel), eltern);
    b->setObjectName(QString::fromLatin1(name));
    if (*hinweis)
        b->setToolTip(QString::fromUtf8(hinweis));
    b->setAutoDefault(false);
    b->resize(89, 25);
    return b;
}

TEbenenmanager *manager()
{
    return qobject_cast<TEbenenmanager *>(dauerform(QStringLiteral("TEbenenmanager")));
}

QComboBox *hauptbox(const char *name)
{
    return Fenster ? zd::kind<QComboBox>(Fenster, QString::fromLatin1(name)) : nullptr;
}

void hauptzeichnen()
{
    bereichsrefresh = 0;
    if (Fenster)
        Fenster->Figurzeichnen();
}

} // namespace

TEbenenmanager::TEbenenmanager(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Ebenenmanager"));
    setWindowTitle(QStringLiteral("Ebenenmanager"));
    setSizeGripEnabled(true);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColumnCount(kEbenenmanagerspalten);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(kZeilenhoehe);
    StringGrid1->setShowGrid(false);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    StringGrid1->setItemDelegate(new Zellenmaler(this));
    connect(StringGrid1, &QTableWidget::cellClicked, this, &TEbenenmanager::zelleklicken);

    m_sicht = {glyphe([](QPainter &p) { auge(p, true); }), glyphe([](QPainter &p) { auge(p, false); }),
               glyphe([](QPainter &p) { kasten(p, true); }), glyphe([](QPainter &p) { kasten(p, false); })};
    m_schutz = {glyphe([](QPainter &p) { schloss(p, false, QColor(0, 128, 0)); }),
                glyphe([](QPainter &p) { schloss(p, true, QColor(192, 0, 0)); }),
                glyphe([](QPainter &p) { schloss(p, true, QColor(160, 160, 160)); })};
    m_modus = {glyphe([](QPainter &p) { modus(p, 0); }), glyphe([](QPainter &p) { modus(p, 1); }),
               glyphe([](QPainter &p) { modus(p, 2); })};
    m_falte = {glyphe([](QPainter &p) { falte(p, true); }), glyphe([](QPainter &p) { falte(p, false); })};

    SpeedButton[1] = knopf(Panel1, 1, "Nur aktive Ebene sichtbar", true);
    SpeedButton[2] = knopf(Panel1, 2, "Alle Ebenen sichtbar", true);
    SpeedButton[3] = knopf(Panel1, 3, "Ausgewählte Ebenen sichtbar", true);
    auto *gruppe = new QButtonGroup(this);
    for (int i = 1; i <= 3; ++i) {
        gruppe->addButton(SpeedButton[size_t(i)], i);
        SpeedButton[size_t(i)]->setIcon(QIcon(m_modus[size_t(i - 1)]));
        connect(SpeedButton[size_t(i)], &QToolButton::clicked, this, [this, i] { anzeigeknopf(i - 1); });
    }
    SpeedButton[4] = knopf(Panel1, 4, "Alle Ebenen und Unterebenen sichtbar", true);
    SpeedButton[4]->setIcon(QIcon(m_sicht[0]));
    connect(SpeedButton[4], &QToolButton::clicked, this, [this] {
        if (QAction *a = Fenster ? Fenster->aktion(QStringLiteral("Allesichtbar")) : nullptr)
            a->trigger();
        else
            AllesichtbarClick();
        SpeedButton[4]->setChecked(allesichtbar != 0);
    });
    SpeedButton[5] = knopf(Panel1, 5, "Inaktive Ebenen grau darstellen", true);
    SpeedButton[6] = knopf(Panel1, 6, "Inaktive Unterebenen grau darstellen", true);
    SpeedButton[5]->setText(QStringLiteral("E"));
    SpeedButton[6]->setText(QStringLiteral("U"));
    connect(SpeedButton[5], &QToolButton::clicked, this, [this] { grauknopf(true); });
    connect(SpeedButton[6], &QToolButton::clicked, this, [this] { grauknopf(false); });
    Button1 = textknopf(Panel1, "Button1", "Neue Ebene...", "Neue Ebene");
    Button2 = textknopf(Panel1, "Button2", "Neu Unterebene...", "Neue Unterebene");
    Button3 = textknopf(Panel1, "Button3", "&Hilfe", "");
    Button4 = textknopf(Panel1, "Button4", "<", "Reduzierter Modus");
    Button4->resize(22, 25);
    connect(Button1, &QPushButton::clicked, this, [this] {
        NeuerPlanteil1Click();
        fixstatus();
        lesedaten();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        NeueFolie1Click();
        fixstatus();
        lesedaten();
    });
    connect(Button3, &QPushButton::clicked, this, [] { dialoghilfe(kHilfethema); });
    connect(Button4, &QPushButton::clicked, this, &TEbenenmanager::Button4Click);
    SpeedButton[8] = knopf(Panel1, 8, "Alle Unterebenen einklappen", false);
    SpeedButton[9] = knopf(Panel1, 9, "Alle Unterebenen ausklappen", false);
    SpeedButton[8]->setIcon(QIcon(m_falte[0]));
    SpeedButton[9]->setIcon(QIcon(m_falte[1]));
    connect(SpeedButton[8], &QToolButton::clicked, this, [this] { allefalten(true); });
    connect(SpeedButton[9], &QToolButton::clicked, this, [this] { allefalten(false); });
    Label3 = new QLabel(Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setToolTip(QString::fromUtf8("Zeichnungsmaßstab"));
    SpeedButton[10] = knopf(Panel1, 10, "Ebene nach oben ", false);
    SpeedButton[11] = knopf(Panel1, 11, "Ebenen nach unten", false);
    SpeedButton[12] = knopf(Panel1, 12, "Unterebene nach oben", false);
    SpeedButton[13] = knopf(Panel1, 13, "Unterebene nach unten", false);
    SpeedButton[10]->setArrowType(Qt::UpArrow);
    SpeedButton[11]->setArrowType(Qt::DownArrow);
    SpeedButton[12]->setArrowType(Qt::UpArrow);
    SpeedButton[13]->setArrowType(Qt::DownArrow);
    connect(SpeedButton[10], &QToolButton::clicked, this, [this] { tauschen(false, -1); });
    connect(SpeedButton[11], &QToolButton::clicked, this, [this] { tauschen(false, 1); });
    connect(SpeedButton[12], &QToolButton::clicked, this, [this] { tauschen(true, -1); });
    connect(SpeedButton[13], &QToolButton::clicked, this, [this] { tauschen(true, 1); });
    resize(450, 600);
}

bool TEbenenmanager::reduziert() const { return Button4->text() == QStringLiteral(">"); }

void TEbenenmanager::lesedaten()
{
    SpeedButton[5]->setChecked(graueplanteile != 0);
    SpeedButton[6]->setChecked(grauefolien != 0);
    SpeedButton[4]->setChecked(allesichtbar != 0);
    Label3->setText(QStringLiteral("M 1:") + allgemeinezahltext(massstab));
    const int oben = StringGrid1->verticalScrollBar()->value();
    const int knopf = planteilanzeige == 0 ? 1 : planteilanzeige == 1 ? 2 : 3;
    SpeedButton[size_t(knopf)]->setChecked(true);
    try {
        schutznormalisieren();
        m_zeilen = ebenenmanagerzeilen();
    } catch (...) {
        // a rebuild that fails keeps the rows it had
    }
    StringGrid1->setRowCount(static_cast<int>(m_zeilen.size()));
    layout(false);
    StringGrid1->verticalScrollBar()->setValue(oben);
    StringGrid1->viewport()->update();
}

void TEbenenmanager::zellezeichnen(QPainter &p, const QRect &r, int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= static_cast<int>(m_zeilen.size()) || spalte < 0 || spalte >= kEbenenmanagerspalten)
        return;
    const Ebenenmanagerzeile &z = m_zeilen[size_t(zeile)];
    QColor grund = StringGrid1->palette().color(QPalette::Base);
    if (z[1] == QStringLiteral("X"))
        grund = kAktiveebene;
    else if (z[4] == QStringLiteral("X"))
        grund = kAktuellefolie;
    p.fillRect(r, grund);
    QFont schrift = StringGrid1->font();
    schrift.setPixelSize(11);
    schrift.setBold(!z[0].isEmpty());
    p.setFont(schrift);
    const int l = z[9].toInt();
    const int s = z[10].toInt();
    const bool ebenenzeile = zeile > 0 && s == 0;
    auto bild = [&](const QPixmap &b, int unten) {
        p.drawPixmap(r.left() + (r.width() - b.width()) / 2, r.top() + unten, b);
    };
    if (spalte == 2) {
        if (ebenenzeile && folievorhanden(l, 2))
            bild(m_falte[z[2] == QStringLiteral("X") ? 0 : 1], 4);
        return;
    }
    if (spalte == 6 && zeile > 0) {
        const Sichtglyphe g = sichtbarkeitsglyphe(l, s);
        if (g != Sichtglyphe::keine)
            bild(m_sicht[size_t(static_cast<int>(g) - 1)], 2);
        return;
    }
    if (spalte == 7 && zeile > 0) {
        const Schutzglyphe g = schutzglyphe(l, s);
        if (g != Schutzglyphe::keine)
            bild(m_schutz[size_t(static_cast<int>(g) - 1)], 2);
        return;
    }
    p.setPen(StringGrid1->palette().color(QPalette::Text));
    p.drawText(r.adjusted(4, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, z[size_t(spalte)]);
    if (spalte == 3 && ebenenzeile && l >= 1 && l <= kMaxPlanteile)
        bild(m_modus[std::min<size_t>(folienanzeige[l], 2)], 2);
}

void TEbenenmanager::zelleklicken(int r, int c)
{
    if (r <= 0 || r >= static_cast<int>(m_zeilen.size()))
        return;
    const Ebenenmanagerzeile z = m_zeilen[size_t(r)];
    const int l = z[9].toInt();
    const int s = z[10].toInt();
    const Ebenenmanagerklick k = ebenenmanagerklick(z, c);
    if (k.bearbeiten) {
        bearbeiten(l, s);
        return;
    }
    if (k.aktivieren != 0) {
        // Through the layer box, so the activation asks about a selection as it does there.
        if (QComboBox *b = hauptbox("ComboBox5"))
            b->setCurrentIndex(planteilauswahl.eintrag(k.aktivieren));
        else
            Planteilaktivierenklick(k.aktivieren);
        lesedaten();
        return;
    }
    if (c == 3 && s == 0 && l == aktivesplanteil)
        ebenenbefehlsanzeige.anzeigeknoepfe();
    if (k.folieaktivieren != 0) {
        if (QComboBox *b = hauptbox("ComboBox8"))
            b->setCurrentIndex(folienauswahl.eintrag(k.folieaktivieren));
        else
            folieaktivierenKlick(k.folieaktivieren);
    }
    if (k.neuzeichnen)
        hauptzeichnen();
    if (k.neuaufbauen)
        lesedaten();
}

void TEbenenmanager::bearbeiten(int l, int s)
{
    if (!planteilvorhanden(l))
        return;
    // The edit dialogs work on the active layer (sub-layer): borrow it for the dialog.
    const std::uint8_t altl = aktivesplanteil;
    const std::uint8_t alts = aktivefolie;
    aktivesplanteil = static_cast<std::uint8_t>(l);
    aktivefolie = static_cast<std::uint8_t>(s != 0 ? s : aktuellefolie(l));
    try {
        (s != 0 ? hauptbefehlsdienste().unterebenebearbeiten : hauptbefehlsdienste().ebenebearbeiten)();
    } catch (...) {
        aktivesplanteil = altl;
        aktivefolie = alts;
        throw;
    }
    fixstatus();
    if (planteilvorhanden(altl)) {
        aktivesplanteil = altl;
        aktivefolie = alts;
    }
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
    lesedaten();
}

void TEbenenmanager::anzeigeknopf(int m)
{
    bereichsrefresh = 0;
    planteilanzeigesetzen(m); // presses the main window's button, redraws, rebuilds the grid
    lesedaten();
}

void TEbenenmanager::grauknopf(bool planteile)
{
    std::uint8_t &wert = planteile ? graueplanteile : grauefolien;
    wert = wert ? 0 : 1;
    SpeedButton[planteile ? 5 : 6]->setChecked(wert != 0);
    hauptzeichnen();
}

void TEbenenmanager::allefalten(bool ein)
{
    for (int l = 1; l <= kMaxPlanteile; ++l)
        planteileingeklappt[l] = ein ? 1 : 0;
    lesedaten();
}

void TEbenenmanager::tauschen(bool folien, int richtung)
{
    if (!folien) {
        const int a = aktivesplanteil;
        if (richtung < 0 ? a > 1 : planteilvorhanden(a + 1))
            ebenetauschen(a, a + richtung);
    } else {
        const int a = aktivefolie;
        if (richtung < 0 ? a > 1 : folievorhanden(aktivesplanteil, a + 1))
            unterebenetauschen(a, a + richtung);
    }
    lesedaten();
}

int TEbenenmanager::randbreite() const
{
    return std::max(4, width() - StringGrid1->viewport()->width() - 14);
}

void TEbenenmanager::Button4Click()
{
    const int d = randbreite();
    m_layoutlaeuft = true;
    if (!reduziert()) {
        Button3->hide();
        Label3->hide();
        Button4->setText(QStringLiteral(">"));
        resize(d + 190, height());
        Button4->setToolTip(QStringLiteral("Normaler Modus"));
    } else {
        resize(d + 270, height());
        Button4->setText(QStringLiteral("<"));
        Button4->setToolTip(QStringLiteral("Reduzierter Modus"));
        Button3->show();
        Label3->show();
    }
    m_layoutlaeuft = false;
    layout(true);
}

void TEbenenmanager::layout(bool vonknopf4)
{
    Panel1->setGeometry(0, 0, width(), kLeistenhoehe);
    StringGrid1->setGeometry(0, kLeistenhoehe, width(), std::max(0, height() - kLeistenhoehe));
    const int d = randbreite();
    int breite = width();
    if (breite > d + 269 && reduziert()) {
        Button4->setText(QStringLiteral("<"));
        Button4->setToolTip(QString::fromUtf8("Eingeschränkter Modus"));
        Button3->show();
        Label3->show();
    }
    auto spalte = [this](int c, int w) { StringGrid1->setColumnWidth(c, w); };
    QString sichtbar = QStringLiteral("sichtbar"), geschuetzt = QString::fromUtf8("geschützt");
    if (breite > d + 420) {
        spalte(0, 30), spalte(3, 30), spalte(6, 56), spalte(7, 56), spalte(12, 30);
    } else if (breite > d + 350) {
        spalte(0, 24), spalte(3, 24), spalte(6, 46), spalte(7, 46), spalte(12, 18);
        sichtbar = QStringLiteral("sichtb.");
        geschuetzt = QStringLiteral("gesch.");
    } else {
        spalte(0, 22), spalte(3, 22), spalte(6, 26), spalte(7, 26), spalte(12, 18);
        sichtbar = QStringLiteral("si.");
        geschuetzt = QStringLiteral("ge.");
    }
    if (!m_zeilen.empty()) {
        m_zeilen[0][6] = sichtbar;
        m_zeilen[0][7] = geschuetzt;
    }
    spalte(1, 0), spalte(4, 0), spalte(9, 0), spalte(10, 0), spalte(11, 0), spalte(2, 16);
    spalte(8, breite < d + 420 ? 64 : breite < d + 520 ? 80 : breite < d + 540 ? breite - 440 : 120);
    const bool red = reduziert();
    if (red) {
        spalte(8, 0), spalte(12, 0);
        Button3->hide();
        Label3->hide();
    }
    SpeedButton[8]->setVisible(!red);
    SpeedButton[9]->setVisible(!red);
    int summe = 0;
    for (int c = 0; c < kEbenenmanagerspalten; ++c)
        if (c != 5)
            summe += StringGrid1->columnWidth(c);
    int ziel = breite;
    if (!vonknopf4 && !m_layoutlaeuft) {
        if (!red && ziel < summe + d + 114)
            ziel = summe + d + 114;
        else if (red && ziel < d + 190)
            ziel = d + 210;
    }
    ziel = std::min(ziel, summe + 360);
    const int hoehe = std::max(height(), 6 * kZeilenhoehe + 43);
    if ((ziel != width() || hoehe != height()) && !m_layoutlaeuft) {
        m_layoutlaeuft = true;
        resize(ziel, hoehe);
        m_layoutlaeuft = false;
        Panel1->setGeometry(0, 0, width(), kLeistenhoehe);
        StringGrid1->setGeometry(0, kLeistenhoehe, width(), std::max(0, height() - kLeistenhoehe));
        breite = width();
    }
    const int gitter = StringGrid1->viewport()->width();
    spalte(5, std::max(0, gitter - summe));

    const bool breit = breite >= 370;
    for (int i = 1; i <= 3; ++i)
        SpeedButton[size_t(i)]->resize(breit ? 22 : 15, 22);
    for (int i = 4; i <= 6; ++i)
        SpeedButton[size_t(i)]->resize(breit ? 24 : 21, 22);
    if (gitter < 420) {
        Button1->setText(QStringLiteral("E+")), Button2->setText(QStringLiteral("U+")), Button3->setText(QStringLiteral("?"));
        Button1->resize(22, 25), Button2->resize(22, 25), Button3->resize(22, 25);
    } else if (gitter < 528) {
        Button1->setText(QStringLiteral("Neu Eb.")), Button2->setText(QStringLiteral("Neue Un.")), Button3->setText(QStringLiteral("?"));
        Button1->resize(60, 25), Button2->resize(60, 25), Button3->resize(22, 25);
    } else {
        int b1 = 105, b2 = 121, b3 = 66;
        if (gitter < 534)
            b1 = 89, b2 = 113, b3 = 42;
        else if (gitter < 558)
            b1 = 97, b2 = 113, b3 = 50;
        else if (gitter < 582)
            b1 = 97, b2 = 121, b3 = 50;
        Button1->resize(b1, 25), Button2->resize(b2, 25), Button3->resize(b3, 25);
        if (gitter >= 582) {
            Button1->setText(QStringLiteral("Neue Ebene..."));
            Button2->setText(QStringLiteral("Neu Unterebene..."));
            Button3->setText(QStringLiteral("&Hilfe"));
        }
    }

    const int luecke = breite <= 310 ? 2 : 4;
    int x = luecke;
    auto setzen = [&](QWidget *w, bool luckedanach = true) {
        w->move(x, (kLeistenhoehe - w->height()) / 2);
        x += w->width() + (luckedanach ? luecke : 0);
    };
    setzen(SpeedButton[1], false);
    setzen(SpeedButton[2], false);
    setzen(SpeedButton[3]);
    setzen(SpeedButton[4]);
    setzen(SpeedButton[5]);
    setzen(SpeedButton[6]);
    setzen(Button1);
    setzen(Button2);
    if (!red)
        setzen(Button3);
    setzen(Button4);
    if (!red) {
        // "einklappen" over "ausklappen" at one place, each half the bar high, so both can be hit
        SpeedButton[8]->resize(22, kLeistenhoehe / 2);
        SpeedButton[9]->resize(22, kLeistenhoehe / 2);
        SpeedButton[8]->move(x, 0);
        SpeedButton[9]->move(x, kLeistenhoehe / 2);
        x += 22 + luecke;
    }
    if (!red) {
        Label3->adjustSize();
        setzen(Label3);
    }
    setzen(SpeedButton[10], false);
    setzen(SpeedButton[11]);
    setzen(SpeedButton[12], false);
    setzen(SpeedButton[13]);
    SpeedButton[10]->setVisible(breite >= 617);
    SpeedButton[11]->setVisible(breite >= 617);
    SpeedButton[12]->setVisible(breite >= 664);
    SpeedButton[13]->setVisible(breite >= 664);
}

void TEbenenmanager::showEvent(QShowEvent *e)
{
    Button4->setText(meldung::registrylesen(kSchluessel, kAbschnitt, QStringLiteral("Modus"), QStringLiteral("<")) == QStringLiteral(">")
                         ? QStringLiteral(">")
                         : QStringLiteral("<"));
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    const QRect ganz = bildschirm ? bildschirm->geometry() : QRect(0, 0, 1600, 1000);
    int links = registryzahl(QStringLiteral("Left"), static_cast<int>(std::lround(ganz.width() / 2.0 - 225)));
    int oben = registryzahl(QStringLiteral("Top"), static_cast<int>(std::lround(ganz.height() / 2.0 - 300)));
    const int breite = registryzahl(QStringLiteral("Width"), 450);
    const int hoehe = registryzahl(QStringLiteral("Height"), 600);
    if (QGuiApplication::screens().size() == 1 && (links > ganz.width() - 200 || links < 0)) {
        links = (ganz.width() - breite) / 2;
        oben = (ganz.height() - hoehe) / 2;
    }
    setGeometry(links, oben, breite, hoehe);
    lesedaten();
    QDialog::showEvent(e);
}

void TEbenenmanager::boundsschreiben()
{
    const QRect g = geometry();
    meldung::registryschreiben(kSchluessel, kAbschnitt, QStringLiteral("Left"), QString::number(g.left()));
    meldung::registryschreiben(kSchluessel, kAbschnitt, QStringLiteral("Top"), QString::number(g.top()));
    meldung::registryschreiben(kSchluessel, kAbschnitt, QStringLiteral("Width"), QString::number(g.width()));
    meldung::registryschreiben(kSchluessel, kAbschnitt, QStringLiteral("Height"), QString::number(g.height()));
    meldung::registryschreiben(kSchluessel, kAbschnitt, QStringLiteral("Modus"), Button4->text());
}

void TEbenenmanager::closeEvent(QCloseEvent *e)
{
    if (Fenster)
        if (QAction *a = Fenster->aktion(QStringLiteral("Ebenenmanager1")))
            a->setChecked(false);
    boundsschreiben();
    QDialog::closeEvent(e);
}

void TEbenenmanager::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    if (!m_layoutlaeuft)
        layout(false);
}

void ebenenmanagerlesen()
{
    // A manager not made yet is not shown.
    if (auto *m = qobject_cast<TEbenenmanager *>(gemachtedauerform(QStringLiteral("TEbenenmanager"))); m && m->isVisible())
        m->lesedaten();
}

void ebenenmanageranbinden(TFenster *f)
{
    if (QMenu *ebenen = f->hauptmenue(QStringLiteral("Ebenen1"))) {
        auto *a = new QAction(QStringLiteral("&Ebenenmanager..."), ebenen);
        a->setObjectName(QStringLiteral("Ebenenmanager1"));
        a->setCheckable(true);
        QAction *erste = ebenen->actions().value(0);
        ebenen->insertAction(erste, a);
        ebenen->insertSeparator(erste);
        QObject::connect(a, &QAction::triggered, f, [f, a] {
            a->setChecked(!a->isChecked()); // the item follows the window, not the click
            if (f->hilfeimmenue(kHilfethema))
                return;
            TEbenenmanager *m = manager();
            if (!m)
                return;
            if (a->isChecked()) {
                m->close();
                a->setChecked(false);
            } else {
                m->show();
                a->setChecked(true);
            }
        });
    }
}
