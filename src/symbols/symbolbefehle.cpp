#include "symbols/symbolbefehle.h"

#include "core/globals.h"
#include "core/undo.h"
#include "edit/bereich.h"
#include "edit/drehen.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

Einfuegepunkt symboleinfuegepunkt = Einfuegepunkt::Mitte;

double ebenenmassstab()
{
    const double m = planteilmassstaebe[aktivesplanteil];
    return m != 0 ? m : massstab;
}

void symbolanpassen()
{
    const double ziel = ebenenmassstab();
    if (symbolmassstabanpassen != 1 || ziel == importmassstab || ziel <= 0)
        return;
    const double f = importmassstab / ziel;
    markierteskalieren(f, f);
    bereichberechnen();
}

Symbolladeergebnis symboleinfuegen(const QString &pfad)
{
    const Symbolladeergebnis e = symbolladen(pfad);
    bereichberechnen();
    if (e.ergebnis == Symbolergebnis::gelesen)
        symbolanpassen();
    return e;
}

void symbolplatzieren(double x, double y, Einfuegepunkt punkt, Bereichvorlauf *gelesen)
{
    const double b = bereichxmax - bereichxmin, h = bereichymax - bereichymin;
    double dx = x, dy = y;
    switch (punkt) {
    case Einfuegepunkt::Mitte:
        dx = x - (bereichxmin + bereichxmax) / 2;
        dy = y - (bereichymin + bereichymax) / 2;
        break;
    case Einfuegepunkt::ObenLinks:
        break;
    case Einfuegepunkt::ObenRechts:
        dx = x - b;
        break;
    case Einfuegepunkt::UntenRechts:
        dx = x - b;
        dy = y - h;
        break;
    case Einfuegepunkt::UntenLinks:
        dy = y - h;
        break;
    }
    // The extents take the moved lines' points as the move wrote them, without reading them again.
    if (gelesen) {
        gelesenesverschieben(dx, dy, *gelesen);
        bereichberechnen(*gelesen);
        return;
    }
    Bereichvorlauf verschoben;
    markierteverschieben(dx, dy, verschoben);
    bereichberechnen(verschoben);
}

void symboldrehen(double winkel)
{
    bereichberechnen();
    undosicherung();
    markiertedrehen(0, (bereichxmin + bereichxmax) / 2, (bereichymin + bereichymax) / 2, winkel);
    if (kopierenaktiv)
        einzelbereichberechnen();
    else
        bereichberechnen();
}

void symbolspiegeln(bool horizontal)
{
    if (kopierenaktiv)
        einzelbereichberechnen();
    else
        bereichberechnen();
    undosicherung();
    const double xc = (bereichxmin + bereichxmax) / 2, yc = (bereichymin + bereichymax) / 2;
    if (horizontal)
        markiertespiegeln(xc, bereichymin, xc, bereichymax);
    else
        markiertespiegeln(bereichxmin, yc, bereichxmax, yc);
    bereichberechnen();
}

std::optional<Einfuegepunkt> einfuegepunktausziffer(QChar ziffer)
{
    switch (ziffer.unicode()) {
    case '1': return Einfuegepunkt::Mitte;
    case '2': return Einfuegepunkt::ObenLinks;
    case '3': return Einfuegepunkt::ObenRechts;
    case '4': return Einfuegepunkt::UntenLinks;
    case '5': return Einfuegepunkt::UntenRechts;
    default: return std::nullopt;
    }
}

std::optional<Symboltextablage> symboltextlesen(const QString &text)
{
    const QStringList teile = text.split(QLatin1Char('\n'));
    Symboltextablage a;
    a.pfad = teile.value(0);
    while (!a.pfad.isEmpty() && (a.pfad.back().isSpace() || a.pfad.back().category() == QChar::Other_Control))
        a.pfad.chop(1);
    if (a.pfad.isEmpty() || symbolkopfgroesse(a.pfad) == 0)
        return std::nullopt;
    const QString ziffer = teile.value(1);
    if (!ziffer.isEmpty())
        a.punkt = einfuegepunktausziffer(ziffer.front());
    static const QRegularExpression zahl(QStringLiteral("^\\s*([-+]?[0-9]+(?:[.,][0-9]*)?|[-+]?[.,][0-9]+)"));
    const QRegularExpressionMatch m = zahl.match(teile.value(2));
    if (m.hasMatch()) {
        bool ok = false;
        const float w = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toFloat(&ok);
        if (ok && std::isfinite(w))
            a.winkel = w;
    }
    return a;
}
