#pragma once
// The partner info window: one picture and "Zurück"; the caller sets caption, picture and size.
#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

class TTavrikinfo : public QDialog {
public:
    explicit TTavrikinfo(QWidget *parent = nullptr);
    QLabel *Image1;
    QPushButton *Button1;
    // Lays the window out round a picture of that size and shows it modally.
    void bildzeigen(const QString &titel, const QImage &bild, int breite, int hoehe);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};

TTavrikinfo &Tavrikinfo();

// The input help of the cross-section outlines: a rectangular section with an opening entered
// through a slit, the points numbered in the order of entry, and the rule for the direction.
QImage querschnitteingabebild();
