#pragma once
// The macro editor: up to ten sources side by side, checked and coloured while typing, saved as
// sources (".RKQ" with a ".RKB" backup) or compiled macro files (".MAK"), and run. The debug
// panel shows the interpreter's model (stack, variables, token list).
#include <QDialog>
#include <QString>

#include <array>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTableWidget;
class QToolButton;
class QWidget;

class TMakroeditor : public QDialog
{
public:
    static constexpr int kSlots = 10;

    explicit TMakroeditor(QWidget *eltern = nullptr);

    // The buttons and checks of the form, callable as the user clicks them.
    void spbNewClick();
    void spbOpenClick();
    void spbSaveClick();
    void spbcloseClick();
    void Button1Click(); // "Makro ausführen"
    void Button4Click(); // "Suchen"
    void Button2Click(); // "&Hilfe" for the selected command word
    void Button9Click();  // "Suchen" among the variables
    void Button12Click(); // "In 2. Fenster zeigen"
    void Button13Click(); // "2. Fenster schließen"
    void Button14Click(); // "2.": the search in the second window
    void autosave();
    // Switches to slot k (1-based).
    void slotwechseln(int k);

    int quelltextanzahl() const { return m_anzahl; }
    int aktuellerquelltext() const { return m_aktuell; }
    QString slottitel(int k) const;
    QString slotordner(int k) const;
    QPlainTextEdit *quelltext() const { return m_quelltext; }
    // Refills the debug panel from the interpreter's model.
    void debuganzeigen();

    // The help topic of a command word: 20000 + its place in the help order, or -1.
    static int hilfekontext(const QString &wort);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void speichern();
    void laden();
    void knoepfeaktualisieren();
    void pruefen();
    void zwischenablageaktualisieren();

    std::array<QString, kSlots + 1> m_texte;
    std::array<QString, kSlots + 1> m_ordner;
    std::array<QString, kSlots + 1> m_titel;
    int m_anzahl = 0;
    int m_aktuell = 1;

    QTabBar *m_tabs = nullptr;
    QPlainTextEdit *m_quelltext = nullptr;
    QToolButton *m_neu = nullptr;
    QToolButton *m_oeffnen = nullptr;
    QToolButton *m_sichern = nullptr;
    QToolButton *m_schliessen = nullptr;
    QPushButton *m_ausfuehren = nullptr;
    QCheckBox *m_debug = nullptr;
    QCheckBox *m_pruefung = nullptr;
    QCheckBox *m_automatisch = nullptr;
    QLineEdit *m_suche = nullptr;
    QListWidget *m_befehle = nullptr;
    QWidget *m_debugpanel = nullptr;
    QListWidget *m_stack = nullptr;
    QTableWidget *m_variablen = nullptr;
    QListWidget *m_programm = nullptr;
    QListWidget *m_subprocs = nullptr;
    QLabel *m_laufzeit = nullptr;
    QLabel *m_status = nullptr;
    QToolButton *m_ausschneiden = nullptr;
    QToolButton *m_kopieren = nullptr;
    QToolButton *m_einfuegen = nullptr;
    QToolButton *m_rueckgaengig = nullptr;
    QAction *m_menueausschneiden = nullptr;
    QAction *m_menuekopieren = nullptr;
    QAction *m_menueeinfuegen = nullptr;
    QPlainTextEdit *m_zweites = nullptr;
    QPushButton *m_zweitesschliessen = nullptr;
    QPushButton *m_zweitessuchen = nullptr;
    QLineEdit *m_variablensuche = nullptr;
    QLabel *m_dialogzaehler = nullptr;
    bool m_kannrueckgaengig = false;
};
