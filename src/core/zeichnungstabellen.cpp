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

double feknotenwert[10] = {};
double fewerte2[10] = {};
std::int16_t fezustand = 0;
std::uint16_t fezustand2 = 0;
double fetoleranz = 0;
double fewert = 0;

double bqeingabewerte[6] = {};

double lewert1 = 0;
double lewert2 = 0;
double lewert3 = 0;

QString kommentarautoren[21][3];
double winkelsymbolgroesse = 20.0;
