#include "files/dateibefehle.h"

#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/integritaet.h"
#include "core/objektliste.h"
#include "core/attributzugriff.h"
#include "core/undo.h"
#include "core/zeichnungstabellen.h"
#include "core/zeichenhilfen.h"
#include "edit/auswahlaufheben.h"
#include "edit/nachbarzustand.h"
#include "files/einstellungsgruppen.h"
#include "files/vorauslesen.h"
#include "files/zdzdatei.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "layers/projektdaten.h"
#include "platform/dateiersatz.h"
#include "platform/dialoge.h"
#include "platform/tastensperre.h"
#include "platform/uhr.h"
#include "render/ansicht.h"
#include "render/statusanzeige.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <optional>

QString oeffnendateiname;
std::uint8_t sichernaktiv = 0;
std::uint8_t autosavemodus = 0;
std::uint8_t speichernabgebrochen = 0;
QString autosavedatei;
QString autosavedatei2;
int oeffnenfilterindex = 1;
int speichernfilterindex = 1;

std::optional<zd::DateiAntwort> oeffnendialogohnevorschau(const QString &ordner)
{
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Öffnen");
    a.filter = QString::fromUtf8(kOeffnenFilter);
    a.filterIndex = oeffnenfilterindex;
    a.ordner = ordner;
    return zd::dialoge().dateiOeffnen(a);
}

bool austauschnichtverfuegbar(const QString &)
{
    zd::meldung(QString::fromUtf8(kKeineZeichnung), zd::Symbol::Fehler);
    ladefehler = 1;
    ladenabgebrochen = 1;
    return false;
}

Dateibefehlsdienste &dateibefehlsdienste()
{
    static Dateibefehlsdienste d;
    return d;
}

namespace {

Dateibefehlsdienste &dienste() { return dateibefehlsdienste(); }

void titelzeigen(const QString &name) { dienste().titel(fenstertitel(name)); }

void wartecursor(bool an) { dienste().wartecursor(an); }

void pruefen()
{
    datenstrukturpruefen();
    pruefzeit = std::abs(zd::uhr::jetztMs());
}

// Where the last separator ends: the start of the file name part.
qsizetype namensanfang(const QString &name)
{
    const qsizetype s = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return s + 1;
}

// Index of the extension's dot in the file name part, -1 when there is none.
qsizetype endungspunkt(const QString &name)
{
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    return punkt >= namensanfang(name) ? punkt : -1;
}

QString programmzdz() { return zdzendung(QCoreApplication::applicationFilePath()); }

// What an open changes before it knows whether the file can be read; a read that leaves the
// drawing as it was gives it back, so a later save cannot write the old drawing over the file
// that failed.
struct Dateizustand {
    QString speichername = speicherdateiname;
    QString oeffnenname = oeffnendateiname;
    std::uint8_t sichern = sichernaktiv;
    std::uint8_t modifiziert = geaendert;
    // The drawing's information rows are cleared before a file is read; a refused file must
    // not take them from the drawing that stays.
    QStringList projekt = [] {
        QStringList z;
        for (int i = 0; i <= kLetzteZeichnungszeile; ++i)
            z << projektdatenwert(i);
        return z;
    }();
    void zurueck() const
    {
        speicherdateiname = speichername;
        oeffnendateiname = oeffnenname;
        sichernaktiv = sichern;
        geaendert = modifiziert;
        for (int i = 0; i <= kLetzteZeichnungszeile; ++i)
            projektdatensetzen(i, projekt.value(i));
        titelzeigen(speicherdateiname);
    }
};

void zustandzeigen() { dienste().zustandaktualisieren(); }

// A drawing read only in part is not that file: it gets no name, so a save asks for one
// instead of putting the part in place of what a repair could still recover.
void teilgelesen()
{
    speicherdateiname.clear();
    sichernaktiv = 0;
    geaendert = 1;
    titelzeigen(QString());
}

// Failure that replaces the drawing by a new empty one.
void ersetzen(bool melden)
{
    if (melden)
        zd::meldung(QString::fromUtf8(kDateiDefekt), zd::Symbol::Fehler);
    geaendert = 0;
    zeichnungschliessen();
}

bool nativlesen(const QString &pfad)
{
    return zeichnungsdateilesen(pfad);
}

bool austauschlesen(const QString &pfad) { return dienste().austauschlesen(pfad); }

bool istnativ(const QString &endung)
{
    return endung == QLatin1String(".ZDZ") || endung == QLatin1String(".ZEI") || endung == QLatin1String(".PLA")
           || endung == QLatin1String(".A11");
}

bool istaustausch(const QString &endung)
{
    return endung == QLatin1String(".PVG") || endung == QLatin1String(".DVG") || endung == QLatin1String(".MBA");
}

// Writes the drawing to the name (its extension forced); false leaves every name and flag.
bool sichernals(const QString &dateiname)
{
    const Dateizustand vorher;
    const QString autosavevorher = autosavedatei;
    const QString autosave2vorher = autosavedatei2;
    beschaeftigt = 1;
    wartecursor(true);
    const QString name = zdzendung(dateiname);
    speicherdateiname = name;
    const bool programmname = name == programmzdz();
    const bool export_ = systemexport || folienexport || exportvorbereitet;
    if (!programmname) {
        oeffnendateiname = name;
        if (!export_)
            titelzeigen(name);
    }
    QString ziel = name;
    if (autosavemodus) {
        ziel = autosavename(name, autosaveverzeichnisaktiv ? autosavepfad : QString());
        autosavedatei = ziel;
    }
    if (QFileInfo::exists(ziel) && sicherheitskopie && ziel != programmzdz()) {
        const QString sicherung = sicherungsname(ziel);
        if (sicherung.contains(QLatin1String("_autosave")))
            autosavedatei2 = sicherung;
        // A copy, not a move: a write that fails keeps the file it was to replace.
        sicherungskopieschreiben(ziel, sicherung);
    }
    const bool ok = zeichnungsdateischreiben(ziel);
    speicherdateiname = name;
    if (!ok) {
        vorher.zurueck();
        autosavedatei = autosavevorher;
        autosavedatei2 = autosave2vorher;
    } else if (!exportvorbereitet) {
        ringspeicher(speicherdateiname);
        oeffnenfilterindex = speichernfilterindex;
        sichernaktiv = 1;
        geaendert = 0;
    }
    beschaeftigt = 0;
    wartecursor(false);
    zustandzeigen();
    return ok;
}

} // namespace

// ---------------------------------------------------------------- names

QString fenstertitel(const QString &dateiname)
{
    return QString::fromLatin1(kProgrammtitel) + QStringLiteral(" - ")
           + (dateiname.isEmpty() ? QStringLiteral("<Neue Zeichnung>") : dateiname);
}

QString dateiendung(const QString &name)
{
    const qsizetype p = endungspunkt(name);
    return p < 0 ? QString() : name.mid(p).toUpper();
}

namespace {
// A file name that starts with a dot is hidden from the file lists and the open dialog.
QString sichtbar(const QString &name)
{
    const qsizetype a = namensanfang(name);
    if (a < name.size() && name[a] != QLatin1Char('.'))
        return name;
    return name.left(a) + QStringLiteral("Zeichnung") + name.mid(a);
}
} // namespace

QString zdzendung(const QString &name)
{
    if (dateiendung(name) == QLatin1String(".ZDZ"))
        return sichtbar(name);
    const qsizetype p = endungspunkt(name);
    return sichtbar((p < 0 ? name : name.left(p)) + QStringLiteral(".ZDZ"));
}

QString autosavename(const QString &name, const QString &ordner)
{
    const QString ziel = name.left(name.size() - 4) + QStringLiteral("_autosave.ZDZ");
    if (ordner.isEmpty())
        return ziel;
    QString o = ordner;
    if (!o.endsWith(QLatin1Char('/')) && !o.endsWith(QLatin1Char('\\')))
        o += QLatin1Char('/');
    return o + ziel.mid(namensanfang(ziel));
}

QString sicherungsname(const QString &ziel)
{
    return ziel.left(ziel.size() - 4) + QStringLiteral(".BAK");
}

bool sicherungskopieschreiben(const QString &ziel, const QString &sicherung)
{
    // Written beside the old backup and renamed over it, so one complete backup always exists.
    QFile quelle(ziel);
    if (!quelle.open(QIODevice::ReadOnly))
        return false;
    QSaveFile kopie(sicherung);
    if (!kopie.open(zd::kErsatzmodus))
        return false;
    char puffer[1 << 16];
    for (;;) {
        const qint64 n = quelle.read(puffer, sizeof puffer);
        if (n < 0)
            return false; // the unfinished copy is discarded, the old backup stays
        if (n == 0)
            break;
        if (kopie.write(puffer, n) != n)
            return false;
    }
    return kopie.commit();
}

QString speichernuntervorschlag(const QString &name)
{
    const qsizetype p = endungspunkt(name);
    return sichtbar((p < 0 ? name : name.left(p)) + QStringLiteral(".zdz"));
}

// ---------------------------------------------------------------- recent files

bool pfadegleich(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i], y = b[i];
        if (x >= QLatin1Char('A') && x <= QLatin1Char('Z'))
            x = QChar(x.unicode() + 32);
        if (y >= QLatin1Char('A') && y <= QLatin1Char('Z'))
            y = QChar(y.unicode() + 32);
        if (x != y)
            return false;
    }
    return true;
}

void letztedateieintragen(QString *liste, int anzahl, const QString &pfad)
{
    if (anzahl <= 0)
        return;
    int treffer = -1;
    for (int i = 1; i < anzahl && treffer < 0; ++i)
        if (pfadegleich(pfad, liste[i]))
            treffer = i;
    if (treffer < 0) {
        if (pfadegleich(pfad, liste[0]))
            return;
        treffer = anzahl - 1;
    }
    for (int i = treffer; i > 0; --i)
        liste[i] = liste[i - 1];
    liste[0] = pfad;
}

void ringspeicher(const QString &pfad)
{
    if (dienste().ringspeichergesperrt())
        return;
    letztedateieintragen(letztedateien, kLetztedateienanzahl, pfad);
    dienste().letztedateienanzeigen();
}

// ---------------------------------------------------------------- saving

bool zeichnungsichern() { return sichernals(speicherdateiname); }

bool zeichnungsichernunter()
{
    // The autosave's dialog comes up at a tool start: keys typed for the tool before it or its
    // questions showed must neither name nor confirm a file.
    std::optional<zd::Tastensperre> sperre;
    if (autosavemodus)
        sperre.emplace();
    zd::DateiAnfrage a;
    a.titel = autosavemodus ? QStringLiteral("Automatisches Speichern...") : QStringLiteral("Zeichnung speichern");
    a.filter = QString::fromUtf8(kSpeichernFilter);
    a.filterIndex = speichernfilterindex;
    a.dateiname = speichernuntervorschlag(speicherdateiname);
    a.standardEndung = QStringLiteral("zdz");
    a.ueberschreibenFragen = true;
    beschaeftigt = 1;
    const std::optional<zd::DateiAntwort> antwort = zd::dialoge().dateiSpeichern(a);
    beschaeftigt = 0;
    if (!antwort || antwort->datei().isEmpty()) {
        speichernabgebrochen = 1;
        return false;
    }
    const QString datei = antwort->datei();
    // The save writes the name with its extension forced and made visible; a file of that
    // name the dialog did not ask about is asked about here, under the same lock.
    const QString ziel = zdzendung(datei);
    if (ziel != datei && QFileInfo::exists(ziel)) {
        zd::Meldung m;
        m.titel = a.titel;
        m.text = QStringLiteral("%1 existiert bereits.\nSoll sie überschrieben werden?").arg(QFileInfo(ziel).fileName());
        m.symbol = zd::Symbol::Warnung;
        m.knoepfe = zd::Knoepfe::JaNein;
        m.vorgabe = zd::Knopf::Nein;
        beschaeftigt = 1;
        const zd::Knopf k = zd::dialoge().meldung(m);
        beschaeftigt = 0;
        if (k != zd::Knopf::Ja) {
            speichernabgebrochen = 1;
            return false;
        }
    }
    autosavemodus = 0;
    speichernfilterindex = antwort->filterIndex;
    const QString nurname = ziel.mid(namensanfang(ziel));
    if (projektdatenwert(kZeileProjDateiName).isEmpty())
        projektdatensetzen(kZeileProjDateiName, nurname);
    else
        projektdatensetzen(kZeileDateiName, nurname);
    return sichernals(datei);
}

bool sichernbefehl()
{
    if (gespeichertflag)
        return false;
    return zeichnungsichern();
}

bool sichernunterbefehl()
{
    if (gespeichertflag)
        return false;
    const bool ok = zeichnungsichernunter();
    bereichsrefresh = 0;
    dienste().figurzeichnen();
    return ok;
}

bool sichernimauftrag() { return sichernaktiv ? sichernbefehl() : sichernunterbefehl(); }

Speicherantwort speicherfragestellen()
{
    if (!geaendert)
        return Speicherantwort::Nein;
    const zd::Knopf k = zd::meldung(QString::fromUtf8(kSpeicherfrage), zd::Symbol::Frage, zd::Knoepfe::JaNeinAbbrechen);
    if (k == zd::Knopf::Nein)
        return Speicherantwort::Nein;
    if (k != zd::Knopf::Ja)
        return Speicherantwort::Abbrechen;
    // A save that was cancelled or failed keeps the drawing: nothing may replace it then.
    return sichernimauftrag() ? Speicherantwort::Ja : Speicherantwort::Abbrechen;
}

// ---------------------------------------------------------------- new and close

void neuezeichnung()
{
    makroeingabe = 0;
    dienste().clr();
    // also switches off the selection's commands, which would act on the new drawing
    auswahlstillaufheben();
    undoruecksetzen();
    zeichnungloeschen();
    kerninitialisieren();
    verschiebenaktiv = 0;
    // A symbol read for placing is not placed into the new drawing; left pending, its mark
    // would make the next move of a selection go without its undo snapshot.
    symbolgeladen = 0;
    bereichsrefresh = 0;
    projektdatenclear();
    blaetterzuruecksetzen();
    texturenleeren();
    bildschraffurnamen.clear();
    ebenenneuanlegen(); // empties every layer table and defines "Ebene 1" / "Unterebene 1"
    blattlinks = blattzentriertlinks(blattbreite);
    blattoben = blattzentriertoben(blatthoehe);
    blatteinpassen();
    drehwinkel = 0.0f;
    rasterwinkel = 0.0;
    nullpunktx = blattlinks + 20;
    nullpunkty = blattoben + blatthoehe - 20;
    referenzpunktx = nullpunktx;
    referenzpunkty = nullpunkty;
    // The reference cross of the last drawing's click goes to the new reference point.
    if (zoomfaktor > 0) {
        drehpunktx = referenzpunktx / zoomfaktor;
        drehpunkty = referenzpunkty / zoomfaktor;
    }
    dienste().clr();
    aktuellesblatt = 1;
    blattanzahl = 1;
    ansichtenzuruecksetzen();
    sichernaktiv = 0;
    geaendert = 0;
    mausbewegungsperre = 1;
    speicherdateiname.clear();
    titelzeigen(QString());
    einfuegezaehler = 0;
    setblatt();
    projektdatensetzen(kZeileProjDatum, projektdatentagesdatum());
    ebenenanzeigeaktualisieren();
    dienste().figurzeichnen();
    zustandzeigen();
    // The old drawing's readouts go; the next mouse move writes the new ones.
    statuszeilezeigen(Statusstand{});
}

void autosavekopienloeschen()
{
    if (!autosaveaktiviert || notsicherungaktiv)
        return;
    for (const QString &d : {autosavedatei, autosavedatei2})
        if (!d.isEmpty() && QFileInfo::exists(d))
            QFile::remove(d);
}

void zeichnungschliessen()
{
    if (kopierenaktiv)
        verschiebenaktiv = 0;
    autosavekopienloeschen();
    dienste().clr();
    zeichnungloeschen();
    kerninitialisieren();
    linienmusterzuruecksetzen();
    einfuegezaehler = 0;
    speichernabgebrochen = 0;
    projektdatensetzen(kZeileProjDatum, projektdatentagesdatum());
    neuezeichnung();
    autosavestarten();
}

void neubefehl()
{
    speichernabgebrochen = 0;
    switch (speicherfragestellen()) {
    case Speicherantwort::Ja:
        neuezeichnung();
        break;
    case Speicherantwort::Nein:
        projektdatensetzen(kZeileProjDatum, projektdatentagesdatum());
        neuezeichnung();
        break;
    case Speicherantwort::Abbrechen:
        break;
    }
    kotengroesse = 5.0;
    autosavestarten();
    pruefen();
    dienste().pfeilaktiv();
    zustandzeigen();
}

// ---------------------------------------------------------------- opening

void zeichnungvorauslesen(const QString &pfad)
{
    const QString endung = dateiendung(pfad);
    zdz::vorauslesen(istnativ(endung) || endung == QLatin1String(".BAK") ? pfad : QString());
}

void vorauslesenverwerfen() { zdz::vorauslesenverwerfen(); }

bool zeichnungladen(const QString &pfad)
{
    const Dateizustand vorher;
    const std::int32_t vorherobjekte = objektanzahl;
    ladefehler = 0;
    ladenabgebrochen = 0;
    ladenunvollstaendig = 0;
    oeffnendateiname = pfad;
    speicherdateiname = pfad;
    titelzeigen(pfad);
    wartecursor(true);
    beschaeftigt = 1;

    const QString endung = dateiendung(pfad);
    bool ok = false;
    bool ersetzt = false;
    if (istnativ(endung) || istaustausch(endung)) {
        projektdatenclear();
        ok = istnativ(endung) ? nativlesen(pfad) : austauschlesen(pfad);
        if (ok) {
            sichernaktiv = 1;
        } else if (!ladenabgebrochen) {
            ersetzen(true);
            ersetzt = true;
        }
    } else if (endung == QLatin1String(".BAK")) {
        projektdatenclear();
        ok = nativlesen(pfad);
        if (ok)
            sichernaktiv = 0;
    } else {
        zd::meldung(QString::fromUtf8(kKeineZeichnung), zd::Symbol::Fehler);
        ladefehler = 1;
    }

    if (ok) {
        ringspeicher(oeffnendateiname);
        bereichsrefresh = 0;
        blatteinpassenohneneuzeichnen();
        geaendert = 0;
        if (ladenunvollstaendig)
            teilgelesen();
    } else if (!ersetzt && vorherobjekte > 0 && objektanzahl == 0) {
        // The reader had emptied the drawing before it was abandoned: what is left must not
        // carry the old drawing's name, or a save would write it over that file.
        geaendert = 0;
        zeichnungschliessen();
    } else if (!ersetzt) {
        vorher.zurueck();
    }
    wartecursor(false);
    beschaeftigt = 0;
    if (ok)
        auswahlstillaufheben();
    ladefehler = 0;
    pruefen();
    dienste().figurzeichnen();
    zustandzeigen();
    return ok;
}

bool zeichnungoeffnen()
{
    const bool einfuegen = einfuegenaktiv == 1;
    makroeingabe = 0;
    std::memset(planteileingeklappt, 0, sizeof planteileingeklappt);
    beschaeftigt = 1;
    std::optional<zd::DateiAntwort> wahl;
    wahl = dienste().oeffnendialog(zeichnungspfad);
    bool ok = false;
    if (wahl && !wahl->datei().isEmpty()) {
        const Dateizustand vorher;
        const std::int32_t vorherobjekte = objektanzahl;
        const QString datei = wahl->datei();
        oeffnendateiname = datei;
        oeffnenfilterindex = wahl->filterIndex;
        const QString endung = dateiendung(datei);
        if (!einfuegen) {
            speicherdateiname = datei;
            titelzeigen(datei);
        }
        wartecursor(true);
        ladefehler = 0;
        ladenabgebrochen = 0;
        ladenunvollstaendig = 0;
        bool ersetzt = false;
        if (istnativ(endung)) {
            if (!einfuegen)
                projektdatenclear();
            ok = nativlesen(datei);
            if (ok && !einfuegen)
                sichernaktiv = 1;
            if (!ok) {
                if (einfuegen) {
                    if (!ladenabgebrochen)
                        zd::meldung(QString::fromUtf8(kDateiDefekt), zd::Symbol::Fehler);
                } else {
                    ersetzen(!ladenabgebrochen);
                    ersetzt = true;
                }
            }
        } else if (endung == QLatin1String(".BAK")) {
            projektdatenclear();
            ok = nativlesen(datei);
            if (ok) {
                sichernaktiv = 0;
            } else if (vorherobjekte > 0 && objektanzahl == 0) {
                geaendert = 0;
                zeichnungschliessen();
                ersetzt = true;
            }
        } else if (istaustausch(endung)) {
            if (endung != QLatin1String(".MBA"))
                projektdatenclear();
            ok = austauschlesen(datei);
            if (ok && endung != QLatin1String(".MBA"))
                sichernaktiv = 0;
        } else {
            zd::meldung(QString::fromUtf8(kKeineZeichnung), zd::Symbol::Fehler);
            ladefehler = 1;
            geaendert = 0;
            if (!einfuegen) {
                zeichnungschliessen();
                ersetzt = true;
            }
        }
        if (ok) {
            ringspeicher(oeffnendateiname);
            bereichsrefresh = 0;
            blatteinpassenohneneuzeichnen();
            mausbewegungsperre = 1;
            speichernfilterindex = (oeffnenfilterindex == 1 || oeffnenfilterindex == 2) ? oeffnenfilterindex : 1;
            geaendert = 0;
            if (ladenunvollstaendig && !einfuegen)
                teilgelesen();
        } else if (!ersetzt && !einfuegen) {
            vorher.zurueck();
        }
        wartecursor(false);
    }
    beschaeftigt = 0;
    if (ok && !einfuegen)
        auswahlstillaufheben();
    einfuegezaehler = 0;
    ladefehler = 0;
    linienmusterzuruecksetzen();
    dienste().figurzeichnen();
    return ok;
}

void oeffnenbefehl()
{
    if (!gespeichertflag) {
        const Speicherantwort a = speicherfragestellen();
        dienste().toolboxcursor();
        if (a != Speicherantwort::Abbrechen) {
            if (a == Speicherantwort::Nein) {
                auswahlvorhanden = 0;
                verschiebenaktiv = 0;
            }
            // The autosave copies belong to the drawing that is replaced: they go only once
            // another drawing is open.
            if (zeichnungoeffnen())
                autosavekopienloeschen();
        }
        if (!oeffnendateiname.isEmpty())
            zeichnungspfad = QFileInfo(oeffnendateiname).absolutePath() + QLatin1Char('/');
        pruefen();
        dienste().pfeilaktiv();
        zustandzeigen();
    }
    std::memset(planteileingeklappt, 0, sizeof planteileingeklappt);
}

void letztedateibefehl(int i)
{
    if (gespeichertflag || i < 0 || i >= kLetztedateienanzahl)
        return;
    const QString pfad = letztedateien[i];
    if (pfad.isEmpty())
        return;
    if (speicherfragestellen() != Speicherantwort::Abbrechen && zeichnungladen(pfad))
        autosavekopienloeschen();
    dienste().pfeilaktiv();
    zustandzeigen();
}
