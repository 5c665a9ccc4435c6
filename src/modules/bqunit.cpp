#include "modules/bqunit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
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
#include "core/zahlentext.h"
#include "core/zeichnungstabellen.h"
#include "interaction/fangen.h"
#include "modules/Tavrikinfo.h"
#include "modules/modulhilfen.h"
#include "platform/dialoge.h"
#include "render/zeichenflaeche.h"

std::int32_t bqfarbe = zd::rgbFarbe(255, 255, 192);
const std::int32_t kBewehrungsfarben[6] = {0,
                                           std::int32_t(zd::rgbFarbe(0, 0, 255)),
                                           std::int32_t(zd::rgbFarbe(128, 0, 128)),
                                           std::int32_t(zd::rgbFarbe(0, 255, 255)),
                                           std::int32_t(zd::rgbFarbe(0, 255, 0)),
                                           std::int32_t(zd::rgbFarbe(0, 128, 128))};

namespace {

Modulmitglied bqmitglied()
{
    Modulmitglied m;
    m.titel = QStringLiteral("Dateineingabe polygonale Betonquerschnitte");
    m.flagge = &bqmodulaktiv;
    m.systemebene = QStringLiteral("BQ-System");
    m.ersteunterebene = QStringLiteral("BQ-Querschnitt");
    m.farbe = &bqfarbe;
    m.startfarbe = zd::rgbFarbe(255, 255, 192);
    m.button1text = QStringLiteral("Speichern als Datei für Betonquerschnitte (*.s24)");
    m.checkbox1text = QStringLiteral("Beim Speichern als s24-Datei zum Nullpunkt verschieben");
    m.versatz1 = QStringLiteral("y:");
    m.versatz2 = QStringLiteral("z:");
    m.versatzeinheit = QStringLiteral("cm");
    m.exporttitel = QStringLiteral("BQ-System exportieren");
    m.systemlayeranzeigen = false;
    m.fenster = Modulfenster::BQ;
    return m;
}

// A blank field holds no number here (the run time would read it as 0).
bool zahllesen(const QString &t, double &v)
{
    bool ok = false;
    const double w = zahloder(t, 0, &ok);
    if (t.trimmed().isEmpty() || !ok)
        return false;
    v = w;
    return true;
}

QString zelle(const QTableWidget *t, int r, int c)
{
    const QTableWidgetItem *i = t->item(r, c);
    return i ? i->text() : QString();
}

void zeilesetzen(QTableWidget *t, int zeile, const QStringList &zellen)
{
    if (t->rowCount() < zeile)
        t->setRowCount(zeile);
    for (int c = 0; c < zellen.size(); ++c)
        t->setItem(zeile - 1, c, new QTableWidgetItem(zellen[c]));
}

} // namespace

QStringList s24zeilen(const std::vector<std::pair<QString, QString>> &punkte,
                      const std::vector<Bewehrungszeile> &bewehrung, const double werte[6], bool verschieben,
                      const QString &versatzy, const QString &versatzz, const Projektangaben &p)
{
    double sy = 0, sz = 0;
    if (verschieben) {
        double miny = 1000000, minz = 1000000;
        for (const auto &[y, z] : punkte) {
            miny = std::min(miny, zahloder(y));
            minz = std::min(minz, zahloder(z));
        }
        sy = miny - zahloder(versatzy);
        sz = minz - zahloder(versatzz);
    }
    QStringList z;
    for (int i = 0; i < 3; ++i)
        z << QStringLiteral("\"\"");
    z << QStringLiteral("\"%1\",\"%2\",\"%3\"").arg(p.name, p.position, p.datum);
    z << QStringLiteral("\"%1\"").arg(p.bemerkung);
    z << QStringLiteral("0") << QStringLiteral("3") << QStringLiteral("1") << QStringLiteral("1500")
      << QStringLiteral("100,20") << QStringLiteral("1,5,#FALSE#");
    const qsizetype m = std::max<qsizetype>(1, qsizetype(bewehrung.size()));
    z << QStringLiteral("%1,%2").arg(punkte.size()).arg(m);
    for (const auto &[y, zz] : punkte)
        z << partnerzahl((zahloder(y) - sy) / 100) << partnerzahl((zahloder(zz) - sz) / 100);
    if (bewehrung.empty())
        z << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    for (const Bewehrungszeile &b : bewehrung) {
        double y = 0, zz = 0;
        // A row that cannot be read is written whole as three "0", so the lines stay aligned.
        if (zahllesen(b.y, y) && zahllesen(b.z, zz))
            z << partnerzahl((y - sy) / 100) << partnerzahl((zz - sz) / 100) << b.gruppe;
        else
            z << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    }
    for (int i = 1; i <= 5; ++i)
        z << partnerzahl(werte[i]);
    for (int i = 0; i < 115; ++i)
        z << QStringLiteral("1");
    z << QString::number(p.nummer);
    return z;
}

TBQDialog::TBQDialog(QWidget *parent)
    : TModuldialog(bqmitglied(), parent)
{
    setObjectName(QStringLiteral("BQDialog"));
    Shape1->setObjectName(QStringLiteral("Shape6"));
    Edit2->setObjectName(QStringLiteral("Edit6"));
    Edit3->setObjectName(QStringLiteral("Edit7"));
    Edit4->setObjectName(QStringLiteral("Edit10"));
    SpeedButton17 = modusknopf(QStringLiteral("SpeedButton17"), QStringLiteral("Polygon für Querschnitt eingeben"),
                               QStringLiteral("Querschnitt"));
    SpeedButton6 = modusknopf(QStringLiteral("SpeedButton6"), QStringLiteral("Bewehrungspunkt"), QStringLiteral("Bewehrung"));
    connect(SpeedButton17, &QToolButton::clicked, this, [this] { moduswaehlen(1, SpeedButton17); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { moduswaehlen(2, SpeedButton6); });
    auto *raster = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        auto *muster = new QToolButton(GroupBox1);
        muster->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        muster->setFixedSize(16, 16);
        muster->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 8px")
                                  .arg(zd::alsQColor(zd::Farbe(kBewehrungsfarben[i + 1])).name()));
        gruppen[i] = new QRadioButton(QStringLiteral("Gruppe %1").arg(i + 1), GroupBox1);
        gruppen[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        gruppenwerte[i] = new QLineEdit(GroupBox1);
        gruppenwerte[i]->setObjectName(i == 3 ? QStringLiteral("edit4") : QStringLiteral("Edit%1").arg(i + 1));
        raster->addWidget(muster, i, 0);
        raster->addWidget(gruppen[i], i, 1);
        raster->addWidget(new QLabel(QStringLiteral("Asi/As1"), GroupBox1), i, 2);
        raster->addWidget(gruppenwerte[i], i, 3);
        connect(muster, &QToolButton::pressed, this, [this, i] { gruppen[i]->setChecked(true); });
        connect(gruppenwerte[i], &QLineEdit::editingFinished, this, [this, i] { gruppenwertExit(i + 1); });
    }
    gruppen[0]->setChecked(true);
    konstruktion->addLayout(raster);
    BitBtn1 = new QPushButton(QStringLiteral("Eingabehilfe"), GroupBox1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    konstruktion->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, [] {
        Tavrikinfo().bildzeigen(QStringLiteral("Querschnitteingabe für Betonpolygon"), querschnitteingabebild(), 412, 503);
    });
    GroupBox3->setTitle(QStringLiteral("Bewehrungspunkte"));
    auto *punktgruppe = new QGroupBox(QStringLiteral("Polygonpunkte"), GroupBox3);
    punktgruppe->setObjectName(QStringLiteral("GroupBox6"));
    auto *pl = new QVBoxLayout(punktgruppe);
    Ptabelle = new QTableWidget(1, 3, punktgruppe);
    Ptabelle->setObjectName(QStringLiteral("Ptabelle"));
    pl->addWidget(Ptabelle);
    tabellenplatz->addWidget(punktgruppe);
    btabelle = new QTableWidget(1, 4, GroupBox3);
    btabelle->setObjectName(QStringLiteral("btabelle"));
    tabellenplatz->addWidget(btabelle);
    for (QTableWidget *t : {Ptabelle, btabelle}) {
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->verticalHeader()->hide();
    }
    tabellenkoepfe();
    tastenfilterinstallieren();
}

void TBQDialog::showEvent(QShowEvent *e)
{
    for (int i = 0; i < 5; ++i)
        gruppenwerte[i]->setText(kurzzahl(bqeingabewerte[i + 1]));
    bqbewehrungsanzahl = 0;
    TModuldialog::showEvent(e);
    if (!SpeedButton7->isVisible()) {
        SpeedButton6->setVisible(false);
        SpeedButton17->setEnabled(true);
    }
    SpeedButton6->setChecked(false);
}

int TBQDialog::gruppe() const
{
    for (int i = 0; i < 5; ++i)
        if (gruppen[i]->isChecked())
            return i + 1;
    return 1;
}

void TBQDialog::gruppenwertExit(int i)
{
    double v = 0;
    if (zahllesen(gruppenwerte[i - 1]->text(), v)) {
        bqeingabewerte[i] = v;
    } else {
        bqeingabewerte[i] = 1.0;
        gruppenwerte[i - 1]->setText(QStringLiteral("1"));
    }
}

void TBQDialog::tabellenkoepfe()
{
    Ptabelle->setHorizontalHeaderLabels({QString(), QStringLiteral("y-Koordinate [cm]"), QStringLiteral("z-Koordinate [cm]")});
    Ptabelle->setColumnWidth(0, 24);
    Ptabelle->setColumnWidth(1, 148);
    Ptabelle->setColumnWidth(2, 148);
    btabelle->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("y-Koordinate [cm]"), QStringLiteral("z-Koordinate [cm]"), QStringLiteral("Gruppe")});
    btabelle->setColumnWidth(0, 24);
    btabelle->setColumnWidth(1, 120);
    btabelle->setColumnWidth(2, 120);
    btabelle->setColumnWidth(3, 56);
}

void TBQDialog::tabellenleeren()
{
    tabellezuruecksetzen(Ptabelle);
    tabellezuruecksetzen(btabelle);
    zeilenanzahl = 0;
    bqbewehrungsanzahl = 0;
}

void TBQDialog::punktzeile(double x, double y)
{
    QString ty, tz;
    koordinatenzutext(x, y, ty, tz);
    ++zeilenanzahl;
    zeilesetzen(Ptabelle, zeilenanzahl, {QString::number(zeilenanzahl), ty, tz});
}

void TBQDialog::systemlesen()
{
    int a = 0, fq = 0, fb = 0;
    for (int l = 1; l <= 250; ++l)
        if (planteilnamen[l] == mitglied().systemebene)
            a = l;
    for (int u = 1; a && u <= 250; ++u) {
        if (foliennamen[a][u] == QStringLiteral("BQ-Querschnitt"))
            fq = u;
        if (foliennamen[a][u] == QStringLiteral("BQ-Bewehrungspunkte"))
            fb = u;
    }
    SpeedButton17->setEnabled(false);
    umriss.clear();
    for (std::int32_t i = objektanzahl; i >= 1; --i) {
        if (!objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) || objekttypen[i] != otPolygon ||
            getplanteil(i) != a || getfolie(i) != fq)
            continue;
        const std::uint16_t n = polygonholen2(i);
        umriss.clear();
        for (int k = 1; k <= n; ++k) {
            umriss.emplace_back(zd::roundToInt(modulpunktex[k]), zd::roundToInt(modulpunktey[k]));
            punktzeile(modulpunktex[k], modulpunktey[k]);
        }
    }
    int gruppe = 0;
    for (std::int32_t i = 1; fb && i <= objektanzahl; ++i) {
        if (!objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) || objekttypen[i] != otBogen ||
            getplanteil(i) != a || getfolie(i) != fb)
            continue;
        double mx, my, rx, ry;
        float s, e, d;
        getbogen(i, mx, my, rx, ry, s, e, d);
        const std::int32_t f = getanzeigefarbe(i);
        for (int g = 1; g <= 5; ++g)
            if (kBewehrungsfarben[g] == f)
                gruppe = g;
        QString ty, tz;
        koordinatenzutext(mx, my, ty, tz);
        ++bqbewehrungsanzahl;
        zeilesetzen(btabelle, bqbewehrungsanzahl, {QString::number(bqbewehrungsanzahl), ty, tz, QString::number(gruppe)});
    }
    SpeedButton6->setVisible(true);
}

std::vector<std::pair<QString, QString>> TBQDialog::punktzeilen() const
{
    std::vector<std::pair<QString, QString>> z;
    for (int r = 0; r < zeilenanzahl; ++r)
        z.emplace_back(zelle(Ptabelle, r, 1), zelle(Ptabelle, r, 2));
    return z;
}

std::vector<Bewehrungszeile> TBQDialog::bewehrungszeilen() const
{
    std::vector<Bewehrungszeile> z;
    for (int r = 0; r < bqbewehrungsanzahl; ++r)
        z.push_back({zelle(btabelle, r, 1), zelle(btabelle, r, 2), zelle(btabelle, r, 3)});
    return z;
}

void TBQDialog::zug(double x, double y)
{
    if (punktanzahl < 1)
        return;
    zd::Leinwand &c = PaintBox1->leinwand();
    c.moveTo(zd::roundToInt(punktex[1]), zd::roundToInt(punktey[1]));
    for (int k = 2; k <= punktanzahl; ++k)
        c.lineTo(zd::roundToInt(punktex[k]), zd::roundToInt(punktey[k]));
    c.lineTo(zd::roundToInt(x), zd::roundToInt(y));
    PaintBox1->zeigen();
}

void TBQDialog::eingabezuruecksetzen()
{
    PaintBox1Paint();
    altepositionx = altepositiony = -1;
    ersterpunkt = 1;
    weiterepunkte = 0;
    punkt1x = punkt1y = 0;
    punktanzahl = 0;
}

void TBQDialog::querschnittanlegen()
{
    undoschritt();
    setlayer(QStringLiteral("BQ-System"));
    setsublayer(QStringLiteral("BQ-Querschnitt"));
    const std::int32_t n = objektanzahl;
    const std::int16_t altstil = aktuellerlinienstil;
    const std::uint8_t altstift = aktuellerstift, altrand = randmodus;
    aktuellerlinienstil = -1;
    aktuellerstift = 0;
    randmodus = 1;
    std::int32_t p = 0;
    // The cross-section goes in front of every object: the creators insert at objektanzahl + 1.
    objektanzahl = 0;
    try {
        p = polygonerzeugen(farbe, 0);
    } catch (...) {
    }
    objektanzahl = n + (p > 0 ? 1 : 0);
    aktuellerlinienstil = altstil;
    aktuellerstift = altstift;
    randmodus = altrand;
    if (p > 0) {
        setmitrand(1, 0);
        settransparenz(1, 0);
        setrandfarbe(1, 0);
        seterzeugungsschritt(1, aktuellerundoschritt);
        setloeschschritt(1, 0);
        const std::uint16_t k = polygonholen2(1);
        umriss.clear();
        for (int i = 1; i <= k; ++i) {
            umriss.emplace_back(zd::roundToInt(modulpunktex[i]), zd::roundToInt(modulpunktey[i]));
            punktzeile(modulpunktex[i], modulpunktey[i]);
        }
        SpeedButton6->setVisible(true);
    }
    eingabezuruecksetzen();
    modus = 0;
    SpeedButton7->setVisible(true);
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    SpeedButton17->setEnabled(false);
    SpeedButton17->setChecked(false);
    SpeedButton7->setChecked(false);
}

void TBQDialog::bewehrungsetzen()
{
    if (!checkplatte(punkt1x, punkt1y)) {
        startparameter();
        return;
    }
    setlayer(QStringLiteral("BQ-System"));
    setsublayer(QStringLiteral("BQ-Bewehrungspunkte"));
    const std::int16_t altstil = aktuellerlinienstil;
    const std::uint8_t altstift = aktuellerstift, altrand = randmodus;
    aktuellerstift = 1;
    aktuellerlinienstil = -1;
    randmodus = 1;
    undoschritt();
    const std::int32_t p = bogenerzeugen(kBewehrungsfarben[gruppe()], 0, punkt1x, punkt1y, 1.2 / zoomfaktor,
                                         1.2 / zoomfaktor, 0, 360, 0, 0);
    aktuellerlinienstil = altstil;
    aktuellerstift = altstift;
    randmodus = altrand;
    if (p > 0) {
        setmitrand(p, 0);
        settransparenz(p, 0);
        setrandfarbe(p, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        double mx, my, rx, ry;
        float s, e, d;
        getbogen(p, mx, my, rx, ry, s, e, d);
        SpeedButton25->setVisible(true);
        QString ty, tz;
        koordinatenzutext(mx, my, ty, tz);
        ++bqbewehrungsanzahl;
        zeilesetzen(btabelle, bqbewehrungsanzahl,
                    {QString::number(bqbewehrungsanzahl), ty, tz, QString::number(gruppe())});
    }
    PaintBox1Paint();
    altepositionx = altepositiony = -1;
    ersterpunkt = 1;
    weiterepunkte = 0;
    punkt1x = punkt1y = 0;
    punktanzahl = 0;
    startparameter();
}

void TBQDialog::PaintBox1MouseDown(Qt::MouseButton knopf, int, int)
{
    if (knopf == Qt::RightButton) {
        abbrechen();
        return;
    }
    if (knopf != Qt::LeftButton)
        return;
    if (modus == 2 && ersterpunkt == 1) {
        bewehrungsetzen();
        return;
    }
    if (modus != 1)
        return;
    if (ersterpunkt == 1) {
        punktanzahl = 1;
        punktex[1] = punkt1x;
        punktey[1] = punkt1y;
        weiterepunkte = 1;
        ersterpunkt = 0;
        return;
    }
    if (weiterepunkte == 1 && (punkt2x != punktex[punktanzahl] || punkt2y != punktey[punktanzahl])) {
        if (punktanzahl >= 32766) {
            zd::fehlermeldung(QStringLiteral("Der Querschnitt kann höchstens 32766 Punkte haben."));
            return;
        }
        ++punktanzahl;
        punktex[punktanzahl] = punkt2x;
        punktey[punktanzahl] = punkt2y;
        punkt1x = punkt2x;
        punkt1y = punkt2y;
    }
}

void TBQDialog::abbrechen()
{
    // Without a pending outline a right click only resets the input.
    if (modus != 1 || weiterepunkte != 1 || punktanzahl < 1) {
        eingabezuruecksetzen();
        return;
    }
    const bool offen = punktex[punktanzahl] != punktex[1] || punktey[punktanzahl] != punktey[1];
    if (offen && (punkt2x != punktex[punktanzahl] || punkt2y != punktey[punktanzahl])) {
        ++punktanzahl;
        punktex[punktanzahl] = punkt2x;
        punktey[punktanzahl] = punkt2y;
    }
    // A last point equal to the first is dropped: the creator closes the filled outline itself.
    if (punktanzahl > 1 && punktex[punktanzahl] == punktex[1] && punktey[punktanzahl] == punktey[1])
        --punktanzahl;
    querschnittanlegen();
}

void TBQDialog::SpeedButton7Click()
{
    systemloeschenkern();
    SpeedButton17->setEnabled(true);
    for (QToolButton *b : {SpeedButton6, SpeedButton17, SpeedButton7})
        b->setChecked(false);
    SpeedButton6->setVisible(false);
    modus = 0;
    umriss.clear();
    tabellenleeren();
}

void TBQDialog::SpeedButton25Click()
{
    if (!schrittzurueckkern())
        return;
    if (bqbewehrungsanzahl > 0)
        --bqbewehrungsanzahl;
    if (btabelle->rowCount() > 1)
        btabelle->setRowCount(btabelle->rowCount() - 1);
    else
        btabelle->clearContents();
    PaintBox1Paint();
    altepositionx = altepositiony = -1;
    if (aktuellerundoschritt <= undogrenze)
        SpeedButton25->setVisible(false);
}

void TBQDialog::Button1Click()
{
    QString pfad;
    if (!partnerzielwaehlen(QStringLiteral("Dateien für Betonquerschnitte (*.s24)|*.s24"),
                            QStringLiteral("Speichern als Datei für Betonquerschnitte"), QStringLiteral(".s24"), pfad))
        return;
    partnerdateischreiben(pfad, s24zeilen(punktzeilen(), bewehrungszeilen(), bqeingabewerte, CheckBox1->isChecked(),
                                          Edit2->text(), Edit3->text(), projektangaben()));
}

TBQDialog &BQDialog()
{
    static TBQDialog *d = nullptr;
    if (!d)
        d = new TBQDialog;
    return *d;
}
