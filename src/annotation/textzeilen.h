#pragma once
// Styled text lines: the current text attributes of new texts, the measuring font state, the
// width of a styled line and the re-wrapping of the text buffers (textzeilen/textzeilenstile of
// core/textzugriff.h) to a width. Widths come from the one text-metrics service.
#include <QString>
#include <cstdint>

// ---- Current text attributes (filled by the editor, read by the text creators) ----
extern QString textfontname;
/// character height of the measuring font in pixels (text tools: height mm × 1.38 × 10)
extern std::uint16_t textschrifthoehe;
/// escapement of the measuring font in tenths of a degree
extern std::uint16_t textwinkelzehntel;
extern std::uint8_t textzeilenabstand;
extern std::uint8_t text3drichtung;
extern std::uint8_t text3dtiefe;
extern std::uint8_t textverlaufsart;
extern float letztertextwinkel;
/// width of a new text in tenths of a millimetre; the width textumbrechen wraps to
extern std::int32_t zahlenwert;
extern std::uint8_t textzeilenanzahl;

constexpr int kMaxTextzeilen = 255;

// Width of the styled line in pixels of the measuring font, × 1.02, rounded (halves to even).
int zeilenbreitemessen(const QString &zeile, const QString &stile);
// The same for the first n characters of buffer line k, in the face of the current re-wrap.
int pufferzeilenbreite(int k, int n);
// Re-wraps buffer lines 1..textzeilenanzahl to zahlenwert with the new character height and
// face: paragraphs end at a carriage return, words keep their trailing blank, and no line holds
// more than 255 characters. Stops at 255 lines: whatever would follow is joined into the last
// line as far as it holds, the rest is left off.
void textumbrechen(std::uint16_t hoehe, const QString &fontname);
