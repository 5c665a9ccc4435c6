#pragma once
// What every information form shares: the form with the common buttons and lists, the opening
// for the object the arrow tool picked, the common steps of OK, and the list numbering of the
// line styles and line ends. Informationsdialoghaken is installed by app/informationsdialoge.cpp.
#include <QDialog>
#include <QFrame>
#include <QMouseEvent>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TFSpinEdit;

// Calls up into the main window; installed by app/informationsdialoge.cpp.
struct Informationsdialoghaken {
    /// the main window, whose lists the forms copy (found by their object names)
    std::function<QWidget *()> hauptfenster = [] { return nullptr; };
    /// the help topic by context id
    std::function<void(int)> hilfezeigen = [](int) {};
    /// TFenster.Schraffur1Click and the texture dialog: the user chooses a hatch or a texture
    std::function<void()> schraffurwaehlen = [] {};
    std::function<void()> texturwaehlen = [] {};
};
extern Informationsdialoghaken informationsdialoghaken;

// A colour swatch: shows a colour value and, on a mouse press, offers the colour dialog preset
// with it; the confirmed colour is only taken into the swatch.
class TFarbfeld : public QFrame {
    Q_OBJECT
public:
    explicit TFarbfeld(QWidget *eltern = nullptr);
    std::int32_t farbe() const { return m_farbe; }
    void setFarbe(std::int32_t f);
    // Fired after the user confirmed a colour.
    std::function<void()> geaendert;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    // the second press of a double click must not open the dialog a second time
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }

private:
    std::int32_t m_farbe = 0;
};

class TInformationsdialog : public QDialog {
    Q_OBJECT
public:
    explicit TInformationsdialog(QWidget *eltern = nullptr);

    // The opener's part once the information values are read: stores the position, copies the
    // lists, fills the fields and shows the form modally. Returns the form's result.
    int zeigen(std::int32_t position);

    /// list position of the object; OK takes it back after the undo snapshot
    std::int32_t objektposition = 0;

    QPushButton *BitBtn1;    // "&OK"
    QPushButton *BitBtn2;    // "A&bbrechen"
    QPushButton *BitBtn3;    // "&Hilfe"
    QToolButton *SpeedButton2; // delete
    QComboBox *StiftBox;
    QComboBox *EbenenBox;
    QComboBox *LinienStilBox;
    TFarbfeld *Shape1;
    QGroupBox *Eigenschaften;
    QLabel *stiftlabel;
    QLabel *ebenenlabel;
    QLabel *linienstillabel;
    QLabel *farblabel;

    int hilfethema = 0;

    // The main window's pen, sub-layer and line-style lists into the form (auxiliary objects get
    // the guide-line styles). Forms with more lists add theirs.
    virtual void listenuebernehmen();

    // Copies the items (texts and pictures) and the drawing of `von` into `nach`.
    static void listekopieren(const QComboBox *von, QComboBox *nach);

protected:
    // Captions, unit labels and field texts from the information values (the opener's steps).
    virtual void vorbereiten() {}
    // The show handler, inside the modal show.
    virtual void FormShow() {}
    // OK: the form's own steps around okanfang and okende.
    virtual void BitBtn1Click() = 0;

    // Common OK steps 1 to 3: save the current values, draw the object's markers (when asked),
    // select the object alone and take the undo snapshot.
    void okanfang(bool markerzeichnen = true);
    // Common step 4: pen, line style (as given), colour and sub-layer from the lists, each
    // through its selection-wide setter.
    void stiftanwenden();
    void linienstilanwenden(std::int16_t stil);
    void farbeanwenden();
    void unterebeneanwenden();
    // Common steps 6 and 7: deselect and draw the object, restore the current values, close.
    void okende(bool zeichnen = true);
    // Step 7 without the drawing and the closing.
    void aktuellewertezurueck();

    // The style code at a position of LinienStilBox and the position of a code (-1: none), read
    // from the list's own entries.
    int stilanposition(int position) const;
    int positionvonstil(int code) const;
    // The object's line style as stored (infolinienstil holds it in the getter's numbering
    // of an open form).
    std::int16_t objektlinienstil() const;
    // A check on leaving a number field.
    static void beimverlassen(TFSpinEdit *feld, std::function<void()> pruefen);
    // The label with the unit beside a coordinate field.
    static QLabel *einheitlabel(QWidget *eltern);
    // Selects `index` when the list has it, else nothing.
    static void waehlen(QComboBox *box, int index);
    // A main-window list by object name, or nullptr.
    static QComboBox *hauptliste(const char *name);
    // The main window's line-start and line-end lists; without them the symbols are numbered.
    static void linienendenuebernehmen(QComboBox *anfang, QComboBox *ende);

    // ---- The forms' common frame ----
    // A number field: `dezimalen` shown, limits unten..oben (none while they are equal).
    static TFSpinEdit *zahlfeld(QWidget *eltern, const char *name, int dezimalen = 5, float unten = 0, float oben = 0);
    // One row "text, field, unit" of a field grid; returns the unit label, and the text's label in
    // `beschriftung` when asked.
    static QLabel *feldzeile(QGridLayout *g, int zeile, int spalte, const QString &text, QWidget *feld, QWidget *eltern,
                             QLabel **beschriftung = nullptr);
    // The rows of the common properties; each takes row z and moves z on.
    void farbzeile(QGridLayout *g, int &z);
    void stiftzeile(QGridLayout *g, int &z);
    void linienstilzeile(QGridLayout *g, int &z);
    void ebenenzeile(QGridLayout *g, int &z);
    // Colour, pen, line style and sub-layer in that order.
    void eigenschaftszeilen(QGridLayout *g, int &z);
    // OK, cancel and help, after the delete button where the form offers one.
    QHBoxLayout *knopfzeile(bool mitloeschen = true);
    // The usual form: the form's column beside the properties, the button row below.
    void rahmenlegen(QVBoxLayout *links);
    // The typed range −grenze..grenze of each field.
    static void bereichsetzen(std::initializer_list<TFSpinEdit *> felder, float grenze);

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void done(int r) override;

private:
    struct Gesichert {
        std::uint8_t stift = 0;
        std::int16_t stil = 0;
        std::int32_t farbe = 0;
        std::uint8_t folie = 0;
    } m_gesichert;
    bool m_gezeigt = false;
};

// The line-style list of the forms: list position to stored style code and back (a code
// without a position gives -1).
int linienstilvonposition(int position);
int linienstilposition(int code);
// The guide-line list of auxiliary objects: a code in 60..69 (infinite) selects code − 61,
// any other code − 51.
int hilfslinienstilposition(int code);
// A start and end code split into the size (−2..2) taken from the start code and the two symbol
// indexes with that size's offset stripped.
struct Linienenden {
    int groesse = 0;
    int anfang = 0;
    int ende = 0;
};
Linienenden linienendenzerlegen(int anfangscode, int endcode);
std::uint8_t linienendencode(int index, int groesse);

// ±bound of a typed coordinate: 10000 × unit factor × drawing scale.
double koordinatengrenze();
// The range of the coordinate fields: twice the drawing area's width (x) or height (y) in the
// user's unit.
double xfeldgrenze();
double yfeldgrenze();

// Number texts of the fields: the general format and fixed decimals with the regional
// separator, and reading either separator (false for a text that is no number).
QString allgemeintext(double wert);
QString festtext(double wert, int dezimalen);
bool zahllesen(const QString &text, double &wert);
