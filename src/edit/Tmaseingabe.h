#pragma once
// The one-line input dialog: a label and an edit field set by the caller.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class Tmaseingabe : public QDialog {
    Q_OBJECT
public:
    explicit Tmaseingabe(QWidget* eltern = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* Abbrechen = nullptr;
    QPushButton* Hilfe = nullptr;

    // The buttons' work, callable without showing the dialog.
    virtual void okklick();
    virtual void abbrechenklick();
    virtual void hilfeklick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};
