#pragma once
// "Im- und Export": where a CAD import puts the layers, what the DXF export writes, and the
// clipboard's export format. Reads the settings when shown, writes them on OK.
#include <QDialog>

class QCheckBox;
class QRadioButton;

class Tdxfoptionen : public QDialog {
    Q_OBJECT
public:
    explicit Tdxfoptionen(QWidget *parent = nullptr);

    QRadioButton *NeueEbenen = nullptr;
    QRadioButton *AktiveEbene = nullptr;
    QCheckBox *Schraffuren = nullptr;
    QCheckBox *Hilfslinien = nullptr;
    QCheckBox *Unsichtbare = nullptr;
    QRadioButton *Zwischenablage[3] = {};

protected:
    void showEvent(QShowEvent *e) override;

private:
    void uebernehmen();
};
