#include "output/Tpdfexport.h"

#include "core/globals.h"
#include "files/TSpeicherung.h"
#include "layers/blaetter.h"
#include "output/TAnsichtendrucken.h"
#include "output/pdfexport.h"
#include "platform/dialoge.h"
#include "render/ansichtzustand.h"
#include "render/rendercontext.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kHilfethema = 10126;

void alleankreuzen(QListWidget *l)
{
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setCheckState(Qt::Checked);
}

} // namespace

Tpdfexport::Tpdfexport(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("pdfexport"));
    setWindowTitle(QStringLiteral("Speichern als PDF"));
    auto *g = new QGridLayout(this);
    RadioButton1 = new QRadioButton(QString::fromUtf8("Blätter speichern"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Ansichten speichern"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox2 = new QListWidget(this);
    CheckListBox2->setObjectName(QStringLiteral("CheckListBox2"));
    CheckListBox2->setEnabled(false);
    Button5 = new QPushButton(QStringLiteral("Alle"), this);
    Button5->setObjectName(QStringLiteral("Button5"));
    Button3 = new QPushButton(QStringLiteral("Alle"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    g->addWidget(RadioButton1, 0, 0);
    g->addWidget(RadioButton2, 0, 1);
    g->addWidget(CheckListBox1, 1, 0);
    g->addWidget(CheckListBox2, 1, 1);
    g->addWidget(Button5, 2, 0);
    g->addWidget(Button3, 2, 1);

    RadioGroup1 = new QGroupBox(QString::fromUtf8("Qualität"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    auto *q = new QVBoxLayout(RadioGroup1);
    const char *stufen[] = {"Entwurf", "Normal", "Hoch", "Optimum"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QRadioButton(QString::fromLatin1(stufen[i]), RadioGroup1);
        RadioGroup1Items->addButton(b, i);
        q->addWidget(b);
    }
    RadioGroup1Items->button(1)->setChecked(true);
    g->addWidget(RadioGroup1, 3, 0, 1, 2);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    g->addWidget(ProgressBar1, 4, 0, 1, 2);
    Label1 = new QLabel(QStringLiteral("Die PDF-Datei wird erzeugt...."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    g->addWidget(Label1, 5, 0, 1, 2);
    auto *k = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button4 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    k->addWidget(Button1);
    k->addWidget(Button2);
    k->addWidget(Button4);
    g->addLayout(k, 6, 0, 1, 2);

    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

void Tpdfexport::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void Tpdfexport::steuerungen(bool an)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Button1, Button2, Button4, Button3, Button5, RadioButton1,
                                                        RadioButton2, RadioGroup1})
        w->setEnabled(an);
    CheckListBox1->setEnabled(an && RadioButton1->isChecked());
    CheckListBox2->setEnabled(an && RadioButton2->isChecked());
}

void Tpdfexport::FormShow()
{
    steuerungen(true);
    Label1->hide();
    ProgressBar1->setValue(0);
    if (blattanzahl == 1) {
        blattrechtecke[1].breite = blattbreite;
        blattrechtecke[1].hoehe = blatthoehe;
    }
    CheckListBox1->clear();
    for (int k = 1; k <= blattanzahl && k <= kMaxBlaetter; ++k) {
        auto *e = new QListWidgetItem(blattzeile(k), CheckListBox1);
        e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
        e->setCheckState(Qt::Unchecked);
        e->setData(Qt::UserRole, k);
    }
    ansichtslistefuellen(CheckListBox2);
}

void Tpdfexport::RadioButton1Click()
{
    CheckListBox1->setEnabled(true);
    CheckListBox2->setEnabled(false);
}

void Tpdfexport::RadioButton2Click()
{
    CheckListBox1->setEnabled(false);
    CheckListBox2->setEnabled(true);
}

void Tpdfexport::Button5Click()
{
    alleankreuzen(CheckListBox1);
    RadioButton1->setChecked(true);
    RadioButton1Click();
}

void Tpdfexport::Button3Click()
{
    alleankreuzen(CheckListBox2);
    RadioButton2->setChecked(true);
    RadioButton2Click();
}

void Tpdfexport::Button1Click()
{
    const bool ansichten = RadioButton2->isChecked();
    const std::vector<int> nummern = angekreuzt(ansichten ? CheckListBox2 : CheckListBox1);
    // Nothing ticked would make a document without pages, which readers refuse as damaged:
    // the form stays open for the choice instead.
    if (nummern.empty()) {
        zd::meldung(ansichten ? QStringLiteral("Bitte wählen Sie mindestens eine Ansicht aus.")
                              : QStringLiteral("Bitte wählen Sie mindestens ein Blatt aus."));
        return;
    }
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("PDF speichern");
    a.filter = QStringLiteral("PDF-Dateien (*.pdf)|*.pdf");
    a.standardEndung = QStringLiteral("pdf");
    a.ueberschreibenFragen = true;
    const auto antwort = zd::dialoge().dateiSpeichern(a);
    if (!antwort)
        return;
    const auto datei = pdfdateiname(antwort->datei());
    if (!datei)
        return;
    steuerungen(false);
    Label1->show();
    Renderkontext &k = renderkontext();
    auto schritt = [this, &k] {
        ProgressBar1->setValue(std::min(100, ProgressBar1->value() + 5));
        k.pause(1);
    };
    schritt();
    pdfexportieren(*datei, ansichten, nummern, std::max(0, RadioGroup1Items->checkedId()), schritt);
    if (ansichten)
        figurdienste().statusanzeige(QStringLiteral("     "));
    steuerungen(true);
    Label1->hide();
    accept();
}

void Tpdfexport::Button4Click()
{
    hilfethemaoeffnen(kHilfethema);
}
