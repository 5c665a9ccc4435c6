#include "render/renderzustand.h"

std::int32_t stiftpixelbreiten[200];
double zeichenzoom = 0;
double bildaufbauzoom = 0;
std::uint64_t zeichnungslaeufe = 0;
std::int32_t bildaufbaubreite = 0;
std::int32_t bildaufbauhoehe = 0;
std::int32_t gruppentiefe = 0;
std::uint8_t gruppesichtbar = 0;
std::uint16_t objekttextur = 0;
std::uint8_t objekttexturgroesse = 0;
float objektschraffurdrehung = 0;
double textpositionx = 0;
double textpositiony = 0;
std::uint8_t textplanteil = 0;
std::uint8_t textfolie = 0;
double objektmassstab = 0;
std::uint8_t markierungsrahmenaktiv = 0;
std::uint8_t schraffurneuladen = 0;

std::uint8_t kurvenaufloesung = 1;
std::uint8_t kurvevollaufloesung = 0;
std::uint8_t pixelfuellungaktiv = 0;
std::uint8_t listenmusteraktiv = 0;

std::uint8_t metafileexport = 0;
std::uint8_t auswahldrucken = 0;
QString einheitenname = QStringLiteral("m");
std::int32_t makrozeichenstart = 0;
