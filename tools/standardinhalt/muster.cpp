// Hatch patterns, multi-line sets, line styles, pen presets, the dimension profile, the colour
// palette and the textures.
#include "standardinhalt.h"

#include "annotation/bemassungsprofil.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "render/schraffurrender.h"
#include "styles/farbpalettendatei.h"
#include "styles/linienmuster.h"
#include "styles/stiftmakros.h"
#include "tools/parallelinfos.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace standardinhalt {

namespace {

// Windows colour value: red in the low byte.
constexpr std::int32_t rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Line styles of the hatch lines (code minus one, as the file stores them).
enum Strich : std::uint8_t { voll = 0, gestrichelt = 2, gepunktet = 3, strichpunkt = 5 };

struct Linie {
    double abstand;
    Strich strich = voll;
    std::uint8_t stift = 0;
};
struct Familie {
    std::int32_t richtung;
    std::vector<Linie> linien;
};
struct Muster {
    const char *name;
    std::vector<Familie> familien;
};

// Distances on paper in millimetres, the same at every scale, as the drawing standards give
// them. Where the standards draw curves or marks, the nearest form of parallel lines stands in.
const std::vector<Muster> &musterliste()
{
    static const std::vector<Muster> m = {
        {"Beton", {{45, {{2.5, strichpunkt}}}}},
        {"Stahlbeton", {{45, {{1.6}, {0.6}}}}},
        {"Mauerwerk", {{45, {{1.5}}}}},
        {"Leichtmauerwerk", {{45, {{1.5}, {1.5, gestrichelt}}}}},
        {"Naturstein", {{45, {{1.2}}}, {135, {{3.6}}}}},
        {"Holz quer zur Faser", {{45, {{1.5}}}, {135, {{1.5}}}}},
        {"Holz längs zur Faser", {{0, {{1.2}, {2.0}, {0.8}, {1.6}}}}},
        {"Dämmung weich", {{45, {{2.5, gestrichelt}}}, {135, {{2.5, gestrichelt}}}}},
        {"Dämmung hart", {{45, {{3.0}}}, {135, {{3.0}}}, {0, {{3.0, gepunktet}}}}},
        {"Stahl", {{45, {{0.5}}}}},
        {"Erdreich", {{45, {{3.0}, {0.7}, {0.7}}}}},
        {"Kies", {{0, {{1.5, gepunktet}}}, {60, {{1.5, gepunktet}}}, {120, {{1.5, gepunktet}}}}},
        {"Sand", {{0, {{0.8, gepunktet}}}}},
        {"Abdichtung", {{0, {{0.4}}}}},
        {"Putz", {{45, {{0.8, gepunktet}}}}},
        {"Schraffur 45° 1 mm", {{45, {{1.0}}}}},
        {"Schraffur 45° 2 mm", {{45, {{2.0}}}}},
        {"Schraffur 45° 3 mm", {{45, {{3.0}}}}},
        {"Schraffur 45° 5 mm", {{45, {{5.0}}}}},
        {"Schraffur 135° 2 mm", {{135, {{2.0}}}}},
        {"Kreuzschraffur 45° 2 mm", {{45, {{2.0}}}, {135, {{2.0}}}}},
        {"Kreuzschraffur 0° 3 mm", {{0, {{3.0}}}, {90, {{3.0}}}}},
    };
    return m;
}

bool ordner(const QString &pfad) { return QDir().mkpath(pfad); }

} // namespace

QStringList eigeneordner()
{
    return QStringList{QStringLiteral("Schraffuren"), QStringLiteral("Mehrfachlinien"), QStringLiteral("Farbpaletten"),
            QStringLiteral("Texturen"), QStringLiteral("Symbole"), QStringLiteral("Symbolinformationen"),
            QStringLiteral("help")} + makroordner();
}

QStringList schraffurenschreiben(const QString &daten)
{
    QStringList fehler;
    const QString standard = daten + QStringLiteral("/Schraffuren/Standard/");
    const QString zeichnung = daten + QStringLiteral("/Schraffuren/Zeichnung/");
    if (!ordner(standard) || !ordner(zeichnung))
        return {QStringLiteral("Die Schraffurordner lassen sich nicht anlegen")};
    // The drawing folder ships empty; a packager keeps only folders with a file.
    QFile halter(zeichnung + QStringLiteral(".leer"));
    if (!halter.open(QIODevice::WriteOnly))
        fehler << halter.fileName();
    const QString altpfad = schraffurpfad, altzusatz = schraffurnamenzusatz;
    schraffurpfad = standard;
    // The files ship without an installation id: the first start gives them its own.
    schraffurnamenzusatz = QStringLiteral("10000000");
    for (const Muster &m : musterliste()) {
        TMBSchraffur s;
        s.neu(QString::fromUtf8(m.name));
        for (auto &f : s.familien)
            for (auto &l : f.linien)
                l.stiftdicke = 0;
        for (std::size_t f = 0; f < m.familien.size() && f < 6; ++f) {
            s.familien[f].richtung = m.familien[f].richtung;
            for (std::size_t k = 0; k < m.familien[f].linien.size() && k < 5; ++k) {
                const Linie &l = m.familien[f].linien[k];
                s.familien[f].linien[k] = {1, l.abstand, l.strich, l.stift};
            }
        }
        const QString mitzusatz = TMBSchraffur::dateifuer(s.name, TMBSchraffur::Zweck::Speichern);
        const QString ohne = standard + s.name + QStringLiteral(".TSC");
        QFile::remove(ohne);
        if (!s.speichern() || !QFile::rename(mitzusatz, ohne))
            fehler << QStringLiteral("Schraffur ") + s.name;
    }
    schraffurpfad = altpfad;
    schraffurnamenzusatz = altzusatz;
    return fehler;
}

QStringList mehrfachlinienschreiben(const QString &daten)
{
    struct Satz {
        const char *name;
        std::vector<double> abstaende; // metres from the base line, outside face first
        std::vector<int> stifte;       // pen of each line, the base line first
    };
    // Plaster 1.5 cm, drywall boards 1.25 cm on 7.5 cm studs, the insulated wall 17.5 cm of
    // masonry with 12 cm of insulation under 1 cm of render.
    const std::vector<Satz> saetze = {
        {"Mauerwerk 11,5 cm", {0.115}, {4, 4}},
        {"Mauerwerk 17,5 cm", {0.175}, {4, 4}},
        {"Mauerwerk 24 cm", {0.24}, {4, 4}},
        {"Mauerwerk 30 cm", {0.30}, {4, 4}},
        {"Mauerwerk 36,5 cm", {0.365}, {4, 4}},
        {"Mauerwerk 11,5 cm verputzt", {0.015, 0.13, 0.145}, {1, 4, 4, 1}},
        {"Mauerwerk 17,5 cm verputzt", {0.015, 0.19, 0.205}, {1, 4, 4, 1}},
        {"Mauerwerk 24 cm verputzt", {0.015, 0.255, 0.27}, {1, 4, 4, 1}},
        {"Mauerwerk 30 cm verputzt", {0.015, 0.315, 0.33}, {1, 4, 4, 1}},
        {"Mauerwerk 36,5 cm verputzt", {0.015, 0.38, 0.395}, {1, 4, 4, 1}},
        {"Trockenbauwand 10 cm", {0.0125, 0.0875, 0.10}, {3, 1, 1, 3}},
        {"Außenwand gedämmt 32 cm", {0.01, 0.13, 0.305, 0.32}, {1, 2, 4, 4, 1}},
    };
    const QString pfad = daten + QStringLiteral("/Mehrfachlinien/");
    if (!ordner(pfad))
        return {pfad};
    const QString alt = mehrfachlinienpfad;
    const double altfaktor = einheitenfaktor;
    mehrfachlinienpfad = pfad;
    einheitenfaktor = 0.001; // the fields in metres, the unit of a new drawing
    QStringList fehler;
    for (const Satz &s : saetze) {
        Parallelinfos d;
        d.name = QString::fromUtf8(s.name);
        d.nachbar = false;
        for (std::size_t i = 0; i < 6; ++i) {
            d.an[i] = i <= s.abstaende.size();
            d.feld[i] = i >= 1 && i <= s.abstaende.size() ? s.abstaende[i - 1] : 0.0;
            d.art[i] = 0;
            d.stift[i] = i < s.stifte.size() ? s.stifte[i] : 0;
            d.farbe[i] = 0;
        }
        QString grund;
        if (!parallelinfosspeichern(d, grund))
            fehler << QStringLiteral("Mehrfachlinie ") + d.name + QStringLiteral(": ") + grund;
    }
    mehrfachlinienpfad = alt;
    einheitenfaktor = altfaktor;
    return fehler;
}

QStringList linienundstifteschreiben(const QString &daten)
{
    QStringList fehler;
    // The pattern file holds the program's own patterns, built without any file beside it.
    QTemporaryDir leer;
    linienstiletabelleladen(leer.path() + QLatin1Char('/'));
    if (!linienmusterdateischreiben(daten + QStringLiteral("/standard.tlm")))
        fehler << QStringLiteral("standard.tlm");

    // Every style is offered; the line-style dialog's switches hide what a user does not need.
    bool sichtbar[kLinienstillistenlaenge];
    for (bool &s : sichtbar)
        s = true;
    if (!liniensichtbarkeitschreiben(daten + QStringLiteral("/Linien1.dat"), sichtbar))
        fehler << QStringLiteral("Linien1.dat");

    struct Vorgabe {
        int stift, stilcode;
        std::int32_t linie, fuellung;
    };
    const std::int32_t schwarz = rgb(0, 0, 0);
    const Vorgabe vorgaben[] = {
        {4, 1, schwarz, rgb(255, 255, 255)},        // walls, cut: 0.5 mm
        {2, 1, schwarz, rgb(255, 255, 255)},        // views and edges: 0.25 mm
        {1, 7, rgb(255, 0, 0), rgb(255, 255, 255)}, // axes: 0.18 mm, dash-dot
        {1, 1, rgb(0, 0, 255), rgb(255, 255, 255)}, // dimensions: 0.18 mm
        {0, 1, schwarz, rgb(192, 192, 192)},        // hatches: hairline
        {2, 1, schwarz, rgb(255, 255, 255)},        // texts: 0.25 mm
        {2, 3, schwarz, rgb(255, 255, 255)},        // hidden edges: 0.25 mm, dashed
        {5, 1, schwarz, rgb(0, 0, 0)},              // load-bearing parts: 0.7 mm
    };
    for (int n = 1; n <= kStiftmakros; ++n)
        stiftmakros[n] = tstiftmakro{};
    int n = 1;
    for (const Vorgabe &v : vorgaben) {
        tstiftmakro &m = stiftmakros[n++];
        m.stift = std::uint8_t(v.stift);
        m.linienstil = std::uint8_t(positionvonlinienstil(v.stilcode));
        m.linienfarbe = v.linie;
        m.fuellfarbe = v.fuellung;
        m.belegt = 1;
        m.kennung = QStringLiteral("belegt");
    }
    schnellzugrifflinks = schnellzugriffoben = schnellzugriffbreite = schnellzugriffhoehe = 0;
    if (!stiftmakrosschreiben(daten + QStringLiteral("/standard.tsm")))
        fehler << QStringLiteral("standard.tsm");
    return fehler;
}

QStringList bemassungsprofilschreiben(const QString &daten)
{
    // Building plans: ticks, the value above the line in metres with the millimetres raised
    // (the architects' form), 2.5 mm text, 0.18 mm lines and 0.35 mm ticks.
    Vermassungsfelder f;
    f.linienende = 1;
    f.textgruppe = 0;
    f.format = 4;
    f.kasten.fill(0);
    f.kasten[4] = 0; // text heights on paper, the same at every scale
    f.kasten[9] = 1; // degree sign on angles
    f.kasten[19] = 1;
    f.zahl = {2.0, 7.0, 0.0, 2.0, 3.0, 3.0, 2.5, 1.8};
    f.symbolgroesse = 3.0;
    f.bezugsgroesse = 0.0;
    f.toleranzoben.clear();
    f.toleranzunten.clear();
    f.farbe = 0;
    f.editfarbe = rgb(255, 0, 0);
    f.endstift = 3;
    f.hilfsstift = 1;
    f.linienstift = 1;
    f.font = QStringLiteral("Arial");
    f.linienstilindex = linienstilindex(1);
    f.darstellung = 0;
    for (int &s : f.stil)
        s = 0;
    if (!profilspeichern(daten + QStringLiteral("/standard.zdb"), f))
        return {QStringLiteral("standard.zdb")};
    return {};
}

QStringList farbpaletteschreiben(const QString &daten)
{
    // The colours of building plans: black and greys, the material colours of coloured plans
    // (masonry red, concrete grey-green, wood brown, insulation yellow, steel blue), the colours
    // of existing, new and demolished parts, and clear screen colours.
    const std::int32_t farben[kPalettenfarben] = {
        rgb(0, 0, 0),       rgb(64, 64, 64),    rgb(128, 128, 128), rgb(160, 160, 160), rgb(192, 192, 192),
        rgb(224, 224, 224), rgb(255, 255, 255), rgb(200, 60, 40),   rgb(230, 120, 90),  rgb(245, 190, 170),
        rgb(120, 140, 120), rgb(170, 185, 170), rgb(210, 220, 210), rgb(140, 90, 40),   rgb(190, 140, 80),
        rgb(230, 200, 150), rgb(240, 220, 60),  rgb(255, 240, 150), rgb(60, 90, 160),   rgb(130, 160, 210),
        rgb(200, 215, 240), rgb(110, 80, 50),   rgb(180, 150, 110), rgb(220, 200, 170), rgb(90, 140, 60),
        rgb(150, 200, 110), rgb(210, 235, 190), rgb(80, 160, 200),  rgb(170, 215, 235), rgb(255, 0, 0),
        rgb(255, 255, 0),   rgb(0, 160, 0),     rgb(0, 0, 255),     rgb(255, 0, 255),   rgb(0, 200, 200),
        rgb(255, 128, 0),   rgb(128, 0, 0),     rgb(128, 128, 0),   rgb(0, 128, 0),     rgb(0, 0, 128),
        rgb(128, 0, 128),   rgb(0, 128, 128),   rgb(255, 200, 200), rgb(200, 255, 200), rgb(200, 200, 255),
    };
    std::int32_t tafel[kPalettenfarben + 1] = {};
    for (int i = 0; i < kPalettenfarben; ++i)
        tafel[i + 1] = farben[i];
    const QString pfad = daten + QStringLiteral("/Farbpaletten/");
    if (!ordner(pfad) || !::farbpaletteschreiben(pfad + QStringLiteral("Bauplan.ZDP"), tafel))
        return {QStringLiteral("Farbpaletten/Bauplan.ZDP")};
    return {};
}

namespace {

// A texture repeats seamlessly: every mark that leaves one edge comes in at the other.
QImage kachel(int groesse) { return QImage(groesse, groesse, QImage::Format_RGB32); }

QImage ziegel()
{
    QImage b = kachel(128);
    QRandomGenerator z(17);
    b.fill(QColor(215, 215, 205));
    QPainter p(&b);
    const int hoehe = 32, laenge = 64, fuge = 4;
    for (int reihe = 0; reihe < 4; ++reihe)
        for (int s = -1; s < 3; ++s) {
            const int x = s * laenge + (reihe % 2) * (laenge / 2);
            // one draw a statement: the order of a call's arguments is the compiler's choice
            const int blau = 40 + z.bounded(20);
            const int gruen = 60 + z.bounded(25);
            const int rot = 150 + z.bounded(40);
            const QColor c(rot, gruen, blau);
            p.fillRect(QRect(x + fuge / 2, reihe * hoehe + fuge / 2, laenge - fuge, hoehe - fuge), c);
        }
    return b;
}

QImage holz()
{
    QImage b = kachel(128);
    QPainter p(&b);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            // Grain along x; sines of whole periods per tile so the edges meet.
            const double w = std::sin(2 * M_PI * (y / 32.0 + 0.15 * std::sin(2 * M_PI * x / 128.0)));
            const int h = int(20 * w);
            b.setPixel(x, y, qRgb(180 + h, 130 + h, 80 + h / 2));
        }
    return b;
}

QImage koernung(int dichte, int klein, int gross, QColor grund, int streuung, unsigned saat)
{
    QImage b = kachel(128);
    b.fill(grund);
    QRandomGenerator z(saat);
    QPainter p(&b);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < dichte; ++i) {
        const int x = z.bounded(128), y = z.bounded(128), r = klein + z.bounded(gross - klein + 1);
        const int g = grund.red() - streuung + z.bounded(2 * streuung + 1);
        p.setBrush(QColor(g, g, std::max(0, g - 10)));
        for (int dx : {-128, 0, 128})
            for (int dy : {-128, 0, 128})
                p.drawEllipse(QPoint(x + dx, y + dy), r, r);
    }
    return b;
}

} // namespace

QStringList texturenschreiben(const QString &daten)
{
    const QString pfad = daten + QStringLiteral("/Texturen/");
    if (!ordner(pfad))
        return {pfad};
    QStringList fehler;
    const std::pair<const char *, QImage> bilder[] = {
        {"Ziegel.png", ziegel()},
        {"Holz.png", holz()},
        {"Beton.png", koernung(900, 0, 1, QColor(170, 170, 165), 30, 5)},
        {"Kies.png", koernung(160, 3, 7, QColor(150, 140, 120), 50, 11)},
    };
    for (const auto &[name, bild] : bilder)
        if (!bild.save(pfad + QString::fromUtf8(name), "PNG"))
            fehler << QStringLiteral("Textur ") + QString::fromUtf8(name);
    return fehler;
}

} // namespace standardinhalt
