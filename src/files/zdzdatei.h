#pragma once
// The native drawing file (".ZDZ"; also read as ".ZEI", ".A11", ".BAK" and the plan files
// ".PLA"): one writer and one reader over bytes in memory, used by saving, autosave, the
// emergency copy, the clipboard's drawing carrier and the exports. No dialog is shown inside:
// the caller names the file.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// ---- Outcome and mode of a reading ----
/// 1 when the last reading was refused or failed (nothing of the file was taken)
extern std::uint8_t ladefehler;
/// 1 when the user chose "Alles verwerfen" or the file was refused
extern std::uint8_t ladenabgebrochen;
/// 1 when the user chose "Alles Folgende verwerfen"
extern std::uint8_t ladenuebersprungen;
/// 1 when the data ended before the end record: what was read is kept, but it is not the file
extern std::uint8_t ladenunvollstaendig;
/// set by the caller: 1 reads into the open drawing (paste, import), 0 opens a file
extern std::uint8_t einfuegenaktiv;
/// 1 while the MBA import or a drawing reading runs
extern std::uint8_t mbaimportaktiv;
/// kernel debugger's "Laden im Fehlerfall abbrechen": a damaged record ends the reading
extern std::uint8_t ladenimfehlerfallabbrechen;
/// for comparisons: every record read field by field, without the reader's shortcuts
extern bool zdzfeldweiselesen;

// The file's first nine bytes carry one of the identifiers the reader knows.
bool zeichnungskennungbekannt(const QByteArray &kopf);

// ---- Writer ----
// The whole file for a target of that name (".A11" adds the macro-variable record). The
// modes are the program-wide flags notsicherungaktiv, systemexport and folienexport. nicht-
// gespeichert receives the number of objects that could not be written.
QByteArray zeichnungsdateibytes(const QString &zielname, std::int32_t *nichtgespeichert = nullptr);
// Writes the file: into a temporary file beside the target, renamed over it only when
// everything was written, so a failed save leaves the old file. Reports failures with the
// messages of the writer; true on success.
bool zeichnungsdateischreiben(const QString &ziel);
// The same to the current drawing's file name (speicherdateiname).
bool zeichnungsdateischreiben();
// A plan file (".PLA"): the same records under the plan-file identifier at version 2, without
// the fields the reader does not take from such a file. planbytes gives its bytes.
bool planschreiben(const QString &ziel);
QByteArray planbytes();

// ---- Reader ----
// Reads the file (opening, or into the open drawing while einfuegenaktiv is 1). A file that
// is refused or fails leaves the drawing and the tables as they were. true on success.
bool zeichnungsdateilesen(const QString &dateiname);
// The same from bytes already in memory; dateiname decides by its extension (".A11").
bool zeichnungsdateilesen(const QByteArray &daten, const QString &dateiname);

// The defaults of the 60 macro variables of the record "[", in their order.
QStringList makrovariablenvorgaben();

// ---- What the reader and writer ask of the main window; installed by app/dateimenue.cpp ----
struct Zeichnungsdateidienste {
    // The progress percentage changed. Answer 0 go on, 1 "Alles Folgende verwerfen",
    // 2 "Alles verwerfen" (the load-cancel dialog after Esc).
    std::function<int(int)> ladefortschritt = [](int) { return 0; };
    // The status line and the gauge (text, percentage; an empty text hides them).
    std::function<void(const QString &, int)> fortschritt = [](const QString &, int) {};
    // The 168 × 168 preview of the sheet; a null image writes none.
    std::function<QImage()> vorschau = [] { return QImage(); };
    // The name of the selected printer; selecting a printer by name after reading.
    std::function<QString()> druckername = [] { return QString(); };
    std::function<void(const QString &)> druckerwaehlen = [](const QString &) {};
    // After a reading: the views, the sheets, the layers and the hatch list changed.
    std::function<void()> tabellengeaendert = [] {};
    // An opening changed the sheet's size (the printer follows it) and stored the drawing's pen
    // widths (the pen list shows them).
    std::function<void()> blattgeaendert = [] {};
    std::function<void()> stiftbreitengelesen = [] {};
    // Missing hatch definitions after reading (names without their suffix).
    std::function<void(const QStringList &)> schraffurenfehlen = [](const QStringList &) {};
    // The 60 predefined macro variables a load-catchment drawing (".A11") carries, and their
    // values read back (an empty value already replaced by its default).
    std::function<QStringList()> makrovariablen = [] { return makrovariablenvorgaben(); };
    std::function<void(const QStringList &)> makrovariablensetzen = [](const QStringList &) {};
};
Zeichnungsdateidienste &zeichnungsdateidienste();

