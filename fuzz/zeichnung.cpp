// The native drawing reader as opening, pasting and reading an ".A11" file (chosen by the
// input's length), then: what it read, written out and read into an empty drawing, holds the
// same objects, and a second save and reopen changes nothing at all.
#include "umgebung.h"
#include "objekttypen.h"

#include "files/zdztest.h"
#include "files/zufallszeichnung.h"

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
    // Drawings of every object kind, in groups, on named layers: the reader's every record.
    if (std::getenv("ZD_SAAT"))
        for (std::uint32_t z = 1; z <= 6; ++z) {
            leer();
            zufallstexturen();
            Zufallszeichnung zeichnung(z);
            zeichnung.ebenen();
            zeichnung.objekte(40);
            fuzz::saat(qPrintable(QStringLiteral("zufall%1.zdz").arg(z)), zeichnungsdateibytes(QStringLiteral("z.zdz")));
        }
    leer();
    return 0;
}

namespace {

QStringList rundlauf(const QStringList &vorher, const char *was)
{
    const QByteArray geschrieben = zeichnungsdateibytes(QStringLiteral("r.zdz"));
    leer();
    fuzz::pruefen(zeichnungsdateilesen(geschrieben, QStringLiteral("r.zdz")), "the written drawing is refused");
    const QStringList wieder = objekte();
    if (wieder != vorher) {
        std::fprintf(stderr, "%s: objects %lld, again %lld\n", was, static_cast<long long>(vorher.size()),
                     static_cast<long long>(wieder.size()));
        for (qsizetype i = 0; i < std::max(wieder.size(), vorher.size()); ++i)
            if (wieder.value(i) != vorher.value(i)) {
                std::fprintf(stderr, "before: %s\nafter:  %s\n", qPrintable(vorher.value(i)), qPrintable(wieder.value(i)));
                break;
            }
    }
    return wieder;
}

} // namespace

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
    // The first save may bring values into the form the file keeps (corners of an upright
    // picture by their rounded values); it loses no object, and from then on nothing changes.
    const auto anzahl = fuzz::typen();
    const QStringList einmal = rundlauf(objekte(), "first save");
    fuzz::pruefen(fuzz::typen() == anzahl, "an object was lost or added on save and reopen");
    fuzz::pruefen(rundlauf(einmal, "second save") == einmal, "the objects read back differ");
    return 0;
}
