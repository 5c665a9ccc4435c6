// Sheet, layer and undo words; layer display, time, undo and drawing-information words.
#include "core/attributzugriff.h"
#include "core/ebenentabellen.h"
#include "core/globals.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "edit/auswahlattribute.h"
#include "edit/duplizieren.h"
#include "edit/verschieben.h"
#include "files/einstellungsgruppen.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "layers/ebenenoperationen.h"
#include "layers/projektdaten.h"
#include "macro/makrodienste.h"
#include "macro/makrofehler.h"
#include "macro/makrointerpreter.h"
#include "macro/makroworte.h"
#include "macro/makrowerte.h"
#include "macro/makrozustand.h"
#include "platform/uhr.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

Makromodell &m() { return makromodell(); }

constexpr int kPlanteile = 250;

void blattvariablen()
{
    const double f = makromassstab() * einheitenfaktor;
    m().variablesetzen(QStringLiteral("workb"), makrozahltext(blattbreite * f));
    m().variablesetzen(QStringLiteral("workh"), makrozahltext(blatthoehe * f));
    m().variablesetzen(QStringLiteral("paperleft"), makrozahltext((blattlinks - nullpunktx) * f));
    m().variablesetzen(QStringLiteral("paperright"), makrozahltext((blattlinks + blattbreite - nullpunktx) * f));
    m().variablesetzen(QStringLiteral("papertop"), makrozahltext((nullpunkty - blattoben) * f));
    m().variablesetzen(QStringLiteral("paperbottom"), makrozahltext((nullpunkty - blattoben - blatthoehe) * f));
}

void wort_newpage()
{
    if (!makrooperanden(3, QStringLiteral("NEWPAGE")))
        return;
    const QString name = m().oben(3), xt = m().oben(2), yt = m().oben(1);
    m().pop(3);
    try {
        const double s = makromassstab();
        const double dx = zd::roundHalfEven(makrozahl(xt) / einheitenfaktor / s);
        const double dy = zd::roundHalfEven(makrozahl(yt) / einheitenfaktor / s);
        // With 64 sheets there is no new sheet, and nothing else moves either.
        if (blattanzahl >= kMaxBlaetter)
            return;
        setblatt();
        ++blattanzahl;
        blattnamen[blattanzahl - 1] = name.isEmpty() ? QStringLiteral("Blatt ") + QString::number(blattanzahl) : name;
        blattmenueeintraege[blattanzahl - 1].beschriftung = blattmenuetext(blattnamen[blattanzahl - 1], blattbreite, blatthoehe);
        blattmenueeintraege[blattanzahl - 1].sichtbar = true;
        if (blattanzahl == 2)
            blattmenueeintraege[0].sichtbar = true;
        aktuellesblatt = blattanzahl;
        for (int k = 0; k < kMaxBlaetter; ++k)
            blattmenueeintraege[k].haken = k == aktuellesblatt - 1;
        setblatt();
        auswahlmerken();
        allesmarkieren();
        markierteverschieben(-dx, -dy);
        auswahlwiederherstellen();
        for (int v = 1; v <= kMaxAnsichten; ++v)
            if (!ansichtsnamen[v].isEmpty()) {
                ansichten[v].bildversatzx = zd::roundToInt(ansichten[v].bildversatzx - dx);
                ansichten[v].bildversatzy = zd::roundToInt(ansichten[v].bildversatzy - dy);
            }
        for (int k = 1; k <= blattanzahl; ++k)
            if (k != aktuellesblatt) {
                blattrechtecke[k].links = zd::roundToInt(blattrechtecke[k].links - dx);
                blattrechtecke[k].oben = zd::roundToInt(blattrechtecke[k].oben - dy);
            }
        blattbefehleaktiv = true;
        blattanzeige.steuerungaktualisieren();
        blattanzeige.statustext(blattstatustext());
        makrodienste().figurzeichnen();
    } catch (const Makrowertfehler &) {
        rkfehler(99, QStringLiteral("NEWPAGE"));
    }
}

void wort_setpage()
{
    if (!makrooperanden(1, QStringLiteral("SETPAGE")))
        return;
    const QString t = m().oben(1);
    m().pop(1);
    std::int32_t n = 0;
    if (!makroganzzahllesen(t, n))
        n = 0;
    if (n == 0)
        for (int k = 1; k <= blattanzahl; ++k)
            if (blattnamen[k - 1] == t)
                n = k;
    if (n < 1 || n > blattanzahl)
        return;
    blattaktivierenClick(n);
    blattanzeige.gesamtesblatt();
}

void zentrieren()
{
    blattlinks = zd::roundToInt(flaechenbreite / 2.0 - blattbreite / 2.0);
    blattoben = zd::roundToInt(flaechenhoehe / 2.0 - blatthoehe / 2.0);
}

void wort_setformat()
{
    if (!makrooperanden(2, QStringLiteral("SETFORMAT")))
        return;
    const QString w = m().oben(2), h = m().oben(1);
    m().pop(2);
    double bw = 0, bh = 0;
    if (!makrozahllesen(w, bw) || !makrozahllesen(h, bh)) {
        rkfehler(99, QStringLiteral("SETFORMAT"));
        return;
    }
    const double s = makromassstab();
    blattbreite = zd::roundToInt(bw / einheitenfaktor / s);
    blatthoehe = zd::roundToInt(bh / einheitenfaktor / s);
    zentrieren();
    setblatt();
    blattvariablen();
    makrodienste().figurzeichnen();
}

void wort_setpagesize()
{
    if (!makrooperanden(3, QStringLiteral("SETPAGESIZE")))
        return;
    std::int32_t w = 0, h = 0;
    if (!makroganzzahllesen(m().oben(3), w))
        return;
    blattbreite = w;
    if (!makroganzzahllesen(m().oben(2), h))
        return;
    blatthoehe = h;
    if (m().oben(1) == QLatin1String("0"))
        zentrieren();
    setblatt();
    blattvariablen();
}

void ebenegewechselt()
{
    blattvariablen();
    m().variablesetzen(QStringLiteral("maßstab"), makrozahltext(makromassstab()));
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
}

void wort_createlayer()
{
    if (!makrooperanden(2, QStringLiteral("CREATELAYER")))
        return;
    const QString name = m().oben(2);
    const QString massstabtext = m().oben(1);
    m().pop(2);
    int k = 0;
    if (!name.isEmpty())
        for (int i = 1; i <= kPlanteile; ++i)
            if (planteilnamen[i] == name)
                k = i;
    if (k > 0) {
        aktivesplanteil = std::uint8_t(k);
        aktivefolie = planteilfolien[k] > 0 ? planteilfolien[k] : 1;
        ebenegewechselt();
        fixstatus();
        return;
    }
    const double neuermassstab = makrozahl(massstabtext);
    for (int i = 1; i <= kPlanteile && k == 0; ++i)
        if (planteilnamen[i].isEmpty())
            k = i;
    if (k == 0) {
        rkfehler(25, QString());
        return;
    }
    planteilnamen[k] = name.isEmpty() ? planteilprefix + QString::number(k) : name;
    aktivesplanteil = std::uint8_t(k);
    for (int f = 0; f <= kPlanteile; ++f)
        foliennamen[k][f].clear();
    foliennamen[k][1] = folienprefix + QStringLiteral("1");
    aktivefolie = 1;
    planteilfolien[k] = 1;
    planteilmassstaebe[k] = neuermassstab;
    ebenegewechselt();
}

void wort_createsublayer()
{
    if (!makrooperanden(1, QStringLiteral("CREATESUBLAYER")))
        return;
    const QString name = m().oben(1);
    m().pop(1);
    const int e = aktivesplanteil;
    int k = 0;
    if (!name.isEmpty())
        for (int i = 1; i <= kPlanteile; ++i)
            if (foliennamen[e][i] == name)
                k = i;
    if (k == 0) {
        for (int i = 1; i <= kPlanteile && k == 0; ++i)
            if (foliennamen[e][i].isEmpty())
                k = i;
        if (k == 0) {
            rkfehler(26, QString());
            return;
        }
        foliennamen[e][k] = name.isEmpty() ? folienprefix + QString::number(k) : name;
    }
    aktivefolie = std::uint8_t(k);
    planteilfolien[e] = std::uint8_t(k);
    planteilauswahlaktualisieren();
    folienauswahlaktualisieren();
}

void wort_undo() { makrodienste().rueckgaengig(); }

// ---- layer display, time, drawing information ----

void anzeigesetzen(const char *wort, bool folien)
{
    if (!makrooperanden(1, QString::fromLatin1(wort)))
        return;
    const double v = std::trunc(makrozahl(m().oben(1)));
    m().pop(1);
    if (v < 0 || v > 2)
        return;
    if (folien)
        folienanzeige[aktivesplanteil] = std::uint8_t(v);
    else
        planteilanzeige = std::int16_t(v);
    ebenenbefehlsanzeige.anzeigeknoepfe();
    ebenenanzeige.ebenenmanagerlesen();
}

void wort_getlayervisible() { m().push(QString::number(planteilanzeige)); }
void wort_setlayervisible() { anzeigesetzen("SETLAYERVISIBLE", false); }
void wort_getsublayervisible() { m().push(QString::number(folienanzeige[aktivesplanteil])); }
void wort_setsublayervisible() { anzeigesetzen("SETSUBLAYERVISIBLE", true); }

void wort_setlayerunit()
{
    if (!makrooperanden(3, QStringLiteral("SETLAYERUNIT")))
        return;
    const QString einheitwort = m().oben(3).toLower(), stellen = m().oben(2), zeigen = m().oben(1);
    m().pop(3);
    static const char *const kWorte[] = {"mm", "cm", "m", "km", "inch", "yard", "feet", "miles"};
    static const int kCodes[] = {1, 2, 3, 4, 5, 7, 6, 8};
    int code = 0;
    for (int i = 0; i < 8; ++i)
        if (einheitwort == QLatin1String(kWorte[i]))
            code = kCodes[i];
    if (stellen == QLatin1String("1"))
        code += 16;
    else if (stellen == QLatin1String("2"))
        code += 32;
    else if (stellen == QLatin1String("3"))
        code += 64;
    if (zeigen != QLatin1String("0"))
        code += 128;
    planteileinheit[aktivesplanteil] = std::uint8_t(code & 0xFF);
}

void wort_getdate() { m().push(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)); }
void wort_gettime() { m().push(QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat)); }
void wort_timer() { m().push(QString::number(zd::uhr::jetztMs() & 0x7FFFFFFF)); }
void wort_newundo() { undoschritt(); }

void wort_getpinfo()
{
    if (!makrooperanden(2, QStringLiteral("GETPINFO")))
        return;
    const QString at = m().oben(2), bt = m().oben(1);
    m().pop(2);
    std::int32_t a = 0;
    if (!makroganzzahllesen(at, a)) {
        rkfehler(5, QStringLiteral("GETPINFO"));
        return;
    }
    if (a < 0) {
        // Rows beyond the table are refused.
        if (-a < kProjektdatenzeilen)
            projektdaten[-a][1] = bt;
        return;
    }
    if (a == 32) {
        m().push(makroversion());
        return;
    }
    if (a <= 47) {
        std::int32_t b = 0;
        if (!makroganzzahllesen(bt, b)) {
            rkfehler(5, QStringLiteral("GETPINFO"));
            return;
        }
        m().push(projektdaten[a][b > 0 ? 0 : 1]);
        return;
    }
    const std::int32_t c = attributhaken.systemfarbe(primaerfarbe);
    switch (a) {
    case 48: m().push(makroquellpfad); return;
    case 49: m().push(QString::number(aktuellerstift)); return;
    case 50: m().push(QString::number(aktuellerlinienstil)); return;
    case 51: m().push(QString::number(c & 0xFF)); return;
    case 52: m().push(QString::number((c >> 8) & 0xFF)); return;
    case 53: m().push(QString::number((c >> 16) & 0xFF)); return;
    case 54: m().push(QString::number(aktivesplanteil)); return;
    case 55: m().push(QString::number(aktivefolie)); return;
    default: m().push(at); return;
    }
}

} // namespace

void makroebenenworteregistrieren()
{
    const struct {
        const char *wort;
        Makrowort f;
    } worte[] = {
        {"NEWPAGE", wort_newpage}, {"SETPAGE", wort_setpage}, {"SETFORMAT", wort_setformat},
        {"SETPAGESIZE", wort_setpagesize}, {"CREATELAYER", wort_createlayer}, {"CREATESUBLAYER", wort_createsublayer},
        {"UNDO", wort_undo}, {"GETLAYERVISIBLE", wort_getlayervisible}, {"SETLAYERVISIBLE", wort_setlayervisible},
        {"GETSUBLAYERVISIBLE", wort_getsublayervisible}, {"SETSUBLAYERVISIBLE", wort_setsublayervisible},
        {"SETLAYERUNIT", wort_setlayerunit}, {"GETDATE", wort_getdate}, {"GETTIME", wort_gettime},
        {"TIMER", wort_timer}, {"NEWUNDO", wort_newundo}, {"GETPINFO", wort_getpinfo},
    };
    for (const auto &w : worte)
        makrowortregistrieren(w.wort, w.f);
}
