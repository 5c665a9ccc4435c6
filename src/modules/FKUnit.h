#pragma once
// The input dialog of section properties: one area (a rectangle or a polygon on
// "FK-System"/"FK-Flächen") into which openings are spliced through a slit from one of its
// vertices, listed in cm or m and written as the partner's ".fla" file.
#include <QPointF>
#include <QStringList>
#include <vector>

#include "modules/Tavrikdaten.h"
#include "modules/moduldialog.h"

class QRadioButton;

/// colour of the area (RGB(0, 0, 152) at form creation)
extern std::int32_t fkfarbe;

// The lines of a ".fla" file from the table's y and z texts (closing point included); false
// with a message text when there is no area.
bool flazeilen(const std::vector<std::pair<QString, QString>> &punkte, bool meter, bool verschieben,
               const QString &versatzy, const QString &versatzz, const Projektangaben &p, QStringList &zeilen,
               QString &fehler);

// The outline after an opening: a1..an the area's outline (closed), p the 1-based start
// vertex, pfad the opening's path in drawing coordinates from the start vertex round the
// opening and back (H1, H2, ..., H1). A neighbour of the start vertex that occurs again gets
// a midpoint between it and the start vertex first.
std::vector<QPointF> lochspleissen(const std::vector<QPointF> &umriss, int p, const std::vector<QPointF> &pfad);

// The FK dialog is shown with "Ankerlinien anzeigen" ticked.
bool fkankerliniensichtbar();

// The unit chosen in the FK dialog (its item index); the first item before the dialog exists.
int fkdialogeinheit();

class TFKDialog : public TModuldialog {
public:
    explicit TFKDialog(QWidget *parent = nullptr);

    QToolButton *SpeedButton17;  // "Rechteckige Fläche"
    QToolButton *SpeedButton21;  // "Polygonale Fläche"
    QToolButton *SpeedButton6;   // "Loch definieren"
    QRadioButton *cm, *m;        // RadioGroup1 "Einheit"
    QCheckBox *CheckBox2;        // "Ankerlinien anzeigen"
    QPushButton *BitBtn1;        // info
    QTableWidget *ktabelle;
    std::int32_t fkflaeche = 0;
    std::int32_t fklochstart = 0;

    void systemlesen() override;
    void systemfehlt() override;
    void tabellenkoepfe() override;
    void tabellenleeren() override;
    void PaintBox1MouseDown(Qt::MouseButton knopf, int X, int Y) override;
    void gummifigur(double x, double y) override { figur(x, y); }
    void abbrechen() override;
    void SpeedButton7Click() override;
    void SpeedButton25Click() override;
    void Button1Click() override;
    void refreshtabelle(std::int32_t q);
    void RadioGroup1Click(bool meter);
    int einheit() const; // 0 cm, 1 m

    std::vector<std::pair<QString, QString>> tabellenzeilen() const;

protected:
    void done(int r) override;

private:
    void figur(double x, double y);
    void flaecheanlegen(int stift);
    void flaechenlesen();
    void eingabezuruecksetzen();
    int m_einheit = 1;
};

TFKDialog &FKDialog();
