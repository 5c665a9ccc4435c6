#include "render/TDateneingabe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TDateneingabe::TDateneingabe(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Dateneingabe"));
    setWindowTitle(QStringLiteral("Dateneingabe"));
    auto *l = new QVBoxLayout(this);
    Frage = new QLabel(this);
    Frage->setObjectName(QStringLiteral("Frage"));
    Antwort = new QLineEdit(this);
    Antwort->setObjectName(QStringLiteral("Antwort"));
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    l->addWidget(Frage);
    l->addWidget(Antwort);
    l->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TDateneingabe::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TDateneingabe::FormShow()
{
    Antwort->setFocus();
}

void TDateneingabe::Button1Click()
{
    accept();
}

namespace {
QPointer<TDateneingabe> &dateneingabeslot()
{
    static QPointer<TDateneingabe> form;
    return form;
}
} // namespace

void setDateneingabe(TDateneingabe *form)
{
    dateneingabeslot() = form;
}

TDateneingabe *Dateneingabe()
{
    QPointer<TDateneingabe> &form = dateneingabeslot();
    if (!form)
        form = new TDateneingabe;
    return form;
}
