// The native drawing reader as opening, pasting and reading an ".A11" file (chosen by the
// input's length), then: what it read, written out and read into an empty drawing, is the
// same objects.
#include "umgebung.h"

#include "files/zdztest.h"

using namespace zdztest;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    schraffurpfad = fuzz::ordner() + QStringLiteral("schraffur/");
    schraffurdatei = schraffurpfad;
    symbolname = fuzz::ordner() + QStringLiteral("symbole/");
    QDir().mkpath(schraffurpfad);
    QDir().mkpath(symbolname);
    leer();
    fuzz::saat("leer.zdz", zeichnungsdateibytes(QStringLiteral("leer.zdz")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QByteArray datei(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse));
    const int modus = static_cast<int>(groesse % 3);
    leer();
    if (modus == 1) {
        // Pasting into a drawing that already holds a layer and a line.
        planteilnamen[1] = QStringLiteral("Eins");
        const std::int32_t p = linieerzeugen(inzeichnung, 1, 2, 3, 4, 5, 6, 0);
        seterzeugungsschritt(p, aktuellerundoschritt);
        setloeschschritt(p, 0);
        einfuegenaktiv = 1;
    }
    const QString name = modus == 2 ? QStringLiteral("f.A11") : QStringLiteral("f.zdz");
    if (!zeichnungsdateilesen(datei, name) || modus == 1)
        return 0; // a paste is checked for reading only: its layers are the open drawing's
    einfuegenaktiv = 0;
    const QStringList gelesen = objekte();
    const QByteArray geschrieben = zeichnungsdateibytes(QStringLiteral("r.zdz"));
    leer();
    fuzz::pruefen(zeichnungsdateilesen(geschrieben, QStringLiteral("r.zdz")), "the written drawing is refused");
    const QStringList wieder = objekte();
    if (wieder != gelesen) {
        for (qsizetype i = 0; i < std::max(wieder.size(), gelesen.size()); ++i)
            if (wieder.value(i) != gelesen.value(i)) {
                std::fprintf(stderr, "read:  %s\nagain: %s\n", qPrintable(gelesen.value(i)), qPrintable(wieder.value(i)));
                break;
            }
        fuzz::pruefen(false, "the objects read back differ");
    }
    return 0;
}
