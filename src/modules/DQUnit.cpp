#include "modules/DQUnit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/zahlentext.h"
#include "interaction/fangen.h"
#include "modules/modulhilfen.h"
#include "platform/dialoge.h"
#include "render/zeichenflaeche.h"

std::int32_t dqfarbe = zd::rgbFarbe(64, 64, 64);

namespace {

Modulmitglied dqmitglied()
{
    Modulmitglied m;
    m.titel = QStringLiteral("Dateneingabe Dünnwandige Querschnitte");
    m.flagge = &dqmodulaktiv;
    m.systemebene = QStringLiteral("DQ-System");
    m.ersteunterebene = QStringLiteral("DQ-Bleche");
    m.farbe = &dqfarbe;
    m.startfarbe = zd::rgbFarbe(64, 64, 64);
    m.button1text = QStringLiteral("Speichern als Datei für Querschnittswert (*.c13)");
    m.checkbox1text = QStringLiteral("Beim Speichern als c13-Datei zum Ursprung verschieben");
    m.versatz1 = QStringLiteral("x:");
    m.versatz2 = QStringLiteral("y:");
    m.versatzeinheit = QStringLiteral("mm");
    m.exporttitel = QStringLiteral("Querschnitte-System exportieren");
    m.merken = Modulmitglied::Merken::NurVorhandenMitFlagge;
    m.escabbrechen = true;
    m.fenster = Modulfenster::DQ;
    return m;
}

} // namespace

int blechstift(double t)
{
    for (int p = 101; p <= 199; ++p)
        if (stiftbreiten[p] == t)
            return p;
    for (int p = 101; p <= 199; ++p)
        if (stiftbreiten[p] == 0) {
            stiftbreiten[p] = t;
            return p;
        }
    return 0;
}

bool c13zeilen(const std::vector<Blechzeile> &bleche, bool verschieben, const QString &versatzx,
               const QString &versatzy, const Projektangaben &p, QStringList &z, QString &fehler)
{
    struct Knoten { double x, y; };
    std::vector<Knoten> knoten;
    double minx = 1000000, miny = 1000000;
    auto knotennummer = [&](double x, double y) {
        for (std::size_t i = 0; i < knoten.size(); ++i)
            if (knoten[i].x == x && knoten[i].y == y)
                return int(i) + 1;
        return 0;
    };
    struct Blech { double xa, ya, xe, ye; };
    std::vector<Blech> werte;
    for (const Blechzeile &b : bleche) {
        Blech w{zahloder(b.xa, 0), zahloder(b.ya, 0), zahloder(b.xe, 0), zahloder(b.ye, 0)};
        werte.push_back(w);
        for (const Knoten k : {Knoten{w.xa, w.ya}, Knoten{w.xe, w.ye}}) {
            if (knotennummer(k.x, k.y))
                continue;
            if (knoten.size() >= 1000) {
                fehler = QStringLiteral("Der Querschnitt hat mehr als 1000 Knoten und kann nicht gespeichert werden.");
                return false;
            }
            knoten.push_back(k);
            minx = std::min(minx, k.x);
            miny = std::min(miny, k.y);
        }
    }
    double x0 = 0, y0 = 0;
    if (verschieben) {
        x0 = ursprung(minx, versatzx);
        y0 = ursprung(miny, versatzy);
    }
    z.clear();
    z << QStringLiteral("\"%1\",\"%2\",\"%3\"").arg(p.name, p.position, p.datum);
    z << QStringLiteral("\"%1\"").arg(p.bemerkung);
    z << QStringLiteral("\"\"");
    z << QStringLiteral("%1,%2").arg(knoten.size()).arg(bleche.size());
    for (std::size_t i = 0; i < knoten.size(); ++i) {
        z << QString::number(i + 1);
        z << partnerzahl(knoten[i].x - x0);
        z << partnerzahl(knoten[i].y - y0);
    }
    for (std::size_t k = 0; k < bleche.size(); ++k) {
        const Blech &w = werte[k];
        const double l = std::sqrt((w.xa - w.xe) * (w.xa - w.xe) + (w.ya - w.ye) * (w.ya - w.ye));
        const double t = zahloder(bleche[k].dicke, 0);
        z << QString::number(k);
        z << QString::number(knotennummer(w.xa, w.ya));
        z << QString::number(knotennummer(w.xe, w.ye));
        z << kommapunkt(bleche[k].dicke);
        z << partnerzahl(l);
        z << partnerzahl(t * l);
    }
    for (int i = 0; i < 8; ++i)
        z << QStringLiteral("0");
    z << QStringLiteral("1,360,\"\",235,1,#TRUE#,21000,81000,78.5,3");
    for (int i = 0; i < 3; ++i)
        z << QStringLiteral("\"\"");
    for (int i = 0; i < 102; ++i)
        z << QStringLiteral("0");
    z << QString::number(p.nummer);
    return true;
}

TDQDialog::TDQDialog(QWidget *parent)
    : TModuldialog(dqmitglied(), parent)
{
    setObjectName(QStringLiteral("DQDialog"));
    SpeedButton6 = modusknopf(QStringLiteral("SpeedButton6"), QStringLiteral("Bleche definieren"), QStringLiteral("Bleche"));
    SpeedButton17 = modusknopf(QStringLiteral("SpeedButton17"), QStringLiteral("verbundfene Bleche definieren"),
                               QStringLiteral("verbundene Bleche"));
    auto *dicke = new QHBoxLayout;
    dicke->addWidget(new QLabel(QStringLiteral("Blechdicke: "), GroupBox1));
    Edit1 = new QLineEdit(QStringLiteral("10"), GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    dicke->addWidget(Edit1);
    dicke->addWidget(new QLabel(QStringLiteral("mm"), GroupBox1));
    konstruktion->addLayout(dicke);
    GroupBox3->setTitle(QStringLiteral("Bleche"));
    wtabelle = new QTableWidget(1, 6, GroupBox3);
    wtabelle->setObjectName(QStringLiteral("wtabelle"));
    wtabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wtabelle->verticalHeader()->hide();
    tabellenplatz->addWidget(wtabelle);
    tabellenkoepfe();
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { moduswaehlen(2, SpeedButton6); });
    connect(SpeedButton17, &QToolButton::clicked, this, [this] { moduswaehlen(4, SpeedButton17); });
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Exit(); });
    tastenfilterinstallieren();
}

void TDQDialog::tabellenkoepfe()
{
    wtabelle->setHorizontalHeaderLabels({QString(), QStringLiteral("xa [mm]"), QStringLiteral("ya [mm]"),
                                         QStringLiteral("xe [mm]"), QStringLiteral("ye [mm]"),
                                         QStringLiteral("Dicke [mm]")});
    wtabelle->setColumnWidth(0, 24);
    for (int c = 1; c < 6; ++c)
        wtabelle->setColumnWidth(c, 58);
}

void TDQDialog::tabellenleeren()
{
    tabellezuruecksetzen(wtabelle);
}

void TDQDialog::zeileanfuegen(const QStringList &zellen)
{
    ++zeilenanzahl;
    if (wtabelle->rowCount() < zeilenanzahl)
        wtabelle->setRowCount(zeilenanzahl);
    for (int c = 0; c < zellen.size(); ++c)
        wtabelle->setItem(zeilenanzahl - 1, c, new QTableWidgetItem(zellen[c]));
}

std::vector<Blechzeile> TDQDialog::tabellenzeilen() const
{
    std::vector<Blechzeile> z;
    auto zelle = [this](int r, int c) {
        const QTableWidgetItem *i = wtabelle->item(r, c);
        return i ? i->text() : QString();
    };
    for (int r = 0; r < zeilenanzahl; ++r)
        z.push_back({zelle(r, 1), zelle(r, 2), zelle(r, 3), zelle(r, 4), zelle(r, 5)});
    return z;
}

void TDQDialog::systemlesen()
{
    const int a = aktivesplanteil;
    int f = 0;
    for (int u = 1; u <= 250; ++u)
        if (foliennamen[a][u] == mitglied().ersteunterebene)
            f = u;
    for (std::int32_t i = 1; i <= objektanzahl; ++i) {
        if (!objektvorhanden(erzeugungsschritte[i], aktuellerundoschritt) || objekttypen[i] != otLinie)
            continue;
        if (getplanteil(i) != a || getfolie(i) != f || getstift(i) <= 100)
            continue;
        double x1, y1, x2, y2;
        getlinie(i, x1, y1, x2, y2);
        QString xa, ya, xe, ye;
        koordinatenzutext(x1, y1, xa, ya);
        koordinatenzutext(x2, y2, xe, ye);
        zeileanfuegen({QString::number(zeilenanzahl + 1), xa, ya, xe, ye, kurzzahl(stiftbreiten[getstift(i)])});
    }
}

void TDQDialog::Edit1Exit()
{
    try {
        const double t = textalszahl(Edit1->text());
        if (t < 0.1)
            Edit1->setText(QStringLiteral("0,1"));
        else if (t > 1000)
            Edit1->setText(QStringLiteral("1000"));
    } catch (const Konvertierungsfehler &) {
        Edit1->setText(QStringLiteral("10"));
    }
}

void TDQDialog::gummilinie(double x, double y)
{
    if (modus != 2 && modus != 4)
        return;
    zd::Leinwand &c = PaintBox1->leinwand();
    c.moveTo(zd::roundToInt(punkt1x), zd::roundToInt(punkt1y));
    c.lineTo(zd::roundToInt(x), zd::roundToInt(y));
    PaintBox1->zeigen();
}

void TDQDialog::PaintBox1MouseDown(Qt::MouseButton knopf, int, int)
{
    try {
        if (knopf == Qt::RightButton) {
            abbrechen();
            return;
        }
        if (knopf != Qt::LeftButton)
            return;
        if (ersterpunkt == 1) {
            if (modus == 0)
                return;
            startparameter();
            weiterepunkte = 1;
            ersterpunkt = 0;
            return;
        }
        if (weiterepunkte != 1 || (modus != 2 && modus != 4))
            return;
        const double zx = punkt2x, zy = punkt2y;
        if (zx != punkt1x || zy != punkt1y) {
            bool lesbar = true;
            double t = zahloder(Edit1->text(), 1, &lesbar);
            if (!lesbar) {
                t = 1;
                Edit1->setText(QStringLiteral("1"));
            }
            const int stift = blechstift(t);
            if (stift == 0) {
                zd::fehlermeldung(QStringLiteral("Die Stifte 101 bis 199 tragen schon andere Blechdicken; "
                                                 "ein Blech der Dicke %1 mm kann nicht angelegt werden.")
                                      .arg(Edit1->text()));
            } else {
                undoschritt();
                setlayer(QStringLiteral("DQ-System"));
                setsublayer(QStringLiteral("DQ-Bleche"));
                const std::int16_t altstil = aktuellerlinienstil;
                const std::uint8_t altstift = aktuellerstift;
                aktuellerlinienstil = 1;
                aktuellerstift = std::uint8_t(stift);
                const std::int32_t p = linieerzeugen(farbe, 0, punkt1x, punkt1y, zx, zy, 0);
                aktuellerlinienstil = altstil;
                aktuellerstift = altstift;
                if (p > 0) {
                    seterzeugungsschritt(p, aktuellerundoschritt);
                    setloeschschritt(p, 0);
                    SpeedButton25->setVisible(true);
                    double x1, y1, x2, y2;
                    getlinie(p, x1, y1, x2, y2);
                    QString xa, ya, xe, ye;
                    koordinatenzutext(x1, y1, xa, ya);
                    koordinatenzutext(x2, y2, xe, ye);
                    zeileanfuegen({QString::number(zeilenanzahl + 1), xa, ya, xe, ye, Edit1->text()});
                    SpeedButton7->setVisible(true);
                    Button1->setEnabled(true);
                    Button2->setEnabled(true);
                }
            }
        }
        PaintBox1Paint();
        altepositionx = altepositiony = -1;
        if (modus == 2) {
            ersterpunkt = 1;
            weiterepunkte = 0;
            punkt1x = punkt1y = 0;
        } else {
            punkt1x = zx;
            punkt1y = zy;
        }
        punktanzahl = 0;
        startparameter();
    } catch (...) {
    }
}

void TDQDialog::SpeedButton7Click()
{
    systemloeschenkern();
    Button2->setEnabled(false);
    tabellenleeren();
}

void TDQDialog::SpeedButton25Click()
{
    if (!schrittzurueckkern())
        return;
    --zeilenanzahl;
    if (wtabelle->rowCount() > 1)
        wtabelle->setRowCount(wtabelle->rowCount() - 1);
    else
        wtabelle->clearContents();
    PaintBox1Paint();
    altepositionx = altepositiony = -1;
    if (aktuellerundoschritt <= undogrenze)
        SpeedButton25->setVisible(false);
}

void TDQDialog::Button1Click()
{
    QStringList zeilen;
    QString fehler;
    // The nodes are checked first, so a refused cross-section asks for no file name.
    if (!c13zeilen(tabellenzeilen(), CheckBox1->isChecked(), Edit2->text(), Edit3->text(), projektangaben(), zeilen,
                   fehler)) {
        zd::fehlermeldung(fehler);
        return;
    }
    QString pfad;
    if (!partnerzielwaehlen(QStringLiteral("Dateien für Querschnittswerte (*.c13)|*.c13"),
                            QStringLiteral("Speichern als Datei dünnwandige Querschnitte"), QStringLiteral(".c13"),
                            pfad))
        return;
    c13zeilen(tabellenzeilen(), CheckBox1->isChecked(), Edit2->text(), Edit3->text(), projektangaben(), zeilen, fehler);
    partnerdateischreiben(pfad, zeilen);
}

TDQDialog &DQDialog()
{
    static TDQDialog *d = nullptr;
    if (!d)
        d = new TDQDialog;
    return *d;
}
