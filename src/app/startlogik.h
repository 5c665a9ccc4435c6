#pragma once
// Decisions of start-up, first activation, shutdown and the update check that do not need a
// window, so they can be checked on their own.
#include <QDate>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace startlogik {

// Kind words of the registration of the program family's entry.
inline const QString kEigeneArt = QStringLiteral("ZDRX");
inline const QString kAndereArt = QStringLiteral("HLV");
// The version label's caption and the number the update check compares with.
inline const QString kVersionstext = QStringLiteral("14.04");
inline constexpr int kEigeneVersion = 14040;

struct Registrierung {
    QString typ;
    QString version;
    QString datei;
};

// Whether this program writes its own registration over the stored one.
// dateiExistiert tells whether the stored file is on disk.
bool registrierungschreiben(const Registrierung &gespeichert, bool dateiExistiert,
                            const QString &eigeneVersion = kVersionstext);

// The installation number: the stored text when it is exactly eight digits (it goes into
// every hatch file name), otherwise a newly drawn one.
struct Installationsnummer {
    QString text;
    bool neu = false;
};
Installationsnummer installationsnummerpruefen(const QString &gespeichert, std::uint32_t zufall);

// True when the stored date of the last update check is not today.
bool updatefaellig(const QString &jahr, const QString &monat, const QString &tag, const QDate &heute);

// What the first activation does with the command line.
struct Kommando {
    enum Art {
        Nichts,            // no argument, "-s", "-i", or a file whose type is not opened
        Zuletzt,           // "RESET": the most recent drawing
        Oeffnen,           // open datei as a drawing
        Schriftfeld,       // import datei as a title block
        MBAImport,         // MBA import (through its dialog, or opened like a drawing)
        VorlageOeffnen,    // "-a" with a missing target: open vorlage under the name datei
        FehlerBeenden      // message with datei, then end the program
    } art = Nichts;
    QString datei;
    QString vorlage;
    bool pfadzeigen = false;   // the error message names datei
};
// The error box text of FehlerBeenden (texts 60105 and 60106, with the path where it names one).
QString kommandofehlertext(const Kommando &k);
// args[0] is the program path. dateiExistiert and ordnerExistiert answer for paths.
template <typename DateiFn, typename OrdnerFn>
Kommando kommandozeileauswerten(const QStringList &args, DateiFn dateiExistiert, OrdnerFn ordnerExistiert);

// Index of the first argument equal to s (case-sensitive), -1 when none; 0 is the program path.
int istinkommandozeile(const QStringList &args, const QString &s);

// The message of the update check, empty when there is nothing to offer.
QString updatemeldung(const QString &updatetext, int eigeneVersion = kEigeneVersion);

// Window bounds read from the registry, kept on the screen.
struct Fenstergrenzen {
    int left = 0, top = 0, width = 0, height = 0;
};
Fenstergrenzen fenstergrenzenbegrenzen(Fenstergrenzen g, int bildschirmbreite, int bildschirmhoehe,
                                       int taskleistenhoehe);

// Whether the autosave check saves now.
struct Autosavezustand {
    bool automatisch = true;
    std::int64_t intervall = 600000;
    std::int64_t autosavezeit = 0;
    std::int64_t jetzt = 0;
    bool geaendert = false;
    bool ersterpunkt = true;   // the tool waits for its first point
    bool dateiziehen = false;
};
bool autosavefaellig(const Autosavezustand &z);

// ---- template body ----
inline QString erweiterung(const QString &pfad)
{
    const int punkt = pfad.lastIndexOf(QLatin1Char('.'));
    const int trenner = std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\')));
    if (punkt < 0 || punkt < trenner)
        return QString();
    return pfad.mid(punkt).toUpper();
}

inline QString ordnervon(const QString &pfad)
{
    const int trenner = std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\')));
    return trenner < 0 ? QStringLiteral(".") : pfad.left(trenner);
}

template <typename DateiFn, typename OrdnerFn>
Kommando kommandozeileauswerten(const QStringList &args, DateiFn dateiExistiert, OrdnerFn ordnerExistiert)
{
    Kommando k;
    if (args.size() < 2)
        return k;
    const QString a1 = args.at(1);
    if (a1 == QLatin1String("RESET")) {
        k.art = Kommando::Zuletzt;
        return k;
    }
    const QString klein = a1.toLower();
    if (klein == QLatin1String("-i") || klein == QLatin1String("-s"))
        return k;
    if (klein == QLatin1String("-a")) {
        const QString ziel = args.value(2);
        const QString vorlage = args.value(3);
        if (ziel.isEmpty() || !ordnerExistiert(ordnervon(ziel)) || vorlage.isEmpty() || !dateiExistiert(vorlage)) {
            k.art = Kommando::FehlerBeenden;
            return k;
        }
        if (dateiExistiert(ziel)) {
            k = kommandozeileauswerten(QStringList{args.at(0), ziel}, dateiExistiert, ordnerExistiert);
            return k;
        }
        k.art = Kommando::VorlageOeffnen;
        k.datei = ziel;
        k.vorlage = vorlage;
        return k;
    }
    if (!dateiExistiert(a1)) {
        k.art = Kommando::FehlerBeenden;
        k.datei = a1;
        k.pfadzeigen = true;
        return k;
    }
    const QString ext = erweiterung(a1);
    k.datei = a1;
    if (ext == QLatin1String(".ZDZ") || ext == QLatin1String(".PLA") || ext == QLatin1String(".PVG")
        || ext == QLatin1String(".BAK"))
        k.art = Kommando::Oeffnen;
    else if (ext == QLatin1String(".INI"))
        k.art = Kommando::Schriftfeld;
    else if (ext == QLatin1String(".MBA"))
        k.art = Kommando::MBAImport;
    else
        k.datei.clear();
    return k;
}

} // namespace startlogik
