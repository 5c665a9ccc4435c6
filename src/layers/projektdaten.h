#pragma once
// The drawing information: 58 named text variables (name, value, meaning). Rows 0..46 belong
// to the drawing, the others are supplied by the system. A text whose first line is exactly a
// variable's name is shown with the variable's value.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

inline constexpr int kProjektdatenzeilen = 58;
/// last row that belongs to the drawing (cleared for a new or opened drawing)
inline constexpr int kLetzteZeichnungszeile = 46;

enum Projektdatenzeile : int {
    kZeileBauhName = 0,
    kZeileBauhAnrede = 1,
    kZeileBauhBem = 8,
    kZeileProjName = 9,
    kZeileProjDatum = 10,
    kZeileProjDateiName = 11,
    kZeileProjBem = 18,
    kZeileArchName = 19,
    kZeileArchAnrede = 20,
    kZeileArchBem = 27,
    kZeileDateiName = 28,
    kZeileGeschossName = 29,
    kZeileMaszStab = 30,
    kZeileFreiText = 31,
    kZeileRKVersion = 32,
    kZeileLetzteAenderungBenutzer = 33,
    kZeileLetzteAenderungDatum = 34,
    kZeileErsteAenderungName = 35,
    kZeileLayerNr = 47,
    kZeileSubLayerNr = 48,
    kZeileXKoor = 49,
    kZeileYKoor = 50,
    kZeileKoor = 51,
    kZeileBlattname = 52,
    kZeileZeiMaszstab = 53,
    kZeileSublayername = 54,
    kZeileOLayername = 55,
    kZeileOSublayername = 56,
    kZeileOLayerMaszStab = 57,
};

/// the table: column 0 the variable name, 1 the value, 2 the meaning
extern QString projektdaten[kProjektdatenzeilen][3];

// Names into column 0, meanings into column 2, the macro language's version into row 32.
void projektdateninit();
// Empties the values of the drawing's own rows 0..46.
void projektdatenclear();

// Value of a row; an index outside 0..57 reads empty and is not written.
QString projektdatenwert(int zeile);
void projektdatensetzen(int zeile, const QString &wert);
// Row whose name is exactly this text, -1 when none (case and blanks count).
int projektdatenzeile(const QString &name);

// Today's date as DD.MM.YYYY.
QString projektdatentagesdatum();

// What a text needs to know of itself to be expanded.
struct Projektdatentext {
    double x = 0, y = 0;         // insertion point, stored units
    int planteil = 1, folie = 1; // the text's own layer and sub-layer
};
// Lines shown for a text whose first line names a variable (the lines themselves when it
// names none). werte: show the values (printing, exports, or the display switch on);
// otherwise rows 0..46 show "$", the meaning and "$" and the others stay as they are.
QStringList projektdatenzeilen(const QStringList &zeilen, const Projektdatentext &text, bool werte);
// The value of one row as a text shows it (lines joined by line breaks).
QString projektdatenberechnen(int zeile, const Projektdatentext &text);

/// 1 while the load-catchment dialog creates its title-block texts: the sheet name stays unexpanded
extern bool blattnamenichtexpandieren;

// Installed by app/projektdatenanbindung.cpp (`projektdatenquellenanbinden`); `heute` keeps
// its default, the clock.
struct Projektdatenquellen {
    std::function<QDate()> heute = [] { return QDate::currentDate(); }; // the clock's date (tests set it)
    std::function<QString()> makroversion = [] { return QString(); };    // version text of the macro language
    std::function<QString()> zeichnungsdateiname = [] { return QString(); }; // the save dialog's file name
};
extern Projektdatenquellen projektdatenquellen;
