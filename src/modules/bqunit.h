#pragma once
// The input dialog of polygonal concrete cross-sections: one filled polygon on
// "BQ-System"/"BQ-Querschnitt" and reinforcement points (small circles on
// "BQ-Bewehrungspunkte" whose colour is their group 1..5), written as the partner's ".s24".
#include <QStringList>
#include <vector>

#include "modules/Tavrikdaten.h"
#include "modules/moduldialog.h"

class QRadioButton;

/// colour of the cross-section (RGB(255, 255, 192) at form creation)
extern std::int32_t bqfarbe;
// The colours of the reinforcement groups 1..5 (entry 0 unused).
extern const std::int32_t kBewehrungsfarben[6];

struct Bewehrungszeile {
    QString y, z, gruppe;
};

// The lines of an ".s24" file from the two tables' texts (cm) and the five group values.
// An empty reinforcement table is written as one point of three "0", as the partner expects.
QStringList s24zeilen(const std::vector<std::pair<QString, QString>> &punkte,
                      const std::vector<Bewehrungszeile> &bewehrung, const double gruppenwerte[6], bool verschieben,
                      const QString &versatzy, const QString &versatzz, const Projektangaben &p);

class TBQDialog : public TModuldialog {
public:
    explicit TBQDialog(QWidget *parent = nullptr);

    QToolButton *SpeedButton17;   // "Polygon für Querschnitt eingeben"
    QToolButton *SpeedButton6;    // "Bewehrungspunkt"
    QRadioButton *gruppen[5];     // RadioButton1 .. RadioButton5
    QLineEdit *gruppenwerte[5];   // Edit1 .. Edit5 ("Asi/As1")
    QPushButton *BitBtn1;         // input help
    QTableWidget *Ptabelle;
    QTableWidget *btabelle;
    std::int32_t bqbewehrungsanzahl = 0;

    void systemlesen() override;
    void tabellenkoepfe() override;
    void tabellenleeren() override;
    void PaintBox1MouseDown(Qt::MouseButton knopf, int X, int Y) override;
    void gummifigur(double x, double y) override { zug(x, y); }
    void abbrechen() override;
    void SpeedButton7Click() override;
    void SpeedButton25Click() override;
    void Button1Click() override;
    void gruppenwertExit(int i);
    int gruppe() const;

    std::vector<std::pair<QString, QString>> punktzeilen() const;
    std::vector<Bewehrungszeile> bewehrungszeilen() const;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void zug(double x, double y);
    void eingabezuruecksetzen();
    void querschnittanlegen();
    void bewehrungsetzen();
    void punktzeile(double x, double y);
};

TBQDialog &BQDialog();
