#pragma once
// "Gruppe auswählen": the names of the top-level groups to select by name.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QListWidget;
class QPushButton;

class Tgruppenauswahl : public QDialog {
    Q_OBJECT
public:
    explicit Tgruppenauswahl(QWidget* eltern = nullptr);

    // Distinct names of the present top-level groups that may be selected, in drawing order;
    // "Mauerlinien" shows as "Wand", unnamed groups are left out.
    static QStringList gruppennamen();
    // Fills the list (done on show).
    void fuellen();

    QListWidget* Liste = nullptr;
    QCheckBox* NurEine = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* Abbrechen = nullptr;
    QPushButton* Hilfe = nullptr;

    void okklick();
    void abbrechenklick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};
