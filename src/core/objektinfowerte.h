#pragma once
// What the object information routines read from the picked object for the information forms,
// which take them up in their show handlers.
#include <QString>
#include <cstdint>

/// z of a line's first and second end point
extern double importzwert, importywert;
/// pen, line style (negative: a filled area), layer and sub-layer (1-based) of the object
extern std::uint8_t infostift;
extern std::int16_t infolinienstil;
extern std::uint8_t infoplanteil;
extern std::uint8_t ebenenauswahl;
/// line-start and line-end symbol
extern std::uint8_t infolinienanfang, infolinienende;
/// 1 when the line has a pen above 100 and lies on the layer "AK-System", respectively
/// "DQ-System"
extern std::uint8_t linieninfomodus, linieninfomodusdq;
/// 1 while an auxiliary line or arc is shown
extern std::uint8_t hilfsobjektinfo;
/// texture number (0 none) and scale in percent
extern std::int16_t texturindex;
extern std::uint8_t texturgroesse;
/// 1 when the group is a load-catchment area
extern std::uint8_t lasteinzugsinfo;
/// width ÷ height of the object (group extents, bitmap pixels, metafile)
extern double seitenverhaeltnis;
/// the user's login name, the matching author-table initials and the author row (comments)
extern QString kommentarbenutzer, kommentarkuerzel;
extern std::uint8_t kommentarautor;

// Width ÷ height; 1 where that has no finite value (no height), so the forms that keep the
// proportion stay usable.
double seitenverhaeltnisvon(double breite, double hoehe);
