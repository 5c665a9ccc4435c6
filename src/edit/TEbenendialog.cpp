#include "edit/TEbenendialog.h"

#include "core/globals.h"
#include "edit/reihenfolge.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TEbenendialog::TEbenendialog(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("Ebenendialog"));
    setWindowTitle(QStringLiteral("Unterebene"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setDefault(true);
    Abbrechen = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton *k : {OKButton, Abbrechen, Hilfe})
        knoepfe->addWidget(k);
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(ListBox1);
    spalte->addLayout(knoepfe);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // The group choice built on this form has the same topic.
    connect(Hilfe, &QPushButton::clicked, this, [] { ordnungshaken.hilfe(513); });
}

void TEbenendialog::done(int r)
{
    // The click that closes the form does not reach the drawing surface as a move.
    mausbewegungsperre = 1;
    QDialog::done(r);
}
