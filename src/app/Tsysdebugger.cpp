#include "app/Tsysdebugger.h"

#include "app/fenster.h"
#include "app/meldung.h"
#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "edit/auswahlattribute.h"
#include "edit/bereich.h"
#include "edit/objektsichtbar.h"
#include "edit/verschieben.h"
#include "edit/waehlbarkeit.h"
#include "files/zdzdatei.h"
#include "interaction/fangen.h"
#include "render/ansichtzustand.h"
#include "platform/dateiersatz.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

Tsysdebugger::Tsysdebugger(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Systemkern-Debugger"));
    auto *g = new QGridLayout(this);
    Objektliste = new QListWidget(this);
    Objektliste->setObjectName(QStringLiteral("Objektliste"));
    auto label = [this](const char *name, const char *text) {
        auto *l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto knopf = [this](const char *name, const char *text) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto haken = [this](const char *name, const char *text) {
        auto *c = new QCheckBox(QString::fromUtf8(text), this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    Label1 = label("Label1", "Label1");
    Label2 = label("Label2", "Label2");
    Label3 = label("Label3", "Label3");
    Label4 = label("Label4", "Maßstab:");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Button1 = knopf("Button1", "Ändern");
    CheckBox1 = haken("CheckBox1", "Automatische Aktualisierung");
    Button2 = knopf("Button2", "Alle Ebenen und Unterebenen sichtbar");
    Button3 = knopf("Button3", "Alle Ebenen mit Zeichnungsmasstab");
    CheckBox2 = haken("CheckBox2", "Laden im Fehlerfall abbrechen");
    CheckBox3 = haken("CheckBox3", "Ungültige Objeke nicht löschen");
    CheckBox4 = haken("CheckBox4", "Zeitmessung aktiv");
    CheckBox5 = haken("CheckBox5", "Integrierte Bitmaps nicht laden");
    CheckBox6 = haken("CheckBox6", "Fehlerhafte Bitmap überspringen");
    Label5 = label("Label5", "ab Objekt:");
    SpinEdit1 = new QSpinBox(this);
    Label6 = label("Label6", "nach Objekt:");
    SpinEdit2 = new QSpinBox(this);
    for (QSpinBox *s : {SpinEdit1, SpinEdit2})
        s->setRange(0, 100000000);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    Button4 = knopf("Button4", "Zeichnung aufs Blatt holen");
    Button5 = knopf("Button5", "Patch");
    CheckBox11 = haken("CheckBox11", "Nur Gruppen");
    CheckBox13 = haken("CheckBox13", "Zeichnen auf geschützen Ebenen erlaubt");

    g->addWidget(Objektliste, 0, 0, 16, 1);
    int zeile = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label2, Label3})
        g->addWidget(w, zeile++, 1, 1, 2);
    g->addWidget(Label4, zeile, 1);
    g->addWidget(Edit1, zeile++, 2);
    g->addWidget(Button1, zeile++, 2);
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox1, Button2, Button3, CheckBox2, CheckBox3,
                                                       CheckBox4, CheckBox5, CheckBox6})
        g->addWidget(w, zeile++, 1, 1, 2);
    g->addWidget(Label5, zeile, 1);
    g->addWidget(SpinEdit1, zeile++, 2);
    g->addWidget(Label6, zeile, 1);
    g->addWidget(SpinEdit2, zeile++, 2);
    for (QWidget *w : std::initializer_list<QWidget *>{Button4, Button5, CheckBox11, CheckBox13})
        g->addWidget(w, zeile++, 1, 1, 2);

    connect(CheckBox1, &QCheckBox::clicked, this, [this] {
        if (QTimer *t = debugtimer()) {
            if (CheckBox1->isChecked())
                t->start();
            else
                t->stop();
        }
    });
    connect(CheckBox2, &QCheckBox::toggled, this,
            [](bool an) { ladenimfehlerfallabbrechen = an ? 1 : 0; });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [] {
        for (int l = 1; l <= 250; ++l) {
            planteilsichtbar[l] = 1;
            for (int f = 1; f <= 250; ++f)
                foliensichtbar[l][f] = 1;
        }
    });
    connect(Button3, &QPushButton::clicked, this, [] {
        for (int l = 1; l <= 250; ++l)
            planteilmassstaebe[l] = 0;
    });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
}

QTimer *Tsysdebugger::debugtimer() const
{
    return Fenster ? zd::kind<QTimer>(Fenster, QStringLiteral("Debugtimer")) : nullptr;
}

void Tsysdebugger::FormActivate()
{
    std::int32_t tiefe = 0;
    if (CheckBox1->isChecked()) {
        Objektliste->clear();
        const bool nurgruppen = CheckBox11->isChecked();
        const QString b4(4, QLatin1Char(' '));
        for (std::int32_t p = 1; p <= objektanzahl; ++p) {
            const std::uint8_t typ = getobjekttyp(p);
            QString z = QString::number(p) + b4 + QString::number(typ) + b4 +
                        QString::number(geterzeugungsschritt(p)) + b4 + QString::number(getloeschschritt(p)) +
                        QString(5, QLatin1Char(' '));
            if (getmarkiert(p) == 1)
                z += QLatin1Char('*');
            if (static_cast<std::size_t>(p) < hervorhebungen.size() && hervorhebungen[static_cast<std::size_t>(p)] == 1)
                z += QLatin1Char('+');
            if (objektsichtbar(p))
                z += QLatin1Char('B');
            if (objektfangbar(p) == 1)
                z += QLatin1Char('F');
            if (typ == otGruppenanfang)
                ++tiefe;
            else if (typ == otGruppenende)
                --tiefe;
            if (objektwaehlbar(p, tiefe))
                z += QLatin1Char('S');
            if (p == objektposition)
                z += QStringLiteral(" S1");
            if (p == werkzeugobjekt1)
                z += QStringLiteral(" S2");
            z += QStringLiteral(" ST ") + QString::number(getlinienstil(p)) + QStringLiteral(" E: ") +
                 QString::number(getplanteil(p)) + QStringLiteral(" UE: ") + QString::number(getfolie(p)) +
                 QStringLiteral("   ");
            if (!nurgruppen || typ == otGruppenanfang || typ == otGruppenende)
                Objektliste->addItem(z);
        }
    }
    Label1->setText(QString::number(aktuellerundoschritt));
    Label2->setText(QString::number(undohoechsterschritt));
    Label3->setText(QString::number(tiefe));
}

void Tsysdebugger::FormShow()
{
    if (QTimer *t = debugtimer()) {
        if (CheckBox1->isChecked())
            t->start();
        else
            t->stop();
    }
    Edit1->setText(QString::number(massstab, 'g', 15));
    CheckBox13->setChecked(schutznichtzeichnen == 0);
}

void Tsysdebugger::FormClose()
{
    if (QTimer *t = debugtimer())
        t->stop();
    zeitmessungaktiv = CheckBox4->isChecked() ? 1 : 0;
    schutznichtzeichnen = CheckBox13->isChecked() ? 0 : 1;
}

void Tsysdebugger::Button1Click()
{
    bool ok = false;
    const double wert = QLocale().toDouble(Edit1->text().trimmed(), &ok);
    if (!ok) {
        meldung::fehler(QStringLiteral("'") + Edit1->text() + QStringLiteral("' ist kein gültiger Gleitkommawert"));
        return;
    }
    massstab = wert;
}

void Tsysdebugger::Button4Click()
{
    if (!Fenster)
        return;
    Fenster->clr();
    allesmarkieren();
    bereichberechnen();
    markierteverschieben(blattlinks - bereichxmin, blattoben + blatthoehe - bereichymax);
    bereichberechnen();
    Fenster->Figurzeichnen();
}

void Tsysdebugger::Button5Click()
{
    if (!debuggerpatch(programmpfad + QStringLiteral("ccon.txt"), programmpfad + QStringLiteral("ccon2.txt")))
        meldung::fehler(QStringLiteral("Die Datei ") + programmpfad +
                        QStringLiteral("ccon.txt kann nicht gelesen oder ccon2.txt nicht geschrieben werden."));
}

bool debuggerpatch(const QString &quelle, const QString &ziel)
{
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly))
        return false;
    QByteArray d = ein.readAll();
    // Pairs from the second byte on: a minus sign at an even position followed by a 7 turns
    // into a blank. An odd size keeps its last byte unchanged.
    for (qsizetype i = 1; i + 1 < d.size(); i += 2)
        if (d[i] == '-' && d[i + 1] == '7')
            d[i] = ' ';
    return zd::dateiersetzen(ziel, d);
}

void Tsysdebugger::showEvent(QShowEvent *e)
{
    FormShow();
    FormActivate();
    QDialog::showEvent(e);
}

void Tsysdebugger::closeEvent(QCloseEvent *e)
{
    FormClose();
    QDialog::closeEvent(e);
}

bool Tsysdebugger::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}
