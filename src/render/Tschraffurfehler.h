#pragma once
// The notice of hatch patterns a drawing uses but the hatch library lacks: the reader sets the
// heading and the list; the property replacement dialog offers the listed names.
#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

class Tschraffurfehler : public QDialog {
    Q_OBJECT
public:
    explicit Tschraffurfehler(QWidget *parent = nullptr);

    QLabel *Label1;
    QListWidget *ListBox1;
    QPushButton *Button1;

    // The nine fixed lines of advice.
    static QStringList hinweise();
    // The names in ListBox1.
    QStringList namen() const;
    void Button1Click();
};

// The form of the whole run: the one the main block registered, else one created on first use.
Tschraffurfehler *schraffurfehler();
void setSchraffurfehler(Tschraffurfehler *form);

// Fills the form with the missing names and their count and shows it.
void schraffurfehlerzeigen(const QStringList &namen);
