#pragma once
// The vectoriser: straight runs of pixels as short vectors in picture coordinates, the eight
// merge passes that join staircases into slanted vectors, the transfer into line objects over
// the bitmap, and the two scanning methods (line drawings, area pictures).
#include <QImage>
#include <cstdint>
#include <vector>

struct tvektordaten {
    std::uint16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint8_t richtung = 0; // 1 horizontal, 2 vertical, 3 down-right, 4 down-left
    std::uint8_t frei = 0;
    std::uint16_t lauflaenge = 0;
    std::uint32_t farbe = 0;   // Windows colour value
    std::uint8_t geloescht = 0;
};

// The buffer, 1-based as the records are numbered (index 0 unused).
extern std::vector<tvektordaten> vektoren;
extern std::int32_t vektoranzahl, vektorkapazitaet, zusammengefasst;

void vektorenleeren();
void vektorspeichererweitern();
void vektoranhaengen(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2,
                     std::uint16_t lauflaenge, std::uint8_t richtung, std::uint32_t farbe);
// Merge pass 1..8 over the buffer; stops after a vector when a cancel was requested.
void vektorenzusammenfassen(int durchgang);
// The passes and the transfer into lines over the bitmap at bitmapposition (one undo step).
void vektorenuebertragen();

// The command "In &Vektoren umwandeln" on bitmapposition.
void bitmapvektorisieren();
// The methods on a picture, filling the buffer (no transfer): for tests and the benchmark.
void linienscannen(const QImage &bild);
void flaechenscannen(const QImage &bild);

bool farbenaehnlich(std::uint32_t a, std::uint32_t b);
int farbabstand(std::uint32_t a, std::uint32_t b);
