#include "app/TLadenabbruch.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "files/zdzdatei.h"
#include "platform/dialoge.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kThemaLadenabbruch = 25600;
}

TLadenabbruch::TLadenabbruch(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Ladenabbruch"));
    setWindowTitle(QString::fromUtf8("Zeichnung öffnen abbrechen?"));
    auto *l = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("Das Laden wurde unterbrochen."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Wie wollen Sie fortfahren?"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Button1 = new QPushButton(QStringLiteral("Alles Folgende verwerfen"), this);
    Button2 = new QPushButton(QStringLiteral("Alles verwerfen"), this);
    Button3 = new QPushButton(QStringLiteral("Weiterladen"), this);
    Button4 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));
    l->addWidget(Label1, 0, 0, 1, 3);
    l->addWidget(Label2, 1, 0, 1, 3);
    l->addWidget(Button1, 2, 0);
    l->addWidget(Button2, 2, 1);
    l->addWidget(Button3, 2, 2);
    // Below the visible client area: reachable by its shortcut only.
    Button4->setGeometry(0, 400, 75, 25);
    Button4->setFixedSize(0, 0);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

void TLadenabbruch::Button1Click()
{
    ladenuebersprungen = 1;
    accept();
}

void TLadenabbruch::Button2Click()
{
    ladenabgebrochen = 1;
    accept();
}

void TLadenabbruch::Button3Click()
{
    accept();
}

void TLadenabbruch::Button4Click()
{
    if (Fenster)
        Fenster->hilfezeigen(kThemaLadenabbruch);
}

void ladenabbruchanmelden()
{
    formfabriksetzen(QStringLiteral("ladenabbruch"), [] { return new TLadenabbruch; });
}

int ladenabbruchfragen()
{
    if (!formerzeugen(QStringLiteral("ladenabbruch")))
        return 0;
    auto *f = erzeugteform<TLadenabbruch>();
    if (!f)
        return 0;
    const std::uint8_t uebersprungen = ladenuebersprungen, abgebrochen = ladenabgebrochen;
    ladenuebersprungen = 0;
    ladenabgebrochen = 0;
    zd::formzeigen(*f);
    const int antwort = ladenabgebrochen ? 2 : ladenuebersprungen ? 1 : 0;
    ladenuebersprungen = uebersprungen;
    ladenabgebrochen = abgebrochen;
    return antwort;
}
