#include "annotation/bemassungsprofil.h"
#include "core/raumindex.h"

#include "annotation/masstexte.h"
#include "core/benutzerdaten.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/textzugriff.h"
#include "core/zahlformat.h"
#include "core/zeichnungstabellen.h"
#include "edit/skalieren.h"
#include "files/einstellungsgruppen.h"
#include "platform/cp1252.h"
#include "platform/dateiersatz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

std::uint8_t makroprofilaktiv = 0;
void profilboxaktualisierenvorgabe() {}
std::function<void()> profilboxaktualisieren = profilboxaktualisierenvorgabe;

namespace {

QString boolzeile(int v) { return v == 1 ? QStringLiteral("-1") : QStringLiteral("0"); }

QString zahlzeile(const std::optional<double> &v)
{
    // "." whatever the system writes, so a profile reads the same everywhere
    return zd::allgemeinformat(v.value_or(0), QLatin1Char('.'));
}

std::optional<double> zahllesen(const QString &t)
{
    double v = 0;
    const QString s = t.trimmed();
    if (zd::textzudouble(s, QLatin1Char('.'), v) || zd::textzudouble(s, QLatin1Char(','), v))
        return v;
    return std::nullopt;
}

std::optional<int> ganzzahl(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// the option bits of the defaults set by check box number
std::uint8_t *optionsvariable(int kasten)
{
    switch (kasten) {
    case 1: return &toleranzplusminus;
    case 2: return &toleranznichthoch;
    case 3: return &masseditdrucken;
    case 4: return &masstexthoeheabhaengig;
    case 5: return &massgefuellt;
    case 6: return &zeichenradius;
    case 7: return &zeichendurchmesserd;
    case 8: return &zeichendurchmesser;
    case 9: return &gradzeichen;
    case 10: return &masseinheitanzeigen;
    case 11: return &zeichentilde;
    case 12: return &dezimalenglisch;
    case 13: return &zeichenm;
    case 14: return &platzmangelrechts;
    case 16: return &vortextflag;
    case 17: return &nachtextflag;
    case 18: return &keinenullen;
    case 19: return &waagerechtemasszahl;
    default: return nullptr;
    }
}

} // namespace

int linienstilindex(int c)
{
    if (c <= 31)
        return c - 1;
    if (c == 41 || c == 42)
        return c + 39;
    if (c <= 90)
        return c - 40;
    if (c > 119)
        return c - 38;
    return c - 40;
}

int linienstilcode(int i)
{
    if (i <= 30)
        return i + 1;
    if (i == 80)
        return 41;
    if (i == 81)
        return 42;
    if (i >= 82)
        return i + 38;
    return i + 40;
}

QStringList profilzeilen(const Vermassungsfelder &f)
{
    QStringList z;
    for (int i = 0; i < 4; ++i)
        z << boolzeile(f.linienende == i);
    for (int i = 0; i < 4; ++i)
        z << boolzeile(f.textgruppe == i);
    for (int i = 0; i < 5; ++i)
        z << boolzeile(f.format == i);
    for (int k = 1; k <= 12; ++k)
        z << boolzeile(f.kasten[std::size_t(k)]);
    for (const auto &v : f.zahl)
        z << zahlzeile(v);
    z << f.toleranzoben << f.toleranzunten << QString::number(f.farbe) << QString::number(f.editfarbe)
      << QString::number(f.endstift) << f.font << QString::number(f.hilfsstift) << QString::number(f.linienstift)
      << boolzeile(f.kasten[13]) << boolzeile(f.kasten[14]) << boolzeile(f.kasten[16]) << boolzeile(f.kasten[17])
      << f.vortext << f.nachtext << boolzeile(f.kasten[18]) << QString::number(f.darstellung)
      << boolzeile(f.kasten[19]) << zahlzeile(f.symbolgroesse) << zahlzeile(f.bezugsgroesse);
    for (int s : f.stil)
        z << boolzeile(s);
    z << QString::number(f.linienstilindex);
    return z;
}

int profillesen(const QStringList &zeilen, Vermassungsfelder &f, const QStringList &fonts)
{
    int n = 0;
    const auto da = [&] { return n < zeilen.size(); };
    const auto naechste = [&] { return zeilen[n++]; };
    const auto boolean = [&](int &ziel) {
        if (!da())
            return false;
        const auto v = ganzzahl(naechste());
        if (!v) {
            --n;
            return false;
        }
        ziel = *v != 0 ? 1 : 0;
        return true;
    };
    const auto radio = [&](int &gruppe, int wert) {
        int v = 0;
        if (!boolean(v))
            return false;
        if (v == 1)
            gruppe = wert;
        else if (gruppe == wert)
            gruppe = -1;
        return true;
    };
    const auto zahl = [&](std::optional<double> &ziel) {
        if (!da())
            return false;
        const auto v = zahllesen(zeilen[n]);
        if (!v)
            return false;
        ++n;
        ziel = v;
        return true;
    };
    const auto index = [&](int &ziel) {
        if (!da())
            return false;
        const auto v = ganzzahl(zeilen[n]);
        if (!v)
            return false;
        ++n;
        ziel = *v < 0 ? -1 : *v;
        return true;
    };
    for (int i = 0; i < 4; ++i)
        if (!radio(f.linienende, i))
            return n;
    for (int i = 0; i < 4; ++i)
        if (!radio(f.textgruppe, i))
            return n;
    for (int i = 0; i < 5; ++i)
        if (!radio(f.format, i))
            return n;
    for (int k = 1; k <= 12; ++k)
        if (!boolean(f.kasten[std::size_t(k)]))
            return n;
    for (auto &v : f.zahl)
        if (!zahl(v))
            return n;
    if (!da())
        return n;
    f.toleranzoben = naechste();
    if (!da())
        return n;
    f.toleranzunten = naechste();
    if (!da())
        return n;
    naechste(); // the dimension colour of the information mode is not taken
    {
        if (!da())
            return n;
        const auto v = ganzzahl(zeilen[n]);
        if (!v)
            return n;
        ++n;
        f.editfarbe = *v;
    }
    if (!index(f.endstift) || !da())
        return n;
    const QString font = naechste();
    if (font.size() > 2) {
        f.font = font;
    } else if (!font.isEmpty()) {
        const auto i = ganzzahl(font);
        f.font = i && *i >= 0 && *i < fonts.size() ? fonts[*i] : QString();
    } else {
        f.font = QStringLiteral("Arial");
    }
    if (!index(f.hilfsstift) || !index(f.linienstift) || !boolean(f.kasten[13]) || !boolean(f.kasten[14]))
        return n;
    if (!boolean(f.kasten[16]) || !boolean(f.kasten[17]) || !da())
        return n;
    f.vortext = naechste();
    if (!da())
        return n;
    f.nachtext = naechste();
    if (!boolean(f.kasten[18]) || !index(f.darstellung))
        return n;
    if (!boolean(f.kasten[19]))
        return n;
    if (!zahl(f.symbolgroesse) || !zahl(f.bezugsgroesse))
        return n;
    for (int &s : f.stil)
        if (!boolean(s))
            return n;
    index(f.linienstilindex);
    return n;
}

bool profilspeichern(const QString &pfad, const Vermassungsfelder &f)
{
    return zd::dateiersetzen(pfad, zd::stringToCp1252(profilzeilen(f).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

bool profilladen(const QString &pfad, Vermassungsfelder &f, const QStringList &fonts)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    QString t = zd::cp1252ToString(datei.readAll());
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList zeilen = t.split(QLatin1Char('\n'));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    profillesen(zeilen, f, fonts);
    return true;
}

Vermassungsfelder felderausvorgaben()
{
    Vermassungsfelder f;
    f.linienende = masslinienende;
    f.textgruppe = masstextautomatisch == 1 ? 3 : masstextposition;
    f.format = massdarstellung;
    for (int k = 1; k <= 19; ++k)
        if (const std::uint8_t *v = optionsvariable(k))
            f.kasten[std::size_t(k)] = *v ? 1 : 0;
    f.kasten[15] = auchbeimmessen ? 1 : 0;
    f.zahl = {masslinienueberstand, masslinienabstand, masshilfslinienlaenge, masshilfslinienueberstand,
              massbegrenzungsgroesse, winkelsymbolgroesse, masstexthoehe, toleranztexthoehe};
    f.symbolgroesse = kotengroesse;
    f.bezugsgroesse = kotenbezug * einheitenfaktor;
    f.toleranzoben = toleranzoben;
    f.toleranzunten = toleranzunten;
    f.farbe = objektfarbe;
    f.editfarbe = masseditfarbe;
    f.endstift = massbegrenzungsstift;
    f.hilfsstift = masshilfslinienstift;
    f.linienstift = masslinienstift;
    f.font = massfont;
    f.linienstilindex = linienstilindex(masslinienstil);
    f.darstellung = massdarstellungsart;
    f.vortext = vortext;
    f.nachtext = nachtext;
    for (int i = 0; i < 4; ++i)
        f.stil[i] = (masstextstil & (i == 3 ? 16 : 1 << i)) ? 1 : 0;
    return f;
}

void vorgabenausfeldern(const Vermassungsfelder &f)
{
    masstextautomatisch = f.textgruppe == 3 ? 1 : 0;
    if (f.textgruppe >= 0 && f.textgruppe <= 2)
        masstextposition = std::uint8_t(f.textgruppe);
    if (f.format >= 0)
        massdarstellung = std::uint8_t(f.format);
    if (f.linienende >= 0)
        masslinienende = std::uint8_t(f.linienende);
    const auto feld = [&](int i, auto &ziel) {
        if (f.zahl[std::size_t(i)])
            ziel = static_cast<std::remove_reference_t<decltype(ziel)>>(*f.zahl[std::size_t(i)]);
    };
    feld(0, masslinienueberstand);
    feld(1, masslinienabstand);
    feld(2, masshilfslinienlaenge);
    feld(3, masshilfslinienueberstand);
    feld(4, massbegrenzungsgroesse);
    feld(5, winkelsymbolgroesse);
    if (f.zahl[6])
        masstexthoehe = float(zd::roundHalfEven(*f.zahl[6] * 100) / 100);
    if (f.zahl[7])
        toleranztexthoehe = float(zd::roundHalfEven(*f.zahl[7] * 100) / 100);
    if (f.endstift >= 0)
        massbegrenzungsstift = std::uint8_t(f.endstift);
    if (f.linienstift >= 0)
        masslinienstift = std::uint8_t(f.linienstift);
    if (f.hilfsstift >= 0)
        masshilfslinienstift = std::uint8_t(f.hilfsstift);
    if (!f.font.isEmpty())
        massfont = f.font;
    if (f.linienstilindex >= 0)
        masslinienstil = std::uint8_t(linienstilcode(f.linienstilindex));
    if (massdarstellung == 4) {
        toleranzoben.clear();
        toleranzunten.clear();
    } else if (f.toleranzenbestimmt) {
        toleranzoben = f.toleranzoben;
        toleranzunten = f.toleranzunten;
    }
    for (int k = 1; k <= 19; ++k)
        if (std::uint8_t *v = optionsvariable(k); v && f.kasten[std::size_t(k)] >= 0)
            *v = std::uint8_t(f.kasten[std::size_t(k)]);
    if (f.kasten[15] >= 0)
        auchbeimmessen = std::uint8_t(f.kasten[15]);
    masseditfarbe = f.editfarbe;
    if (f.bezugsgroesse && einheitenfaktor != 0)
        kotenbezug = *f.bezugsgroesse / einheitenfaktor;
    if (f.darstellung == 0 || f.darstellung == 1)
        massdarstellungsart = std::uint8_t(f.darstellung);
    vortext = f.vortext;
    nachtext = f.nachtext;
    if (f.symbolgroesse)
        kotengroesse = *f.symbolgroesse;
    std::uint8_t s = 0;
    for (int i = 0; i < 4; ++i)
        if (f.stil[i] == 1)
            s = std::uint8_t(s | (i == 3 ? 16 : 1 << i));
    masstextstil = s;
}

bool vorgabenspeichern()
{
    TVermassOpt v;
    v.massdarstellung = massdarstellung;
    v.masstextautomatisch = masstextautomatisch;
    v.masslinienueberstand = masslinienueberstand;
    v.masslinienstift = masslinienstift;
    v.masshilfslinienstift = masshilfslinienstift;
    v.masslinienstil = std::int8_t(masslinienstil);
    v.masshilfslinienlaenge = masshilfslinienlaenge;
    v.masshilfslinienueberstand = masshilfslinienueberstand;
    v.massbegrenzungsgroesse = massbegrenzungsgroesse;
    v.massbegrenzungsstift = std::int8_t(massbegrenzungsstift);
    v.symbollaenge = winkelsymbolgroesse;
    v.masstexthoehe = masstexthoehe;
    v.toleranztexthoehe = toleranztexthoehe;
    v.fontname = massfont;
    v.editfarbe = masseditfarbe;
    v.editdrucken = masseditdrucken != 0;
    v.texthoeheabhaengig = masstexthoeheabhaengig != 0;
    v.masslinienabstand = masslinienabstand;
    v.zweitlinienabstand = masslinienabstand;
    v.masstextposition = masstextposition;
    v.masstextflags = std::uint8_t((masseinheitanzeigen & 1) | (dezimalenglisch & 1) << 1 | (zeichenradius & 1) << 2
                                   | (zeichendurchmesserd & 1) << 3 | (zeichendurchmesser & 1) << 4
                                   | (gradzeichen & 1) << 5 | (zeichenm & 1) << 6 | (massgefuellt & 1) << 7);
    v.toleranzflags = std::uint8_t((toleranzplusminus & 1) | (toleranznichthoch & 1) << 1 | (zeichentilde & 1) << 2);
    v.toleranzoben = toleranzoben;
    v.toleranzunten = toleranzunten;
    v.kotengroesse = kotengroesse;
    v.masslinienende = masslinienende;
    return vermassungsoptionenspeichern(v);
}

void bemassungsstilzuweisen(const Vermassungsfelder &f)
{
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (getmarkiert(p) != 1 || getobjekttyp(p) != otBemassung)
            continue;
        getbemassungsstil(p);
        Bemassungsstil &s = bemassungsstilpuffer;
        // a dimension placed by hand keeps its place, but for the one the dialog shows
        const bool position = f.textgruppe >= 0 && f.textgruppe <= 3;
        if (position && (s.textposition < 2 || zusatzinformationen == 1 || verschiebenaktiv == 1))
            s.textposition = std::uint8_t(f.textgruppe);
        if (f.format >= 0)
            s.zahlformat = std::uint8_t(f.format);
        if (f.linienende >= 0)
            s.begrenzungsart = std::uint8_t(f.linienende);
        if (f.zahl[0])
            s.masslinienueberstand = float(*f.zahl[0]);
        if (f.zahl[2])
            s.hilfslinienlaenge = float(*f.zahl[2]);
        if (f.zahl[3])
            s.hilfslinienueberstand = float(*f.zahl[3]);
        if (f.zahl[4])
            s.begrenzungsgroesse = float(*f.zahl[4]);
        if (f.zahl[6])
            s.texthoehe = float(zd::roundHalfEven(*f.zahl[6] * 100) / 100);
        if (f.zahl[7])
            s.toleranztexthoehe = float(zd::roundHalfEven(*f.zahl[7] * 100) / 100);
        if (f.endstift >= 0)
            s.begrenzungsstift = std::uint8_t(f.endstift);
        if (f.linienstift >= 0)
            s.masslinienstift = std::uint8_t(f.linienstift);
        if (f.hilfsstift >= 0)
            s.hilfslinienstift = std::uint8_t(f.hilfsstift);
        if (!f.font.isEmpty())
            s.fontname = f.font;
        if (f.format == 4) {
            s.toleranzoben.clear();
            s.toleranzunten.clear();
        } else if (f.toleranzenbestimmt) {
            s.toleranzoben = f.toleranzoben;
            s.toleranzunten = f.toleranzunten;
        }
        // the record's option order: filled, R, D, M, Ø, unit, degree, ±, not raised, ~, decimal
        static constexpr int kOptionen[11] = {5, 6, 7, 13, 8, 10, 9, 1, 2, 11, 12};
        for (int i = 0; i < 11; ++i)
            if (f.kasten[std::size_t(kOptionen[i])] >= 0)
                s.optionen[i] = std::uint8_t(f.kasten[std::size_t(kOptionen[i])]);
        s.platzmangelrechts = platzmangelrechts;
        setbemassungsstil(p);
        if (position && f.textgruppe != 3) {
            // another position than "manuell positioniert": the hand-placed offset goes
            tmessdaten &d = bemassungspool[poolindizes[static_cast<std::size_t>(p)]];
            d.x5 = 0;
            d.y5 = 0;
            raumindexobjekt(p);
        }
        if (f.kasten[16] >= 0 || f.kasten[17] >= 0) {
            double x1, y1, x2, y2, x3, y3, x4, y4;
            std::uint8_t art = 0;
            getbemassung(p, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, art);
            const QString vor = f.kasten[16] < 0 ? vortextvorgabe : f.kasten[16] == 1 ? f.vortext : QString();
            const QString nach = f.kasten[17] < 0 ? nachtextvorgabe : f.kasten[17] == 1 ? f.nachtext : QString();
            setbemassungstexte(p, vor, nach, std::uint8_t(!vor.isEmpty()), std::uint8_t(!nach.isEmpty()));
        }
    }
}

QString profildateiname(const QString &name)
{
    if (name.isEmpty())
        return {};
    const QString genau = datenordner() + name + QStringLiteral(".zdb");
    if (QFileInfo::exists(genau))
        return genau;
    for (const QFileInfo &i : QDir(datenordner()).entryInfoList(QDir::Files))
        if (i.fileName().compare(name + QStringLiteral(".zdb"), Qt::CaseInsensitive) == 0)
            return i.filePath();
    return {};
}

QStringList bemassungsprofilnamen()
{
    QStringList l;
    for (const QFileInfo &i : QDir(datenordner()).entryInfoList(QDir::Files, QDir::Name))
        if (i.suffix().compare(QStringLiteral("zdb"), Qt::CaseInsensitive) == 0)
            l << i.fileName().left(i.fileName().size() - 4);
    return l;
}

bool bemassungsprofilanwenden(const QString &name)
{
    const QString pfad = profildateiname(name);
    if (pfad.isEmpty())
        return false;
    Vermassungsfelder f = felderausvorgaben();
    if (!profilladen(pfad, f, {}))
        return false;
    // a loaded profile leaves the texts before and after the value undetermined
    f.kasten[16] = f.kasten[17] = -1;
    bool auswahl = false;
    for (std::int32_t p = 1; p <= objektanzahl && !auswahl; ++p)
        auswahl = getmarkiert(p) == 1;
    if (!auswahl) {
        vorgabenausfeldern(f);
        vorgabenspeichern();
        return true;
    }
    bemassungsstilzuweisen(f);
    return true;
}
