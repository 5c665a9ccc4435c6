#include "symbols/stueckliste.h"

#include "core/geometriezugriff.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "platform/cp1252.h"
#include "platform/dateiersatz.h"
#include "render/darstellfilter.h"
#include "render/renderzustand.h"
#include "render/zeichenflaeche.h"
#include "symbols/symbolinformation.h"

#include <QFileInfo>
#include <QSet>

int stuecklistenmodus = 0;

namespace {

QStringList leerezeile() { return QStringList(kStuecklistenspalten); }

int zeilesuchen(const Stuecklistenraster &r, const QString &name)
{
    for (int i = 1; i < r.size(); ++i)
        if (r[i][1] == name)
            return i;
    return -1;
}

QString html(const QString &t) { return t.toHtmlEscaped(); }

QString csv(const QString &t)
{
    if (!t.contains(QLatin1Char(';')) && !t.contains(QLatin1Char('"')) && !t.contains(QLatin1Char('\n')) &&
        !t.contains(QLatin1Char('\r')))
        return t;
    QString q = t;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace

QStringList stuecklistenmodi()
{
    return QStringList{QStringLiteral("Alle Symbole"), QStringLiteral("Alle benannten Gruppen")} + eingabemasken();
}

QStringList stuecklistenkopf(int modus, const QStringList &modi)
{
    QStringList k = leerezeile();
    k[0] = QStringLiteral("Anzahl");
    k[1] = modus == 1 ? QStringLiteral("Gruppenname") : QStringLiteral("Dateiname");
    if (modus >= 2 && modus < modi.size()) {
        const Zehnfelder b = maskelesen(modi[modus]);
        for (int f = 0; f < 10; ++f)
            k[2 + f] = b[size_t(f)];
    }
    return k;
}

QVector<int> gezeigtespalten(const QStringList &kopf)
{
    QVector<int> s{0, 1};
    for (int c = 2; c < kStuecklistenspalten && c < kopf.size(); ++c)
        if (!kopf[c].isEmpty())
            s << c;
    return s;
}

Stuecklistenraster stuecklisteerzeugen(int modus, bool nursichtbar)
{
    const QStringList modi = stuecklistenmodi();
    if (modus < 0 || modus >= modi.size())
        modus = 0;
    Stuecklistenraster r{stuecklistenkopf(modus, modi), leerezeile()};
    const QString maske = modus >= 2 ? modi[modus] : QString();
    QSet<QString> gesehen;
    int tiefe = 0;
    const zd::Leinwand *flaeche = hauptzeichenflaeche ? &hauptzeichenflaeche->leinwand() : nullptr;
    gruppentiefe = 0;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        std::uint8_t planteil = 0;
        if (nursichtbar && !objektdarstellbar(p, flaeche, planteil))
            continue;
        const std::int8_t schritt = geterzeugungsschritt(p);
        if (schritt < 1 || schritt > aktuellerundoschritt)
            continue;
        const std::uint8_t typ = getobjekttyp(p);
        if (typ == otGruppenende)
            --tiefe;
        if (typ != otGruppenanfang)
            continue;
        ++tiefe;
        QString name = getgruppenname(p);
        if (name.isEmpty())
            continue;
        QStringList felder;
        if (modus == 0) {
            const QString gross = name.toUpper();
            if (!gross.contains(QLatin1String(".ZDS")) && !gross.contains(QLatin1String(".DET")))
                continue;
        } else if (modus == 1) {
            if (tiefe > 1)
                name = QString(tiefe - 1, QLatin1Char('=')) + QStringLiteral("> ") + name;
        }
        const int zeile = zeilesuchen(r, name);
        if (zeile > 0) {
            r[zeile][0] = QString::number(r[zeile][0].toLongLong() + 1);
            continue;
        }
        if (modus >= 2) {
            if (gesehen.contains(name))
                continue;
            gesehen.insert(name);
            const Symbolinfo s = symbolinfostueckliste(name);
            if (s.maske != maske)
                continue;
            for (int f = 0; f < 10; ++f)
                r.back()[2 + f] = s.werte[size_t(f)];
        }
        r.back()[0] = QStringLiteral("1");
        r.back()[1] = name;
        r.push_back(leerezeile());
    }
    gruppentiefe = 0;
    return r;
}

QByteArray stuecklistehtml(const Stuecklistenraster &r, const QString &zeichnungsname)
{
    const QVector<int> spalten = gezeigtespalten(r.value(0));
    QStringList z;
    z << QStringLiteral("<html>") << QStringLiteral("<head>")
      << QStringLiteral("<title>Stückliste ") + html(zeichnungsname) + QStringLiteral("</title>")
      << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">")
      << QStringLiteral("</head>") << QStringLiteral("<body bgcolor=\"#FFFFFF\" text=\"#000000\">")
      << QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"5\">");
    for (int i = 0; i + 1 < r.size(); ++i) {
        z << QStringLiteral("  <tr>");
        for (int c : spalten)
            z << QStringLiteral("    <td>") + html(r[i].value(c)) + QStringLiteral("&nbsp;</td>");
        z << QStringLiteral("  </tr>");
    }
    z << QStringLiteral("</table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return zd::stringToCp1252(z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray stuecklistecsv(const Stuecklistenraster &r)
{
    const QVector<int> spalten = gezeigtespalten(r.value(0));
    QString t;
    for (int i = 0; i + 1 < r.size(); ++i) {
        QStringList zellen;
        for (int c : spalten)
            zellen << csv(r[i].value(c));
        t += zellen.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return zd::stringToCp1252(t);
}

QString stuecklistendateiname(const QString &name, bool html)
{
    const QString endung = html ? QStringLiteral(".htm") : QStringLiteral(".csv");
    const QFileInfo f(name);
    const QString suffix = f.suffix();
    if (!suffix.isEmpty() && QStringLiteral(".") + suffix.toUpper() == endung.toUpper())
        return name;
    if (suffix.isEmpty())
        return name + endung;
    return name.left(name.size() - suffix.size() - 1) + endung;
}

bool stuecklisteschreiben(const QString &pfad, const Stuecklistenraster &r, bool html, const QString &zeichnungsname)
{
    const QByteArray d = html ? stuecklistehtml(r, zeichnungsname) : stuecklistecsv(r);
    return zd::dateiersetzen(pfad, d);
}
