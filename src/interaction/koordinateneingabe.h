#pragma once
// The coordinate-entry panel along the bottom of the main window and the routines that turn
// its typed values into points of the current tool: replayed as a click on OK, passed to the
// phase's move handler while typing. Its services are installed by app/koordinatenpanelanbindung.cpp.
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

class Koordinatenpanel : public QWidget {
public:
    explicit Koordinatenpanel(QWidget *parent = nullptr);
    ~Koordinatenpanel() override;

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    QLineEdit *x1eingabe, *y1eingabe, *x2eingabe, *y2eingabe, *x3eingabe, *y3eingabe;
    QLabel *Label17, *Label18, *Label19, *Label20, *Label21, *Label22;
    QLabel *Label3, *Label4, *Label23; // "Eingabe nur mit der Maus"
    QCheckBox *CheckBox1, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7;
    QToolButton *Button2; // OK
    QToolButton *BitBtn2; // Cancel
};

// The panel of the main window (null while there is none).
Koordinatenpanel *koordinatenpanel();

// One field's value between the bounds, without touching the field; empty, "0", "-" and
// unreadable text give 0.
double eingabefeldwerttext(const QString &text, double unten, double oben);
double eingabefeldwert(const QLineEdit *feld, double unten, double oben);

// The drawing point of a typed pair in the user's (possibly turned) axes, from the origin or,
// relative, from the reference point; polar as distance and angle.
void eingabepunktberechnen(const QString &xtext, const QString &ytext, bool relativ, bool polar,
                           double &x, double &y);

// OK: the typed point of the current row replayed as the phase's click.
void koordinatenuebernehmen(QObject *sender);
// Typing: the typed point of the current row passed to the phase's move handler.
void koordinatenpaneleingabe(QObject *sender);

// What the panel needs of the main window and the tool engines.
struct Koordinatenpaneldienste {
    std::function<bool()> kontexthilfeaktiv = [] { return false; };
    std::function<void(int)> hilfezeigen = [](int) {}; // help topic by context id
    std::function<void()> kontexthilfebeenden = [] {};
    std::function<void()> shortcutsaus = [] {}; // the delete command loses its shortcut
    std::function<void()> shortcutsein = [] {};
    std::function<void()> formresize = [] {};   // lay the window out again
    std::function<void(bool)> werkzeugknopf = [](bool) {}; // "Numerische Eingabe " down or up
    // the circle through three points for the three-point tools
    std::function<void(double, double, double, double, double, double)> dreipunktbogenvorschau =
        [](double, double, double, double, double, double) {};
};
Koordinatenpaneldienste &koordinatenpaneldienste();

// Set-up for the current tool code and click phase; always ends with the panel shown.
void koordinatenpanelinit();
bool koordinatenpanelsichtbar();
void feldfreigeben(QLineEdit *feld);
void feldsperren(QLineEdit *feld);
// Shows the panel at the bottom of the window.
void tastatureingabeeinblenden();
// The tool button "Numerische Eingabe " (tag 3) and the command "Tastatureingabe an/aus" (F2, tag 0).
void koordinatenpanelumschalten(int tag);
void tastatureingabeanaus();
// OK, Cancel, leaving a field, clicking a box.
void koordinatenpanelok();
void koordinatenpanelabbrechen();
void koordinatenfeldverlassen(QLineEdit *feld);
void koordinatenboxgeklickt(QCheckBox *box);
// Enter and "Q" in the first field, and Enter anywhere while the panel is shown: one key press
// replays once however many of these paths it takes.
void koordinatenpanelenter();
// Connects the panel's controls and puts its routines into the dispatch's and readouts' hooks.
void koordinatenpanelanmelden(Koordinatenpanel *panel);

// The values of the cursor position in the row of the current phase, unless the user types
// there; called after every refresh of the readouts while the panel is shown.
void koordinatenpanelwerte();
