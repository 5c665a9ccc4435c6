#pragma once
// The arrow tool: picking, frames, handle and move drags, grip edits, zoom window and the
// one-press sub-codes, with their XOR previews and the abort. Its services (`pfeildienste`) are
// installed by app/oberflaechenanbindung.cpp.
#include <QObject>
#include <cstdint>

/// unsnapped surface position of the press
extern std::int32_t klickstartx, klickstarty;
/// 1 when the press hit a sheet border in layout mode
extern std::uint8_t blattziehen;
/// grip picked by the press (1-based; 0 none)
extern std::int32_t griffpunktindex;
/// where the next-object search starts in trefferliste
extern std::uint16_t trefferindex;
/// the tool code an aborted zoom window returns to (set when the zoom starts)
extern std::uint16_t zoomvorwerkzeug;
/// the base-point step of a move drag (0 = the press point)
extern std::int32_t bezugspunktindex;
extern double bezugspunktaltx, bezugspunktalty;
/// scroll-bar positions before the last zoom window, for the previous view
extern std::int32_t altscrollx, altscrolly;
/// line style of the polygon whose grips were taken
extern std::int16_t grifflinienstil;
/// dimension kinds 1..6: distance of the dimension line from the measured points (plane
/// pixels); the direction of point 2 minus that of point 3, seen from point 1; kinds 7..9: the
/// x distance of grip 2 from grip 1
extern double griffabstand;
extern float griffwinkel;

void pfeilklick1(QObject *sender, double x, double y);
void pfeilklick2(QObject *sender, double x, double y);
void pfeilbewegen1(QObject *sender, double x, double y);
void pfeilbewegen2(QObject *sender, double x, double y);
void pfeilgummiband1();
void pfeilgummiband2();
void pfeilabbruch();
void pfeilgummibandloeschen();

// Takes the grip points of the object at objektposition and enters single-object editing
// where its type has grips.
void griffpunkteermitteln();

struct Werkzeugmodul;
// Puts the arrow tool's handlers into its row of the dispatch.
void pfeilhandlereinsetzen(Werkzeugmodul &m);

#include <QString>
#include <functional>

// What the arrow tool reaches in the main window and in modules above this folder.
struct Pfeildienste {
    std::function<bool()> doppeltegenauigkeit = [] { return false; }; // "Füllen mit doppelter Genauigkeit"
    std::function<void()> drehungabbrechen = [] {};                  // "Drehung abbrechen"
    std::function<void()> einzelelementfunktionenaktiv = [] {};
    std::function<void()> einzelelementfunktioneninaktiv = [] {};   // point editing ends
    // the drawing moved under a dragged sheet by (-dx, -dy): the views and the other sheets follow
    std::function<void(int dx, int dy)> blattverschoben = [](int, int) {};
    std::function<bool()> blattnichtverschieben = [] { return false; }; // "Blatt nicht verschieben"
    // the on-demand information form by name: created (false when that form does not exist),
    // then shown modally with the object's list position
    std::function<bool(const char *form)> informationsformerzeugen = [](const char *) { return false; };
    std::function<void(std::int32_t position)> informationsformzeigen = [](std::int32_t) {};
    std::function<void(std::int32_t position)> texteditieren = [](std::int32_t) {}; // texts and comments
    // the picked text's font and height for the text palette's boxes, its style bytes for the
    // current text style
    std::function<void(const QString &font, float hoehe, std::uint8_t stil1, std::uint8_t stil2, std::uint8_t stil3)>
        textattributeuebernehmen = [](const QString &, float, std::uint8_t, std::uint8_t, std::uint8_t) {};
    // the picture of "Eigenschaften übertragen": full pipette after a pick-up, else empty
    std::function<void(bool voll)> pipettezeigen = [](bool) {};
    // the author number stored with the comment at position
    std::function<std::uint8_t(std::int32_t position)> kommentarautornummer = [](std::int32_t) -> std::uint8_t {
        return 0;
    };
};
Pfeildienste &pfeildienste();

// "Nächstes Objekt suchen" (F9): selects the next candidate of the last pick alone.
void naechstesobjektsuchen();

// Fills the closed region under the surface pixel (x, y), as drawn, with the area colour: a new
// pixel-fill object over the region, in an undo step of its own.
void pixelfuellen(int x, int y);
