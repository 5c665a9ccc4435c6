#include "macro/makrotextdateien.h"

#include "files/einstellungsgruppen.h"
#include "macro/makrofehler.h"
#include "macro/makrointerpreter.h"
#include "macro/makrowerte.h"
#include "macro/makrozustand.h"
#include "platform/cp1252.h"
#include "platform/dialoge.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

struct Lesedatei {
    bool offen = false;
    QByteArray inhalt;
    qsizetype position = 0;
};

Lesedatei makrolesedatei;
std::unique_ptr<QFile> makroschreibdatei;
bool schreibdateioffen = false;

QString lokal(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

bool lesenoeffnen(const QString &name)
{
    QFile f(lokal(name));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    makrolesedatei.inhalt = f.readAll();
    makrolesedatei.position = 0;
    makrolesedatei.offen = true;
    return true;
}

bool schreibenoeffnen(const QString &name)
{
    auto f = std::make_unique<QFile>(lokal(name));
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    makroschreibdatei = std::move(f);
    schreibdateioffen = true;
    return true;
}

void wort_fileopen()
{
    Makromodell &m = makromodell();
    if (!makrooperanden(3, QStringLiteral("FILEOPEN")))
        return;
    QString name = m.oben(3);
    const QString titel = m.oben(2);
    const std::int32_t modus = makroganzzahl(m.oben(1));
    m.pop(3);
    const bool lesen = modus == 0;
    if (titel.isEmpty() || titel == QLatin1String(" ")) {
        const qsizetype trenner = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
        const QString ordner = name.left(trenner + 1);
        if (ordner.isEmpty() || ordner == QLatin1String("..\\") || ordner == QLatin1String("../"))
            name = makroquellpfad + name;
        makrodateiletztername = name;
        if (!lesen) {
            if (schreibdateioffen) {
                rkfehler(27, QString());
                return;
            }
            m.push(schreibenoeffnen(name) ? name : QStringLiteral("Error"));
            return;
        }
        if (makrolesedatei.offen) {
            rkfehler(28, QString());
            return;
        }
        if (!QFileInfo(lokal(name)).isFile()) {
            m.push(QStringLiteral("Error"));
            zd::meldung(QStringLiteral("Datei ") + name + QStringLiteral(" nicht gefunden"), zd::Symbol::Fehler);
            return;
        }
        m.push(lesenoeffnen(name) ? name : QStringLiteral("Error"));
        return;
    }
    const QString endung = QFileInfo(name).suffix().isEmpty() ? QString() : QLatin1Char('.') + QFileInfo(name).suffix();
    zd::DateiAnfrage a;
    a.titel = titel;
    a.dateiname = name;
    a.standardEndung = endung.mid(1);
    a.filter = endung == QLatin1String(".*") ? QStringLiteral("Alle Dateien|*.*")
                                             : endung + QStringLiteral("-Dateien|*") + endung;
    const auto antwort = lesen ? zd::dialoge().dateiOeffnen(a) : zd::dialoge().dateiSpeichern(a);
    if (!antwort)
        return;
    const QString gewaehlt = antwort->datei();
    const QString fehler = QStringLiteral("Datei: ") + gewaehlt + QStringLiteral(" konnte nicht geöffnet werden");
    if (lesen) {
        if (!QFileInfo(gewaehlt).isFile())
            return;
        if (makrolesedatei.offen) {
            rkfehler(28, QString());
            return;
        }
        if (lesenoeffnen(gewaehlt)) {
            m.push(gewaehlt);
        } else {
            m.push(QStringLiteral("Error"));
            zd::meldung(fehler, zd::Symbol::Fehler);
        }
        return;
    }
    if (schreibdateioffen) {
        rkfehler(27, QString());
        return;
    }
    if (schreibenoeffnen(gewaehlt)) {
        m.push(gewaehlt);
    } else {
        m.push(QStringLiteral("Error"));
        zd::meldung(fehler, zd::Symbol::Fehler);
    }
}

void wort_fileread()
{
    Makromodell &m = makromodell();
    if (!makrolesedatei.offen) {
        rkfehler(29, QString());
        return;
    }
    const QByteArray &d = makrolesedatei.inhalt;
    qsizetype &i = makrolesedatei.position;
    while (i < d.size() && static_cast<unsigned char>(d.at(i)) <= 32 && d.at(i) != 26)
        ++i;
    if (i >= d.size() || d.at(i) == 26) {
        m.push(QStringLiteral("EOF"));
        return;
    }
    const qsizetype anfang = i;
    while (i < d.size() && d.at(i) != '\r' && d.at(i) != '\n')
        ++i;
    m.push(zd::cp1252ToString(d.mid(anfang, i - anfang)));
}

void wort_filewrite()
{
    Makromodell &m = makromodell();
    if (!makrooperanden(1, QStringLiteral("FILEWRITE")))
        return;
    if (!schreibdateioffen) {
        rkfehler(30, QString());
        return;
    }
    makroschreibdatei->write(zd::stringToCp1252(m.oben(1)) + "\r\n");
    m.pop(1);
}

void wort_fileclose()
{
    Makromodell &m = makromodell();
    if (!makrooperanden(1, QStringLiteral("FILECLOSE")))
        return;
    const std::int32_t modus = makroganzzahl(m.oben(1));
    m.pop(1);
    if (modus == 0) {
        if (!makrolesedatei.offen) {
            rkfehler(29, QString());
            return;
        }
        makrolesedatei = {};
        return;
    }
    if (!schreibdateioffen) {
        rkfehler(30, QString());
        return;
    }
    makroschreibdatei.reset();
    schreibdateioffen = false;
}

} // namespace

void makrotextdateienschliessen()
{
    makrolesedatei = {};
    makroschreibdatei.reset();
    schreibdateioffen = false;
}

void makrotextdateiworteregistrieren()
{
    makrowortregistrieren("FILEOPEN", wort_fileopen);
    makrowortregistrieren("FILEREAD", wort_fileread);
    makrowortregistrieren("FILEWRITE", wort_filewrite);
    makrowortregistrieren("FILECLOSE", wort_fileclose);
}
