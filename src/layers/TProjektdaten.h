#pragma once
// The dialog "Zeichnungsinformationen": edits the entered rows of the drawing information on
// four pages. The table itself lives outside the dialog (layers/projektdaten.h).
#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// Installed by app/projektdatenanbindung.cpp (`projektdatendialoganbinden`).
struct Projektdatendialoghaken {
    std::function<void()> figurzeichnen = [] {}; // full redraw after OK while the drawing shows the information
    std::function<void(int)> hilfezeigen = [](int) {};
};
extern Projektdatendialoghaken projektdatendialoghaken;

class TProjektdaten : public QDialog {
    Q_OBJECT
public:
    explicit TProjektdaten(QWidget *parent = nullptr);

    // The table's names and meanings, and emptying the drawing's rows.
    static void init();
    static void clear();

    // Fills the fields from the table (also run when the dialog is shown).
    void FormShow();
    // "&OK": stores the fields that were edited, records new changes with today's date.
    void Button1Click();
    // "A&bbrechen": closes and stores nothing.
    void Button2Click();
    // "Hilfe".
    void Button3Click();

    // The field of a row (line edit, salutation list or remark), nullptr for a row the dialog
    // does not edit; the read-only date and file-name labels of a row.
    QWidget *feld(int zeile) const { return felder_[static_cast<std::size_t>(zeile)]; }
    QLabel *anzeige(int zeile) const { return anzeigen_[static_cast<std::size_t>(zeile)]; }
    QString feldtext(int zeile) const;
    void feldtextsetzen(int zeile, const QString &text);
    // The change groups "1. Änderung" .. "4. Änderung" (k 0..3).
    QGroupBox *aenderungsgruppe(int k) const { return aenderungsgruppen_[static_cast<std::size_t>(k)]; }
    QTabWidget *seiten() const { return seiten_; }
    QPushButton *okknopf() const { return ok_; }
    QPushButton *abbrechenknopf() const { return abbrechen_; }


protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *namensfeld(int zeile, QWidget *eltern);
    void sperren(int zeile, bool gesperrt);

    std::array<QWidget *, 58> felder_{};
    std::array<QLabel *, 58> anzeigen_{};
    std::array<QString, 58> gezeigt_{};
    std::array<QGroupBox *, 4> aenderungsgruppen_{};
    QTabWidget *seiten_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *abbrechen_ = nullptr;
};
