#include "macro/makrosymbolworte.h"

#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/drehen.h"
#include "edit/gruppenbearbeitung.h"
#include "edit/nachbarzustand.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"
#include "files/einstellungsgruppen.h"
#include "macro/makrodienste.h"
#include "macro/makrofehler.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "macro/makroworte.h"
#include "macro/makrowerte.h"
#include "macro/makrozustand.h"
#include "render/overlays.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

Makromodell &m() { return makromodell(); }
Makrosymboldienste &s() { return makrosymboldienste(); }

QVector<QStringList> stuecklistenraster;

QString lokal(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

// The first file found for the name: in the macro folder (or the program folder), then in
// the program's symbol folder.
QString suchen(const QString &name, const QStringList &ordner)
{
    for (const QString &o : ordner) {
        if (o.isEmpty())
            continue;
        const QStringList gefunden = GetAllFiles(o, lokal(name));
        if (!gefunden.isEmpty())
            return gefunden.front();
    }
    return {};
}

struct Einpassung {
    double winkel = 0;
    double w = 0, h = 0;
    int art = 0;
};

// The further operands of the kinds; a missing one reports error 1 and counts as 0.
Einpassung weitereoperanden(int art, const char *wort)
{
    Einpassung e;
    e.art = art;
    auto nehmen = [&](double &ziel, bool laenge) {
        if (m().stapelzaehler < 1) {
            rkfehler(1, QString::fromLatin1(wort));
            ziel = 0;
            return;
        }
        const double v = makrozahl(m().oben(1));
        m().pop(1);
        ziel = laenge ? v / einheitenfaktor / makromassstab() : v;
    };
    if (art == 2 || art == 3 || art == 5) {
        nehmen(e.winkel, false);
        e.winkel += drehwinkel;
    }
    if (art == 1 || art == 3 || art == 4 || art == 5) {
        nehmen(e.h, true);
        nehmen(e.w, true);
    }
    return e;
}

bool symbolladen(const QString &datei)
{
    auswahlaufheben();
    beschaeftigt = 1;
    double importmassstab = makromassstab();
    const bool geladen = s().symbolladen(datei, importmassstab);
    // The executor leaves the busy flag to whoever ends the load; the surface must not stay dead.
    beschaeftigt = 0;
    if (!geladen)
        return false;
    bereichberechnen();
    const double sc = makromassstab();
    if (importmassstab != 0 && importmassstab != sc) {
        markierteskalieren(importmassstab / sc, importmassstab / sc);
        bereichberechnen();
    }
    return true;
}

void einpassen(const Einpassung &e)
{
    if (e.w != 0 && e.h != 0) {
        const double bx = bereichxmax - bereichxmin, by = bereichymax - bereichymin;
        // A straight-line symbol has no extent in one axis: that axis keeps its size.
        const double fx = bx > 0 ? e.w / bx : 0;
        const double fy = by > 0 ? e.h / by : 0;
        if (e.art == 4 || e.art == 5) {
            markierteskalieren(fx > 0 ? fx : 1, fy > 0 ? fy : 1);
        } else {
            const double f = fx > 0 && fy > 0 ? std::min(fx, fy) : std::max(fx, fy);
            if (f > 0)
                markierteskalieren(f, f);
        }
        bereichberechnen();
    }
    if (e.winkel != 0) {
        markiertedrehen(0, 0, 0, e.winkel);
        bereichberechnen();
    }
}

void rahmen()
{
    rahmenlinks = zd::roundToInt(bereichxmin / zoomfaktor) - 10;
    rahmenoben = zd::roundToInt(bereichymin / zoomfaktor) - 10;
    rahmenrechts = zd::roundToInt(bereichxmax / zoomfaktor) + 10;
    rahmenunten = zd::roundToInt(bereichymax / zoomfaktor) + 10;
}

QString symbolname(QString name)
{
    if (!name.toUpper().contains(QLatin1String(".ZDS")))
        name += QStringLiteral(".ZDS");
    return name;
}

QStringList symbolordner()
{
    return {makroquellpfad.isEmpty() ? programmpfad : makroquellpfad, programmpfad + QStringLiteral("Symbole/")};
}

void wort_loadsym()
{
    if (!makrooperanden(2, QStringLiteral("LOADSYM")))
        return;
    const QString name = symbolname(m().oben(2));
    const QString artt = m().oben(1);
    m().pop(2);
    const QString datei = suchen(name, symbolordner());
    if (datei.isEmpty()) {
        rkfehler(20, name);
        return;
    }
    const Einpassung e = weitereoperanden(makroganzzahl(artt), "LOADSYM");
    if (!symbolladen(datei))
        return;
    einpassen(e);
    if (makropunktx != 0 && makropunkty != 0)
        markierteverschieben(makropunktx, makropunkty);
    else
        markierteverschieben(blattlinks, blattoben);
    bereichberechnen();
    rahmen();
    auswahlaufheben();
    if (!makrozeichnen)
        makrodienste().figurzeichnen();
    symbolgeladen = 0;
}

void wort_movesymbol()
{
    if (!makrooperanden(4, QStringLiteral("MOVESYMBOL")))
        return;
    const QString name = m().oben(4), artt = m().oben(3), modus = m().oben(2), flag = m().oben(1);
    m().pop(4);
    if (modus == QLatin1String("5")) {
        makroankerx = makropunktx;
        makroankery = makropunkty;
    }
    makroloeschen = flag != QLatin1String("0");
    const Einpassung e = weitereoperanden(makroganzzahl(artt), "MOVESYMBOL");
    std::int32_t mw = makroganzzahl(modus);
    makrowerkzeug = std::int16_t(mw > 5 ? 0 : mw);
    if (name.toUpper().contains(QLatin1String(".ZDS"))) {
        const QString datei = suchen(name, symbolordner());
        if (datei.isEmpty()) {
            rkfehler(20, name);
            return;
        }
        symbolladen(datei);
        symbolgeladen = 0;
    } else {
        auswahlaufheben();
        gruppenachnamemarkieren(name);
        bereichberechnen();
    }
    einpassen(e);
    rahmen();
    werkzeugvorabfrage = werkzeug;
    makrolinienvorschau = makrorechteckvorschau = makrokastenvorschau = 0;
    makroeingabe = 1;
    werkzeug = wzMakropunkt;
    makroabfrageaktiv = 1;
    makromausabfrage = makrobogenabfrage = makrosymbolabfrage = 0;
    if (makrodateiname.isEmpty())
        makrodienste().editorschliessen();
}

void wort_createmask()
{
    if (!makrooperanden(2, QStringLiteral("CREATEMASK")))
        return;
    const std::int32_t n = makroganzzahl(m().oben(1));
    if (n < 0 || m().stapelzaehler < std::uint32_t(n) + 2) {
        rkfehler(1, QStringLiteral("CREATEMASK"));
        return;
    }
    const QString name = m().oben(2);
    m().pop(2);
    QStringList beschriftungen(10);
    for (std::int32_t k = 1; k <= n; ++k) {
        if (k <= 10)
            beschriftungen[k - 1] = m().oben(1);
        m().pop(1);
    }
    if (!s().maskespeichern(name, beschriftungen))
        rkfehler(99, QStringLiteral("CREATEMASK"));
}

int eintragsuchen(const QStringList &eintraege, const QString &name)
{
    int gefunden = -1;
    for (int i = 0; i < eintraege.size(); ++i)
        if (eintraege[i].toUpper() == name.toUpper())
            gefunden = i;
    return gefunden;
}

void wort_setmask()
{
    if (!makrooperanden(1, QStringLiteral("SETMASK")))
        return;
    const int i = eintragsuchen(s().stuecklistenmodi(), m().oben(1));
    if (i >= 0)
        s().stuecklistenmoduswaehlen(i);
    m().ergebnis(1, i >= 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

void wort_createsymlist()
{
    if (!makrooperanden(1, QStringLiteral("CREATESYMLIST")))
        return;
    const QString name = m().oben(1);
    m().pop(1);
    const int i = eintragsuchen(s().stuecklistenmodi(), name);
    if (i < 0) {
        makrostuecklisteerzeugt = 0;
        rkfehler(15, name);
        return;
    }
    makrostuecklisteerzeugt = 1;
    stuecklistenraster = s().stuecklisteerzeugen(i);
    m().push(QString::number(std::max<qsizetype>(stuecklistenraster.size(), 2) - 2));
}

void wort_getlistinfo()
{
    if (!makrooperanden(2, QStringLiteral("GETLISTINFO")))
        return;
    const QString spalte = m().oben(2), zeilet = m().oben(1);
    m().pop(2);
    if (!makrostuecklisteerzeugt) {
        rkfehler(16, QString());
        return;
    }
    int k = -1;
    if (spalte.toUpper() == QLatin1String("SYMBOLNAME")) {
        k = 1;
    } else if (!stuecklistenraster.isEmpty()) {
        for (int c = 0; c < 12 && c < stuecklistenraster[0].size(); ++c)
            if (stuecklistenraster[0][c].toUpper() == spalte.toUpper())
                k = c;
    }
    if (k < 0) {
        rkfehler(17, spalte);
        return;
    }
    if (stuecklistenraster.size() < 3) {
        rkfehler(19, QString());
        return;
    }
    const std::int32_t zeile = makroganzzahl(zeilet);
    // Rows outside the list give the empty text.
    const QString zelle = zeile >= 0 && zeile < stuecklistenraster.size() ? stuecklistenraster[zeile].value(k) : QString();
    m().push(zelle);
}

void wort_setsymmask()
{
    if (!makrooperanden(2, QStringLiteral("SETSYMMASK")))
        return;
    const QString symbol = m().oben(2), maske = m().oben(1);
    m().pop(2);
    const int i = eintragsuchen(s().eingabemasken(), maske);
    if (i < 0) {
        rkfehler(14, maske);
        return;
    }
    s().symbolmaskesetzen(symbol, i);
}

void wort_setsyminfo()
{
    if (!makrooperanden(3, QStringLiteral("SETSYMINFO")))
        return;
    const QString symbol = m().oben(3), beschriftung = m().oben(2), wert = m().oben(1);
    m().pop(3);
    QStringList b, w;
    if (!s().symbolinfolesen(symbol, b, w))
        return;
    for (int i = 0; i < b.size() && i < w.size(); ++i)
        if (b[i].toUpper() == beschriftung.toUpper())
            w[i] = wert;
    s().symbolinfoschreiben(symbol, w);
}

void wort_getsyminfo()
{
    if (!makrooperanden(2, QStringLiteral("GETSYMINFO")))
        return;
    const QString symbol = m().oben(2), beschriftung = m().oben(1);
    QStringList b, w;
    QString ergebnis = QStringLiteral("-");
    if (s().symbolinfolesen(symbol, b, w))
        for (int i = 0; i < b.size() && i < w.size(); ++i)
            if (b[i].toUpper() == beschriftung.toUpper())
                ergebnis = w[i];
    m().ergebnis(2, ergebnis);
}

void wort_setmasprofile()
{
    if (!makrooperanden(1, QStringLiteral("SETMASPROFILE")))
        return;
    QString name = m().oben(1);
    m().pop(1);
    if (!name.toUpper().contains(QLatin1String(".ZDB")))
        name += QStringLiteral(".ZDB");
    const QString datei = suchen(name, {makroquellpfad, programmpfad});
    if (datei.isEmpty()) {
        rkfehler(31, name);
        return;
    }
    if (!s().bemassungsprofilladen(datei))
        rkfehler(103, QStringLiteral("SETMASPROFILE"));
}

} // namespace

Makrosymboldienste &makrosymboldienste()
{
    static Makrosymboldienste d;
    return d;
}

void makrosymboldienstezuruecksetzen() { makrosymboldienste() = Makrosymboldienste{}; }

QStringList GetAllFiles(const QString &ordner, const QString &muster)
{
    QStringList ergebnis;
    const QFileInfo ziel(QDir(ordner).filePath(muster));
    QDir d(ziel.absolutePath());
    if (!d.exists())
        return ergebnis;
    const QString maske = ziel.fileName();
    // File names compare without regard to case, as on the system the macros came from.
    for (const QFileInfo &f : d.entryInfoList(QStringList{maske}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        ergebnis << f.absoluteFilePath();
    for (const QFileInfo &u : QDir(ordner).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (u.fileName().startsWith(QLatin1Char('.')))
            continue;
        ergebnis += GetAllFiles(u.absoluteFilePath(), muster);
    }
    return ergebnis;
}

void makrosymbolworteregistrieren()
{
    const struct {
        const char *wort;
        Makrowort f;
    } worte[] = {
        {"LOADSYM", wort_loadsym}, {"MOVESYMBOL", wort_movesymbol}, {"CREATEMASK", wort_createmask},
        {"SETMASK", wort_setmask}, {"CREATESYMLIST", wort_createsymlist}, {"GETLISTINFO", wort_getlistinfo},
        {"SETSYMMASK", wort_setsymmask}, {"SETSYMINFO", wort_setsyminfo}, {"GETSYMINFO", wort_getsyminfo},
        {"SETMASPROFILE", wort_setmasprofile},
    };
    for (const auto &w : worte)
        makrowortregistrieren(w.wort, w.f);
}
