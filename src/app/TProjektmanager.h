#pragma once
// The views manager: one row per named view (number button and name field), the commands
// that define, show, rename, delete and reorder the views, and the keep-image switch. It works
// on the view tables of layers/ansichten.h and keeps nothing of its own.
#include <QDialog>

#include <array>
#include <cstdint>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QWidget;
class TFenster;

class TProjektmanager : public QDialog {
    Q_OBJECT
public:
    explicit TProjektmanager(QWidget *parent = nullptr);

    static constexpr int kZeilen = 60;
    QGroupBox *GroupBox1;
    QWidget *Panel1;
    std::array<QRadioButton *, kZeilen + 2> RadioButton{}; // [1..60] rows, [61] "Freie Ansicht"
    std::array<QLineEdit *, kZeilen + 1> Edit{};           // [1..60]
    std::array<QToolButton *, 11> SpeedButton{};           // [1..10]
    QButtonGroup *zeilen;

    // The chosen row, 0 while none is ("Freie Ansicht").
    int gewaehltezeile() const;
    void zeilewaehlen(int n);

    void refresh();
    void setzeeditstatus();
    void ansichtenstatus();
    void FormShow();
    void FormClose();
    void FormResize();
    void zeileClick(int n);
    void SpeedButton1Click(); // define
    void SpeedButton2Click(); // show
    void SpeedButton3Click(); // rename
    void SpeedButton4Click(); // delete
    void SpeedButton4MouseDown(Qt::MouseButton b); // right: delete and close the gap
    void verschieben(int knopf); // 5, 6, 9, 10
    void SpeedButton8Click();

    std::uint8_t zeilebehalten = 0;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void namesetzen(int n);
};

