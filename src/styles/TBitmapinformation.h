#pragma once
// The information of a bitmap, pixel-fill area or metafile: the picture, its resolution, the
// three corners of its placement with width, height and edge angles, and its sub-layer. OK
// writes the corners, the transparency option and the sub-layer as one undo step. It reads
// the picked object from objektposition and the corners its opener left in punkt1x .. punkt3y.
#include <QDialog>
#include <QImage>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class TFSpinEdit;

class TBitmapinformation : public QDialog {
    Q_OBJECT
public:
    // The sub-layer box takes its items from the main window's sub-layer box.
    explicit TBitmapinformation(QWidget *parent = nullptr, const QComboBox *unterebenen = nullptr);

    void fuellen();
    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void SpeedButton2Click();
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
    QComboBox *ebenenbox() const { return m_ebenen; }
    QLabel *aufloesung() const { return m_aufloesung; }
    QLabel *flaechetext() const { return m_flaeche; }
    const QImage &vorschau() const { return m_vorschaubild; }
    QPushButton *okknopf() const { return m_ok; }

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    enum Feld { X1, Y1, X2, Y2, X3, Y3, Breite, Hoehe, Winkel1, Winkel2, Felder };
    double wert(Feld f) const;
    void schreiben(Feld f, double v);
    void punktsetzen(Feld x, Feld y, double laenge, double winkel);
    void zweiterwinkelfolgt();

    TFSpinEdit *m_feld[Felder] = {};
    QLabel *m_einheit[8] = {};
    QCheckBox *m_proportionen = nullptr, *m_transparent = nullptr;
    QComboBox *m_ebenen = nullptr;
    const QComboBox *m_quellebenen = nullptr;
    QLabel *m_bild = nullptr, *m_aufloesung = nullptr, *m_flaeche = nullptr;
    QPushButton *m_ok = nullptr, *m_abbrechen = nullptr, *m_hilfe = nullptr;
    QToolButton *m_loeschen = nullptr;

    std::int32_t m_position = 0;
    std::uint8_t m_typ = 0;
    double m_verhaeltnis = 1;
    QImage m_picture, m_maske, m_vorschaubild;
};
