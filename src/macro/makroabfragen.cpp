#include "macro/makroabfragen.h"

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugzustand.h"
#include "files/einstellungsgruppen.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "macro/makrowerte.h"
#include "macro/makroworte.h"
#include "macro/makrozustand.h"
#include "platform/dialoge.h"
#include "render/overlays.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Function keys down now or pressed since the last test.
class Tastenverfolger : public QObject
{
public:
    QSet<int> unten;
    QSet<int> gedrueckt;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k >= Qt::Key_F1 && k <= Qt::Key_F12) {
                if (e->type() == QEvent::KeyPress) {
                    unten.insert(k);
                    gedrueckt.insert(k);
                } else {
                    unten.remove(k);
                }
            }
        }
        return QObject::eventFilter(o, e);
    }
};

Tastenverfolger *verfolger = nullptr;

Makromodell &m() { return makromodell(); }

void meldung(const char *wort, zd::Symbol symbol)
{
    if (!makrooperanden(1, QString::fromLatin1(wort)))
        return;
    const QString text = m().oben(1);
    m().pop(1);
    const Livedialogunten unten;
    zd::meldung(text, symbol);
}

void wort_alert() { meldung("ALERT", zd::Symbol::Warnung); }
void wort_info() { meldung("INFO", zd::Symbol::Info); }

void wort_question()
{
    if (!makrooperanden(1, QStringLiteral("QUESTION")))
        return;
    const Livedialogunten unten;
    const bool ja = zd::meldung(m().oben(1), zd::Symbol::Frage, zd::Knoepfe::JaNein) == zd::Knopf::Ja;
    m().ergebnis(1, ja ? QStringLiteral("Ja") : QStringLiteral("Nein"));
}

void wort_infobox()
{
    if (!makrooperanden(2, QStringLiteral("INFOBOX")))
        return;
    const QString titel = m().oben(2);
    const QString pfad = makroquellpfad + m().oben(1);
    m().pop(2);
    const QPixmap bild(pfad);
    if (!QFileInfo(pfad).isFile() || bild.isNull())
        return;
    QDialog form;
    form.setObjectName(QStringLiteral("Tavrikinfo"));
    form.setWindowTitle(titel);
    auto *bildfeld = new QLabel(&form);
    bildfeld->setObjectName(QStringLiteral("Image1"));
    bildfeld->setPixmap(bild);
    bildfeld->setFixedSize(bild.size());
    auto *zurueck = new QPushButton(QString::fromUtf8("Zurück"), &form);
    zurueck->setObjectName(QStringLiteral("Button1"));
    QObject::connect(zurueck, &QPushButton::clicked, &form, &QDialog::accept);
    auto *l = new QVBoxLayout(&form);
    l->setContentsMargins(8, 8, 8, 8);
    l->addWidget(bildfeld);
    l->addWidget(zurueck, 0, Qt::AlignHCenter);
    const Livedialogunten unten;
    zd::formzeigen(form);
}

void wort_input()
{
    if (!makrooperanden(1, QStringLiteral("INPUT")))
        return;
    const Livedialogunten unten;
    const auto antwort = zd::dialoge().eingabe(QStringLiteral("Dateneingabe"), m().oben(1), QString());
    m().ergebnis(1, antwort.value_or(QString()));
}

void wort_getfkey()
{
    QString taste = QStringLiteral("0");
    if (verfolger) {
        for (int n = 2; n <= 12; ++n) {
            const int k = Qt::Key_F1 + n - 1;
            if (verfolger->unten.contains(k) || verfolger->gedrueckt.contains(k)) {
                taste = QString::number(n);
                break;
            }
        }
        verfolger->gedrueckt.clear();
    }
    m().variablesetzen(QStringLiteral("fkey"), taste);
}

void vorschau(bool linie, bool rechteck, bool rahmen)
{
    makrolinienvorschau = linie;
    makrorechteckvorschau = rechteck;
    makrokastenvorschau = rahmen;
    makroeingabe = 0;
    if (linie || rechteck || rahmen) {
        const int ax = zd::roundToInt((makropunktx - bildversatzx) / zoomfaktor);
        const int ay = zd::roundToInt((makropunkty - bildversatzy) / zoomfaktor);
        if (!rahmen) {
            drehpunktx = bildversatzx / zoomfaktor + ax;
            drehpunkty = bildversatzy / zoomfaktor + ay;
        }
    }
}

void wort_getcursor()
{
    vorschau(false, false, false);
    makrocursorwarten(Makroabfrage::Punkt);
}

void wort_getcursorplus()
{
    vorschau(true, false, false);
    makrocursorwarten(Makroabfrage::Punkt);
}

void wort_getcursorbox()
{
    vorschau(false, true, false);
    makrocursorwarten(Makroabfrage::Punkt);
}

void wort_getcursormove()
{
    if (!makrooperanden(4, QStringLiteral("GETCURSORMOVE")))
        return;
    const double f = einheitenfaktor * makromassstab();
    const double x1 = makrozahl(m().oben(4)), y1 = makrozahl(m().oben(3));
    const double x2 = makrozahl(m().oben(2)), y2 = makrozahl(m().oben(1));
    m().pop(4);
    makrokastenx1 = x1 / f;
    makrokasteny1 = y1 / f;
    makrokastenx2 = x2 / f;
    makrokasteny2 = y2 / f;
    vorschau(false, false, true);
    makrocursorwarten(Makroabfrage::Punkt);
}

void wort_getline()
{
    vorschau(false, false, false);
    makrocursorwarten(Makroabfrage::Linie);
}

void wort_getarc()
{
    vorschau(false, false, false);
    makrocursorwarten(Makroabfrage::Bogen);
}

void wort_getsymbol()
{
    vorschau(false, false, false);
    makrocursorwarten(Makroabfrage::Symbol);
}

} // namespace

void makrotastenverfolgen()
{
    if (verfolger || !QCoreApplication::instance())
        return;
    verfolger = new Tastenverfolger;
    verfolger->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(verfolger);
}

void makroabfragenregistrieren()
{
    makrowortregistrieren("ALERT", wort_alert);
    makrowortregistrieren("INFO", wort_info);
    makrowortregistrieren("QUESTION", wort_question);
    makrowortregistrieren("INFOBOX", wort_infobox);
    makrowortregistrieren("INPUT", wort_input);
    makrowortregistrieren("GETFKEY", wort_getfkey);
    makrowortregistrieren("GETCURSOR", wort_getcursor);
    makrowortregistrieren("GETCURSORPLUS", wort_getcursorplus);
    makrowortregistrieren("GETCURSORBOX", wort_getcursorbox);
    makrowortregistrieren("GETCURSORMOVE", wort_getcursormove);
    makrowortregistrieren("GETLINE", wort_getline);
    makrowortregistrieren("GETARC", wort_getarc);
    makrowortregistrieren("GETSYMBOL", wort_getsymbol);
}
