#pragma once
// "Symbolinformationen": the ten labelled values of the symbol named by gruppendateiname, its
// input mask, and editing and saving masks. Lives for the whole run; the handlers also run
// without the form being shown.
#include "symbols/symbolinformation.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TSymbolinfo : public QDialog {
    Q_OBJECT
public:
    explicit TSymbolinfo(QWidget *parent = nullptr);

    // Loads the mask list and the symbol's file into the fields.
    void FormShow();
    // The chosen mask's labels replace the shown ones; the values stay.
    void ComboBox3Change();
    // "Maske anpassen": the labels become editable with the mask name; the form cannot close.
    void Button3Click();
    // "Maske speichern": writes the mask file and leaves mask editing.
    void Button5Click();
    // "&OK": writes the symbol's file and closes. A failed write is reported and the form
    // stays open, so nothing typed is lost; false then.
    bool Button1Click();

    QString schluessel() const { return m_schluessel; }
    QLabel *beschriftung(int k) const { return m_label[k]; }
    QLineEdit *wert(int k) const { return m_wert[k]; }
    QToolButton *webknopf(int k) const { return m_web[k]; }
    QLineEdit *beschriftungsfeld(int k) const { return m_labeledit[k]; }
    QLineEdit *maskenname() const { return m_maskenname; }
    QComboBox *masken() const { return m_masken; }
    QPushButton *okknopf() const { return m_ok; }
    QPushButton *abbrechenknopf() const { return m_abbrechen; }
    QPushButton *maskeanpassenknopf() const { return m_anpassen; }
    QPushButton *maskespeichernknopf() const { return m_maskespeichern; }

    // Opens the value's address through the desktop; only http and https.
    void webseiteaufrufen(int k);

    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void sichtbarkeit(const Zehnfelder &beschriftungen);
    Zehnfelder angezeigtebeschriftungen() const;

    QString m_schluessel;
    QLabel *m_label[10] = {};
    QLineEdit *m_wert[10] = {};
    QToolButton *m_web[10] = {};
    QLineEdit *m_labeledit[10] = {};
    QLineEdit *m_maskenname = nullptr;
    QComboBox *m_masken = nullptr;
    QPushButton *m_ok = nullptr, *m_abbrechen = nullptr, *m_hilfe = nullptr;
    QPushButton *m_anpassen = nullptr, *m_maskespeichern = nullptr;
    QLabel *m_unten = nullptr;
    bool m_maskenbearbeitung = false;
};
