#pragma once
// "Eigenschaften ersetzen": one value of a property replaced by another on the selected
// objects of the chosen kinds; with `alle` every value of the property is replaced. None
// takes an undo snapshot or redraws: the dialog does.
#include <QImage>
#include <QString>
#include <cstdint>

struct Ersetzungsarten {
    bool linien = false, boegen = false, kurven = false, wandlinien = false;
};

struct Flaechenarten {
    bool polygone = false, kurven = false, boegen = false;
};

// The twelve kinds of the colour replacement, in the order the dialog lists them.
struct Farbarten {
    bool linien = false, hilfslinien = false, ungefuelltebogen = false, ungefuelltekurven = false,
         gefuelltepolygone = false, gefuelltebogen = false, gefuelltekurven = false, schraffuren = false,
         raender = false, texte = false, bemassungen = false, wandlinien = false;
};

void stiftersetzen(std::uint8_t alt, std::uint8_t neu, const Ersetzungsarten &arten, bool alle);
// Positions of the line-style list (0 .. 86), turned into style codes first.
void linienstilersetzen(std::uint8_t altposition, std::uint8_t neuposition, const Ersetzungsarten &arten, bool alle);
// Construction-line kinds k (the guide-line styles 1 .. 5): 50 + k finite, 60 + k infinite; the
// form is kept.
void hilfslinienstilersetzen(int kalt, int kneu, bool alle);
void farbeersetzen(std::int32_t alt, std::int32_t neu, bool alle, const Farbarten &arten);
// Texts compare their size rounded to three decimals, dimensions exactly.
void texthoeheersetzen(bool alle, bool texte, bool bemassungen, double neu, double alt);
void schriftartersetzen(const QString &alt, const QString &neu, bool bemassungen, bool texte, bool alle);
/// the entry of the hatch lists that stands for no hatch
extern const QString ohneschraffur;
// Names as listed (ohneschraffur for none). fehlend: the old name is one of the hatches the
// drawing lacks; then every object of the drawing that uses it is fixed, selected or not.
void schraffurersetzen(const QString &alt, const QString &neu, const Flaechenarten &arten, bool alle, bool fehlend);
// altnummer: the drawing's texture number to replace (0 none). The new texture is the library
// picture `name` (empty: none), added to the drawing's textures when it is not there yet.
void texturersetzen(std::int16_t altnummer, const QString &name, const QImage &bild, const Flaechenarten &arten,
                    bool alle);
void transparenzersetzen(std::uint8_t alt, std::uint8_t neu, const Flaechenarten &arten, bool alle);
// A percentage as the transparency byte: round(256 - 2.55 p) modulo 256 (0 % is 0, opaque).
std::uint8_t transparenzbyte(double prozent);
