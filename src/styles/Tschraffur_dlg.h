#pragma once
// The hatch dialog: pick, create, edit, copy and delete hatch patterns of the library, and
// give the selected areas the current pattern on OK. It works on the library's one pattern
// (styles/schraffurdialog.h); the name form asks for the name of a new pattern.
#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class TFSpinEdit;

class Tschraffur_name : public QDialog {
    Q_OBJECT
public:
    explicit Tschraffur_name(QWidget *eltern = nullptr);
    QLineEdit *schraffurname_neu;
    QPushButton *ok_button, *abbrechen_button;

protected:
    void showEvent(QShowEvent *e) override;
};

class Tschraffur_dlg : public QDialog {
    Q_OBJECT
public:
    explicit Tschraffur_dlg(QWidget *eltern = nullptr);

    QComboBox *bezeichnung_combo;
    QTabBar *TabControl1;
    QComboBox *richtung_combo;
    QCheckBox *Linie[5];
    TFSpinEdit *abstand[5];
    QComboBox *Art[5];
    QComboBox *Stiftdicke[5];
    QCheckBox *CheckBox1;   // "Linienabstände maßstabsabhängig"
    QGroupBox *vorschau_group;
    QWidget *vorschau_paintbox;
    QCheckBox *Kombination;
    QPushButton *speichern_button, *Button1, *loeschen_button;
    QLabel *Label3;
    QLineEdit *Edit1;
    QPushButton *Button2;
    QCheckBox *CheckBox2;   // "Mit Schraffur"
    QPushButton *ok_button, *abbrechen_button, *hilfe_button;
    Tschraffur_name *schraffur_name;

    // The family f (1..6) into the controls, enabled or not; and back into the pattern (false:
    // the direction is no integer, nothing was taken).
    void musteranzeigen(int f, bool aktiv);
    bool musteruebernehmen(int f);
    // The preview as the paint box shows it (also for tests).
    QImage vorschaubild() const;

    // The art byte of a line for a position of the Art lists and back.
    static int artvonposition(int position);
    static int positionvonart(int art);

protected:
    void showEvent(QShowEvent *e) override;
    void reject() override;

private:
    void listenuebernehmen();
    void namenzeigen();
    void neuemuster(bool auskopie);
    void loeschen();
    void okclick();
    void masstabgeklickt();
    void linienaenderung();
    void kennzahlclick();
    int tab() const;

    int m_angezeigt = 0;
    bool m_aktualisierung = false;
    bool m_kennzahlaendern = false;
};

// The dialog of the run (created on first use, a child of the main window).
Tschraffur_dlg &schraffurdialog();
// True while the dialog exists; the library works without it.
bool schraffurdialogda();
