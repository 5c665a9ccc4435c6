#pragma once
// The program-wide working state that the store, the renderer and the tools share.
// Every variable starts as zero or empty; the settings readers, a new drawing and the file
// readers give them their values. Arrays carry one spare entry so that the 1-based readings
// and the "index minus one" readings of the callers both stay in bounds.
#include <QString>
#include <QtGlobal>
#include <cstdint>

// Rows of the per-line-style tables (styles 0..255).
inline constexpr int kLinienstilanzahl = 256;

// Font description of surface texts (height in logical units, weight 400/700, ...).
struct TLogFont {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    QString lfFaceName;
};

// ---- View, sheet and surface geometry ----
/// binding margin on the left (ini Zeichenhilfen "Heftrandlinks", default 0)
extern std::uint8_t heftrandlinks;
/// number of sheets of the drawing
extern std::int32_t blattanzahl;
/// number of the current sheet (1-based) among the drawing's sheets
extern std::int32_t aktuellesblatt;
/// width of the whole drawing area in stored units (surface width at zoom 1); the view is centred and bounded with it
extern std::int32_t flaechenbreite;
/// height of the whole drawing area in stored units
extern std::int32_t flaechenhoehe;
/// sheet width in sheet units (ini Projektoptionen Blattformat "Breite:", default 390)
extern std::int32_t blattbreite;
/// sheet height in sheet units (ini Projektoptionen Blattformat "Höhe:", default 270)
extern std::int32_t blatthoehe;
/// left offset of the sheet inside the drawing area in stored units ((flaechenbreite - blattbreite)/2); per-sheet copies in blattrechtecke
extern std::int32_t blattlinks;
/// top offset of the sheet inside the drawing area in stored units ((flaechenhoehe - blatthoehe)/2); per-sheet copies in blattrechtecke
extern std::int32_t blattoben;
/// zoom of the main view in stored units per surface pixel: stored coordinate = surface coordinate × zoomfaktor + scroll offset (`bildversatzx`, `bildversatzy`); zooming in divides it, zooming out multiplies it
extern double zoomfaktor;
/// x of the coordinate zero point in stored units (sheet left + 20 at start; moved with sheets and views)
extern double nullpunktx;
/// y of the coordinate zero point in stored units (sheet bottom - 20 at start)
extern double nullpunkty;
/// layout mode flag (ini Zeichenhilfen "Layoutmodus", default 1)
extern std::uint8_t layoutmodus;
/// left edge of the selection frame in unscrolled pixels (drawing coordinate ÷ zoom): extents minimum ÷ zoom − 10; also the frame of a partial redraw
extern std::int32_t rahmenlinks;
/// top edge of the selection frame in unscrolled pixels (extents minimum ÷ zoom − 10)
extern std::int32_t rahmenoben;
/// right edge of the selection frame in unscrolled pixels (extents maximum ÷ zoom + 10)
extern std::int32_t rahmenrechts;
/// bottom edge of the selection frame in unscrolled pixels (extents maximum ÷ zoom + 10)
extern std::int32_t rahmenunten;
/// top edge in surface pixels of the clipping rectangle
extern std::int32_t clipoben;
/// bottom edge in surface pixels of the clipping rectangle
extern std::int32_t clipunten;
/// right edge in surface pixels of the clipping rectangle
extern std::int32_t cliprechts;
/// left edge in surface pixels of the clipping rectangle for the renderer and the line clip routines
extern std::int32_t cliplinks;

// ---- Units and scales ----
/// drawing unit factor (ini Projektoptionen "Faktor", default 0.001: entered value in the unit -> stored value); with einheitenname and einheit
extern double einheitenfaktor;
/// drawing unit code (ini Projektoptionen key "Einheit", default 3; a value above 8 falls back to 3 with the name "m")
extern std::uint8_t einheit;
/// per-layer scale (1-based by layer; 0 = use the drawing scale)
extern double planteilmassstaebe[251];
/// drawing scale denominator (ini Projektoptionen key "Maßstab", default 100)
extern double massstab;

// ---- Layers and sub-layers ----
/// do not draw objects of protected layers (ini Schutz "nicht zeichnen")
extern std::uint8_t schutznichtzeichnen;
/// per layer, indexed by the layer number 1 .. 250 (entry 0 unused): 1 = intersect its walls again
extern std::uint8_t waendeplanteile[253];
/// menu state Alles sichtbar: all layers and sub-layers visible
extern std::uint8_t allesichtbar;
/// draw objects on inactive layers grey (ini Graueinstellungen "Planteile"; also "grauplanteildruck" for printing)
extern std::uint8_t graueplanteile;
/// draw objects on inactive sub-layers grey (ini Graueinstellungen "Folien")
extern std::uint8_t grauefolien;
/// grey inactive layers also when printing ("auch beim Drucken"; ini "grauplanteildruck")
extern std::uint8_t grauplanteildruck;
/// grey inactive sub-layers also when printing ("auch beim Drucken"; ini "graufoliedruck")
extern std::uint8_t graufoliedruck;
/// which layers are shown: 0 only the active one, 1 all, 2 the chosen ones
extern std::int16_t planteilanzeige;
/// per layer, which sub-layers are shown: 0 only the current one, 1 all, 2 the chosen ones
extern std::uint8_t folienanzeige[251];
/// active sub-layer remembered per layer (index layer-1)
extern std::uint8_t planteilfolien[251];
/// per layer: 1 = shown when the chosen layers are shown (planteilanzeige 2); set in the layers dialog; stored with views;
/// 2 = not shown, as 0, and frozen in the DXF file it came from, so that the export writes it back frozen
extern std::uint8_t planteilsichtbar[251];
/// per layer and sub-layer: 1 = sub-layer visible (used when the chosen sub-layers are shown; stored with views and in drawing files)
extern std::uint8_t foliensichtbar[251][251];
/// active sub-layer (shown as "Unterebene") of the active layer, 1 to 250
extern std::uint8_t aktivefolie;
/// active layer (shown as "Ebene"), 1 to 250; new objects are stamped with it
extern std::uint8_t aktivesplanteil;
/// 1 while the sub-layers import merges sub-layers (suppresses activation and repaint)
extern std::uint8_t folienimportaktiv;

// ---- Current drawing attributes, pens and line styles ----
/// current two-colour setting given to selected objects by zweifarbigsetzenauswahl
extern std::uint8_t aktuellzweifarbig;
/// background colour of a hatched area (main-window panel "Hintergrundfarbe"); the hatch lines themselves take the object colour
extern std::int32_t schraffurfarbe;
/// background colour of the drawing surface (ini Stifte "Hintergrundfarbe")
extern std::int32_t hintergrundfarbe;
/// use hintergrundfarbe instead of white (ini Stifte "Hintergrund", default 0)
extern std::uint8_t hintergrund;
/// 1 = the hatched area has a background ("Mit Hintergrund", hint "Hintergrund bei schraffierten Polygonen"); the fill paints the polygon in schraffurfarbe before the hatch lines
extern std::uint8_t schraffurflag;
/// current line-start symbol ("Aktueller Linienanfang"; size steps added by the size track bar)
extern std::uint8_t linienanfang;
/// current line-end symbol ("Aktuelles Linienende")
extern std::uint8_t linienende;
/// 1 suppresses the pen remapping of the additional-information mode
extern std::uint8_t stiftumrechnung;
/// kind of each complex line style (radio buttons of the line styles dialog)
extern std::uint8_t linienstilmuster[21];
/// spacing of each complex line style (line styles dialog, Linien.ini "Abstand")
extern float linienstilabstand[21];
/// two values per line style (style s at the 0-based entries 2s − 2 and 2s − 1, set by the line styles dialog and the settings reader; 14.0 and 2.0 for style 2); the second is the number of dash and gap elements of the style, after which the dash walks of arcs and curves start again with the first element
extern double linienstilfaktoren[2 * kLinienstilanzahl];
/// dash and gap lengths of the line styles (12 doubles per style; line styles dialog)
extern double linienstilabstaende[12 * kLinienstilanzahl];
/// current line style ("Aktueller Linienstil"; 1..30 plain, 41/42, 51+ construction styles; -1 while a texture is dragged); stamped into new objects
extern std::int16_t aktuellerlinienstil;
/// current pen number ("Aktueller Zeichenstift"; ini Stifte "Zeichenstift"); stamped into new objects
extern std::uint8_t aktuellerstift;
/// current drawing colour for lines (TColor; ini Zeichenhilfen "Primärfarbe", default 0)
extern std::int32_t primaerfarbe;
/// line width per pen number (ini section "Stiftbreiten")
extern double stiftbreiten[256];
/// colour per pen number (ini Stiftbreiten keys "StiftFarbe0" to "StiftFarbe8")
extern std::int32_t stiftfarben[256];

// ---- Values returned by the object getters ----
/// two-colour flag of the object whose colour was fetched last by getanzeigefarbe/getzeichenfarbe (0 for other kinds)
extern std::uint8_t objektzweifarbig;
/// line-start symbol returned by the line getter (for a polygon, the symbol of its open start); codes 21 to 29 are marker points, 30 to 35 supports
extern std::uint8_t objektlinienanfang;
/// line-end symbol returned by the line getter
extern std::uint8_t objektlinienende;
/// spline kind of a spline object returned by its getter: 0 defined by control points, 1 through the points
extern std::uint8_t polygonmerkmal;
/// point number found by the polygon point search (used by the line getter for polygons)
extern std::uint16_t polygonpunktnummer;
/// fourth style byte of a text object, returned by the text-attribute getter (0 is returned as 100)
extern std::uint8_t textstilbyte4;
/// second style byte of a text object, returned by the text-attribute getter
extern std::uint8_t textstilbyte2;
/// third style byte of a text object, returned by the text-attribute getter
extern std::uint8_t textstilbyte3;
/// first style byte of a text object, returned by the text-attribute getter
extern std::uint8_t textstilbyte1;
/// gradient option interpolate in HLS of the area being drawn, output of getverlaufsart (1 for kind bytes 51..255), read by the gradient routines; the text renderer sets it for gradient text
extern std::uint8_t objektzusatzflag;
/// gradient option reverse colour circle (Farbkreis im Gegenuhrzeigersinn) of the area being drawn, output of getverlaufsart (1 for kind bytes 151..255), read by the gradient routines
extern std::uint8_t objektzusatzwert;
/// texture rotation in degrees of the object being drawn, written by gettextur; read by flaechefuellen
extern std::int16_t objekttexturdrehung;
/// 1 while the information dialog of an object is open (the dimension getter then keeps edited texts)
extern std::uint8_t objektinfoaktiv;
/// set to 1 by the full redraw for its duration and by the single-object draw routine; read by the colour getters
extern std::uint8_t objektgezeichnet;
/// sub-layer number of an object, written by the sub-layer getter of the object store
extern std::uint8_t objektfolie;
/// x of the first working point of the current tool / first point returned by object getters (line start, arc centre)
extern double punkt1x;
/// y of the first working point of the current tool / first point returned by object getters (line start, arc centre)
extern double punkt1y;
/// x of the second working point of the current tool / line end returned by the line getter
extern double punkt2x;
/// y of the second working point of the current tool / line end returned by the line getter
extern double punkt2y;
/// x of the third working point of the current tool
extern double punkt3x;
/// y of the third working point of the current tool
extern double punkt3y;
/// x of the fourth working point of the current tool
extern double punkt4x;
/// y of the fourth working point of the current tool
extern double punkt4y;
/// first radius of the arc/ellipse returned by the arc getter or of the arc being drawn
extern double radiusx;
/// second radius of the arc/ellipse returned by the arc getter or of the arc being drawn
extern double radiusy;
/// second colour (lines) or border colour (areas, arcs, Bezier curves) of the object whose colour was fetched last by getanzeigefarbe/getzeichenfarbe
extern std::int32_t objektzweitfarbe;
/// start angle (degrees) of the arc/ellipse returned by the arc getter or entered for a new arc
extern float startwinkel;
/// end angle (degrees) of the arc/ellipse returned by the arc getter or entered for a new arc
extern float endwinkel;
/// rotation angle (degrees) of the ellipse axes returned by the arc getter or computed for a new ellipse
extern float achsenwinkel;
/// line style number of an object, written by the line-style getter of the object store; -1 marks a texture
extern std::int16_t objektlinienstil;
/// pen number of an object, written by the pen getter of the object store
extern std::uint8_t objektstift;
/// colour of an object (TColor), written by the colour getter of the object store
extern std::int32_t objektfarbe;
/// layer number of an object, written by the layer getter of the object store
extern std::uint8_t objektplanteil;

// ---- Tool state and working values ----
/// current tool code (0 none, 100 arrow/selection, 200-213 construction, 300-319 measuring, 400-407 gradients, 700-706 walls ...); dispatches mouse events
extern std::uint16_t werkzeug;
/// 1 while the Ctrl key is held (key-down/up of the main window and the overview)
extern std::uint8_t strgtaste;
/// mode of the coordinate entry panel (tool buttons set 3 ...)
extern std::uint8_t koordinateneingabemodus;
/// coordinate display mode (ini Zeichenhilfen "Koordinaten in", default 1)
extern std::uint8_t koordinatenin;
/// option of the trim tool (tool buttons set 1/0)
extern std::uint8_t trimmenmodus;
/// circle tool option (tool buttons set 0/1)
extern std::uint8_t kreisbogenmodus;
/// multi-trim option of the trim tool
extern std::uint8_t trimmenmehrfach;
/// click counter of the current multi-step tool (reset when the tool starts)
extern std::uint16_t werkzeugzaehler;
/// corner mode of the rectangle tool: 0, 1 or 2 (tool buttons)
extern std::uint8_t eckenmodus;
/// fillet radius (ini Werkzeugeinstellungen "Abrundungsradius:", default 5)
extern double abrundungsradius;
/// arc definition mode: 0, 1 or 2 (tool buttons)
extern std::uint8_t bogenmodus;
/// chamfer length (ini Werkzeugeinstellungen "Fasenlänge:", default 5)
extern double fasenlaenge;
/// current rotation angle in degrees (rotate panel of the main window)
extern float drehwinkel;
/// 1 disables the coordinate entry fields while a tool takes its points from elsewhere
extern std::uint8_t koordinateneingabegesperrt;
/// working length/distance of the current tool (e.g. scroll step, wall or dimension length)
extern double laenge;
/// extents of the selected objects (or pick box of the hit test) in stored coordinates: x minimum
extern double bereichxmin;
/// extents of the selected objects: y minimum
extern double bereichymin;
/// extents of the selected objects: x maximum
extern double bereichxmax;
/// extents of the selected objects: y maximum
extern double bereichymax;
/// selection frame rectangle in stored coordinates: x minimum (copied from the extents, e.g. after select-all; point-in-frame test)
extern double auswahlrahmenxmin;
/// selection frame rectangle: y minimum
extern double auswahlrahmenymin;
/// selection frame rectangle: x maximum
extern double auswahlrahmenxmax;
/// selection frame rectangle: y maximum
extern double auswahlrahmenymax;
/// angle worked out by the measuring and dimension renderers (normalised by 180)
extern float messwinkel;
/// angle result of the geometry routines
extern float winkelergebnis;
/// angle snapped to the angle grid (measuring and rotation tools)
extern float rasterwinkelwert;
/// previous rubber-band position x (screen) to erase; -1 = none
extern double altepositionx;
/// previous rubber-band position y (screen) to erase; -1 = none
extern double altepositiony;
/// x of the first auxiliary working point (snap result of measuring and two-line tools)
extern double hilfspunkt1x;
/// y of the first auxiliary working point
extern double hilfspunkt1y;
/// x of the second auxiliary working point (second line of two-line tools)
extern double hilfspunkt2x;
/// y of the second auxiliary working point (second line of two-line tools)
extern double hilfspunkt2y;
/// x of the third auxiliary working point (mouse-down and scrolling)
extern double hilfspunkt3x;
/// y of the third auxiliary working point
extern double hilfspunkt3y;
/// list position of the first object picked by a two-object tool (trim, fillet ...; 0 = none); marked S2 in the store inspection window
extern std::int32_t werkzeugobjekt1;
/// list position of the bitmap object being edited by the bitmap module
extern std::int32_t bitmapposition;
/// x result of the intersection routines of the geometry module
extern double schnittpunktx;
/// y result of the intersection routines of the geometry module
extern double schnittpunkty;
/// x result point of the geometry routines (projection/intersection)
extern double ergebnispunktx;
/// y result point of the geometry routines
extern double ergebnispunkty;
/// third bound of the geometry module's range tests (set by the snap routines)
extern double grenzwert3;
/// fourth bound of the geometry module's range tests
extern double grenzwert4;
/// first bound used by the geometry module's range tests (set by the wall functions and the snap routines)
extern double grenzwert1;
/// second bound used by the geometry module's range tests
extern double grenzwert2;
/// horizontal offset of the text edit caret (moved with scrolling)
extern std::int32_t textversatzx;
/// vertical offset of the text edit caret (moved with scrolling)
extern std::int32_t textversatzy;
/// list position of the text object being edited (0 = none)
extern std::int32_t textobjektposition;
/// list position of the object being worked on (last picked object; set by the hit test, used by the information dialogs); marked S1 in the store inspection window
extern std::int32_t objektposition;

// ---- Snapping ----
/// angle snapping on (ini Zeichenhilfen "WinkelRaster", default 0; tool button)
extern std::uint8_t winkelraster;
/// snapping on (ini Zeichenhilfen "Fangaktiv", default 1)
extern std::uint8_t fangaktiv;
/// snap to end points (snap button 8 of the main window and the module dialogs)
extern std::uint8_t fangendpunkte;
/// snap to mid points ("Fangen auf Mittelpunkten")
extern std::uint8_t fangmittelpunkte;
/// snap to quadrant points ("Fangen auf Quadrantenpunkten")
extern std::uint8_t fangquadrantenpunkte;
/// snap to line-line intersections
extern std::uint8_t fangschnittll;
/// snap to line-circle intersections
extern std::uint8_t fangschnittlk;
/// snap to circle-circle intersections
extern std::uint8_t fangschnittkk;
/// snap to line-polygon intersections
extern std::uint8_t fangschnittlp;
/// snap to polygon-polygon intersections
extern std::uint8_t fangschnittpp;
/// snap to edges ("Fangen auf Kanten")
extern std::uint8_t fangkanten;
/// snap option (ini Zeichenhilfen "Fangen_afap", default 1)
extern std::uint8_t fangenafap;
/// snap option (ini Zeichenhilfen "Fangen_sfap", default 1)
extern std::uint8_t fangensfap;
/// snap option (ini Zeichenhilfen "Fangen_sfsp", default 1)
extern std::uint8_t fangensfsp;

// ---- Display switches ----
/// how circle centres are shown (ini Kreise "Mittelpunkte")
extern std::uint8_t kreismittelpunkte;
/// draw transparency (1 at start; "Transparenz" command toggles)
extern std::uint8_t transparenzanzeigen;
/// show comments ("Kommentare" command; comments are then selectable)
extern std::uint8_t kommentaresichtbar;
/// suppresses the selection colour in the display-colour getter
extern std::uint8_t keineauswahlfarbe;
/// border visible (ini Rand "sichtbar", default 0)
extern std::uint8_t randsichtbar;
/// blink colour (ini Werkzeugeinstellungen "Farbe", default 65280)
extern std::int32_t blinkfarbe;
/// current phase of selection blinking (timer)
extern std::uint8_t blinkphase;
/// show marker points ("Markerpunkte" command)
extern std::uint8_t markerpunktesichtbar;
/// show construction lines (tool button / "Hilfslinien" command)
extern std::uint8_t hilfsliniensichtbar;
/// show project data (ini Zeichenhilfen "Projektdaten", default 0)
extern std::uint8_t projektdatenanzeigen;
/// colour used for selected objects (ini Darstellung, "Farbe von markierten Objekten", default 3)
extern std::uint8_t markierungsfarbmodus;
/// optimised screen display (ini Darstellung "optimiert")
extern std::uint8_t darstellungoptimiert;
/// 1 while marker points are shown (set by a timer, cleared after the marker-point dialog)
extern std::uint8_t markerpunkteanzeige;
/// show size values while drawing (ini Zeichenhilfen "Größenangaben", default 1)
extern std::uint8_t groessenangaben;
/// 1 = crosshair cursor on the drawing surface (ini Zeichenhilfen "Fadenkreuz", default 1)
extern std::uint8_t fadenkreuz;
/// edge rulers shown (menu "&Lineal", tool button "Randlineale")
extern std::uint8_t linealsichtbar;
/// show bitmaps (tool button / "Bitmaps" command; stored with views)
extern std::uint8_t bitmapssichtbar;
/// show gradients (tool button / gradients command; stored with views)
extern std::uint8_t farbverlaeufesichtbar;
/// show the zero point (ini Zeichenhilfen "Nullpunkt sichtbar", default 1)
extern std::uint8_t nullpunktsichtbar;
/// 1 while the additional-information mode is on ("Zusatzinformationen" command); the pen getter then remaps pen numbers
extern std::uint8_t zusatzinformationen;
/// 1 = show the frame drawn up with the mouse (command to show the frame drawn up)
extern std::uint8_t rahmenanzeige;
/// show the grid (tool button / "Raster" command)
extern std::uint8_t rastersichtbar;
/// 1 suppresses the highlight colour of selected objects (dimension dialog preview)
extern std::uint8_t keinemarkierungsfarbe;
/// show lines ("Linien" command; 1 at start)
extern std::uint8_t liniensichtbar;
/// polygons and Bezier curves can be selected/snapped (1 at start)
extern std::uint8_t polygonewaehlbar;
/// show hatches (tool button / "Schraffuren" command; stored with views)
extern std::uint8_t schraffurensichtbar;
/// show textures (tool button / "Texturen" command)
extern std::uint8_t texturensichtbar;
/// show texts (tool button / "Beschriftungen" command; stored with views)
extern std::uint8_t beschriftungensichtbar;
/// accelerated screen display of freehand lines (ini FreihandLinien "Beschleunigte Bildschirmdarstellung")
extern std::uint8_t beschleunigteanzeige;
/// show areas (tool button / "Flächen" command; stored with views)
extern std::uint8_t flaechensichtbar;
/// show the sheet border (ini Zeichenhilfen "Blattrand", default 1)
extern std::uint8_t blattrand;
/// 1 = draw lines with their pen widths and colours (tool button; toggled by the Stiftbreiten/Farben command; stored with views)
extern std::uint8_t stiftbreitenanzeigen;
/// draw line styles (tool button / "Linienstile" command; stored with views)
extern std::uint8_t linienstilesichtbar;
/// show dimensions (tool button / "Vermaßung" command; stored with views)
extern std::uint8_t bemassungensichtbar;

// ---- Operation flags ----
/// 1 after a fill operation asked for a full refresh
extern std::uint8_t bildschirmrefresh;
/// 1 = the settings groups are written at program exit; cleared at start and by configuration restore or reset, set by every full redraw that draws objects
extern std::uint8_t einstellungenschreiben;
/// 1 while a macro draws (object drawing takes the macro path)
extern std::uint8_t makrozeichnen;
/// 1 while a macro waits for interactive input on the drawing surface (tool code 39)
extern std::uint8_t makroeingabe;
/// 1 while the mouse rests over a panel (timer-driven preview)
extern std::uint8_t panelmauswarten;
/// 1 = the next bitmap created becomes a pixel-fill area (type 39)
extern std::uint8_t makrobitmapmodus;
/// 1 while the pan timer moves the view
extern std::uint8_t pantimeraktiv;
/// 1 while the bitmap information dialog draws its preview: `alphablenden` then blends into that dialog's picture
extern std::uint8_t bitmapneuzeichnen;
/// set by the edit operations when wall lines changed; the next full redraw first runs the wall intersection and clears it
extern std::uint8_t waendegeaendert;
/// set to 1 when an object with transparency (byte not 0 or 255) was met while drawing
extern std::uint8_t transparenzvorhanden;
/// groups are treated as units when selecting, and symbol and detail groups are shown; toggled by the view command "S&ymbole " (ini Zeichenhilfen "Gruppen", default 1)
extern std::uint8_t gruppenmodus;
/// 1 while the emergency save runs (no questions on close)
extern std::uint8_t notsicherungaktiv;
/// 1 while a file is dragged from the file list (autosave and undo state kept)
extern std::uint8_t dateiziehen;
/// 1 while a drawing, symbol or exchange file is being read or written; saving, the integrity check and the command refresh wait while it is 1
extern std::uint8_t gespeichertflag;
/// object count used by the repaint while the sub-layers import runs
extern std::int32_t zeichenobjektanzahl;
/// 1 while a move operation of the selected objects is pending (tested before changing the pen or fixing objects)
extern std::uint8_t verschiebenaktiv;
/// 1 while a copy operation (move with copy) is pending
extern std::uint8_t kopierenaktiv;
/// 1 = the next full redraw redraws only the frame rectangle (`rahmenlinks` .. `rahmenunten`) widened by 20 pixels; cleared at the end of every full redraw
extern std::uint8_t bereichsrefresh;
/// set to 1 to stop a running repaint of the drawing (cleared when drawing starts)
extern std::uint8_t abbruchflag;
/// 1 while the selection frame is drawn on the surface
extern std::uint8_t rahmengezeichnet;
/// 1 while the mouse is over the empty tool panel (toolbox cursor and crosshair handling)
extern std::uint8_t leerpanelaktiv;
/// 1 suppresses mouse-move handling until the next tick of the main timer (set after many operations and when windows are resized)
extern std::uint8_t mausbewegungsperre;
/// 1 while a quick display is active (repaint timer then skips)
extern std::uint8_t schnellanzeigeaktiv;
/// 1 while the overview window is open
extern std::uint8_t uebersichtoffen;
/// 1 after the overview lost the focus: the next mouse-down on the drawing surface only returns the focus
extern std::uint8_t uebersichtverlassen;
/// 1 while a long operation runs (autosave, bitmap processing); mouse handling and tool start are suppressed; cleared at its end and on exceptions
extern std::uint8_t beschaeftigt;
/// 1 when the user cancelled a long operation from its progress dialog
extern std::uint8_t abbruchangefordert;
/// 1 while a side panel mode is active (repaint timer then skips)
extern std::uint8_t panelmodus;
/// undo depth: 100, 50 or 10
extern std::int8_t undotiefe;
/// 1 while objects removed by the load-catchment dialog join the undo step already open
extern std::uint8_t netzgeloescht;

// ---- Printing and export ----
/// 1 while the DWG/DXF export dialog runs (cleared at start)
extern std::uint8_t dwgexportflag;
/// how splines and Bezier curves are exported to DXF ("Splines && Bézierkurven" choice)
extern std::uint8_t dxfsplinemodus;
/// 1 while the MBA export runs (0 for PLA)
extern std::uint8_t mbaexportaktiv;
/// 1 when a large print job (more than 300 units) is optimised
extern std::uint8_t druckgross;
/// print segments option (ini Drucken "Segmente")
extern std::uint8_t drucksegmente;
/// limit textures to 64 KB when printing (print-dialog check box "Texturen auf 64 KB begrenzen", ini key "Texturgrenze"): texture tiles at most 147 px per side on the printer, filled through a clip region
extern std::uint8_t texturgrenze;
/// construction-line print option (ini section Drucken, default 0)
extern std::uint8_t hilfsliniendruck;
/// print option check box of the extended print settings
extern std::uint8_t druckoption3;
/// 1 while a module dialog (BQ) exports its system as a drawing file through the general export; the export dialog then skips its own preparations
extern std::uint8_t systemexport;
/// 1 while stored views are printed (0 for ordinary printing)
extern std::uint8_t ansichtendruck;
/// 1 while exporting DWG/DXF (0 for PLA export)
extern std::uint8_t dwgexportaktiv;
/// 1 after the export dialog has been prepared (avoids repeating the preparation)
extern std::uint8_t exportvorbereitet;
/// clipboard export format choice (ini Clipboard "Clipboardexport", default 0)
extern std::uint8_t clipboardexport;
/// 1 while the current sub-layer is saved as a drawing of its own (the export dialog and the render filter then take only that sub-layer)
extern std::uint8_t folienexport;

// ---- Analysis-module dialogs ----
/// 1 while the GE module dialog runs in H-Last mode ("Grundrisseingabe H-Last-Programm"); the module tests points against its plate polygon
extern std::uint8_t hlmodulaktiv;
/// 1 while the GE module dialog runs in Deckenscheibe mode ("Grundrisseingabe Deckenscheibe-Holz")
extern std::uint8_t dsmodulaktiv;
/// 1 while the AK module dialog is open (set around its ShowModal)
extern std::uint8_t akmodulaktiv;
/// 1 while the DQ module dialog is open
extern std::uint8_t dqmodulaktiv;
/// 1 while the SW module dialog is open
extern std::uint8_t swmodulaktiv;
/// 1 while the FK module dialog is open
extern std::uint8_t fkmodulaktiv;
/// 1 while the BQ module dialog is open
extern std::uint8_t bqmodulaktiv;
/// 1 while the LE module dialog is open; selected objects are then reported in red (255) by the colour getter
extern std::uint8_t lemodulaktiv;
/// layer active before the FE module dialog opened
extern std::uint8_t feplanteil;
/// layer that was active before the HL module dialog opened (restored after it)
extern std::uint8_t hlplanteil;
/// layer active before the AK module dialog opened
extern std::uint8_t akplanteil;
/// layer active before the DQ module dialog opened
extern std::uint8_t dqplanteil;
/// layer active before the SW module dialog opened
extern std::uint8_t swplanteil;
/// layer active before the FK module dialog opened
extern std::uint8_t fkplanteil;
/// layer active before the BQ module dialog opened
extern std::uint8_t bqplanteil;
/// layer active before the LE module dialog opened
extern std::uint8_t leplanteil;

// ---- Dimension settings (new dimensions and the selected dimension) ----
/// background colour of dimension texts of the selected dimension (white at start)
extern std::int32_t masstexthintergrund;
/// background colour of the texts of new dimensions and of those a symbol brings (dimension
/// settings; white at start, not stored)
extern std::int32_t masshintergrundfarbe;
/// holds, while a dimension is drawn, the text style bits of that dimension copied by getbemassung from its record: 1 bold, 2 italic, 4 underlined, 16 opaque background
extern std::uint8_t objektmasstextstil;
/// style bits of dimension texts: 1 bold, 2 italic, 4 underlined, 16 background
extern std::uint8_t masstextstil;
/// reference level given to new level marks (dimension kinds 12 and 13) and to the selected ones
extern double kotenbezug;
/// reference value ("Bezugsgröße", millimetres) of the dimension being drawn or picked, copied from its record by the dimension getter
extern double objektkotengroesse;
/// size of level (Kote) symbols for new dimensions (ini Vermassung "kotengroesse")
extern double kotengroesse;
/// symbol size in millimetres of the level mark being drawn or picked ("Größe des Symbols"); 0 means 4 mm
extern double kotenbreite;
/// level-dimension display option stored in dimension records for dimension kinds below 12
extern std::uint8_t kotendarstellung;
/// 1 when `getzeichenfarbe` returned a selection colour for the object fetched last, else 0; the dimension renderers then keep the object colour for edited values
extern std::uint8_t editiertemasszahl;
/// distance between chained dimension lines (ini Vermassung, default 10)
extern double masslinienabstand;
/// extension-line pen of the selected dimension
extern std::uint8_t objektmasshilfslinienstift;
/// pen of extension lines for new dimensions (default 3)
extern std::uint8_t masshilfslinienstift;
/// "bei Platzmangel nach rechts" of the selected dimension
extern std::uint8_t objektplatzmangelrechts;
/// "bei Platzmangel nach rechts" for new dimensions
extern std::uint8_t platzmangelrechts;
/// print edited dimension values in their colour (ini Vermassung "EditDrucken")
extern std::uint8_t masseditdrucken;
/// keep edited dimension values (ini Zeichenhilfen "EditierteVermassung", default 1)
extern std::uint8_t editiertevermassung;
/// 1 when the selected dimension has an edited value text
extern std::uint8_t masseditiert;
/// colour for edited dimension values (ini Vermassung "EditFarbe", default 16711871)
extern std::int32_t masseditfarbe;
/// "Maßeinheit anzeigen" of the selected dimension
extern std::uint8_t objektmasseinheitanzeigen;
/// "Maßeinheit anzeigen" for new dimensions (option bit 0)
extern std::uint8_t masseinheitanzeigen;
/// "Dezimaldarstellung englischer Einheiten" of the selected dimension; with it the imperial units use decimal conversion in rulers and dimension texts; stored in the drawing settings
extern std::uint8_t objektdezimalenglisch;
/// "Dezimaldarstellung englischer Einheiten" for new dimensions (option bit 1)
extern std::uint8_t dezimalenglisch;
/// sign R on radius dimensions of the selected dimension
extern std::uint8_t objektzeichenradius;
/// sign D on diameter dimensions of the selected dimension
extern std::uint8_t objektzeichendurchmesserd;
/// sign M before the value of the selected dimension
extern std::uint8_t objektzeichenm;
/// sign Ø on diameter dimensions of the selected dimension
extern std::uint8_t objektzeichendurchmesser;
/// "Gradzeichen bei Winkelbemaßung" of the selected dimension
extern std::uint8_t objektgradzeichen;
/// sign R on radius dimensions for new dimensions (option bit 2)
extern std::uint8_t zeichenradius;
/// sign D on diameter dimensions for new dimensions (option bit 3)
extern std::uint8_t zeichendurchmesserd;
/// sign M before the value for new dimensions
extern std::uint8_t zeichenm;
/// sign Ø on diameter dimensions for new dimensions (option bit 4)
extern std::uint8_t zeichendurchmesser;
/// "Gradzeichen bei Winkelbemaßung" for new dimensions (option bit 5)
extern std::uint8_t gradzeichen;
/// dimension/line parameter (0.35 at start; DVG import sets it to a value/1000); stored in the drawing settings and written to MBA files
extern double massparameter1;
/// second such parameter (0.35 at start); stored in the drawing settings
extern double massparameter2;
/// dimension drawing distance (2.0 at start; divided by zoomfaktor in the dimension renderer); stored in the drawing settings
extern double massparameter3;
/// second dimension drawing distance (0 at start); stored in the drawing settings
extern double massparameter4;
/// dimension text height of the selected dimension (dimension getter; default 3.5; DVG import sets it from the text size)
extern float objektmasstexthoehe;
/// tolerance text height of the selected dimension
extern float objekttoleranztexthoehe;
/// tolerance text height for new dimensions (ini Vermassung "tth", default 2.5)
extern float toleranztexthoehe;
/// "gefüllt zeichnen" of the selected dimension
extern std::uint8_t objektmassgefuellt;
/// "gefüllt zeichnen" (filled line ends) for new dimensions
extern std::uint8_t massgefuellt;
/// text position of the selected dimension; stored in the drawing settings
extern std::uint8_t objektmasstextposition;
/// line-end style of the selected dimension; stored in the drawing settings
extern std::uint8_t objektmasslinienende;
/// number format (decimals 0..3 / architectural) of the selected dimension, read by the dimension getter; 0..3 select the formatting in the dimension renderer
extern std::uint8_t objektmassdarstellung;
/// "Zeichen ± vor einzeiligen Toleranzen" of the selected dimension
extern std::uint8_t objekttoleranzplusminus;
/// "einzeilige Toleranzangaben nicht hochstellen" of the selected dimension
extern std::uint8_t objekttoleranznichthoch;
/// "Zeichen ~ vor der Maßzahl" of the selected dimension
extern std::uint8_t objektzeichentilde;
/// "Zeichen ± vor einzeiligen Toleranzen" for new dimensions (ini "tol" bit 0)
extern std::uint8_t toleranzplusminus;
/// "einzeilige Toleranzangaben nicht hochstellen" for new dimensions (ini "tol" bit 1)
extern std::uint8_t toleranznichthoch;
/// "Zeichen ~ vor der Maßzahl" for new dimensions (ini "tol" bit 2)
extern std::uint8_t zeichentilde;
/// position of the dimension text for new dimensions: above, on, below the dimension line or manual (ini Vermassung "mtp")
extern std::uint8_t masstextposition;
/// line-end style of new dimensions: 0 arrow ("Pfeil"), 1 slash ("Schrägstrich"), 2 circle ("Kreis"), 3 none ("ohne"); ini Vermassung key "ende"
extern std::uint8_t masslinienende;
/// dimension text height for new dimensions (default 3.5)
extern float masstexthoehe;
/// number format of dimension values for new dimensions: decimals 0 to 3 or architectural (default 4)
extern std::uint8_t massdarstellung;
/// "Keine Nullen anhängen" for new dimensions
extern std::uint8_t keinenullen;
/// "Keine Nullen anhängen" of the selected dimension
extern std::uint8_t objektkeinenullen;
/// 1 while the automatic dimensioning tool is active (tool buttons set/clear it; macro reads it)
extern std::uint8_t bemassungautomatik;
/// "Maßlinie ausblenden" of the selected dimension
extern std::uint8_t masslinieausblenden;
/// overshoot of dimension lines for new dimensions (default 1.5)
extern float masslinienueberstand;
/// dimension line overshoot of the selected dimension
extern float objektmasslinienueberstand;
/// overshoot of extension lines for new dimensions (default 2.5)
extern float masshilfslinienueberstand;
/// extension-line overshoot of the selected dimension
extern float objektmasshilfslinienueberstand;
/// length of extension lines for new dimensions (default 2.5; −1 = up to the measured point)
extern float masshilfslinienlaenge;
/// extension-line length of the selected dimension
extern float objektmasshilfslinienlaenge;
/// size of dimension line ends for new dimensions (default 1.414)
extern float massbegrenzungsgroesse;
/// size of the dimension line ends of the selected dimension
extern float objektmassbegrenzungsgroesse;
/// pen of dimension line ends for new dimensions (default 3)
extern std::uint8_t massbegrenzungsstift;
/// pen of the line ends of the selected dimension
extern std::uint8_t objektmassbegrenzungsstift;
/// pen of dimension lines for new dimensions (default 3)
extern std::uint8_t masslinienstift;
/// pen of the selected dimension
extern std::uint8_t objektmassstift;
/// line style of dimension lines for new dimensions (ini Vermassung "Masslinienstil", default 1)
extern std::uint8_t masslinienstil;
/// line style of the selected dimension
extern std::uint8_t objektmasslinienstil;
/// "Darstellung" radio choice for new dimensions
extern std::uint8_t massdarstellungsart;
/// "Darstellung" choice of the selected dimension; read by the dimension renderer
extern std::uint8_t objektmassdarstellungsart;
/// the x coordinate of the dimension's fifth point (manual text position, or symbol position and centre of the angle and arc kinds); getbemassung subtracts the horizontal scroll offset from it; the dimension dialog writes x here
extern double bemassungspunkt5x;
/// holds the y coordinate of the dimension's fifth point; getbemassung subtracts the vertical scroll offset from it
extern double bemassungspunkt5y;
/// "waagerechte Maßzahl wenn möglich" for angle dimensions
extern std::uint8_t waagerechtemasszahl;
/// value of the dimension number (read from files, stored into new dimension records)
extern double masszahlwert;

// ---- Buffers and font state ----
/// copy of the point buffer X used by snapping and polygon routines (1-based)
extern double punktexkopie[2049];
/// copy of the point buffer Y
extern double punkteykopie[2049];
/// number of points in punktexkopie/punkteykopie (snapping routines and the curve routine)
extern std::int32_t polygonpunktanzahl;
/// Windows font handle created from textlogfont for drawing texts on the surface
extern quintptr textfonthandle;
/// font handle that was selected into the canvas before textfonthandle (restored afterwards)
extern quintptr altesfonthandle;
/// font description filled before CreateFontIndirect for surface texts (height, weight 400/700, italic, underline ...)
extern TLogFont textlogfont;
/// further point buffer X used by the drawing tools and module dialogs
extern double hilfspunktex[32769];
/// further point buffer Y
extern double hilfspunktey[32769];
/// point buffer X of the interactive tools (rubber band and scrolled working points)
extern double werkzeugpunktex[32769];
/// point buffer Y of the interactive tools
extern double werkzeugpunktey[32769];

// ---- Names and codes of the drawing's tables ----
/// layer names, 1-based; an empty name marks a layer that is not defined
extern QString planteilnamen[251];
/// sub-layer names per layer and sub-layer, both 1-based
extern QString foliennamen[251][251];
/// dash codes of the line styles: 12 signed bytes per style, row by row from style 0
extern std::int8_t linienstilcodes[12 * kLinienstilanzahl];

// Gives the first row of the line-style codes its standard dashes (26, 2, 26, 2, 26, 2).
// Runs when a drawing is opened, pasted into or closed.
void linienmusterzuruecksetzen();
