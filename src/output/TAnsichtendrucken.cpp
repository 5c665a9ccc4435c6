#include "output/TAnsichtendrucken.h"

#include "core/globals.h"
#include "core/integritaet.h"
#include "files/TSpeicherung.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "output/druckauftrag.h"
#include "output/druckzustand.h"
#include "platform/dialoge.h"
#include "render/ansichtzustand.h"
#include "render/figurzeichnen.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kHilfethema = 10125;
const QString kFuenf = QStringLiteral("     ");

void status(const QString &text)
{
    figurdienste().statusanzeige(text);
}

} // namespace

QString ansichtszeile(int n)
{
    int blatt = ansichten[n].aktuellesblatt;
    if (blatt == 0)
        blatt = 1;
    const Blattrechteck &r = blattrechtecke[std::clamp(blatt, 1, kMaxBlaetter)];
    return ansichtsnamen[n] + kFuenf + QStringLiteral("Blatt ") + QString::number(blatt) + kFuenf
           + QString::number(r.breite) + QStringLiteral(" * ") + QString::number(r.hoehe) + QStringLiteral(" mm");
}

QString blattzeile(int k)
{
    const Blattrechteck &r = blattrechtecke[k];
    return blattnamen[k - 1] + kFuenf + QString::number(r.breite) + QStringLiteral(" * ") + QString::number(r.hoehe)
           + QStringLiteral(" mm");
}

void ansichtslistefuellen(QListWidget *liste)
{
    liste->clear();
    for (int n = 1; n <= kMaxAnsichten; ++n) {
        if (ansichtsnamen[n].isEmpty())
            continue;
        auto *e = new QListWidgetItem(ansichtszeile(n), liste);
        e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
        e->setCheckState(Qt::Unchecked);
        e->setData(Qt::UserRole, n);
    }
}

std::vector<int> angekreuzt(QListWidget *liste)
{
    std::vector<int> n;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked)
            n.push_back(liste->item(i)->data(Qt::UserRole).toInt());
    return n;
}

void ansichtendrucken(const std::vector<int> &liste)
{
    const int reiter = ansichtsreiter.index;
    const int blatt = aktuellesblatt;
    Renderkontext &k = renderkontext();
    k.pause(1);
    // To a file the views make one document, one view's pages after the other's.
    Sammeldruck dokument;
    try {
        ansichtspeichern(0);
        ansichtendruckaktiv = 1;
        for (int n : liste) {
            status(QStringLiteral("Drucke Ansicht ") + QString::number(n) + kFuenf);
            k.pause(1);
            ansichtzeigen(n);
            int b = ansichten[n].aktuellesblatt;
            if (b == 0)
                b = 1;
            schnittmarken = 1;
            ansichtendruck = 1;
            blaetterdrucken(b, b);
            if (dokument.gescheitert())
                break;
        }
    } catch (...) {
        // The loop ends; the closing steps below always run.
        dokument.scheitern();
    }
    try {
        ansichtzeigen(0);
        if (blattanzahl > 1 && aktuellesblatt != blatt && blatt >= 1 && blatt <= blattanzahl)
            blattaktivierenClick(blatt);
        k.pause(1);
    } catch (...) {
    }
    ansichtendruckaktiv = 0;
    ansichtendruck = 0;
    // The file is written, or its message shown, over the drawing as it was.
    dokument.beenden();
    status(kFuenf);
    k.pause(1);
    ansichtsreiter.index = reiter;
    ansichtenanzeige.reitergeaendert();
}

void druckereinrichten()
{
    druckerbereitmachen();
    druckdateivorschlagen(drucker(), speicherdateiname);
    zd::dialoge().drucker(drucker());
    druckerblattabgleichen();
    if (layoutmodus == 1)
        figurzeichnen();
    druckernamespeichern();
}

TAnsichtendrucken::TAnsichtendrucken(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Ansichtendrucken"));
    setWindowTitle(QStringLiteral("Ansichten drucken"));
    auto *haupt = new QVBoxLayout(this);
    CheckListBox2 = new QListWidget(this);
    CheckListBox2->setObjectName(QStringLiteral("CheckListBox2"));
    haupt->addWidget(CheckListBox2);
    auto *knoepfe = new QHBoxLayout;
    auto knopf = [&](const char *name, const char *titel) {
        auto *b = new QPushButton(QString::fromUtf8(titel), this);
        b->setObjectName(QString::fromLatin1(name));
        knoepfe->addWidget(b);
        return b;
    };
    Button1 = knopf("Button1", "Drucker &einrichten...");
    Button25 = knopf("Button25", "&Drucken");
    Button26 = knopf("Button26", "A&bbrechen");
    Button28 = knopf("Button28", "&Hilfe");
    haupt->addLayout(knoepfe);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button25, &QPushButton::clicked, this, [this] { Button25Click(); });
    connect(Button26, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button28, &QPushButton::clicked, this, [this] { Button28Click(); });
}

void TAnsichtendrucken::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TAnsichtendrucken::FormShow()
{
    ansichtslistefuellen(CheckListBox2);
}

void TAnsichtendrucken::Button1Click()
{
    druckereinrichten();
}

void TAnsichtendrucken::Button25Click()
{
    const std::vector<int> liste = angekreuzt(CheckListBox2);
    accept();
    ansichtendrucken(liste);
}

void TAnsichtendrucken::Button28Click()
{
    hilfethemaoeffnen(kHilfethema);
}
