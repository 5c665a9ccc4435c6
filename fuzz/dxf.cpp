// The DXF reader: what it read, exported and read into an empty drawing, exports the same.
#include "umgebung.h"

#include "exchange/dxf.h"
#include "common/dxfvergleich.h"
#include "core/textzugriff.h"
#include "files/zdztest.h"

namespace {

void stempeln(std::int32_t p)
{
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::starten();
    zdztest::leer();
    stempeln(linieerzeugen(inzeichnung, 1, 2, 0, 0, 10, 5, 0));
    fuzz::saat("linie.dxf", dxfbytes());
    // a gradient, whose hatch carries its own points as extended data
    const double x[] = {0, 10, 10, 0, 0}, y[] = {0, 0, 5, 5, 0};
    for (int i = 0; i < 5; ++i)
        punktex[i + 1] = x[i], punktey[i + 1] = y[i];
    punktanzahl = 5;
    stempeln(verlaufserzeugen(inzeichnung, 1, 0xFF, 0xFF0000, 0, 0));
    fuzz::saat("verlauf.dxf", dxfbytes());
    // an arc, an ellipse, a polygon, a spline, a text and a dimension
    zdztest::leer();
    stempeln(bogenerzeugen(inzeichnung, 0, 0, 20, 20, 10, 10, 0, 270, 0, 0));
    stempeln(bogenerzeugen(inzeichnung, 0, 0, 50, 20, 15, 6, 30, 300, 25, 0));
    for (int i = 0; i < 4; ++i)
        punktex[i + 1] = x[i] + 60, punktey[i + 1] = y[i] * 2;
    punktanzahl = 4;
    stempeln(polygonerzeugen(inzeichnung, 0xFF, 0));
    for (int i = 0; i < 4; ++i)
        punktex[i + 1] = x[i] * 3, punktey[i + 1] = y[i] + 40;
    punktanzahl = 4;
    stempeln(splineerzeugen(inzeichnung, 0, 0));
    textzeilen[1] = QStringLiteral("Text");
    stempeln(texterzeugen(inzeichnung, QStringLiteral("Arial"), 1, 5, 5, 20, 3.5f, 15, 4, 0, 0, 0, 0, 0, 100));
    stempeln(bemassungerzeugen(inzeichnung, 1, 0, 0, 40, 40, 40, 0, 45, 40, 45, 0, 0));
    fuzz::saat("formen.dxf", dxfbytes());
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
