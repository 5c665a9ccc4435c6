#pragma once
// The partner's project-data form: every module writer shows it before writing and takes the
// project's name, number, position, remark, date and folder from it.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;

// ---- What the form leaves when it is closed ----
/// name of the project last chosen in the form
extern QString letztemoduldatei;
/// 1-based index of that project in the project list (0 = none chosen)
extern std::int32_t projektnummer;
extern QString projektposition;
extern QString projektdatum;
extern QString projektbemerkung;
/// folder of the partner module files ("Pfad: "); the writers' dialogs start there
extern QString modulpfad;
/// the partner projects (1-based lists; entry 0 unused) and their number
extern QStringList partnerprojektnamen;
extern QStringList partnerprojektordner;
extern std::int32_t partnerprojektanzahl;

class TTavrikdaten : public QDialog {
public:
    explicit TTavrikdaten(QWidget *parent = nullptr);

    QComboBox *ComboBox1;   // "Projekt: "
    QLineEdit *Edit1;       // "Pfad: "
    QLineEdit *Edit2;       // "Position: "
    QLineEdit *Edit3;       // "Bemerkung: "
    QLineEdit *Edit4;       // "Datum:"
    QPushButton *Button1;   // "Zurück zum Hauptfenster"

    // Copies the form's values into the program-wide values above.
    void werteuebernehmen();
    void done(int r) override;

private:
    void ComboBox1Change();
};

// The one form of the run (created on first use).
TTavrikdaten &Tavrikdaten();

// The project values the writers put into their files.
struct Projektangaben {
    QString name, position, datum, bemerkung;
    std::int32_t nummer = 0;
};
Projektangaben projektangaben();

// The writers' common start: shows the project-data form, refuses project texts that would
// break the partner file's quoting, and asks for the target (initial folder modulpfad when
// it exists, else the program folder; proposed name folder/position-remark.ext). The chosen
// name gets the extension endung. False when the user cancels or a text is refused.
bool partnerzielwaehlen(const QString &filter, const QString &titel, const QString &endung, QString &pfad);
