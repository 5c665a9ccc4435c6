#pragma once
// Selection by category and property over the whole list, and the inversion of the selection.
#include <QString>
#include <cstdint>

// The element categories of the menus "Auswahl aller sichtbaren", "Auswahl aufheben für alle"
// and "Auswahl aufheben außer für alle".
enum class Kategorie : std::uint8_t {
    Hilfslinien,
    Linien,
    Markerpunkte,
    Kreise,
    Kurven,
    Polygone,
    Freihandobjekte,
    Texte,
    Kommentare,
    Bemassungen,
    Hoehenkoten,
    Bitmaps,
    Fuellungen,
    Metafiles,
    Verlaeufe,
    Schraffuren,
    Texturen,
    Transparenzen,
    Flaechen,
};

// Replaces the selection by every present, selectable member of the category; members of
// groups are taken one by one, group markers never.
void kategoriemarkieren(Kategorie k);
// Deselects the selectable members; the rest of the selection stays.
void kategorieabwaehlen(Kategorie k);
// Deselects everything that is no member, whatever its state.
void nurkategoriebehalten(Kategorie k);

// How "Länge...", "Durchmesser..." and "Schriftgröße..." compare: "kleiner", "gleich", "größer".
enum class Suchvergleich : std::uint8_t { Kleiner, Gleich, Groesser };
extern Suchvergleich suchvergleich;
/// last values of the property searches; they prefill the next search of their kind
extern double suchwinkel;
extern double suchlaenge;
extern double suchdurchmesser;
extern double suchschriftgroesse;
extern QString suchschriftart;
extern std::int32_t suchschriftartindex;

// Each replaces the selection by the present, selectable objects with the property.
void nachfarbemarkieren();
void nachstiftmarkieren();
void nachlinienstilmarkieren();
// Marker points (plain or construction style) whose line-end symbol code is the given type.
void nachmarkertypmarkieren(std::uint8_t typ);
void nachhilfsmarkertypmarkieren(std::uint8_t typ);
// Lines by length in the drawing unit at the active layer's scale.
void nachlaengemarkieren();
// Lines whose direction is suchwinkel or differs from it by exactly 180 degrees.
void nachwinkelmarkieren();
// Circles and circular arcs by diameter in the drawing unit at the active layer's scale.
void nachdurchmessermarkieren();
void nachschriftgroessemarkieren();
void nachschriftartmarkieren();

// Inverts the selection of every selectable entry; a group flips as a whole, from its begin to
// its matching end. Sets auswahlvorhanden when any entry passed the selectability test.
void auswahlumkehren();
