#include "app/startlogik.h"

#include "core/meldungen.h"

#include <QLocale>

#include <algorithm>

namespace startlogik {
namespace {

// Registry numbers are stored as texts with either decimal separator.
double versionszahl(const QString &text, bool *ok)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.isEmpty() ? (*ok = true, 0.0) : QLocale::c().toDouble(t, ok);
}

} // namespace

bool registrierungschreiben(const Registrierung &gespeichert, bool dateiExistiert, const QString &eigeneVersion)
{
    if (gespeichert.typ.isEmpty())
        return true;
    if (gespeichert.datei.isEmpty() || !dateiExistiert)
        return true;
    bool ok1 = false, ok2 = false;
    const double alt = versionszahl(gespeichert.version.isEmpty() ? QStringLiteral("0") : gespeichert.version, &ok1);
    const double eigen = versionszahl(eigeneVersion, &ok2);
    if (!ok1)
        return true; // an unreadable stored version cannot outrank ours
    if (eigen > alt)
        return true;
    return eigen == alt && gespeichert.typ == kAndereArt;
}

Installationsnummer installationsnummerpruefen(const QString &gespeichert, std::uint32_t zufall)
{
    const bool achtziffern =
        gespeichert.size() == 8 && std::all_of(gespeichert.begin(), gespeichert.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (achtziffern)
        return Installationsnummer{gespeichert, false};
    const std::uint32_t neu = 10000000u + zufall % 88888888u;
    return Installationsnummer{QString::number(neu), true};
}

bool updatefaellig(const QString &jahr, const QString &monat, const QString &tag, const QDate &heute)
{
    bool okj = false, okm = false, okt = false;
    const int j = jahr.toInt(&okj), m = monat.toInt(&okm), t = tag.toInt(&okt);
    if (!okj || !okm || !okt)
        return false; // a damaged date counts as not due
    return j != heute.year() || m != heute.month() || t != heute.day();
}

int istinkommandozeile(const QStringList &args, const QString &s)
{
    return args.indexOf(s);
}

QString kommandofehlertext(const Kommando &k)
{
    const QString cr = QStringLiteral("\r");
    QString text = stringressource(60105) + cr + stringressource(60106);
    if (k.pfadzeigen)
        text += cr + k.datei + cr + cr;
    return text;
}

QString updatemeldung(const QString &updatetext, int eigeneVersion)
{
    auto fuenfziffern = [&](const QString &marke, bool &ok) -> int {
        const int pos = updatetext.indexOf(marke);
        ok = pos >= 0;
        if (!ok)
            return 0;
        return updatetext.mid(pos + 4, 5).toInt(&ok);
    };
    bool okf = false;
    const int f = fuenfziffern(QStringLiteral("A40"), okf);
    if (!okf)
        return QString();
    bool okp = false;
    int p = fuenfziffern(QStringLiteral("AXA"), okp);
    if (!okp)
        p = updatetext.contains(QStringLiteral("AXA")) ? kEigeneVersion : 0;
    auto versionstext = [](int v) {
        return QString::number(v / 1000.0, 'g', 10).replace(QLatin1Char(','), QLatin1Char('.'));
    };
    const QString umbruch = QStringLiteral("\n\r");
    const QString frei = QStringLiteral("Es steht ein kostenloses Update auf Version ") + versionstext(f)
                         + QStringLiteral(" zum Download bereit.");
    const QString bezahlt = QStringLiteral("Sie können ein kostenpflichtiges Upgrade auf Version ") + versionstext(p)
                            + QStringLiteral(" erwerben.");
    const QString frage = QStringLiteral("Möchten Sie die Supportseite besuchen?");
    const int v = eigeneVersion;
    if (v < f && f == p)
        return frei + umbruch + umbruch + frage;
    if (v == f && v < p)
        return bezahlt + umbruch + umbruch + frage;
    if (v < f && f < p)
        return frei + umbruch + umbruch + bezahlt + umbruch + umbruch + frage;
    return QString();
}

Fenstergrenzen fenstergrenzenbegrenzen(Fenstergrenzen g, int bildschirmbreite, int bildschirmhoehe, int taskleistenhoehe)
{
    if (g.width > bildschirmbreite)
        g.width = bildschirmbreite;
    if (g.height > bildschirmhoehe - taskleistenhoehe)
        g.height = bildschirmhoehe - taskleistenhoehe;
    if (g.left < 0)
        g.left = 0;
    if (g.top < 0)
        g.top = 0;
    return g;
}

bool autosavefaellig(const Autosavezustand &z)
{
    if (!z.automatisch)
        return false;
    if (!(z.jetzt > z.autosavezeit + z.intervall))
        return false;
    return z.geaendert && z.ersterpunkt && !z.dateiziehen;
}

} // namespace startlogik
