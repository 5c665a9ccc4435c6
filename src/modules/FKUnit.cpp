#include "modules/FKUnit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugzustand.h"
#include "core/zahlentext.h"
#include "interaction/fangen.h"
#include "modules/Tavrikinfo.h"
#include "modules/modulhilfen.h"
#include "platform/dialoge.h"
#include "render/rendercontext.h"
#include "render/zeichenflaeche.h"

std::int32_t fkfarbe = zd::rgbFarbe(0, 0, 152);

namespace {

Modulmitglied fkmitglied()
{
    Modulmitglied m;
    m.titel = QStringLiteral("Dateneingabe Flächenkennwerte");
    m.flagge = &fkmodulaktiv;
    m.systemebene = QStringLiteral("FK-System");
    m.ersteunterebene = QStringLiteral("FK-Flächen");
    m.farbe = &fkfarbe;
    m.startfarbe = zd::rgbFarbe(0, 0, 152);
    m.button1text = QStringLiteral("Speichern als Datei für Flächenkennwerte (*.fla)");
    m.checkbox1text = QStringLiteral("Beim Speichern als fla-Datei zum Ursprung verschieben");
    m.versatz1 = QStringLiteral("y:");
    m.versatz2 = QStringLiteral("z:");
    m.versatzeinheit = QStringLiteral("m");
    m.exporttitel = QStringLiteral("Flächenkennwerte-System exportieren");
    m.fenster = Modulfenster::FK;
    return m;
}

TFKDialog *offenerdialog = nullptr;

} // namespace

bool fkankerliniensichtbar()
{
    return offenerdialog && offenerdialog->isVisible() && offenerdialog->CheckBox2->isChecked();
}

bool flazeilen(const std::vector<std::pair<QString, QString>> &punkte, bool meter, bool verschieben,
               const QString &versatzy, const QString &versatzz, const Projektangaben &p, QStringList &z,
               QString &fehler)
{
    if (punkte.empty()) {
        fehler = QStringLiteral("Es ist keine Fläche vorhanden; die Datei wird nicht geschrieben.");
        return false;
    }
    double sy = 0, sz = 0;
    if (verschieben) {
        double miny = 1000000000, minz = 1000000000;
        for (const auto &[y, zz] : punkte) {
            miny = std::min(miny, zahloder(y));
            minz = std::min(minz, zahloder(zz));
        }
        sy = ursprung(miny, versatzy);
        sz = ursprung(minz, versatzz);
    }
    z.clear();
    z << QStringLiteral("0,0,0") << QString::number(qsizetype(punkte.size()) - 1);
    for (const auto &[y, zz] : punkte)
        z << partnerzahl(zahloder(y) - sy) << partnerzahl(zahloder(zz) - sz);
    z << (meter ? QStringLiteral("2") : QStringLiteral("1"));
    z << QStringLiteral("\"%1\"").arg(p.bemerkung);
    for (int i = 0; i < 3; ++i)
        z << QStringLiteral("\"\"");
    for (int i = 0; i < 100; ++i)
        z << QStringLiteral("0");
    z << QString::number(p.nummer);
    return true;
}

std::vector<QPointF> lochspleissen(const std::vector<QPointF> &a, int p, const std::vector<QPointF> &pfad)
{
    const int n = int(a.size());
    auto mehrfach = [&](int k) {
        for (int i = 0; i < n; ++i)
            if (i != k && a[i] == a[k])
                return true;
        return false;
    };
    std::vector<QPointF> vor(a.begin(), a.begin() + p), nach(a.begin() + p, a.end());
    // vor = A1..Ap, nach = Ap+1..An (0-based: a[p-1] is the start vertex)
    if (p > 1 && mehrfach(p - 2))
        vor.insert(vor.end() - 1, (a[p - 2] + a[p - 1]) / 2);
    if (p < n && mehrfach(p))
        nach.insert(nach.begin(), (a[p - 1] + a[p]) / 2);
    std::vector<QPointF> neu = vor;
    neu.insert(neu.end(), pfad.begin() + 1, pfad.end());
    neu.insert(neu.end(), nach.begin(), nach.end());
    return neu;
}

TFKDialog::TFKDialog(QWidget *parent)
    : TModuldialog(fkmitglied(), parent)
{
    setObjectName(QStringLiteral("FKDialog"));
    SpeedButton17 = modusknopf(QStringLiteral("SpeedButton17"), QStringLiteral("Rechteckige Fläche"), QStringLiteral("Rechteck"));
    SpeedButton21 = modusknopf(QStringLiteral("SpeedButton21"), QStringLiteral("Polygonale Fläche"), QStringLiteral("Polygon"));
    SpeedButton6 = modusknopf(QStringLiteral("SpeedButton6"), QStringLiteral("Loch definieren"), QStringLiteral("Loch"));
    connect(SpeedButton17, &QToolButton::clicked, this, [this] { moduswaehlen(1, SpeedButton17); });
    connect(SpeedButton21, &QToolButton::clicked, this, [this] { moduswaehlen(2, SpeedButton21); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { moduswaehlen(3, SpeedButton6); });
    auto *einheit = new QGroupBox(QStringLiteral("Einheit"), GroupBox1);
    auto *el = new QHBoxLayout(einheit);
    cm = new QRadioButton(QStringLiteral("cm"), einheit);
    m = new QRadioButton(QStringLiteral("m"), einheit);
    m->setChecked(true);
    el->addWidget(cm);
    el->addWidget(m);
    konstruktion->addWidget(einheit);
    connect(cm, &QRadioButton::clicked, this, [this] { RadioGroup1Click(false); });
    connect(m, &QRadioButton::clicked, this, [this] { RadioGroup1Click(true); });
    CheckBox2 = new QCheckBox(QStringLiteral("Ankerlinien anzeigen"), GroupBox1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    konstruktion->addWidget(CheckBox2);
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { PaintBox1Paint(); });
    BitBtn1 = new QPushButton(QStringLiteral("Info"), GroupBox1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    konstruktion->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, [] {
        Tavrikinfo().bildzeigen(QStringLiteral("Querschnitteingabe für Betonpolygon"), querschnitteingabebild(), 403, 512);
    });
    GroupBox3->setTitle(QStringLiteral("Koordinaten"));
    ktabelle = new QTableWidget(1, 3, GroupBox3);
    ktabelle->setObjectName(QStringLiteral("ktabelle"));
    ktabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ktabelle->verticalHeader()->hide();
    tabellenplatz->addWidget(ktabelle);
    tabellenkoepfe();
    // Snapping reads the input mode (the buffered points are snap targets in modes 2 and 3).
    PaintBox1->mausbewegt = [this](QMouseEvent *e) {
        fkeingabeart = modus;
        PaintBox1MouseMove(int(e->position().x()), int(e->position().y()));
    };
    offenerdialog = this;
    tastenfilterinstallieren();
}

int fkdialogeinheit() { return offenerdialog ? offenerdialog->einheit() : 0; }

int TFKDialog::einheit() const
{
    return m_einheit;
}

void TFKDialog::done(int r)
{
    fkeingabeart = 0;
    TModuldialog::done(r);
}

void TFKDialog::tabellenkoepfe()
{
    const QString e = m_einheit == 1 ? QStringLiteral("[m]") : QStringLiteral("[cm]");
    ktabelle->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("y-Koordinate ") + e, QStringLiteral("z-Koordinate ") + e});
    ktabelle->setColumnWidth(0, 24);
    ktabelle->setColumnWidth(1, 146);
    ktabelle->setColumnWidth(2, 146);
}

void TFKDialog::tabellenleeren()
{
    tabellezuruecksetzen(ktabelle);
}

void TFKDialog::refreshtabelle(std::int32_t q)
{
    tabellenleeren();
    zeilenanzahl = 0;
    const std::uint16_t n = polygonholen2(q);
    fkflaeche = q;
    for (int k = 1; k <= n; ++k) {
        QString y, z;
        koordinatenzutext(modulpunktex[k], modulpunktey[k], y, z);
        ++zeilenanzahl;
        if (ktabelle->rowCount() < zeilenanzahl)
            ktabelle->setRowCount(zeilenanzahl);
        ktabelle->setItem(zeilenanzahl - 1, 0, new QTableWidgetItem(QString::number(zeilenanzahl)));
        ktabelle->setItem(zeilenanzahl - 1, 1, new QTableWidgetItem(y));
        ktabelle->setItem(zeilenanzahl - 1, 2, new QTableWidgetItem(z));
    }
}

void TFKDialog::flaechenlesen()
{
    int a = 0, f = 0;
    for (int l = 1; l <= 250; ++l)
        if (planteilnamen[l] == mitglied().systemebene)
            a = l;
    for (int u = 1; a && u <= 250; ++u)
        if (foliennamen[a][u] == mitglied().ersteunterebene)
            f = u;
    if (!a || !f)
        return;
    for (std::int32_t i = objektanzahl; i >= 1; --i)
        if (objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) && objekttypen[i] == otPolygon &&
            getplanteil(i) == a && getfolie(i) == f)
            refreshtabelle(i);
}

void TFKDialog::systemlesen()
{
    flaechenlesen();
    SpeedButton17->setVisible(false);
    SpeedButton21->setVisible(false);
    SpeedButton6->setVisible(true);
}

void TFKDialog::systemfehlt()
{
    SpeedButton6->setVisible(false);
    SpeedButton17->setVisible(true);
    SpeedButton21->setVisible(true);
}

std::vector<std::pair<QString, QString>> TFKDialog::tabellenzeilen() const
{
    std::vector<std::pair<QString, QString>> z;
    auto zelle = [this](int r, int c) {
        const QTableWidgetItem *i = ktabelle->item(r, c);
        return i ? i->text() : QString();
    };
    for (int r = 0; r < zeilenanzahl; ++r)
        z.emplace_back(zelle(r, 1), zelle(r, 2));
    return z;
}

void TFKDialog::figur(double x, double y)
{
    zd::Leinwand &c = PaintBox1->leinwand();
    auto r = [](double v) { return zd::roundToInt(v); };
    if (modus == 1) {
        c.moveTo(r(punkt1x), r(punkt1y));
        c.lineTo(r(x), r(punkt1y));
        c.lineTo(r(x), r(y));
        c.lineTo(r(punkt1x), r(y));
        c.lineTo(r(punkt1x), r(punkt1y));
    } else if (punktanzahl >= 1) {
        c.moveTo(r(punktex[1]), r(punktey[1]));
        for (int k = 2; k <= punktanzahl; ++k)
            c.lineTo(r(punktex[k]), r(punktey[k]));
        c.lineTo(r(x), r(y));
    }
    PaintBox1->zeigen();
}

void TFKDialog::eingabezuruecksetzen()
{
    altepositionx = altepositiony = -1;
    ersterpunkt = 1;
    weiterepunkte = 0;
    punkt1x = punkt1y = 0;
    punktanzahl = 0;
}

void TFKDialog::flaecheanlegen(int stift)
{
    undoschritt();
    setlayer(QStringLiteral("FK-System"));
    setsublayer(QStringLiteral("FK-Flächen"));
    const std::int16_t altstil = aktuellerlinienstil;
    const std::uint8_t altstift = aktuellerstift, altrand = randmodus;
    aktuellerlinienstil = 1;
    aktuellerstift = std::uint8_t(stift);
    randmodus = 1;
    const std::int32_t p = polygonerzeugen(farbe, 0);
    randmodus = altrand;
    aktuellerlinienstil = altstil;
    aktuellerstift = altstift;
    if (p > 0) {
        setmitrand(p, 0);
        settransparenz(p, 0);
        setrandfarbe(p, farbe);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        refreshtabelle(p);
    }
    PaintBox1Paint();
    eingabezuruecksetzen();
    SpeedButton7->setVisible(true);
    SpeedButton25->setVisible(aktuellerundoschritt > undogrenze);
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    SpeedButton17->setChecked(false);
    SpeedButton21->setChecked(false);
    SpeedButton17->setVisible(false);
    SpeedButton21->setVisible(false);
    SpeedButton6->setVisible(true);
    modus = 0;
    fkeingabeart = 0;
    startparameter();
}

void TFKDialog::PaintBox1MouseDown(Qt::MouseButton knopf, int, int)
{
    if (knopf == Qt::RightButton) {
        abbrechen();
        return;
    }
    if (knopf != Qt::LeftButton || modus == 0)
        return;
    if (ersterpunkt == 1) {
        if (modus == 3) {
            const std::uint16_t n = polygonholen2(fkflaeche);
            const double x = punkt1x * zoomfaktor + bildversatzx, y = punkt1y * zoomfaktor + bildversatzy;
            int start = 0;
            for (int k = 1; k <= n && !start; ++k)
                if (modulpunktex[k] == x && modulpunktey[k] == y)
                    start = k;
            if (!start) {
                startparameter();
                return;
            }
            fklochstart = start;
        }
        punktanzahl = 1;
        punktex[1] = punkt1x;
        punktey[1] = punkt1y;
        weiterepunkte = 1;
        ersterpunkt = 0;
        startparameter();
        return;
    }
    if (weiterepunkte != 1)
        return;
    if (modus == 1) {
        punktanzahl = 5;
        punktex[1] = punkt1x, punktey[1] = punkt1y;
        punktex[2] = punkt2x, punktey[2] = punkt1y;
        punktex[3] = punkt2x, punktey[3] = punkt2y;
        punktex[4] = punkt1x, punktey[4] = punkt2y;
        punktex[5] = punkt1x, punktey[5] = punkt1y;
        flaecheanlegen(1);
        return;
    }
    if (punktanzahl >= 1 && (punkt2x != punktex[punktanzahl] || punkt2y != punktey[punktanzahl])) {
        if (punktanzahl >= 32767) {
            zd::fehlermeldung(QStringLiteral("Die Fläche kann höchstens 32767 Punkte haben."));
            return;
        }
        ++punktanzahl;
        punktex[punktanzahl] = punkt2x;
        punktey[punktanzahl] = punkt2y;
        punkt1x = punkt2x;
        punkt1y = punkt2y;
    }
}

void TFKDialog::abbrechen()
{
    if (weiterepunkte != 1) {
        return; // nothing pending: a right click before the first point does nothing
    }
    if (altepositionx != -1 || altepositiony != -1)
        altepositionloeschen2();
    if (modus == 1) {
        eingabezuruecksetzen();
        return;
    }
    if (modus == 2) {
        if (punktanzahl <= 2) {
            eingabezuruecksetzen();
            return;
        }
        if (punktex[punktanzahl] != punktex[1] || punktey[punktanzahl] != punktey[1]) {
            ++punktanzahl;
            punktex[punktanzahl] = punktex[1];
            punktey[punktanzahl] = punktey[1];
        }
        flaecheanlegen(0);
        return;
    }
    if (modus != 3)
        return;
    // An opening needs at least one corner besides its start vertex.
    if (punktanzahl < 2) {
        eingabezuruecksetzen();
        return;
    }
    if (punktex[punktanzahl] != punktex[2] || punktey[punktanzahl] != punktey[2]) {
        ++punktanzahl;
        punktex[punktanzahl] = punktex[2];
        punktey[punktanzahl] = punktey[2];
    }
    ++punktanzahl;
    punktex[punktanzahl] = punktex[1];
    punktey[punktanzahl] = punktey[1];
    std::vector<QPointF> pfad;
    for (int k = 1; k <= punktanzahl; ++k)
        pfad.emplace_back(punktex[k] * zoomfaktor + bildversatzx, punktey[k] * zoomfaktor + bildversatzy);
    setmarkiert(fkflaeche, 1);
    auswahlvorhanden = 1;
    undosicherung();
    SpeedButton25->setVisible(true);
    const std::uint16_t n = polygonholen2(fkflaeche);
    std::vector<QPointF> umriss;
    for (int k = 1; k <= n; ++k)
        umriss.emplace_back(modulpunktex[k], modulpunktey[k]);
    const std::vector<QPointF> neu = lochspleissen(umriss, fklochstart, pfad);
    if (neu.size() < 32768) {
        for (std::size_t k = 0; k < neu.size(); ++k) {
            punktex[k + 1] = neu[k].x();
            punktey[k + 1] = neu[k].y();
        }
        polygonersetzen(fkflaeche, std::uint16_t(neu.size()));
    } else {
        zd::fehlermeldung(QStringLiteral("Die Fläche kann höchstens 32767 Punkte haben."));
    }
    setmarkiert(fkflaeche, 0);
    auswahlvorhanden = 0;
    PaintBox1Paint();
    refreshtabelle(fkflaeche);
    eingabezuruecksetzen();
}

void TFKDialog::SpeedButton7Click()
{
    systemloeschenkern();
    SpeedButton17->setVisible(true);
    SpeedButton21->setVisible(true);
    SpeedButton6->setVisible(false);
    for (QToolButton *b : {SpeedButton17, SpeedButton21, SpeedButton6})
        b->setChecked(false);
    modus = 0;
    zeilenanzahl = 0;
    tabellenleeren();
}

void TFKDialog::SpeedButton25Click()
{
    if (!schrittzurueckkern())
        return;
    PaintBox1Paint();
    altepositionx = altepositiony = -1;
    if (aktuellerundoschritt <= undogrenze)
        SpeedButton25->setVisible(false);
    flaechenlesen();
}

void TFKDialog::RadioGroup1Click(bool meter)
{
    const int neu = meter ? 1 : 0;
    if (neu == m_einheit)
        return;
    const double faktor = meter ? 0.01 : 100;
    m_einheit = neu;
    tabellenkoepfe();
    for (int r = 0; r < zeilenanzahl; ++r)
        for (int c = 1; c <= 2; ++c)
            if (QTableWidgetItem *i = ktabelle->item(r, c))
                i->setText(kurzzahl(zahloder(i->text()) * faktor));
    for (QLineEdit *e : {Edit2, Edit3})
        e->setText(kurzzahl(zahloder(e->text()) * faktor));
    for (QLabel *l : GroupBox4->findChildren<QLabel *>())
        if (l->text() == QStringLiteral("m") || l->text() == QStringLiteral("cm"))
            l->setText(meter ? QStringLiteral("m") : QStringLiteral("cm"));
}

void TFKDialog::Button1Click()
{
    QStringList zeilen;
    QString fehler;
    if (!flazeilen(tabellenzeilen(), m_einheit == 1, CheckBox1->isChecked(), Edit2->text(), Edit3->text(),
                   projektangaben(), zeilen, fehler)) {
        zd::fehlermeldung(fehler);
        return;
    }
    QString pfad;
    if (!partnerzielwaehlen(QStringLiteral("Dateien für Flächenkennwerte (*.fla)|*.fla"),
                            QStringLiteral("Speichern als Datei für Flächenkennwerte"), QStringLiteral(".fla"), pfad))
        return;
    flazeilen(tabellenzeilen(), m_einheit == 1, CheckBox1->isChecked(), Edit2->text(), Edit3->text(), projektangaben(),
              zeilen, fehler);
    partnerdateischreiben(pfad, zeilen);
}

TFKDialog &FKDialog()
{
    static TFKDialog *d = nullptr;
    if (!d)
        d = new TFKDialog;
    return *d;
}
