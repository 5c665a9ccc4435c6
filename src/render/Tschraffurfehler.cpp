#include "render/Tschraffurfehler.h"

#include "platform/dialoge.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

Tschraffurfehler::Tschraffurfehler(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("schraffurfehler"));
    setWindowTitle(QStringLiteral("Fehlende Schraffuren"));
    auto *l = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    l->addWidget(Label1);
    l->addWidget(ListBox1);
    int n = 2;
    for (const QString &zeile : hinweise()) {
        auto *z = new QLabel(zeile, this);
        z->setObjectName(QStringLiteral("Label%1").arg(n++));
        l->addWidget(z);
    }
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->hide();
    l->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

QStringList Tschraffurfehler::hinweise()
{
    return {
        QStringLiteral("Falls diese Zeichnung ursprünglich mit einer Programmversion vor 4.0"),
        QStringLiteral("erstellt wurde, kopieren Sie bitte die Datei schraffur.ini der alten Version"),
        QStringLiteral("in das Startverzeichnis dieses Programms und starten Sie dann das "),
        QStringLiteral("Programm neu."),
        QStringLiteral("Sollte dies nicht den gewünschten Erfolg bringen, legen Sie bitte "),
        QStringLiteral("Schraffuren mit den entsprechenden Namen im Dialog \"Schraffuren.\""),
        QStringLiteral("neu an."),
        QStringLiteral("Sie können auch im Dialog \"Eigenschaften ersetzen\" die fehlenden"),
        QStringLiteral("Schraffuren durch vorhandene Schraffuren ersetzen."),
    };
}

QStringList Tschraffurfehler::namen() const
{
    QStringList n;
    for (int i = 0; i < ListBox1->count(); ++i)
        n << ListBox1->item(i)->text();
    return n;
}

void Tschraffurfehler::Button1Click()
{
    accept();
}

namespace {
QPointer<Tschraffurfehler> &schraffurfehlerslot()
{
    static QPointer<Tschraffurfehler> form;
    return form;
}
} // namespace

void setSchraffurfehler(Tschraffurfehler *form)
{
    schraffurfehlerslot() = form;
}

Tschraffurfehler *schraffurfehler()
{
    QPointer<Tschraffurfehler> &form = schraffurfehlerslot();
    if (!form)
        form = new Tschraffurfehler;
    return form;
}

void schraffurfehlerzeigen(const QStringList &namen)
{
    Tschraffurfehler *f = schraffurfehler();
    f->ListBox1->clear();
    f->ListBox1->addItems(namen);
    f->Label1->setText(QStringLiteral("Zur fehlerfreien Darstellung dieser Zeichnung fehlen ")
                       + QString::number(namen.size()) + QStringLiteral(" Schraffurdefinitionen:"));
    zd::formzeigen(*f);
}
