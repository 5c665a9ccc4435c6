#pragma once
// The text of DXF TEXT and MTEXT entities: control codes, escapes and inline formatting to
// plain lines with one style character per character, and back for the export.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zd::dxf {

// Style bits of a text character as the drawing holds them.
inline constexpr int kFett = 1, kKursiv = 2, kUnterstrichen = 4, kDurchgestrichen = 8, kHinterlegt = 16,
                     kHochgestellt = 32, kTiefgestellt = 64;

struct Dxftext {
    QString text;  // lines split by '\n'
    QString stile; // one style character per character of text ('\n' under each line break)
    // The height every character shares by inline codes: absolute (hoehe, 0 for the entity's
    // own), times hoehenfaktor. Characters of different heights keep the entity's.
    double hoehe = 0, hoehenfaktor = 1;
    double hoehevon(double grund) const { return (hoehe > 0 ? hoehe : grund) * hoehenfaktor; }
    // The colour every character shares by inline codes: an index (\\C, 0..256) or a true colour
    // (\\c, 0x00BBGGRR); -1 for the entity's own, also where characters differ.
    int farbindex = -1;
    std::int32_t echtfarbe = -1;
    // The face every character shares by \\f; empty for the style's, also where they differ.
    QString schrift;
};

// An oblique angle (degrees) that slants the letters: the drawing's texts show it as italics.
bool schraegwinkel(double grad);

// A TEXT or ATTRIB value (%% codes, ^ controls, \U+XXXX) or an MTEXT's chunks joined (also its
// inline codes: \P, \~, \f, \H, \C, \L, \O, \K, \Q, \S stacking, braces). grundstil: the style
// bits of the entity's text style.
Dxftext dxftextvon(const QString &roh, bool mtext, int grundstil);

// The most bytes of a text's value the import takes (a TEXT's, or an MTEXT's chunks joined); a
// longer one is cut there, with a word in the import's note. Real texts are far shorter, and
// the export of the largest text a drawing file holds, however styled, stays below it; a
// damaged file cannot make one text take more memory.
inline constexpr std::size_t kTexthoechstlaenge = std::size_t(4) << 20;

// The code page of UTF-8 files (from R2007 on, or with a byte order mark).
inline constexpr int kUtf8 = 65001;

// A string of the file as text: UTF-8, or bytes of Windows code page 1250 or 1251; any other
// code page is read as 1252.
QString dxfzeichen(std::string_view bytes, int seite);

// The code page of the digits after "ANSI_" in $DWGCODEPAGE; 1252 for one not read.
int codeseitevon(std::string_view ziffern);

// The style bits of a text style's font: its TrueType flags (xdata 1071) or its file name.
int schriftstilvon(const QString &schriftdatei, long long flaggen);
// The face of a text style: the family its extended data names (xdata 1000), a face the
// machine has named in place of its font file, or the face of the usual TrueType files; empty
// for a shape font and any other file.
QString stilschriftvon(const QString &schriftdatei, const QString &familie);

// A text as a DXF value: characters outside code page 1252 as \U+XXXX (utf8: only control
// characters are escaped), backslashes doubled for MTEXT (mtext).
QByteArray dxfwert(const QString &text, bool utf8, bool mtext);

} // namespace zd::dxf
