#pragma once
// Small helpers the analysis-module dialogs share: number texts for the partner files, the
// outline tests, the proposed file names and the writing of the partner's text files.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The text with its first "," replaced by "."; only the first comma changes.
void kommapunkt(const QString &text, QString &ergebnis);
QString kommapunkt(const QString &text);

// A number in the system's shortest decimal form (15 significant digits) with "." as the
// decimal separator, as every partner file carries it.
QString partnerzahl(double wert);
// The same in the system's decimal separator, as the tables show it.
QString kurzzahl(double wert);

// The number a field holds, read as the run time reads it; `ersatz` (and *ok false) where the
// text is no number.
double zahloder(const QString &text, double ersatz = 0, bool *ok = nullptr);
// Where a partner file's origin lies on one axis: the smallest coordinate less the typed
// offset, or the smallest coordinate itself while the offset field holds no number.
double ursprung(double kleinste, const QString &versatz);

// True when (x, y) lies within 2 drawing units of the segment a-b; the foot point may lie
// at most 1 unit beyond the segment's x and y range.
bool linientest(std::int32_t x, std::int32_t y, double ax, double ay, double bx, double by);
// On an edge of, or inside (even-odd), the closed outline of the n points.
bool polygontest(const std::vector<QPoint> &umriss, std::int32_t x, std::int32_t y);

// A text of the project data that the partner's quoted fields can carry: no double quote and
// no line break. The writers refuse the file otherwise.
bool partnertexterlaubt(const QString &text);
// Makes a text usable inside one file-name component (separators, ":" and controls become
// "_").
QString dateinamenteil(const QString &text);
// ordner + "/" + position + "-" + bemerkung + endung, the two texts kept to one component.
QString partnerdateiname(const QString &ordner, const QString &position,
                         const QString &bemerkung, const QString &endung);
// The chosen name with its extension (from the last "." of the file name, compared
// case-sensitively) replaced by endung, or endung appended when there is none.
QString endungerzwingen(const QString &pfad, const QString &endung);

// Writes the lines as Windows ANSI with CR LF into a temporary file beside the target and
// renames it over the target, so a failure leaves the old file. Reports a failure and
// returns false.
bool partnerdateischreiben(const QString &pfad, const QStringList &zeilen);

// Reads a partner's text file (Windows ANSI, lines ended by CR LF or LF) into its lines; the
// end of the last line starts no empty line after it. Reports a failure and returns false.
bool partnerdateilesen(const QString &pfad, QStringList &zeilen);
