// The program's small list files a user may pick or copy in, chosen by the input's length:
// pen presets (".tsm"), colour palettes (".ZDP"), dimension profiles (".zdb"), the user menus
// (".zdm") with their merge file (".tme") and the line-style visibility list. What each read,
// written and read again writes the same file; a refused palette changes no colour.
#include "umgebung.h"

#include "annotation/bemassungsprofil.h"
#include "macro/benutzermenues.h"
#include "styles/farbpalettendatei.h"
#include "styles/linienmuster.h"
#include "styles/stiftmakros.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <cstring>

namespace {

QString pfad(const char *name) { return fuzz::ordner() + QLatin1String(name); }

void stifte(const QByteArray &daten)
{
    fuzz::schreiben(pfad("ein.tsm"), daten);
    if (!stiftmakroslesen(pfad("ein.tsm")))
        return;
    fuzz::pruefen(stiftmakrosschreiben(pfad("eins.tsm")), "the presets are not written");
    fuzz::pruefen(stiftmakroslesen(pfad("eins.tsm")), "the written presets are refused");
    stiftmakrosschreiben(pfad("zwei.tsm"));
    fuzz::pruefen(fuzz::lesen(pfad("eins.tsm")) == fuzz::lesen(pfad("zwei.tsm")), "the presets read back differ");
}

void palette(const QByteArray &daten)
{
    fuzz::schreiben(pfad("ein.zdp"), daten);
    std::int32_t farben[kPalettenfarben + 1], vorher[kPalettenfarben + 1];
    for (int i = 0; i <= kPalettenfarben; ++i)
        farben[i] = vorher[i] = 0x010101 * i;
    if (farbpalettelesen(pfad("ein.zdp"), farben) != Palettenlesen::Gelesen) {
        fuzz::pruefen(std::equal(farben, farben + kPalettenfarben + 1, vorher), "a refused palette changed colours");
        return;
    }
    fuzz::pruefen(farbpaletteschreiben(pfad("eins.zdp"), farben), "the palette is not written");
    std::int32_t wieder[kPalettenfarben + 1] = {};
    fuzz::pruefen(farbpalettelesen(pfad("eins.zdp"), wieder) == Palettenlesen::Gelesen, "the written palette is refused");
    fuzz::pruefen(std::equal(farben + 1, farben + kPalettenfarben + 1, wieder + 1), "the colours read back differ");
}

void profil(const QByteArray &daten)
{
    fuzz::schreiben(pfad("ein.zdb"), daten);
    const QStringList fonts{QStringLiteral("Arial"), QStringLiteral("Courier New")};
    Vermassungsfelder f;
    if (!profilladen(pfad("ein.zdb"), f, fonts))
        return;
    // The first write brings undetermined controls into the file's form; from then on nothing
    // changes.
    fuzz::pruefen(profilspeichern(pfad("eins.zdb"), f), "the profile is not written");
    Vermassungsfelder g;
    fuzz::pruefen(profilladen(pfad("eins.zdb"), g, fonts), "the written profile is refused");
    profilspeichern(pfad("zwei.zdb"), g);
    Vermassungsfelder h;
    profilladen(pfad("zwei.zdb"), h, fonts);
    profilspeichern(pfad("drei.zdb"), h);
    fuzz::pruefen(fuzz::lesen(pfad("zwei.zdb")) == fuzz::lesen(pfad("drei.zdb")), "the profile read back differs");
}

QStringList menuezeilen(const Benutzermenuestruktur &s)
{
    QStringList z;
    for (const Benutzermenue &m : s.menues) {
        z << QStringLiteral("M ") + m.titel;
        for (const Benutzergruppe &g : m.gruppen) {
            z << QStringLiteral("G ") + g.titel;
            for (const Benutzermakro &k : g.makros)
                z << QStringLiteral("K ") + k.titel + QLatin1Char(' ') + k.pfad;
        }
    }
    return z;
}

void menues(const QByteArray &daten, bool ergaenzung)
{
    // Macros named "a.mak" and "b.mak" exist below the program folder; others are dropped.
    const QString programm = pfad("programm/");
    QDir().mkpath(programm);
    fuzz::schreiben(programm + QStringLiteral("a.mak"), "a");
    fuzz::schreiben(programm + QStringLiteral("b.mak"), "b");
    Benutzermenuestruktur s;
    if (ergaenzung) {
        fuzz::schreiben(programm + QStringLiteral("standard.zdm"), "ZDM\r\nEins\r\nGruppe\r\nA\r\na.mak\r\n");
        fuzz::pruefen(benutzermenuesladen(s, programm + QStringLiteral("standard.zdm"), programm), "the menus");
        fuzz::schreiben(programm + QStringLiteral("standard.tme"), daten);
        const bool ergaenzt = benutzermenuesergaenzen(s, programm + QStringLiteral("standard.tme"),
                                                      programm + QStringLiteral("standard.zdm"), programm,
                                                      QDateTime(QDate(2024, 12, 25), QTime(9, 5)));
        QFile::remove(programm + ergaenzungsname(QDateTime(QDate(2024, 12, 25), QTime(9, 5))));
        if (!ergaenzt)
            return;
    } else {
        fuzz::schreiben(programm + QStringLiteral("standard.zdm"), daten);
        if (!benutzermenuesladen(s, programm + QStringLiteral("standard.zdm"), programm))
            return;
        s.geaendert = true;
        fuzz::pruefen(benutzermenuesspeichern(s, programm + QStringLiteral("standard.zdm")), "the menus are not written");
    }
    Benutzermenuestruktur wieder;
    fuzz::pruefen(benutzermenuesladen(wieder, programm + QStringLiteral("standard.zdm"), programm),
                  "the written menus are refused");
    const QStringList a = menuezeilen(s), b = menuezeilen(wieder);
    if (a != b) {
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i)) {
                std::fprintf(stderr, "line %lld: %s / %s\n", static_cast<long long>(i), qPrintable(a.value(i)),
                             qPrintable(b.value(i)));
                break;
            }
    }
    fuzz::pruefen(a == b, "the menus read back differ");
}

void sichtbarkeit(const QByteArray &daten)
{
    fuzz::schreiben(pfad("Linien1.dat"), daten);
    bool sichtbar[kLinienstillistenlaenge], wieder[kLinienstillistenlaenge];
    liniensichtbarkeitlesen(pfad("Linien1.dat"), sichtbar);
    fuzz::pruefen(liniensichtbarkeitschreiben(pfad("Linien2.dat"), sichtbar), "the list is not written");
    liniensichtbarkeitlesen(pfad("Linien2.dat"), wieder);
    fuzz::pruefen(std::equal(sichtbar, sichtbar + kLinienstillistenlaenge, wieder), "the list read back differs");
}

// A seed reaches its reader by its length: line ends fill it up to the one the reader is chosen by.
void saat(const char *name, QByteArray daten, int art)
{
    while (int(daten.size() % 6) != art)
        daten += '\n';
    fuzz::saat(name, daten);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    for (int n = 1; n <= kStiftmakros; ++n) {
        stiftmakros[n].stift = std::uint8_t(n);
        stiftmakros[n].linienfarbe = 0x102030 * n;
        stiftmakros[n].belegt = n % 3 == 0;
        stiftmakros[n].kennung = QStringLiteral("Stift %1").arg(n);
    }
    stiftmakrosschreiben(pfad("saat.tsm"));
    saat("saat.tsm", fuzz::lesen(pfad("saat.tsm")), 0);
    std::int32_t farben[kPalettenfarben + 1];
    for (int i = 0; i <= kPalettenfarben; ++i)
        farben[i] = 0x050403 * i;
    farbpaletteschreiben(pfad("saat.zdp"), farben);
    saat("saat.zdp", fuzz::lesen(pfad("saat.zdp")), 1);
    profilspeichern(pfad("saat.zdb"), felderausvorgaben());
    saat("saat.zdb", fuzz::lesen(pfad("saat.zdb")), 2);
    saat("saat.zdm", "ZDM\r\nEins\r\nGruppe\r\nA\r\na.mak\r\nB\r\nb.mak\r\n\r\n\r\nZwei\r\nG\r\nX\r\nb.mak\r\n\r\n\r\n", 3);
    saat("saat.tme", "TME\r\nEins\r\nNeu\r\nB\r\nb.mak\r\n\xA7\xA7\xA7\r\n$$$\r\nDrei\r\nH\r\nA\r\na.mak\r\n\xA7\xA7\xA7\r\n$$$\r\n&&&\r\n", 4);
    bool sichtbar[kLinienstillistenlaenge];
    for (int p = 0; p < kLinienstillistenlaenge; ++p)
        sichtbar[p] = p % 2;
    liniensichtbarkeitschreiben(pfad("saat.dat"), sichtbar);
    saat("Linien1.dat", fuzz::lesen(pfad("saat.dat")), 5);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QByteArray d(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse));
    switch (groesse % 6) {
    case 0: stifte(d); break;
    case 1: palette(d); break;
    case 2: profil(d); break;
    case 3: menues(d, false); break;
    case 4: menues(d, true); break;
    default: sichtbarkeit(d); break;
    }
    return 0;
}
