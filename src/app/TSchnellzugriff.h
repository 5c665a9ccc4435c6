#pragma once
// The quick-access palette of the 24 pen presets, and the main window's routines that recall,
// store, load and save the presets.
#include <QWidget>

class QToolButton;
class TFenster;

class TSchnellzugriff : public QWidget {
    Q_OBJECT
public:
    explicit TSchnellzugriff(QWidget *parent = nullptr);
    QToolButton *SpeedButton[25] = {}; // 1..24
    void refreshbuttons();
    // A left click recalls a used preset, another button stores one.
    void SpeedButton1Click(int n);
    void SpeedButton1MouseDown(int n);

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool m_ordnen = false;
};

// The client size and buttons per row (negative: per column) the palette snaps to.
struct Schnellzugriffraster {
    int breite, hoehe, proreihe;
};
Schnellzugriffraster schnellzugriffraster(int breite, int hoehe);

void holestift(int n);
void setzestift(int n);
void stiftmakrosspeichern();
void stiftmakrosladen();

// Creates the palette for the whole run and wires the main window's toggle button.
void schnellzugrifferstellen(TFenster *f);
