#include "macro/makrointerpreter.h"

#include "core/attributzugriff.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "files/einstellungsgruppen.h"
#include "macro/makrocompiler.h"
#include "macro/makrodienste.h"
#include "macro/makrofehler.h"
#include "macro/makrowerte.h"
#include "macro/makrozustand.h"
#include "platform/dialoge.h"
#include "platform/uhr.h"
#include "render/renderzustand.h"

#include <QFileInfo>
#include <QHash>

#include <cmath>
#include <numbers>

namespace {

enum class Schnell : std::uint8_t { keiner, add, sub, mul, div, moveto, lineto, auf, zu, def };

struct Tokeninfo {
    bool bekannt = false;
    bool befehl = false;
    bool array = false;
    bool literal = false;
    Schnell schnell = Schnell::keiner;
    Makrowort wort = nullptr;
    bool ende = false; // the program's end token
    QString gross; // command words: upper case
    QString klein; // values: lower case, for the variable lookup
    // Values: the variable row of klein as of variablenstand (-1 none), and the number the
    // token reads as (zahl: 0 not read yet, 1 a number, 2 none).
    std::uint64_t variablenstand = ~0ULL;
    std::int64_t variablenzeile = -1;
    std::uint8_t zahl = 0;
    double wert = 0;
};

QHash<QString, Makrowort> &worttabelle()
{
    static QHash<QString, Makrowort> t;
    return t;
}

std::vector<Tokeninfo> tokencache;

const QString kLiteral = QStringLiteral("$@\u00a7");

Schnell schnellpfad(const QString &gross)
{
    static const QHash<QString, Schnell> t = {
        {QStringLiteral("ADD"), Schnell::add},       {QStringLiteral("SUB"), Schnell::sub},
        {QStringLiteral("MUL"), Schnell::mul},       {QStringLiteral("DIV"), Schnell::div},
        {QStringLiteral("MOVETO"), Schnell::moveto}, {QStringLiteral("LINETO"), Schnell::lineto},
        {QStringLiteral("{"), Schnell::auf},         {QStringLiteral("}"), Schnell::zu},
        {QStringLiteral("DEF"), Schnell::def},
    };
    return t.value(gross, Schnell::keiner);
}

const Tokeninfo &tokeninfo(const Makromodell &m, std::uint32_t position)
{
    const QStringList &p = m.programm;
    if (position >= std::uint32_t(p.size()))
        throw Makrolauffehler("Programmende ohne Endezeichen");
    if (tokencache.size() != std::size_t(p.size()))
        tokencache.resize(std::size_t(p.size()));
    Tokeninfo &t = tokencache[position];
    if (!t.bekannt) {
        const QString &tok = p.at(position);
        const QString gross = tok.toUpper();
        t.bekannt = true;
        t.ende = makroendtoken(tok);
        t.befehl = istmakrobefehl(gross);
        if (t.befehl) {
            t.gross = gross;
            t.schnell = schnellpfad(gross);
            t.wort = worttabelle().value(gross, nullptr);
        } else {
            const qsizetype a = tok.indexOf(QLatin1Char('['));
            const qsizetype z = tok.indexOf(QLatin1Char(']'));
            t.array = a >= 0 && z > a;
            t.literal = tok.contains(kLiteral);
            t.klein = tok.toLower();
        }
    }
    return t;
}

Tokeninfo &tokeninfoaendern(const Makromodell &m, std::uint32_t position)
{
    tokeninfo(m, position);
    return tokencache[position];
}

// Sets the value cell of a system variable by its fixed row.
void systemwert(std::uint32_t zeile, const QString &wert)
{
    Makromodell &m = makromodell();
    if (zeile < m.variablenzaehler)
        m.variablen[zeile].wert = wert;
}

struct Zweioperanden {
    QString a, b;
};

// Reads the two operands of a guarded fast path; on failure reports 97.
bool zweizahlen(const Makromodell &m, const char *wort, double &x, double &y)
{
    if (m.obenzahl(2, x) && m.obenzahl(1, y))
        return true;
    fehleroperand1 = m.oben(2);
    fehleroperand2 = m.oben(1);
    rkfehler(97, QString::fromLatin1(wort));
    return false;
}

// The count is checked before the word's name is made a text: only the error needs it.
bool zweioperanden(const Makromodell &m, const char *wort)
{
    return m.stapelzaehler >= 2 || makrooperanden(2, QString::fromLatin1(wort));
}

void rechnen(const char *wort, double (*op)(double, double))
{
    Makromodell &m = makromodell();
    if (!zweioperanden(m, wort))
        return;
    double x = 0, y = 0;
    if (!zweizahlen(m, wort, x, y))
        return;
    const double r = op(x, y);
    if (!std::isfinite(r)) {
        fehleroperand1 = m.oben(2);
        fehleroperand2 = m.oben(1);
        rkfehler(97, QString::fromLatin1(wort));
        return;
    }
    m.ergebniszahl(2, r);
}

// ---- control words ----

void wort_if()
{
    Makromodell &m = makromodell();
    if (!makrooperanden(1, QStringLiteral("IF")))
        return;
    if (m.oben(1) == QLatin1String("0")) {
        m.ifbasis = m.ifebene;
        ++m.ifebene;
        for (std::uint32_t p = programmzeiger + 1; p < m.programmlaenge && p < std::uint32_t(m.programm.size()); ++p) {
            const QString t = m.programm.at(p).toUpper();
            if (t == QLatin1String("ENDIF"))
                --m.ifebene;
            if (m.ifebene == m.ifbasis + 1 && t == QLatin1String("ELSE"))
                --m.ifebene;
            if (t == QLatin1String("IF"))
                ++m.ifebene;
            if (m.ifebene == m.ifbasis) {
                programmzeiger = p;
                break;
            }
        }
    }
    m.pop(1);
}

void wort_else()
{
    Makromodell &m = makromodell();
    m.ifbasis = m.ifebene;
    ++m.ifebene;
    for (std::uint32_t p = programmzeiger + 1; p < m.programmlaenge && p < std::uint32_t(m.programm.size()); ++p) {
        const QString t = m.programm.at(p).toUpper();
        if (t == QLatin1String("ENDIF"))
            --m.ifebene;
        if (t == QLatin1String("IF"))
            ++m.ifebene;
        if (m.ifebene == m.ifbasis) {
            programmzeiger = p;
            break;
        }
    }
}

void wort_endif() {}

void wort_exit()
{
    Makromodell &m = makromodell();
    if (!makrooperanden(1, QStringLiteral("EXIT")))
        return;
    if (m.schleifentiefe == 0) {
        rkfehler(10, QStringLiteral("EXIT"));
        return;
    }
    const QString c = m.oben(1);
    m.pop(1);
    if (c == QLatin1String("0"))
        return;
    Schleifensatz &s = m.schleifenstapel[m.schleifentiefe];
    s.durchlaeufe = s.anzahl;
    std::uint32_t tiefe = 0;
    for (std::uint32_t p = programmzeiger + 1; p < m.programmlaenge && p < std::uint32_t(m.programm.size()); ++p) {
        const QString &t = m.programm.at(p);
        if (t == QLatin1String("{")) {
            ++tiefe;
        } else if (t == QLatin1String("}")) {
            if (tiefe > 0) {
                --tiefe;
            } else {
                programmzeiger = p - 1;
                break;
            }
        }
    }
}

void wort_call()
{
    Makromodell &m = makromodell();
    if (!makrooperanden(1, QStringLiteral("CALL")))
        return;
    const QString name = m.oben(1);
    if (m.unterprogrammnamen.isEmpty())
        m.unterprogrammnamen.push_back(QString());
    if (!m.unterprogrammnamen.at(0).isEmpty())
        m.unterprogrammnamen.prepend(name);
    else
        m.unterprogrammnamen[0] = name;
    ++m.unterprogrammtiefe;
    systemwert(43, name);
    m.pop(1);
    const QString marke = name.toLower() + QLatin1Char('#');
    auto springen = [&](std::uint32_t ziel) {
        ++m.aufruftiefe;
        if (m.ruecksprungstapel.size() <= m.aufruftiefe)
            m.ruecksprungstapel.resize(m.aufruftiefe + 1);
        m.ruecksprungstapel[m.aufruftiefe] = programmzeiger;
        programmzeiger = ziel;
    };
    const auto it = m.sprungmarken.constFind(marke);
    if (it != m.sprungmarken.constEnd()) {
        springen(*it);
        return;
    }
    for (std::uint32_t p = 0; p < m.programmlaenge && p < std::uint32_t(m.programm.size()); ++p)
        if (m.programm.at(p).toLower() == marke) {
            springen(p);
            m.sprungmarken.insert(marke, p);
            ++m.sprungmarkenanzahl;
            m.subprocs.push_back(m.programm.at(p));
            return;
        }
    rkfehler(2, name);
}

void wort_return()
{
    Makromodell &m = makromodell();
    if (m.aufruftiefe == 0) {
        rkfehler(3, QString());
        return;
    }
    if (m.unterprogrammnamen.size() > 1 && !m.unterprogrammnamen.at(1).isEmpty()) {
        m.unterprogrammnamen.removeFirst();
        --m.unterprogrammtiefe;
    } else {
        if (m.unterprogrammnamen.isEmpty())
            m.unterprogrammnamen.push_back(QString());
        m.unterprogrammnamen[0].clear();
        m.unterprogrammtiefe = 0;
    }
    const QString n = m.unterprogrammnamen.at(0);
    systemwert(43, n.isEmpty() ? QStringLiteral("no") : n);
    programmzeiger = m.ruecksprungstapel[m.aufruftiefe];
    --m.aufruftiefe;
}

void wort_include()
{
    Makromodell &m = makromodell();
    if (!makrooperanden(1, QStringLiteral("INCLUDE")))
        return;
    const QString pfad = makroquellpfad + m.oben(1);
    m.pop(1);
    const QFileInfo info(pfad);
    if (!info.isFile()) {
        rkfehler(23, pfad);
        return;
    }
    if (QLatin1Char('.') + info.suffix().toUpper() != QLatin1String(".MAK")) {
        rkfehler(24, pfad);
        return;
    }
    QStringList eingebunden;
    if (!makrodateiladen(pfad, eingebunden)) {
        rkfehler(23, pfad);
        return;
    }
    m.programm += eingebunden;
    m.programmlaenge += std::uint32_t(eingebunden.size());
}

} // namespace

void makrowortregistrieren(const char *wort, Makrowort f)
{
    worttabelle().insert(QString::fromUtf8(wort), f);
    makrotokencacheverwerfen();
}

void makrotokencacheverwerfen()
{
    tokencache.clear();
}

bool makrooperanden(std::uint32_t n, const QString &wort)
{
    if (makromodell().stapelzaehler >= n)
        return true;
    rkfehler(1, wort.toUpper());
    return false;
}

bool makroendtoken(const QString &token)
{
    return token.indexOf(QLatin1Char('#')) == token.size() - 1;
}

bool IsValidInteger(const QString &text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool makroeinheitsetzen(const QString &wort)
{
    struct Einheit {
        const char *wort;
        std::uint8_t code;
        double faktor;
        const char *name;
    };
    static constexpr Einheit kEinheiten[] = {
        {"mm", 1, 1.0, "mm"},         {"cm", 2, 0.1, "cm"},          {"m", 3, 0.001, "m"},
        {"km", 4, 0.000001, "km"},    {"inch", 5, 0.03937, "in"},    {"feet", 6, 0.0032786, "ft"},
        {"yard", 7, 0.001094, "yd"},  {"miles", 8, 0.0000005399568, "mls"},
    };
    const QString w = wort.toLower();
    for (const Einheit &e : kEinheiten)
        if (w == QLatin1String(e.wort)) {
            einheit = e.code;
            einheitenfaktor = e.faktor;
            einheitenname = QString::fromLatin1(e.name);
            return true;
        }
    return false;
}

void systemvariablenanlegen()
{
    Makromodell &m = makromodell();
    const double f = makromassstab() * einheitenfaktor;
    auto z = [](double v) { return makrozahltext(v); };
    const std::int32_t linie = attributhaken.systemfarbe(primaerfarbe);
    const std::int32_t flaeche = attributhaken.systemfarbe(sekundaerfarbe);
    auto teil = [](std::int32_t c, int n) { return QString::number((c >> (8 * n)) & 0xFF); };
    const QString null = QStringLiteral("0");
    const QString leer;
    const QString zeilen[][2] = {
        {QStringLiteral("workb"), z(blattbreite * f)},
        {QStringLiteral("workh"), z(blatthoehe * f)},
        {QStringLiteral("pi"), z(std::numbers::pi)},
        {QStringLiteral("e"), z(std::numbers::e)},
        {QStringLiteral("cursorx"), null},
        {QStringLiteral("cursory"), null},
        {QStringLiteral("mousebutton"), null},
        {QStringLiteral("paperleft"), z((blattlinks - nullpunktx) * f)},
        {QStringLiteral("paperright"), z((blattlinks + blattbreite - nullpunktx) * f)},
        {QStringLiteral("papertop"), z((nullpunkty - blattoben) * f)},
        {QStringLiteral("paperbottom"), z((nullpunkty - blattoben - blatthoehe) * f)},
        {QStringLiteral("maßstab"), z(makromassstab())},
        {QStringLiteral("einheit"), einheitenname},
        {QStringLiteral("umrfaktor"), z(einheitenfaktor)},
    };
    for (const auto &r : zeilen)
        m.variablesetzen(r[0], r[1]);
    for (const char *n : {"linex1", "liney1", "linex2", "liney2", "linewidth", "linestyle", "linered", "linegreen",
                          "lineblue", "arcxm", "arcym", "arcrx", "arcry", "arcw1", "arcw2", "arcw3", "arcwidth",
                          "arcstyle", "acred", "arcgreen", "arcblue"})
        m.variablesetzen(QString::fromUtf8(n), null);
    m.variablesetzen(QStringLiteral("progpath"), programmpfad);
    m.variablesetzen(QStringLiteral("plred"), teil(linie, 0));
    m.variablesetzen(QStringLiteral("plgreen"), teil(linie, 1));
    m.variablesetzen(QStringLiteral("plblue"), teil(linie, 2));
    m.variablesetzen(QStringLiteral("prred"), teil(flaeche, 0));
    m.variablesetzen(QStringLiteral("prgreen"), teil(flaeche, 1));
    m.variablesetzen(QStringLiteral("prblue"), teil(flaeche, 2));
    m.variablesetzen(QStringLiteral("fkey"), null);
    m.variablesetzen(QStringLiteral("subroutine"), QStringLiteral("no"));
    struct Vorgabe {
        const char *name;
        const char *wert;
    };
    static constexpr Vorgabe kVorgaben[] = {
        {"hsavename", ""}, {"hloadname", ""}, {"hextension", ""}, {"rtfflag", "0"}, {"printflag", "0"},
        {"hs_projektname", ""}, {"hs_seitenkopf", ""}, {"hs_seitenkopftext1", ""}, {"hs_seitenkopftext2", ""},
        {"hs_schriftart1", "Arial"}, {"hs_schriftart2", "Arial"}, {"hs_unterstrichen1", "0"},
        {"hs_unterstrichen2", "0"}, {"hs_schriftgroesse1", "3"}, {"hs_schriftgroesse2", "3"}, {"hs_fett1", "0"},
        {"hs_fett2", "0"}, {"hs_kursiv1", "0"}, {"hs_kursiv2", "0"}, {"hs_grafikdruck", "0"}, {"hs_kopflogo", ""},
        {"hs_position", "1"}, {"hs_datum", ""}, {"hs_postext", ""}, {"hs_pfad", ""}, {"hs_lseite", "0"},
        {"hs_vorbemerkung1", ""}, {"hs_vorbemerkung2", ""}, {"hs_vorbemerkung3", ""}, {"hs_datenflag", "0"},
        {"hs_bemerkungflag", "0"}, {"hs_fusszeile", "0"}, {"hs_seitenzahldruck", "0"}, {"hs_grafikdruck2", "0"},
        {"hs_programmdruck", "0"}, {"hs_blattseitenflag", "0"}, {"hs_suffix", "0"}, {"hs_datumdruck", "1"},
        {"hs_ppinkopf", "1"}, {"hs_aenderung", "0"}, {"hs_norm", "0"}, {"hs_schlussbemerkung1", ""},
        {"hs_schlussbemerkung2", ""}, {"hs_schlussbemerkung3", ""}, {"hs_schlussbemerkung4", ""},
        {"hs_schlussbemerkung5", ""}, {"hs_schlussbemerkung6", ""}, {"hs_schlussbemerkung7", ""},
        {"hs_schlussbemerkung8", ""}, {"hs_neu", ""}, {"hs_ende", ""}, {"hs_langausdruck", "0"},
        {"hs_druckoption", "0"}, {"hs_gedruckt", "0"}, {"hs_noprint", "0"}, {"hs_userformat", "0"},
        {"hs_userwidth", "210"}, {"hs_userheight", "297"}, {"hs_usersettings", "0"}, {"hs_usermasstab", "10"},
        {"hs_usermas", "0"}, {"hs_toobig", "0"}, {"hs_printalerttext1", "Zeichnung passt nicht aufs Blatt"},
        {"hs_printalerttext2", ""}, {"hs_noprinttext", "Fehler in der Konstruktion, bitte überprüfen"},
        {"hs_oberkante", "297"}, {"hs_unterkante", "0"},
    };
    for (const Vorgabe &v : kVorgaben)
        m.variablesetzen(QString::fromUtf8(v.name), QString::fromUtf8(v.wert));
    (void)leer;
}

namespace {
constexpr std::uint32_t kDateivariablen = 49, kDateivariablenende = 108;

void systemvariablensicherstellen()
{
    Makromodell &m = makromodell();
    if (m.variablenzaehler > kDateivariablenende)
        return;
    m.variablenleeren();
    systemvariablenanlegen();
}
} // namespace

QStringList makrodateivariablen()
{
    systemvariablensicherstellen();
    QStringList v;
    for (std::uint32_t z = kDateivariablen; z <= kDateivariablenende; ++z)
        v << makromodell().variablen[z].wert;
    return v;
}

void makrodateivariablensetzen(const QStringList &werte)
{
    systemvariablensicherstellen();
    for (std::uint32_t z = kDateivariablen; z <= kDateivariablenende; ++z)
        makromodell().variablen[z].wert = werte.value(int(z - kDateivariablen));
}

void makrofrischstart()
{
    Makromodell &m = makromodell();
    m.stackleeren();
    m.variablenleeren();
    m.schleifentiefe = 0;
    m.schleifenstapel.assign(1, Schleifensatz{});
    m.aufruftiefe = 0;
    m.ruecksprungstapel.assign(1, 0);
    programmzeiger = 0;
    makroundoschrittoffen = 0;
    m.ifebene = 0;
    m.ifbasis = 0;
    m.sprungmarkenanzahl = 0;
    m.sprungmarken.clear();
    m.unterprogrammtiefe = 0;
    m.unterprogrammnamen = QStringList{QString()};
    m.subprocs.clear();
    m.ausgewaehlt = -1;
    letzterbefehl.clear();
    makroschriftart = QStringLiteral("Arial");
    makrotexthoehe = 3.5;
    makrotextwinkel = 0;
    makrotextstil = 0;
    makrostrichart = 1;
    makroschraffur.clear();
    makrotransparenz = 0;
    makrorandfarbe = primaerfarbe;
    makrostuecklisteerzeugt = 0;
    spinnachkomma = 3;
    spinschritt = 1.0;
    makroflaechenfarbe = sekundaerfarbe;
    systemvariablenanlegen();
    makrotokencacheverwerfen();
}

bool makrobilanzpruefen()
{
    const Makromodell &m = makromodell();
    int ifs = 0, endifs = 0, namen = 0, defs = 0, auf = 0, zu = 0;
    for (const QString &t : m.programm) {
        const QString g = t.toUpper();
        if (g == QLatin1String("IF"))
            ++ifs;
        else if (g == QLatin1String("ENDIF"))
            ++endifs;
        else if (g == QLatin1String("DEF"))
            ++defs;
        else if (g == QLatin1String("{"))
            ++auf;
        else if (g == QLatin1String("}"))
            ++zu;
        if (t.startsWith(QLatin1Char('/')) && t.size() > 1)
            ++namen;
    }
    bool gut = true;
    auto warnen = [&](const char *text) {
        zd::meldung(QString::fromUtf8(text), zd::Symbol::Warnung);
        makroabbruch = 1;
        gut = false;
    };
    if (ifs != endifs)
        warnen("Fehler: unterschiedliche Anzahl IF und ENDIF");
    if (namen != defs)
        warnen("Fehler: unterschiedliche Anzahl /var und DEF");
    if (auf != zu)
        warnen("Fehler: unterschiedliche Anzahl { und }");
    return gut;
}

void makrotokenschleife()
{
    const Makromodell &m = makromodell();
    std::uint32_t takt = 0;
    std::int64_t letzteereignisse = zd::uhr::jetztMs();
    while (true) {
        befehlinterpretieren(programmzeiger);
        ++programmzeiger;
        if (werkzeug == wzMakropunkt || makroabbruch == 1)
            break;
        if (programmzeiger >= std::uint32_t(m.programm.size()))
            throw Makrolauffehler("Programmende ohne Endezeichen");
        if (tokeninfo(m, programmzeiger).ende)
            break;
        // A loop without waiting words would otherwise hold the window, and the abort button
        // with it, until it ends: the events run after a number of tokens, or sooner when the
        // tokens take long.
        ++takt;
        if (takt >= kMakroereignistakt ||
            (takt % kMakrouhrtakt == 0 && zd::uhr::jetztMs() - letzteereignisse >= kMakroereignisabstandMs)) {
            takt = 0;
            makrodienste().ereignisse();
            letzteereignisse = zd::uhr::jetztMs();
        }
    }
}

void befehlinterpretieren(std::uint32_t position)
{
    makroeingabe = 0;
    Makromodell &m = makromodell();
    Tokeninfo &t = tokeninfoaendern(m, position);
    if (t.befehl) {
        aktuellerbefehl = m.programm.at(position);
        switch (t.schnell) {
        case Schnell::add: befehl_add(); return;
        case Schnell::sub: befehl_sub(); return;
        case Schnell::mul: befehl_mul(); return;
        case Schnell::div: befehl_div(); return;
        case Schnell::moveto: befehl_moveto(); return;
        case Schnell::lineto: befehl_lineto(); return;
        case Schnell::auf: befehl_schleifenanfang(); return;
        case Schnell::zu: befehl_schleifenende(); return;
        case Schnell::def:
            try {
                befehl_def();
            } catch (const std::exception &) {
                rkfehler(101, QStringLiteral("DEF"));
            } catch (const Makrowertfehler &) {
                rkfehler(101, QStringLiteral("DEF"));
            }
            return;
        case Schnell::keiner: break;
        }
        ausfuehren(aktuellerbefehl);
        return;
    }
    const QString *klein = &t.klein;
    QString token;
    QString ersatzklein;
    bool ersetzt = false;
    if (t.array) {
        token = m.programm.at(position);
        const qsizetype a = token.indexOf(QLatin1Char('['));
        const qsizetype z = token.indexOf(QLatin1Char(']'));
        const std::int64_t zeile = m.variablenzeile(token.mid(a + 1, z - a - 1).toLower());
        if (zeile >= 0) {
            token = token.left(a + 1) + m.variablen[std::size_t(zeile)].wert + QLatin1Char(']');
            ersatzklein = token.toLower();
            klein = &ersatzklein;
        }
        ersetzt = true;
    }
    if (m.variablenzaehler > 0) {
        std::int64_t zeile = -1;
        if (ersetzt) {
            zeile = m.variablenzeile(*klein);
        } else {
            if (t.variablenstand != m.variablenstand) {
                t.variablenzeile = m.variablenzeile(*klein);
                t.variablenstand = m.variablenstand;
            }
            zeile = t.variablenzeile;
        }
        if (zeile >= 0) {
            m.push(m.variablen[std::size_t(zeile)].wert);
            return;
        }
    }
    if (!ersetzt && !t.literal) {
        // A plain value token: the number it reads as goes with it.
        const QString &text = m.programm.at(position);
        if (t.zahl == 0)
            t.zahl = makrozahllesen(text, t.wert) ? 1 : 2;
        if (t.zahl == 1)
            m.push(text, t.wert);
        else
            m.push(text);
        return;
    }
    if (!ersetzt)
        token = m.programm.at(position);
    if (t.literal || (ersetzt && token.contains(kLiteral)))
        token.remove(0, 3);
    m.push(token);
}

void ausfuehren(const QString &wort)
{
    const QString gross = wort.toUpper();
    const Makrowort f = worttabelle().value(gross, nullptr);
    try {
        if (f)
            f();
    } catch (const Makrowertfehler &) {
        rkfehler(13, gross);
    } catch (const Makrolauffehler &) {
        throw;
    } catch (const std::exception &) {
        rkfehler(13, gross);
    }
    letzterbefehl = gross;
}

// ---- fast paths ----

void befehl_add() { rechnen("ADD", [](double a, double b) { return a + b; }); }
void befehl_mul() { rechnen("MUL", [](double a, double b) { return a * b; }); }

void befehl_sub()
{
    Makromodell &m = makromodell();
    if (!zweioperanden(m, "SUB"))
        return;
    double a = 0, b = 0;
    if (m.obenzahl(2, a) && m.obenzahl(1, b) && std::isfinite(a - b))
        m.ergebniszahl(2, a - b);
    else
        m.ergebnis(2, QStringLiteral("1"));
}

void befehl_div()
{
    Makromodell &m = makromodell();
    if (!zweioperanden(m, "DIV"))
        return;
    if (m.oben(1) == QLatin1String("0")) {
        rkfehler(9, QStringLiteral("DIV"));
        return;
    }
    rechnen("DIV", [](double a, double b) { return a / b; });
}

void befehl_moveto()
{
    Makromodell &m = makromodell();
    if (!makrooperanden(2, QStringLiteral("MOVETO")))
        return;
    double x = 0, y = 0;
    try {
        makroanzeigezuwelt(m.oben(2), m.oben(1), x, y);
    } catch (const Makrowertfehler &) {
        fehleroperand1 = m.oben(2);
        fehleroperand2 = m.oben(1);
        rkfehler(97, QStringLiteral("MOVETO"));
        return;
    }
    makropunktx = makropfadanfangx = x;
    makropunkty = makropfadanfangy = y;
    m.stapelzaehler -= 2;
}

void makroundoschrittoeffnen()
{
    if (makroundoschrittoffen)
        return;
    undoschritt();
    makroundoschrittoffen = 1;
}

void makroobjektfertig(std::int32_t p)
{
    if (p <= 0)
        return;
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    makrodienste().objektzeichnen(p);
    if (makroobjektemarkieren) {
        setmarkiert(p, 1);
        auswahlvorhanden = 1;
    }
}

void befehl_lineto()
{
    Makromodell &m = makromodell();
    if (!makrooperanden(2, QStringLiteral("LINETO")))
        return;
    double x = 0, y = 0;
    try {
        makroanzeigezuwelt(m.oben(2), m.oben(1), x, y);
    } catch (const Makrowertfehler &) {
        fehleroperand1 = m.oben(2);
        fehleroperand2 = m.oben(1);
        rkfehler(97, QStringLiteral("LINETO"));
        return;
    }
    makroundoschrittoeffnen();
    const std::int32_t p = linieerzeugen(inzeichnung, primaerfarbe, makrozweitfarbe, makropunktx, makropunkty, x, y,
                                         makrozweifarbig);
    makroobjektfertig(p);
    makropunktx = x;
    makropunkty = y;
    m.pop(2);
}

void befehl_schleifenanfang()
{
    Makromodell &m = makromodell();
    if (!makrooperanden(1, QStringLiteral("{")))
        return;
    std::int32_t n = 0;
    if (!makroganzzahllesen(m.oben(1), n)) {
        fehleroperand1 = m.oben(1);
        fehleroperand2.clear();
        rkfehler(97, QStringLiteral("{"));
        return;
    }
    ++m.schleifentiefe;
    if (m.schleifenstapel.size() <= m.schleifentiefe)
        m.schleifenstapel.resize(m.schleifentiefe + 1);
    m.schleifenstapel[m.schleifentiefe] = {programmzeiger, std::uint32_t(n), 0};
    m.pop(1);
}

void befehl_schleifenende()
{
    Makromodell &m = makromodell();
    if (m.schleifentiefe == 0) {
        rkfehler(11, QStringLiteral("}"));
        return;
    }
    Schleifensatz &s = m.schleifenstapel[m.schleifentiefe];
    // EXIT sets the passes to the count, so the count of passes is compared in 64 bits.
    const std::uint64_t durch = std::uint64_t(s.durchlaeufe) + 1;
    s.durchlaeufe = std::uint32_t(durch);
    if (durch >= s.anzahl || makroabbruch == 1)
        --m.schleifentiefe;
    else
        programmzeiger = s.start;
}

void befehl_def()
{
    Makromodell &m = makromodell();
    if (!makrooperanden(2, QStringLiteral("DEF")))
        return;
    QString name = m.oben(2);
    if (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    if (IsValidInteger(name)) {
        rkfehler(37, name);
        return;
    }
    const QString wert = m.oben(1);
    if (name.toLower() == QLatin1String("einheit"))
        makroeinheitsetzen(wert);
    m.variablesetzen(name, wert);
    m.pop(2);
}

void makrosteuerworteregistrieren()
{
    makrowortregistrieren("IF", wort_if);
    makrowortregistrieren("ELSE", wort_else);
    makrowortregistrieren("ENDIF", wort_endif);
    makrowortregistrieren("EXIT", wort_exit);
    makrowortregistrieren("CALL", wort_call);
    makrowortregistrieren("RETURN", wort_return);
    makrowortregistrieren("INCLUDE", wort_include);
}
