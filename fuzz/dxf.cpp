// The DXF reader: what it read, exported and read into an empty drawing, exports the same.
#include "umgebung.h"

#include "exchange/dxf.h"
#include "common/dxfvergleich.h"
#include "files/zdztest.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    zdztest::leer();
    const std::int32_t p = linieerzeugen(inzeichnung, 1, 2, 0, 0, 10, 5, 0);
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    fuzz::saat("linie.dxf", dxfbytes());
    // a gradient, whose hatch carries its own points as extended data
    const double x[] = {0, 10, 10, 0, 0}, y[] = {0, 0, 5, 5, 0};
    for (int i = 0; i < 5; ++i)
        punktex[i + 1] = x[i], punktey[i + 1] = y[i];
    punktanzahl = 5;
    const std::int32_t v = verlaufserzeugen(inzeichnung, 1, 0xFF, 0xFF0000, 0, 0);
    seterzeugungsschritt(v, aktuellerundoschritt);
    setloeschschritt(v, 0);
    fuzz::saat("verlauf.dxf", dxfbytes());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    zdztest::leer();
    if (!dxfeinlesen(QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse)), true).ok)
        return 0;
    const QByteArray eins = dxfbytes();
    zdztest::leer();
    // Every drawing the import reads comes back from its export. The export writes
    // millimetres at the layer's scale: where that converts, a coordinate read back and
    // written again may differ from the first by one unit in its last place.
    fuzz::pruefen(dxfeinlesen(eins, true).ok, "the import refuses the export of a drawing it read");
    fuzz::pruefen(dxfvergleich::gleich(dxfbytes(), eins), "the DXF read back differs");
    return 0;
}
