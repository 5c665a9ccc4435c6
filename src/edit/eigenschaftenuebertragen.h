#pragma once
// Taking up every property of one object and giving it to others ("Eigenschaften
// übertragen", tool 140), and the line-style setter of one object that the transfer uses.
#include <QString>
#include <cstdint>

struct Uebertragungseigenschaften {
    std::int32_t farbe = 0;
    std::int32_t zweitfarbe = 0;
    std::uint8_t zweifarbig = 0;
    std::uint8_t stift = 0;
    std::int16_t linienstil = 0;
    std::int16_t texturnummer = 0;
    std::uint8_t texturmassstab = 0;
    std::int16_t texturdrehung = 0;
    QString schraffur;
    float schraffurdrehung = 0;
    std::uint8_t mitrand = 0;
    std::int32_t randfarbe = 0;
    std::uint8_t transparenz = 0;
    std::uint8_t linienanfang = 0;
    std::uint8_t linienende = 0;
    std::int32_t farbe1 = 0; // the two colours of a gradient area or a text
    std::int32_t farbe2 = 0;
    bool zweifarben = false; // taken up from a gradient area or a text
    QString fontname; // empty: no text was taken up
    float texthoehe = 0;
    float textbreite = 0;
    float textwinkel = 0;
    std::uint8_t textausrichtung = 0;
    std::uint8_t stilbyte1 = 0, stilbyte2 = 0, stilbyte3 = 0;
    std::uint8_t zeilenabstand = 0;
    bool bemassung = false; // a dimension style was taken up (into bemassungsstilpuffer)
};

extern Uebertragungseigenschaften uebertragungseigenschaften;

// Lines, wall lines: unless a construction line, a style of 0 or more. Arcs, curves, polygons:
// a filled one (style below 1) keeps it unless the tool code is 120 or 140.
void objektlinienstilsetzen(std::int32_t p, std::int16_t stil);
// Fills uebertragungseigenschaften from the object at p.
void eigenschaftenaufnehmen(std::int32_t p);
// Gives the properties taken up last to the object at p, each where its kind has it.
void eigenschaftenuebertragen(std::int32_t p);
