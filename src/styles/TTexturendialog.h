#pragma once
// The texture dialog: a library texture and a scale for the selected areas (texturindex 0),
// or for the one object of an information form (texturindex and texturgroesse in and out).
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QToolButton;

class TTexturendialog : public QDialog {
    Q_OBJECT
public:
    explicit TTexturendialog(QWidget *eltern = nullptr);

    QListWidget *texturListBox;
    QToolButton *SpeedButton4;
    QToolButton *SpeedButton36, *SpeedButton37, *SpeedButton38;
    QLineEdit *SpinEdit2;   // "Faktor:" in percent, may stay empty
    QCheckBox *CheckBox1;   // "einfarbige Flächen texturieren"
    QScrollArea *ScrollBox1;
    QLabel *Image1;
    QLabel *Panel1;
    QPushButton *Button1, *Button2, *Button3;

    // The library's items into the list, nothing selected.
    void listeuebernehmen();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void listenklick();
    void okclick();
    void ordnerwaehlen();
    void bibliothekwaehlen(int k);
};

// The dialog of the run (created on first use, a child of `eltern` then).
TTexturendialog &texturdialog(QWidget *eltern = nullptr);
