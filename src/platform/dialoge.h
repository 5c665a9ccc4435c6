#pragma once
// Modal questions to the user in place of the window system's message boxes and common
// dialogs: message boxes with German buttons, a text prompt, file open/save and folder
// choice, colour, font and printer dialogs. All go through one service, so a test installs
// the scripted responder of testdialoge.h and nothing modal ever waits for a hand.
//
// Under the offscreen platform (the tests) the service starts as a responder without a
// script, which refuses every question loudly instead of showing a window.
#include "platform/farbe.h"
#include "platform/textmetrik.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <QStringList>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace zd {

enum class Knopf { Ok, Abbrechen, Ja, Nein, Hilfe };
enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen };
enum class Symbol { Keins, Warnung, Fehler, Info, Frage };

struct Meldung {
    QString text;
    // Empty: "Warnung", "Fehler", "Information", "Bestätigen" by symbol, else the program name.
    QString titel;
    Symbol symbol = Symbol::Info;
    Knoepfe knoepfe = Knoepfe::Ok;
    bool mitHilfe = false; // adds "Hilfe"; pressing it closes the box with Knopf::Hilfe
    std::optional<Knopf> vorgabe; // the default button; empty: the first
};

// What a file dialog's preview shows: a picture no larger than needed for its pane (a large
// picture may come reduced) and the size of the whole picture.
struct Vorschaubild {
    QImage bild;
    QSize groesse;
};

struct DateiAnfrage {
    QString titel;
    // As the window system's dialogs take it: "Zeichnungen (*.zdz)|*.zdz|Alle Dateien|*.*";
    // patterns match without regard to case.
    QString filter;
    int filterIndex = 1; // 1-based
    QString ordner;
    QString dateiname;
    QString standardEndung; // appended (with ".") to a name typed without one, e.g. "zdz"
    bool mehrfach = false;  // open: several files
    bool ueberschreibenFragen = true; // save: ask before replacing a file
    // Open: a picture of the selected file for a preview pane beside the list, given the pane's
    // size (a null picture: none).
    std::function<Vorschaubild(const QString &, QSize)> vorschau;
};

// The caption of a preview: " (width x height)" of the whole picture, or "Grafik:" for none.
QString vorschautext(const Vorschaubild &v);

struct DateiAntwort {
    QStringList dateien; // full paths; one unless mehrfach
    int filterIndex = 1;
    QString datei() const { return dateien.value(0); }
};

struct DruckerWahl {
    DruckerWahl(QString name = {}, int anzahl = 1, bool querformat = false)
        : drucker(std::move(name)), kopien(anzahl), quer(querformat)
    {
    }
    QString drucker; // empty keeps the current printer
    int kopien = 1;
    bool quer = false;
    enum class Bereich { Alles, Auswahl, Seiten } bereich = Bereich::Alles;
    int von = 0, bis = 0; // pages chosen for Bereich::Seiten
    QString datei;        // print to this file (PDF) instead of a printer
};

// What the print dialog offers: the selection as range, and a page range min..max (0: none).
struct Druckangebot {
    bool auswahl = false;
    int minseite = 0, maxseite = 0;
};

class Dialogdienst {
public:
    virtual ~Dialogdienst() = default;
    virtual Knopf meldung(const Meldung &m) = 0;
    // The text entered, or nothing when cancelled.
    virtual std::optional<QString> eingabe(const QString &titel, const QString &frage, const QString &vorgabe) = 0;
    virtual std::optional<DateiAntwort> dateiOeffnen(const DateiAnfrage &a) = 0;
    virtual std::optional<DateiAntwort> dateiSpeichern(const DateiAnfrage &a) = 0;
    virtual std::optional<QString> ordnerWaehlen(const QString &titel, const QString &ordner) = 0;
    virtual std::optional<Farbe> farbe(Farbe start) = 0;
    virtual std::optional<Schrift> schrift(const Schrift &start) = 0;
    // Sets up printer from the user's choice, the range chosen included (printRange, fromPage,
    // toPage); false when cancelled.
    virtual bool drucker(QPrinter &printer, const Druckangebot &angebot = {}) = 0;
    // Shows one of our own forms modally and returns its result (QDialog::Accepted, ...).
    virtual int form(QDialog &f) = 0;
};

// The service in use, and the one that replaces it (nullptr restores the default; the
// caller keeps ownership).
Dialogdienst &dialoge();
void setDialoge(Dialogdienst *dienst);

// The window dialogs are centred on; nullptr for the active window.
void setDialogEltern(QWidget *eltern);
QWidget *dialogEltern();

// Shortcuts for the common message boxes.
Knopf meldung(const QString &text, Symbol symbol = Symbol::Info, Knoepfe knoepfe = Knoepfe::Ok,
              bool mitHilfe = false, const QString &titel = {});
void fehlermeldung(const QString &text, const QString &titel = {});
// Ja/Nein question; true for Ja.
bool frage(const QString &text, const QString &titel = {});

// The caption a message box gets when none is given.
QString meldungsTitel(const Meldung &m);
// "Text|*.a;*.b|..." to Qt's filter list ("Text (*.a *.A *.b *.B)", ...).
QStringList qtFilter(const QString &filter);
// The name with the default extension added when it has none.
QString mitStandardEndung(const QString &datei, const QString &endung);

// The dialogs on Qt widgets.
class QtDialoge : public Dialogdienst {
public:
    Knopf meldung(const Meldung &m) override;
    std::optional<QString> eingabe(const QString &titel, const QString &frage, const QString &vorgabe) override;
    std::optional<DateiAntwort> dateiOeffnen(const DateiAnfrage &a) override;
    std::optional<DateiAntwort> dateiSpeichern(const DateiAnfrage &a) override;
    std::optional<QString> ordnerWaehlen(const QString &titel, const QString &ordner) override;
    std::optional<Farbe> farbe(Farbe start) override;
    std::optional<Schrift> schrift(const Schrift &start) override;
    bool drucker(QPrinter &printer, const Druckangebot &angebot = {}) override;
    int form(QDialog &f) override;
};

// Shows a form modally through the service in use.
int formzeigen(QDialog &f);

} // namespace zd
