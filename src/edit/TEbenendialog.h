#pragma once
// "Unterebene": a list to choose one entry from; the form the group choice is built on.
#include <QDialog>

class QListWidget;
class QPushButton;

class TEbenendialog : public QDialog {
    Q_OBJECT
public:
    explicit TEbenendialog(QWidget *eltern = nullptr);

    QListWidget *ListBox1 = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *Abbrechen = nullptr;
    QPushButton *Hilfe = nullptr;

protected:
    void done(int r) override;
};
