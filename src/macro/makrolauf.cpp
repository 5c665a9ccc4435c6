#include "macro/makrolauf.h"

#include "core/attributzugriff.h"
#include "core/geometriezugriff.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "edit/auswahlaufheben.h"
#include "files/einstellungsgruppen.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "macro/makrocompiler.h"
#include "macro/makrodienste.h"
#include "macro/makrofehler.h"
#include "macro/makrointerpreter.h"
#include "macro/makrotextdateien.h"
#include "macro/makrowerte.h"
#include "macro/makrozustand.h"
#include "render/ansichtzustand.h"
#include "render/overlays.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QTimer>

#include <algorithm>
#include <exception>

QString makroquelltext;

namespace {

bool imlauf = false; // the run entry is on the call stack

std::int32_t windowsfarbe(const QColor &c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

void zeitzeigen(const QElapsedTimer &uhr)
{
    makromodell().laufzeit = QString::number(double(qRound64(double(uhr.elapsed()) / 10.0)) / 100.0, 'f', 2)
                             + QStringLiteral(" s");
}

// The fill of the variables a point wait hands back.
void abfrageergebnisse()
{
    Makromodell &m = makromodell();
    auto setzen = [&](const char *n, const QString &w) { m.variablesetzen(QString::fromLatin1(n), w); };
    auto zahl = [](double v) { return makrozahltext(v); };
    auto farbteile = [&](std::int32_t farbe, const char *r, const char *g, const char *b) {
        const std::int32_t c = attributhaken.systemfarbe(farbe);
        setzen(r, QString::number(c & 0xFF));
        setzen(g, QString::number((c >> 8) & 0xFF));
        setzen(b, QString::number((c >> 16) & 0xFF));
    };
    auto linienvariablennull = [&] {
        for (const char *n : {"linex1", "liney1", "linex2", "liney2"})
            setzen(n, QStringLiteral("0"));
    };
    objektposition = makroobjekt;
    double X = 0, Y = 0;
    makroweltzuanzeige(punkt1x * zoomfaktor + bildversatzx, punkt1y * zoomfaktor + bildversatzy, X, Y);
    setzen("cursorx", zahl(X));
    setzen("cursory", zahl(Y));
    setzen("mousebutton", QString::number(makrorueckgabe));
    const std::int32_t p = makroobjekt;
    const bool gueltig = p > 0 && p <= objektanzahl;
    if (makromausabfrage) {
        m.push(QString::number(gueltig ? p : 0));
        if (gueltig) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            getlinie(p, x1, y1, x2, y2);
            double a = 0, b = 0;
            makroweltzuanzeige(x1, y1, a, b, false);
            setzen("linex1", zahl(a));
            setzen("liney1", zahl(b));
            makroweltzuanzeige(x2, y2, a, b, false);
            setzen("linex2", zahl(a));
            setzen("liney2", zahl(b));
            setzen("linewidth", zahl(stiftbreiten[getstift(p)]));
            setzen("linestyle", QString::number(getlinienstil(p)));
            farbteile(getdatenfarbe(p), "linered", "linegreen", "lineblue");
        } else {
            linienvariablennull();
        }
    } else if (makrobogenabfrage) {
        m.push(QString::number(gueltig ? p : 0));
        if (gueltig) {
            double mx = 0, my = 0, rx = 0, ry = 0;
            float w1 = 0, w2 = 0, w3 = 0;
            getbogen(p, mx, my, rx, ry, w1, w2, w3);
            double a = 0, b = 0;
            makroweltzuanzeige(mx, my, a, b);
            setzen("arcxm", zahl(a));
            setzen("arcym", zahl(b));
            const double f = makromassstab() * einheitenfaktor;
            setzen("arcrx", zahl(rx * f));
            setzen("arcry", zahl(ry * f));
            setzen("arcw1", zahl(w1));
            setzen("arcw2", zahl(w2));
            setzen("arcw3", zahl(w3));
            setzen("arcwidth", zahl(stiftbreiten[getstift(p)]));
            setzen("arcstyle", QString::number(getlinienstil(p)));
            farbteile(getdatenfarbe(p), "acred", "arcgreen", "arcblue");
        } else {
            linienvariablennull();
        }
    } else if (makrosymbolabfrage) {
        if (gueltig) {
            QString name = getgruppenname(p);
            const QString gross = name.toUpper();
            if (gross.contains(QLatin1String(".ZDS")) || gross.contains(QLatin1String(".DET")))
                name.chop(4);
            m.push(name);
        } else {
            linienvariablennull();
            m.push(QStringLiteral("nosymbol"));
        }
    }
    makroabfrageaktiv = 0;
    makromausabfrage = 0;
    makrobogenabfrage = 0;
    makrosymbolabfrage = 0;
    werkzeug = werkzeugvorabfrage;
    schnellerrefresh = 1;
}

// The end of a run that did not stop for a point wait.
void laufende()
{
    Makromodell &m = makromodell();
    makrotextdateienschliessen();
    makrodienste().hinweispanelverbergen();
    makrodienste().panelmodusaus();
    makrodienste().makropanel(false);
    makrobeendet = 1;
    if (!makroparameter.isEmpty()) {
        makroquellpfad = makroparameter;
        makroparameter.clear();
    }
    if (!debugmodus && makrodateiname.isEmpty())
        makrodienste().editoreinblenden();
    if (!makrodateiname.isEmpty()) {
        m.programm = m.programmbackup;
        m.programmlaenge = std::uint32_t(m.programm.size());
        makrotokencacheverwerfen();
        m.stackleeren();
        m.variablenleeren();
    }
}

void letzterschritt()
{
    sekundaerfarbe = makroflaechenfarbe;
    makrodienste().flaechenfarbezeigen();
    if (makrodienste().laufzeitdialogvorhanden())
        makrodienste().laufzeitdialogfreigeben();
}

void interpreter()
{
    const bool fortsetzung = makroabfrageaktiv != 0;
    if (fortsetzung)
        abfrageergebnisse();
    else
        makrofrischstart();
    if (debugmodus && makrodateiname.isEmpty())
        makrobilanzpruefen();
    // A query word that was the last of its part resumes at the end token, which is no value.
    const QStringList &p = makromodell().programm;
    if (!(fortsetzung && programmzeiger < std::uint32_t(p.size()) && makroendtoken(p.at(programmzeiger))))
        makrotokenschleife();
    if (werkzeug != wzMakropunkt)
        laufende();
    letzterschritt();
    makrodienste().modellgeaendert();
}

// A failure no word handled: code 98 and the clean-up of the run.
void laufabbrechen()
{
    rkfehler(98, aktuellerbefehl);
    schnellerrefresh = 1;
    if (makrodienste().laufzeitdialogvorhanden())
        makrodienste().laufzeitdialogfreigeben();
    // The macro's text files close here too, so the next run can open its own.
    makrotextdateienschliessen();
    makrodienste().hinweispanelverbergen();
    makrodienste().panelmodusaus();
    makrodienste().makropanel(false);
    makrobeendet = 1;
    if (werkzeug == wzMakropunkt) {
        werkzeug = werkzeugvorabfrage;
        makroabfrageaktiv = 0;
    }
    if (!makroparameter.isEmpty()) {
        makroquellpfad = makroparameter;
        makroparameter.clear();
    }
    if (makrodateiname.isEmpty()) {
        makrodienste().editoreinblenden();
    } else {
        Makromodell &m = makromodell();
        m.programm = m.programmbackup;
        m.programmlaenge = std::uint32_t(m.programm.size());
        makrotokencacheverwerfen();
    }
    letzterschritt();
}

bool kompilieren()
{
    Makromodell &m = makromodell();
    m.subprocs.clear();
    if (!makrodateiname.isEmpty()) {
        if (!makrodateiladen(makrodateiname, m.programm))
            throw Makrolauffehler("Makrodatei nicht lesbar");
        m.programmlaenge = std::uint32_t(m.programm.size());
    } else {
        checksource(makroquelltext, m.programm, m.programmlaenge);
    }
    makrotokencacheverwerfen();
    return true;
}

} // namespace

bool makrolaeuftgerade() { return makrobeendet == 0; }

void makroausfuehren(Makrostarter s)
{
    // Window events run inside a run; a second start from them waits for the first to end.
    if (imlauf)
        return;
    const bool fortsetzung = werkzeug == wzMakropunkt && makroabfrageaktiv;
    if (!fortsetzung && makrobeendet == 0 && werkzeug == wzMakropunkt)
        return;
    imlauf = true;
    struct Ende {
        ~Ende() { imlauf = false; }
    } ende;
    if (s == Makrostarter::Editorknopf)
        makrolaeuft = 0;
    auswahlaufheben();
    makrobeendet = 0;
    if (s == Makrostarter::Editorknopf)
        makrodateiname.clear();
    makrozufallsaat();
    makrozweitfarbe = 0;
    makrozweifarbig = 0;
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        dialogfarbe = windowsfarbe(app->palette().color(QPalette::Button));
    const std::uint8_t altmarkierung = markierungsfarbmodus;
    markierungsfarbmodus = 3;

    if (fortsetzung) {
        try {
            schnellerrefresh = 0;
            interpreter();
            schnellerrefresh = 1;
        } catch (const std::exception &) {
            laufabbrechen();
        } catch (const Makrowertfehler &) {
            laufabbrechen();
        }
    } else {
        makrodienste().laufzeitdialogfreigeben();
        makroeditoroffen = 0;
        makrodialoglive = 0;
        if (!makrolaeuft) {
            makrodienste().makropanel(true);
            makrodienste().panelmodusein();
        }
        makrodienste().pause(5);
        makroabbruch = 0;
        makroabfrageaktiv = 0;
        makromausabfrage = 0;
        makrobogenabfrage = 0;
        makrosymbolabfrage = 0;
        makroobjektemarkieren = 0;
        makropunktart = std::int8_t(std::clamp(makrodienste().markersymbol(), 0, 14));
        makropunktgroesse = std::int8_t(std::clamp(makrodienste().markergroesse(), -2, 2));
        if (!debugmodus && makrodateiname.isEmpty()) {
            makrodienste().editorausblenden();
            makrodienste().pause(1);
        }
        QElapsedTimer uhr;
        uhr.start();
        try {
            kompilieren();
            zeitzeigen(uhr);
            schnellerrefresh = 0;
            interpreter();
            schnellerrefresh = 1;
            zeitzeigen(uhr);
            makrodienste().figurzeichnen();
        } catch (const std::exception &) {
            laufabbrechen();
        } catch (const Makrowertfehler &) {
            laufabbrechen();
        }
    }
    if (!makrodateiname.isEmpty())
        makrodienste().editorschliessen();
    schnellerrefresh = 1;
    markierungsfarbmodus = altmarkierung;
}

void makrodateistarten(const QString &pfad, bool panelzeigen)
{
    if (imlauf || makrobeendet == 0)
        return;
    makrodateiname = pfad;
    makroparameter = makroquellpfad;
    makroquellpfad = QFileInfo(pfad).absolutePath() + QLatin1Char('/');
    Makromodell &m = makromodell();
    m.programmbackup = m.programm;
    if (panelzeigen && !makrolaeuft)
        makrodienste().makropanel(true);
    makrodienste().pause(1);
    makroausfuehren(Makrostarter::Fenster);
}

void makrocursorwarten(Makroabfrage art)
{
    clr();
    werkzeugvorabfrage = werkzeug;
    werkzeug = wzMakropunkt;
    startparameter();
    makroabfrageaktiv = 1;
    makromausabfrage = art == Makroabfrage::Linie;
    makrobogenabfrage = art == Makroabfrage::Bogen;
    makrosymbolabfrage = art == Makroabfrage::Symbol;
    if (makrodateiname.isEmpty())
        makrodienste().editorschliessen();
}

// `Timer2`: one timer, so a second answer to the same query starts no second resume.
QTimer &timer2()
{
    static QTimer *t = [] {
        auto *z = new QTimer(QCoreApplication::instance());
        z->setSingleShot(true);
        z->setInterval(100);
        QObject::connect(z, &QTimer::timeout, [] {
            if (werkzeug == wzMakropunkt && makroabfrageaktiv)
                makroausfuehren(Makrostarter::Editor);
        });
        return z;
    }();
    return *t;
}

void fortsetzen()
{
    if (makroabfrageaktiv) {
        // The click handler is still on the call stack; the run resumes after it returned.
        timer2().start();
        return;
    }
    makrodienste().editoreinblenden();
}

void MakroAbbruchbuttonClick()
{
    makroabbruch = 1;
    if (werkzeug == wzMakropunkt)
        if (const auto &h = werkzeugmodul(Modul::linien).abbruch)
            h();
}
