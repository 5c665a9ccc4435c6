#include "app/stiftdialog.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/zahlformat.h"
#include "files/einstellungsgruppen.h"
#include "interaction/werkzeugstart.h"
#include "platform/dialoge.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

std::uint8_t stiftfarbenverwenden = 1;
const double kNormstiftbreiten[8] = {0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};

namespace {

constexpr int kHilfethema = 530;

// The pen choosers that show the whole list, the line palette's first.
const char *const kStiftlisten[] = {"ComboBox9", "ComboBox3", "ComboBox4", "ComboBox10", "ComboBox12", "ComboBox15", "ComboBox19"};

QString floattext(double v)
{
    return zd::allgemeinformat(v, zd::systemdezimaltrennzeichen());
}

void feldfarbe(QPushButton *b, std::int32_t farbe)
{
    b->setProperty("farbe", farbe);
    b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                         .arg(zd::alsQColor(zd::Farbe(farbe)).name()));
}

void grau(TFSpinEdit *e, bool an)
{
    e->setEnabled(!an);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, an ? QColor(240, 240, 240) : QColor(Qt::white));
    e->setPalette(p);
}

void loeschentaste(bool an)
{
    if (Fenster)
        if (QAction *a = Fenster->aktion(QStringLiteral("MarkiertenBereich1")))
            a->setShortcut(an ? QKeySequence(Qt::Key_Delete) : QKeySequence());
}

} // namespace


void stiftlistenerneuern(TFenster *f)
{
    QStringList texte;
    for (int n = 0; n <= 24; ++n)
        texte << stifttext(n);
    for (const char *name : kStiftlisten)
        if (auto *c = zd::kind<QComboBox>(f, QString::fromLatin1(name))) {
            const QSignalBlocker sperre(c);
            // The wall palette's boxes show the pens of its tool, not the current pen.
            const bool eigener = qstrcmp(name, "ComboBox15") == 0 || qstrcmp(name, "ComboBox19") == 0;
            const int index = eigener ? c->currentIndex() : aktuellerstift;
            c->clear();
            c->addItems(texte);
            c->setCurrentIndex(index);
        }
}

TStifte::TStifte(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Stifte"));
    setWindowTitle(QStringLiteral("Stiftbreiten"));
    auto *haupt = new QVBoxLayout(this);
    auto *raster = new QGridLayout;
    for (int n = 1; n <= 24; ++n) {
        const int spalte = (n - 1) / 12 * 4, zeile = (n - 1) % 12;
        raster->addWidget(new QLabel(QStringLiteral("Stift %1:").arg(n), this), zeile, spalte);
        auto *e = new TFSpinEdit(this);
        e->setObjectName(QStringLiteral("edit%1").arg(n));
        e->setIncrement(0.5f);
        e->setMinValue(0);
        e->setMaxValue(10);
        e->setPrecision(2);
        edit[n] = e;
        raster->addWidget(e, zeile, spalte + 1);
        raster->addWidget(new QLabel(QStringLiteral("mm"), this), zeile, spalte + 2);
        auto *s = new QPushButton(this);
        s->setObjectName(QStringLiteral("Shape%1").arg(n));
        s->setFixedSize(24, 18);
        Shape[n] = s;
        raster->addWidget(s, zeile, spalte + 3);
        connect(e, &QLineEdit::editingFinished, this, [e] { spineingabepruefen(e, 0, 10); });
        connect(s, &QPushButton::clicked, this, [s] {
            if (const auto neu = zd::dialoge().farbe(zd::Farbe(s->property("farbe").toInt())))
                feldfarbe(s, std::int32_t(*neu));
        });
    }
    haupt->addLayout(raster);
    CheckBox1 = new QCheckBox(QStringLiteral("Normstifte"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("Setzt die Breite von Stift 1 bis 8 auf Normwerte"));
    haupt->addWidget(CheckBox1);
    auto *knoepfe = new QHBoxLayout;
    const struct { QPushButton **ziel; const char *name, *text; } k[] = {
        {&BitBtn2, "BitBtn2", "&OK"}, {&BitBtn3, "BitBtn3", "A&bbrechen"}, {&BitBtn4, "BitBtn4", "&Hilfe"},
        {&Button1, "Button1", "als &Standard"}};
    for (const auto &b : k) {
        *b.ziel = new QPushButton(QString::fromUtf8(b.text), this);
        (*b.ziel)->setObjectName(QString::fromLatin1(b.name));
        (*b.ziel)->setAutoDefault(false);
        knoepfe->addWidget(*b.ziel);
    }
    BitBtn2->setDefault(true);
    haupt->addLayout(knoepfe);
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { reject(); });
    connect(BitBtn4, &QPushButton::clicked, this, [] {
        if (Fenster)
            Fenster->hilfezeigen(kHilfethema);
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TStifte::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TStifte::FormShow()
{
    ::clr();
    BitBtn2->setFocus();
    for (int n = 1; n <= 24; ++n) {
        edit[n]->setText(floattext(stiftbreiten[n]));
        feldfarbe(Shape[n], stiftfarben[n]);
    }
    const bool norm = stiftfarbenverwenden == 1;
    CheckBox1->setChecked(norm);
    for (int n = 1; n <= 8; ++n)
        grau(edit[n], norm);
}

void TStifte::werteuebernehmen()
{
    for (int n = 1; n <= 24; ++n) {
        double v = 0;
        if (zd::textzudouble(edit[n]->text(), zd::systemdezimaltrennzeichen(), v))
            stiftbreiten[n] = v;
        stiftfarben[n] = Shape[n]->property("farbe").toInt();
    }
}

void TStifte::CheckBox1Click()
{
    const bool norm = CheckBox1->isChecked();
    for (int n = 1; n <= 8; ++n) {
        if (norm)
            edit[n]->setText(floattext(kNormstiftbreiten[n - 1]));
        grau(edit[n], norm);
    }
    stiftfarbenverwenden = norm ? 1 : 0;
}

void TStifte::Button1Click()
{
    werteuebernehmen();
    stiftbreitenspeichern(stiftbreiten, 24, stiftfarbenverwenden == 1, stiftfarben);
}

void TStifte::BitBtn2Click()
{
    werteuebernehmen();
    stiftbreitenspeichern(stiftbreiten, 24, stiftfarbenverwenden == 1, stiftfarben);
    loeschentaste(true);
    if (Fenster)
        stiftlistenerneuern(Fenster);
    accept();
    if (Fenster)
        Fenster->Figurzeichnen();
}

void TStifte::changeEvent(QEvent *e)
{
    // While the dialog is active the Delete key edits its fields.
    if (e->type() == QEvent::ActivationChange)
        loeschentaste(!isActiveWindow());
    QDialog::changeEvent(e);
}

void TStifte::done(int r)
{
    mausbewegungsperre = 1;
    loeschentaste(true);
    QDialog::done(r);
}

void stiftdialoganbinden(TFenster *f)
{
    formfabriksetzen(QStringLiteral("stifte"), [f] { return new TStifte(f); });
}
