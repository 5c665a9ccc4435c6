#pragma once
// The question after the user interrupted the reading of a drawing: skip the rest, discard
// everything, or go on. Created on demand by the name "ladenabbruch".
#include <QDialog>

class QLabel;
class QPushButton;

class TLadenabbruch : public QDialog {
    Q_OBJECT
public:
    explicit TLadenabbruch(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QPushButton *Button1; // "Alles Folgende verwerfen"
    QPushButton *Button2; // "Alles verwerfen"
    QPushButton *Button3; // "Weiterladen"
    QPushButton *Button4; // "&Hilfe"

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
};

// Installs the form's factory under "ladenabbruch".
void ladenabbruchanmelden();

// Shows the question and answers as the reader's progress hook does: 0 go on, 1 skip the
// rest, 2 discard everything.
int ladenabbruchfragen();
