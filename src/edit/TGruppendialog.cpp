#include "edit/TGruppendialog.h"

#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/textzugriff.h"
#include "edit/reihenfolge.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TGruppendialog::TGruppendialog(QWidget* eltern) : Tmaseingabe(eltern)
{
    setWindowTitle(QStringLiteral("Gruppieren von Objekten"));
    Label1->setText(QStringLiteral(
        "In das  untenstehende Eingabefeld können  Sie  einen  Namen für die zu erzeugende "
        "Gruppe eingeben, über den Sie die Gruppe später selektieren können."));
    OKButton->setText(QStringLiteral("&OK"));
    Hilfe->setText(QStringLiteral("Hilfe"));
    connect(Edit1, &QLineEdit::textChanged, this,
            [this](const QString& t) { OKButton->setEnabled(nameerlaubt(t)); });
}

bool TGruppendialog::nameerlaubt(const QString& name)
{
    static const char* const vorbehalten[] = {"Wand", "Mauerlinien", "Mauer", "Raum",
                                              "Fenster", "Tür", "Mauerdurchbruch"};
    for (const char* v : vorbehalten)
        if (name == QString::fromUtf8(v))
            return false;
    return true;
}

void TGruppendialog::okklick()
{
    if (!nameerlaubt(Edit1->text()))
        return;
    masseingabetext = Edit1->text();
    gruppendialogabbruch = 0;
    m_ok = true;
    gruppenname = Edit1->text();
    gruppierenundaufraeumen();
    accept();
}

void TGruppendialog::hilfeklick()
{
    ordnungshaken.hilfe(9958);
    ordnungshaken.hilfe(10211);
}

void TGruppendialog::showEvent(QShowEvent* e)
{
    m_ok = false;
    Tmaseingabe::showEvent(e);
    Edit1->setFocus();
}

void TGruppendialog::done(int r)
{
    // Only OK counts as confirmed; every other way out is a cancel.
    if (!m_ok)
        gruppendialogabbruch = 1;
    Tmaseingabe::done(r);
}
