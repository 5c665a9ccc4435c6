#pragma once
// The information of a bitmap, pixel-fill area or metafile: the picture, its resolution, the
// three corners of its placement with width, height and edge angles, and its sub-layer. OK
// writes the corners, the transparency option and the sub-layer as one undo step. It reads
// the picked object from objektposition and the corners its opener left in punkt1x .. punkt3y.
#include "styles/informationsdialog.h"

#include <QImage>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TFSpinEdit;

class TBitmapinformation : public TInformationsdialog {
    Q_OBJECT
public:
    explicit TBitmapinformation(QWidget *parent = nullptr);

    void vorbereiten() override;
    void FormShow() override;
    void BitBtn1Click() override;
    void x1Change();
    void winkel1Change();
    void breiteChange();
    void hoeheChange();
    void CheckBox1Click();
    void CheckBox2Click();
    void breitegekoppelt();
    void hoehegekoppelt();
    void proportionen(bool an);
    void flaecheschaetzen();

    TFSpinEdit *feld(const char *name) const;
    QCheckBox *proportionenbox() const { return m_proportionen; }
    QCheckBox *transparenzbox() const { return m_transparent; }
    QComboBox *ebenenbox() const { return EbenenBox; }
    QLabel *aufloesung() const { return m_aufloesung; }
    QLabel *flaechetext() const { return m_flaeche; }
    const QImage &vorschau() const { return m_vorschaubild; }
    QPushButton *okknopf() const { return BitBtn1; }

private:
    enum Feld { X1, Y1, X2, Y2, X3, Y3, Breite, Hoehe, Winkel1, Winkel2, Felder };
    double wert(Feld f) const;
    void schreiben(Feld f, double v);
    void punktsetzen(Feld x, Feld y, double laenge, double winkel);
    void zweiterwinkelfolgt();

    TFSpinEdit *m_feld[Felder] = {};
    QLabel *m_einheit[8] = {};
    QCheckBox *m_proportionen = nullptr, *m_transparent = nullptr;
    QLabel *m_bild = nullptr, *m_aufloesung = nullptr, *m_flaeche = nullptr;
    std::uint8_t m_typ = 0;
    double m_verhaeltnis = 1;
    QImage m_picture, m_maske, m_vorschaubild;
};
