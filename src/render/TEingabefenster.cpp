#include "render/TEingabefenster.h"

#include "core/globals.h"
#include "core/rounding.h"
#include "core/zahlformat.h"
#include "render/eingabewidgets.h"
#include "render/fspin.h"

#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

void keincursorwechsel() {}
std::function<void()> eingabefenstercursorhook = keincursorwechsel;

TEingabefenster::TEingabefenster(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Eingabefenster"));
    auto *l = new QGridLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setFixedSize(265, 33);
    Edit1 = new QLineEdit(QStringLiteral("0"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    RadioButton1 = new QRadioButton(QStringLiteral("kleiner"), this);
    RadioButton2 = new QRadioButton(QStringLiteral("gleich"), this);
    RadioButton3 = new QRadioButton(QString::fromUtf8("größer"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton2->setChecked(true);
    Fontliste = new QFontComboBox(this);
    Fontliste->setObjectName(QStringLiteral("Fontliste"));
    Fontliste->setToolTip(QStringLiteral("Schriftart"));
    Fontliste->hide();
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    abbrechenknopfsetzen(BitBtn2);
    l->addWidget(Label1, 0, 0, 1, 3);
    l->addWidget(Edit1, 1, 0);
    l->addWidget(Label2, 1, 1);
    l->addWidget(Fontliste, 1, 0, 1, 2);
    l->addWidget(RadioButton1, 2, 0);
    l->addWidget(RadioButton2, 2, 1);
    l->addWidget(RadioButton3, 2, 2);
    l->addWidget(Button1, 3, 1);
    l->addWidget(BitBtn2, 3, 2);
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3})
        r->hide();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TEingabefenster::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TEingabefenster::FormShow()
{
    eingabefenstercursorhook();
    if (Edit1->isVisible()) {
        Edit1->setFocus();
        Edit1->selectAll();
    }
}

void TEingabefenster::Button1Click()
{
    eingabepruefen(Edit1, suchwertvon, suchwertbis);
    double v = 0;
    zd::textzudouble(Edit1->text(), zd::systemdezimaltrennzeichen(), v);
    eingabewert = zd::roundHalfEven(v * 10000.0) / 10000.0;
    done(QDialog::Accepted);
}

void TEingabefenster::BitBtn2Click()
{
    eingabewert = 0;
    done(QDialog::Rejected);
}

// Escape and the close box cancel like "Abbrechen": callers read 0 after any cancel.
void TEingabefenster::reject()
{
    BitBtn2Click();
}

void TEingabefenster::done(int r)
{
    QDialog::done(r);
    FormClose();
}

void TEingabefenster::FormClose()
{
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3})
        r->hide();
    mausbewegungsperre = 1;
}

namespace {
QPointer<TEingabefenster> &eingabefensterslot()
{
    static QPointer<TEingabefenster> form;
    return form;
}
} // namespace

void setEingabefenster(TEingabefenster *form)
{
    eingabefensterslot() = form;
}

TEingabefenster *Eingabefenster()
{
    QPointer<TEingabefenster> &form = eingabefensterslot();
    if (!form)
        form = new TEingabefenster;
    return form;
}
