#pragma once
// Parts lists: the symbols or the named groups of the drawing counted by name, in a mask mode
// with the symbols' attribute values, and written as an HTML page or a CSV file.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

/// the mode the parts list shows next (0 "Alle Symbole", 1 "Alle benannten Gruppen", masks)
extern int stuecklistenmodus;

inline constexpr int kStuecklistenspalten = 12;
using Stuecklistenraster = QVector<QStringList>;

// "Alle Symbole", "Alle benannten Gruppen", then the input masks.
QStringList stuecklistenmodi();
// Row 0 of a mode: "Anzahl", "Dateiname" or "Gruppenname", the mask's ten labels.
QStringList stuecklistenkopf(int modus, const QStringList &modi);
// The columns that are shown: 0 and 1, and every field whose header is not empty.
QVector<int> gezeigtespalten(const QStringList &kopf);
// The list of a mode: the header row, one row per name in the order of first occurrence, and
// one empty row after the last. With nursichtbar, objects not on the surface are passed over.
Stuecklistenraster stuecklisteerzeugen(int modus, bool nursichtbar);

// The file as written: the header row and every entry (the trailing empty row left out),
// the shown columns only; code page 1252, CR LF. Cell texts are escaped (HTML) or quoted
// where they hold a separator, a quote or a line break (CSV).
QByteArray stuecklistehtml(const Stuecklistenraster &r, const QString &zeichnungsname);
QByteArray stuecklistecsv(const Stuecklistenraster &r);
// The name fitted to the chosen filter: ".htm" (".csv") appended or put in place of another
// extension; a name ending in it in any case stays.
QString stuecklistendateiname(const QString &name, bool html);
// Writes the list to the file; the old file stays when writing fails.
bool stuecklisteschreiben(const QString &pfad, const Stuecklistenraster &r, bool html, const QString &zeichnungsname);
