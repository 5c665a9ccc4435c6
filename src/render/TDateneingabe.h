#pragma once
// The one-line question: the caller sets the caption, the question, the answer and perhaps
// a maximum length, shows the form and reads Antwort. There is no cancel: closing the window
// leaves whatever the answer field holds.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TDateneingabe : public QDialog {
    Q_OBJECT
public:
    explicit TDateneingabe(QWidget *parent = nullptr);

    QLabel *Frage;
    QLineEdit *Antwort;
    QPushButton *Button1;

    void FormShow();
    void Button1Click();

protected:
    void showEvent(QShowEvent *e) override;
};

// The form of the whole run: the one the main block registered, else one created on first use.
TDateneingabe *Dateneingabe();
void setDateneingabe(TDateneingabe *form);
