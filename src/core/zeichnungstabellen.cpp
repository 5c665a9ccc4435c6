#include "core/zeichnungstabellen.h"

std::uint8_t freihandueberstandart = 0;
double freihandfaktor = 3.0;
double freihandauslenkungen = 10.0;
double freihandueberstand = 5.0;

QStringList bildtexturnamen;
QVector<QImage> texturbilder;
std::int32_t texturanzahl = 0;

void texturenleeren()
{
    bildtexturnamen.clear();
    texturbilder.clear();
    texturanzahl = 0;
}

std::int32_t zeichnungstextur(const QString &pfad, const QImage &bild)
{
    const qsizetype schnitt = pfad.lastIndexOf(QLatin1Char('/'));
    const QString schluessel = (schnitt >= 0 ? pfad.mid(schnitt + 1) : pfad).toUpper();
    const QString stamm = schluessel.chopped(std::min<qsizetype>(4, schluessel.size()));
    for (int i = 0; i < texturanzahl && i < bildtexturnamen.size(); ++i) {
        const QString &e = bildtexturnamen[i];
        if (e.chopped(std::min<qsizetype>(4, e.size())) == stamm)
            return i;
    }
    const std::int32_t j = texturanzahl;
    // The list may hold entries past the count (a file that named fewer): they go first.
    while (bildtexturnamen.size() > j)
        bildtexturnamen.removeLast();
    while (texturbilder.size() > j)
        texturbilder.removeLast();
    bildtexturnamen << schluessel;
    texturbilder << bild.copy();
    ++texturanzahl;
    return j;
}

double feknotenwert[10] = {};
double fewerte2[10] = {};
std::int16_t fezustand = 0;
std::uint16_t fezustand2 = 0;
double fetoleranz = 0.2;
double fewert = 0;

double bqeingabewerte[6] = {0, 1.0, 1.0, 1.0, 1.0, 1.0};

double lewert1 = 10.0;
double lewert2 = 7.5;
double lewert3 = 10.0;

void modulstartwerte()
{
    fetoleranz = 0.2;
    fezustand = 0;
    fezustand2 = 0;
    for (int i = 1; i <= 5; ++i)
        bqeingabewerte[i] = 1.0;
    lewert1 = 10.0;
    lewert2 = 7.5;
    lewert3 = 10.0;
}

QString kommentarautoren[21][3];
double winkelsymbolgroesse = 20.0;

std::int32_t flaechenfarben[46] = {
    0,
    // RGB triples in the order of the palette, as Windows colour values (red in the low byte)
#define RGBW(r, g, b) (std::int32_t((r) | ((g) << 8) | ((b) << 16)))
    RGBW(0, 0, 0),       RGBW(64, 64, 64),    RGBW(128, 128, 128), RGBW(192, 192, 192), RGBW(255, 255, 255),
    RGBW(255, 192, 192), RGBW(255, 128, 128), RGBW(255, 64, 64),   RGBW(255, 0, 0),     RGBW(192, 0, 0),
    RGBW(128, 0, 0),     RGBW(128, 64, 0),    RGBW(192, 128, 0),   RGBW(255, 128, 0),   RGBW(255, 192, 0),
    RGBW(255, 255, 0),   RGBW(255, 255, 128), RGBW(255, 255, 192), RGBW(192, 255, 192), RGBW(128, 255, 128),
    RGBW(64, 255, 64),   RGBW(0, 255, 0),     RGBW(0, 192, 0),     RGBW(0, 128, 0),     RGBW(0, 128, 64),
    RGBW(0, 192, 128),   RGBW(0, 255, 192),   RGBW(0, 255, 255),   RGBW(128, 255, 255), RGBW(192, 255, 255),
    RGBW(192, 192, 255), RGBW(128, 128, 255), RGBW(64, 64, 255),   RGBW(0, 0, 255),     RGBW(0, 0, 192),
    RGBW(0, 0, 128),     RGBW(64, 0, 128),    RGBW(128, 0, 192),   RGBW(192, 0, 255),   RGBW(255, 0, 255),
    RGBW(255, 64, 255),  RGBW(255, 128, 255), RGBW(255, 192, 255), RGBW(255, 0, 192),   RGBW(255, 0, 128),
#undef RGBW
};
