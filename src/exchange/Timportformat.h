#pragma once
// "Import anpassen": the scale of the objects a CAD import brought in. Shown modally after the
// import; reads its settings when shown and writes them on OK, and leaves the chosen factor in
// importfaktor (1: none).
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class Timportformat : public QDialog {
    Q_OBJECT
public:
    explicit Timportformat(QWidget *parent = nullptr);

    // The factor of a choice: 0 the file's units (1), the presets, the custom field.
    static double faktorvon(int index, double eigener);

    QComboBox *ComboBox1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Blattformat = nullptr;

signals:
    // The sheet-format button: the drawing options in sheet mode.
    void blattformatgewuenscht();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void uebernehmen();
};
