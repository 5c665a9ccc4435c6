#pragma once
// The information window "Info": version and notice, the switch for the update check, and the
// configuration backup, restore and reset of the settings file. Lives for the whole run.
#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TFenster;

class Tinfo : public QDialog {
    Q_OBJECT
public:
    explicit Tinfo(TFenster *fenster);

    void FormShow();
    // "&OK": the update switch takes the check box.
    void Button1Click();
    // " Konfiguration sichern", "Konfiguration wiederherstellen", "Grundeinstellung ".
    void Button3Click();
    void Button4Click();
    void Button5Click();
    // The update text from the configured address into the hidden memo; an old text stays
    // when the download fails.
    void ladeupdatedaten();
    QString updatetext() const;

    // The backup of a settings file: its path with ".DAT" in place of the last four characters.
    static QString sicherungsdatei(const QString &einstellungsdatei);

    // The restart after a restore or reset; empty: the main window's restart command.
    std::function<void()> neustart;

    QPushButton *wiederherstellenknopf() const { return m_wiederherstellen; }
    QCheckBox *updatesknopf() const { return m_updates; }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void neustarten();

    TFenster *m_fenster;
    QLabel *m_version = nullptr, *m_produkt = nullptr, *m_build = nullptr, *m_updatelink = nullptr;
    QLabel *m_status = nullptr;
    QCheckBox *m_updates = nullptr;
    QPushButton *m_sichern = nullptr, *m_wiederherstellen = nullptr, *m_grund = nullptr;
    QPlainTextEdit *m_updatetext = nullptr;
};

class QImage;

// "&TWAIN...": one picture from the scanner onto the sheet's top-left corner; the window is
// disabled while the scanner works. Without a scanner it says so.
void Scannen1Click(TFenster *f);
// The delivered picture as a new bitmap object at the sheet's top-left corner, in its own undo
// step; false (nothing created) for a picture outside 1 .. 32767 pixels.
bool scanbildeinfuegen(TFenster *f, const QImage &bild);
