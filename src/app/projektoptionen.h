#pragma once
// The drawing options: sheet format, drawing scale and display unit. Every click takes effect
// at once on the program values; Cancel puts back what was there at show, OK applies the
// consequences (sheet centred, objects of the layers that follow the drawing scale rescaled)
// and stores the options as the user's defaults. The sheet commands use it in sheet mode, the
// import-format dialog for the format alone.
#include <QDialog>

#include <cstdint>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TFSpinEdit;
class TFenster;

class TProjektoptionen : public QDialog {
    Q_OBJECT
public:
    explicit TProjektoptionen(QWidget *parent = nullptr);

    // 1 while the import-format dialog shows only the format group.
    std::int32_t optionenmodus = 0;

    QGroupBox *GroupBox1; // "Blattformat"
    // The formats in the order A5 .. A0 (portrait before landscape), printer, custom.
    QRadioButton *format[14];
    TFSpinEdit *edit2, *edit3;
    QLabel *Label4, *Label5;
    QToolButton *SpeedButton31; // "Proportionen erhalten"
    QPushButton *Button5;       // "Drucker einrichten..."
    QGroupBox *GroupBox2;       // "Maßstab"
    QRadioButton *massstabknopf[12]; // 1:1 .. 1:1000, "beliebiger Maßstab"
    QLineEdit *edit1;
    QGroupBox *RadioGroup1; // "Maßeinheiten in"
    QButtonGroup *einheiten;
    QGroupBox *GroupBox3; // "Name"
    QLineEdit *Edit4;
    QPushButton *Button1, *Button2, *Button3, *Button4;

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void RadioGroup1Click();
    void FormatClick(int i);
    void MassstabClick(int i);
    void Edit1Change();
    void Edit1Exit();
    void FeldEnter(bool breite);
    void FeldChange(bool breite);
    void FeldExit(bool breite);

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void FormClose(bool ok);
    void feldersetzen();
    void feldergrenzen(double oben);
    void formatfelderschalten(bool an);
    void formatwaehlen();

    bool m_okgedrueckt = false;
    bool m_breiteeingabe = false, m_hoeheeingabe = false;
    bool m_folgt = false; // the other field is being set: its change does not follow back
    double m_seitenverhaeltnis = 0;
    std::uint8_t m_einheit = 0;
    double m_einheitenfaktor = 1;
    QString m_einheitenname;
    double m_massstab = 1;
    std::int32_t m_breite = 0, m_hoehe = 0;
};

// Installs the factory of "projektoptionen", the menu command and the sheet dialog hook.
void projektoptionenanbinden(TFenster *f);

// The full drawing-options dialog ("&Zeichnungsoptionen...").
void Projektoptionen1Click(TFenster *f);
// The dialog in sheet mode for the sheet commands: preset name in, confirmed name out; true on OK.
bool blattoptionenzeigen(QString &name);
