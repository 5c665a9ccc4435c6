// The line-style pattern file: what it read, written and read again, writes the same file.
#include "umgebung.h"

#include "styles/linienmuster.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    const QString f = fuzz::ordner() + QStringLiteral("saat.tlm");
    linienmusterdateischreiben(f);
    fuzz::saat("standard.tlm", fuzz::lesen(f));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QString ein = fuzz::ordner() + QStringLiteral("ein.tlm");
    const QString eins = fuzz::ordner() + QStringLiteral("eins.tlm");
    const QString zwei = fuzz::ordner() + QStringLiteral("zwei.tlm");
    fuzz::schreiben(ein, QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)));
    for (bool streng : {false, true}) {
        if (!linienmusterdateilesen(ein, streng))
            continue;
        fuzz::pruefen(linienmusterdateischreiben(eins), "the pattern file is not written");
        fuzz::pruefen(linienmusterdateilesen(eins, streng), "the written pattern file is refused");
        linienmusterdateischreiben(zwei);
        fuzz::pruefen(fuzz::lesen(eins) == fuzz::lesen(zwei), "the patterns read back differ");
    }
    return 0;
}
