#pragma once
// The macro's run-time dialog: its form, the element tables by kind and the flags of the
// containers. Shared by the element, value and paint words; nothing outside the macro
// language reaches it.
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

enum class Elementart : std::uint8_t {
    label,
    button,
    paintbox,
    livebutton,
    frame,
    panel,
    radiobutton,
    edit,
    spinedit,
    stringgrid,
    tavrikedit,
    checkbox,
    image,
    imagebutton,
    combobox,
    listbox,
    radiogroup,
    anzahl
};

// The kind a lower-case name addresses; false for a name no kind has ("imagebutton" has none).
bool elementartlesen(const QString &kleinername, Elementart &art);

// The numeric edit: a single-line edit with the limits and decimals its handlers use.
class TtavrikEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    double min = 0;
    double max = 0;
    std::uint8_t nachkomma = 0;
};

struct Makrodialog {
    QPointer<QDialog> form;
    // Per kind the elements from number 1 on (entry 0 is the form for labels, empty otherwise).
    std::array<std::vector<QPointer<QWidget>>, std::size_t(Elementart::anzahl)> tabellen;
    QPointer<QWidget> hilfebutton;
    QString hilfedatei;

    // Element n of a kind, or nullptr when the number designates none (or it is gone).
    QWidget *element(Elementart art, std::int64_t n) const;
    std::size_t anzahl(Elementart art) const
    {
        const auto &t = tabellen[std::size_t(art)];
        return t.empty() ? 0 : t.size() - 1;
    }
    // The newest element of a kind, or nullptr.
    QWidget *letztes(Elementart art) const { return element(art, std::int64_t(anzahl(art))); }
};

Makrodialog &makrodialog();

extern std::uint8_t dialogframeoffen;
extern std::uint8_t dialogpaneloffen;
extern std::uint8_t dialogpanelimframe;
extern QString dialogletzteart;
extern std::uint8_t listboxmeldung;

// The text with exactly 0 to 3 decimals and a comma; false when the text is no number. Other
// decimals give the empty text.
bool formatiereZahl(const QString &text, int nachkomma, QString &ergebnis);
// The changed flag of an edit-like element.
int elementgeaendert(const QWidget *w);
void elementgeaendertsetzen(QWidget *w, int wert);
// The focus flag of combo and list boxes, the alignment of grids, the report number of picture
// lists.
int elementtag(const QWidget *w);
void elementtagsetzen(QWidget *w, int wert);
// The numeric edit's value: the text read (0 when it is none) and kept within its limits.
double tavrikwert(const TtavrikEdit *e);

// The shared checks of the element words (operands, open dialog, not live); false when the
// word must not go on.
bool dialogelementpruefen(std::uint32_t n, const char *wort);
// The container of the next element: the open frame, else the open panel, else the form.
QWidget *dialogcontainer();
// Stores a new element of a kind and returns its number.
std::int64_t dialogelementeintragen(Elementart art, QWidget *w);
// Position in the container, font by the shared rule, shown.
void dialogelementplatzieren(QWidget *w, QWidget *container, int x, int y);
// Writes the result variables and closes the form (a button, an image button or a picture
// list with a report number).
void rkbuttonClick(QObject *sender);
// A picture file of the macro source folder; false and error 6 with its path when missing.
bool makrobildladen(const QString &datei, QPixmap &bild, bool meldungbeifehlen);

// The checked item of a radio group (-1 none); setting an index it has not raises
// Makrowertfehler.
int radiogruppenindex(QWidget *w);
void radiogruppenindexsetzen(QWidget *w, int i);

void makrodialogwerteregistrieren();
void makromalworteregistrieren();
