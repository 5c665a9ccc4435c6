#pragma once
// The group information: name, position and size of the picked group; OK renames it, scales
// it to the typed width and height and moves its first corner to the typed position, as one
// undo step. It reads the picked group from objektposition and the values its opener left
// (punkt1x .. punkt2y, seitenverhaeltnis, lasteinzugsinfo).
#include "styles/informationsdialog.h"

#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFSpinEdit;

class TGruppeninformation : public TInformationsdialog {
    Q_OBJECT
public:
    explicit TGruppeninformation(QWidget *parent = nullptr);

    // What the opener shows: the group at objektposition with the extents it computed.
    void vorbereiten() override;
    void FormShow() override;
    void BitBtn1Click() override;
    void Button1Click();

    // proportional coupling after a width or height change
    void breitegekoppelt();
    void hoehegekoppelt();

    QLineEdit *name() const { return m_name; }
    TFSpinEdit *x1() const { return m_x1; }
    TFSpinEdit *y1() const { return m_y1; }
    TFSpinEdit *breite() const { return m_breite; }
    TFSpinEdit *hoehe() const { return m_hoehe; }
    QCheckBox *proportionen() const { return m_proportionen; }
    QPushButton *zusatzknopf() const { return m_zusatz; }
    QLabel *flaechetext() const { return m_flaeche; }
    QPushButton *okknopf() const { return BitBtn1; }

private:
    void zusatzfreigeben();

    QLineEdit *m_name = nullptr;
    TFSpinEdit *m_x1 = nullptr, *m_y1 = nullptr, *m_breite = nullptr, *m_hoehe = nullptr;
    QLabel *m_einheit[4] = {};
    QCheckBox *m_proportionen = nullptr;
    QPushButton *m_zusatz = nullptr;
    QLabel *m_flaeche = nullptr;
    double m_verhaeltnis = 1; // extents width ÷ height
    bool m_lasteinzug = false;
    bool m_namefest = false; // the name is shown but not written back
    bool m_geaendert = false, m_groessegeaendert = false, m_hoehezuletzt = false;
    bool m_fuelltsich = false; // the fields are being filled: no edit counts
};
