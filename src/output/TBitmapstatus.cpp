#include "output/TBitmapstatus.h"

#include "core/globals.h"
#include "interaction/werkzeugstart.h"
#include "output/ausgabedienste.h"
#include "render/renderzustand.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr int kKompakt = 71, kErweitert = 135;

QPointer<TBitmapstatus> &instanz()
{
    static QPointer<TBitmapstatus> s;
    return s;
}

} // namespace

TBitmapstatus &bitmapstatus()
{
    if (!instanz())
        instanz() = new TBitmapstatus(QApplication::activeWindow());
    return *instanz();
}

void bitmapstatussetzen(TBitmapstatus *s)
{
    instanz() = s;
}

TBitmapstatus::TBitmapstatus(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Bitmapstatus"));
    setWindowTitle(QStringLiteral("Bitmapstatus"));
    setModal(false);
    setFixedSize(303, kKompakt);
    anzeige = new QProgressBar(this);
    anzeige->setObjectName(QStringLiteral("anzeige"));
    anzeige->setRange(0, 100);
    anzeige->setGeometry(8, 10, 289, 17);
    Label2 = new QLabel(QStringLiteral("Aktuelle Anzahl Vektoren:"), this);
    Label2->setGeometry(8, 32, 180, 16);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(190, 32, 100, 16);
    Label2->hide();
    Label3->hide();
    Label1 = new QLabel(QStringLiteral("Soll die Funktion wirklich abgebrochen werden?"), this);
    Label1->setGeometry(8, 48 + 8, 289, 16);
    BitBtn2 = new QPushButton(QStringLiteral("&Ja"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(8, 80 + 20, 65, 25);
    BitBtn2->setDefault(true);
    BitBtn2->setAutoDefault(true);
    BitBtn3 = new QPushButton(QStringLiteral("&Nein"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setGeometry(80, 80 + 20, 65, 25);
    BitBtn1 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(232, 36, 65, 25);
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    setMouseTracking(true);
}

void TBitmapstatus::kompakt()
{
    setFixedSize(303, kKompakt);
    BitBtn1->setEnabled(true);
}

void TBitmapstatus::oeffnen(const QString &titel)
{
    kompakt();
    setWindowTitle(titel);
    show();
    raise();
    QApplication::processEvents();
}

void TBitmapstatus::fortschritt(int prozent)
{
    anzeige->setValue(prozent);
    QApplication::processEvents();
}

void TBitmapstatus::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TBitmapstatus::FormShow()
{
    anzeige->setValue(0);
    ausgabedienste().menuesfreigeben(false);
    ausgabedienste().wartecursor(true);
}

void TBitmapstatus::FormClose()
{
    mausbewegungsperre = 1;
    ausgabedienste().menuesfreigeben(true);
    ausgabedienste().wartecursor(false);
    Label2->hide();
    Label3->hide();
}

void TBitmapstatus::closeEvent(QCloseEvent *e)
{
    // The close box ends the window only; the operation runs on and stores its result.
    FormClose();
    e->accept(); // not QDialog's, which would reject (our reject is "&Nein")
}

void TBitmapstatus::schliessen()
{
    if (isVisible())
        close();
}

void TBitmapstatus::reject()
{
    // Esc is "&Nein".
    BitBtn3Click();
}

void TBitmapstatus::mouseMoveEvent(QMouseEvent *e)
{
    toolboxcursor();
    QDialog::mouseMoveEvent(e);
}

void TBitmapstatus::BitBtn1Click()
{
    setFixedSize(303, kErweitert);
    BitBtn1->setEnabled(false);
    BitBtn2->setFocus();
}

void TBitmapstatus::BitBtn3Click()
{
    kompakt();
}

void TBitmapstatus::BitBtn2Click()
{
    abbruchangefordert = 1;
    schliessen();
}
