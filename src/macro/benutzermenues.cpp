#include "macro/benutzermenues.h"

#include "files/dateibefehle.h"
#include "platform/cp1252.h"
#include "platform/dateiersatz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList zeilenlesen(const QString &datei, bool &ok)
{
    QFile f(datei);
    ok = f.open(QIODevice::ReadOnly);
    if (!ok)
        return {};
    QString t = zd::cp1252ToString(f.readAll());
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList z = t.split(QLatin1Char('\n'));
    if (!z.isEmpty() && z.back().isEmpty())
        z.removeLast();
    return z;
}

QString pfadbilden(QString pfad, const QString &programmordner)
{
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!pfad.contains(QLatin1Char(':')) && !QDir::isAbsolutePath(pfad))
        pfad = programmordner + pfad;
    return pfad;
}

QString ohneerstesund(const QString &t)
{
    QString s = t;
    const qsizetype i = s.indexOf(QLatin1Char('&'));
    if (i >= 0)
        s.remove(i, 1);
    return s.toUpper();
}

} // namespace

Benutzermenuestruktur &benutzermenues()
{
    static Benutzermenuestruktur s;
    return s;
}

bool benutzermenuesladen(Benutzermenuestruktur &s, const QString &datei, const QString &programmordner)
{
    bool ok = false;
    const QStringList z = zeilenlesen(datei, ok);
    if (!ok || z.value(0) != QLatin1String("ZDM"))
        return false;
    qsizetype i = 1;
    auto lesen = [&] { return i < z.size() ? z[i++] : QString(); };
    for (int slot = 0; slot < kBenutzermenues && i < z.size(); ++slot) {
        const QString titel = lesen();
        if (titel.isEmpty())
            continue;
        Benutzermenue m;
        m.titel = titel;
        for (int g = 0; g < kBenutzereintraege + 1; ++g) {
            const QString gruppe = lesen();
            if (gruppe.isEmpty())
                break;
            Benutzergruppe gr;
            gr.titel = gruppe;
            for (int k = 0; k < kBenutzereintraege + 1; ++k) {
                const QString makro = lesen();
                if (makro.isEmpty())
                    break;
                const QString pfad = pfadbilden(lesen(), programmordner);
                if (QFileInfo::exists(pfad) && gr.makros.size() < kBenutzereintraege)
                    gr.makros.push_back({makro, pfad});
            }
            if (m.gruppen.size() < kBenutzereintraege)
                m.gruppen.push_back(gr);
        }
        s.menues.push_back(m);
    }
    return true;
}

bool benutzermenuesspeichern(Benutzermenuestruktur &s, const QString &datei)
{
    if (!s.geaendert)
        return true;
    // A copy, not a move: a write that fails keeps the file it was to replace.
    if (QFileInfo::exists(datei))
        sicherungskopieschreiben(datei, datei.left(datei.size() - 4) + QStringLiteral(".ZDMBAK"));
    QStringList z{QStringLiteral("ZDM")};
    for (int slot = 0; slot < kBenutzermenues; ++slot) {
        const Benutzermenue *m = slot < s.menues.size() ? &s.menues[slot] : nullptr;
        if (!m || m->markiert || m->titel.isEmpty()) {
            z << QString();
            continue;
        }
        z << m->titel;
        for (const Benutzergruppe &g : m->gruppen) {
            z << g.titel;
            for (const Benutzermakro &k : g.makros)
                z << k.titel << k.pfad;
            z << QString();
        }
        z << QString();
    }
    return zd::dateiersetzen(datei, zd::stringToCp1252(z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

QString ergaenzungsname(const QDateTime &jetzt)
{
    const QDate d = jetzt.date();
    const QTime t = jetzt.time();
    return QStringLiteral("%1%2%3_%4_%5.tme").arg(d.day()).arg(d.month()).arg(d.year()).arg(t.hour()).arg(t.minute());
}

bool benutzermenuesergaenzen(Benutzermenuestruktur &s, const QString &ergaenzung, const QString &datei,
                             const QString &programmordner, const QDateTime &jetzt)
{
    bool ok = false;
    const QStringList z = zeilenlesen(ergaenzung, ok);
    if (!ok)
        return false;
    if (z.value(0) == QLatin1String("TME")) {
        qsizetype i = 1;
        auto lesen = [&] { return i < z.size() ? z[i++] : QStringLiteral("&&&"); };
        // What the menus cannot hold (a sixth menu, a 51st group or macro) and what has no
        // caption is read and dropped: the reader would take the written file's lines out of
        // their places from there on.
        QVector<Benutzergruppe> weg;
        while (true) {
            const QString menue = lesen();
            if (menue == QLatin1String("&&&"))
                break;
            int m = -1;
            for (int k = 0; k < s.menues.size(); ++k)
                if (s.menues[k].titel.toUpper() == menue.toUpper())
                    m = k;
            if (m < 0 && !menue.isEmpty() && s.menues.size() < kBenutzermenues) {
                s.menues.push_back({menue, false, {}});
                m = int(s.menues.size()) - 1;
            }
            weg.clear();
            QVector<Benutzergruppe> &gruppen = m >= 0 && !menue.isEmpty() ? s.menues[m].gruppen : weg;
            while (true) {
                const QString gruppe = i < z.size() ? z[i++] : QStringLiteral("$$$");
                if (gruppe == QLatin1String("$$$"))
                    break;
                int g = -1;
                for (int k = 0; k < gruppen.size(); ++k)
                    if (ohneerstesund(gruppen[k].titel) == gruppe.toUpper())
                        g = k;
                const bool neu = g < 0;
                if (neu) {
                    gruppen.push_back({gruppe, {}});
                    g = int(gruppen.size()) - 1;
                }
                QVector<Benutzermakro> &makros = gruppen[g].makros;
                const bool behalten = !gruppe.isEmpty() && g < kBenutzereintraege;
                while (true) {
                    const QString makro = i < z.size() ? z[i++] : QString(QChar(0xA7)).repeated(3);
                    if (makro == QString(QChar(0xA7)).repeated(3))
                        break;
                    const QString pfad = pfadbilden(i < z.size() ? z[i++] : QString(), programmordner);
                    if (!behalten || makro.isEmpty() || !QFileInfo::exists(pfad))
                        continue;
                    int k = -1;
                    for (int j = 0; j < makros.size(); ++j)
                        if (ohneerstesund(makros[j].titel) == makro.toUpper())
                            k = j;
                    if (k >= 0)
                        makros[k].pfad = pfad;
                    else if (makros.size() < kBenutzereintraege)
                        makros.push_back({makro, pfad});
                }
                if (neu && !behalten)
                    gruppen.remove(g);
            }
        }
    }
    QFile::rename(ergaenzung, QFileInfo(ergaenzung).absolutePath() + QLatin1Char('/') + ergaenzungsname(jetzt));
    s.geaendert = true;
    benutzermenuesspeichern(s, datei);
    s.geaendert = false;
    return true;
}
