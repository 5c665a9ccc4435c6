// The multi-line set file (".MLK"): a set read, saved and read again saves the same file.
#include "umgebung.h"

#include "core/hauptfensterzustand.h"
#include "tools/parallelinfos.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    mehrfachlinienpfad = fuzz::ordner();
    Parallelinfos d;
    d.name = QStringLiteral("saat");
    for (int i = 0; i < 6; ++i) {
        d.an[static_cast<std::size_t>(i)] = i % 2 == 0;
        d.feld[static_cast<std::size_t>(i)] = 0.25 * i;
        d.farbe[static_cast<std::size_t>(i)] = 0x102030 * i;
    }
    QString fehler;
    parallelinfosspeichern(d, fehler);
    fuzz::saat("saat.MLK", fuzz::lesen(mehrfachlinienpfad + QStringLiteral("saat.MLK")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    fuzz::schreiben(mehrfachlinienpfad + QStringLiteral("ein.MLK"),
                    QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)));
    Parallelinfos d;
    parallelinfosladen(d, QStringLiteral("ein"));
    d.name = QStringLiteral("eins");
    QString fehler;
    fuzz::pruefen(parallelinfosspeichern(d, fehler), "the set is not saved");
    Parallelinfos e;
    parallelinfosladen(e, QStringLiteral("eins"));
    e.name = QStringLiteral("zwei");
    parallelinfosspeichern(e, fehler);
    fuzz::pruefen(fuzz::lesen(mehrfachlinienpfad + QStringLiteral("eins.MLK")) ==
                      fuzz::lesen(mehrfachlinienpfad + QStringLiteral("zwei.MLK")),
                  "the set read back differs");
    return 0;
}
