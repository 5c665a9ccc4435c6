#include "modules/Tavrikdaten.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/hauptfensterzustand.h"
#include "modules/modulhilfen.h"
#include "platform/dialoge.h"

QString letztemoduldatei;
std::int32_t projektnummer = 0;
QString projektposition;
QString projektdatum;
QString projektbemerkung;
QString modulpfad;
QStringList partnerprojektnamen{QString()};
QStringList partnerprojektordner{QString()};
std::int32_t partnerprojektanzahl = 0;

TTavrikdaten::TTavrikdaten(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tavrikdaten"));
    setWindowTitle(QStringLiteral("Projektdaten"));
    auto *form = new QFormLayout;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    for (int i = 1; i <= partnerprojektanzahl && i < partnerprojektnamen.size(); ++i)
        ComboBox1->addItem(partnerprojektnamen[i]);
    auto feld = [this](const char *name, const QString &text) {
        auto *e = new QLineEdit(text, this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    Edit1 = feld("Edit1", QDir::homePath() + QStringLiteral("/Tavrik-Statik/Testprojekt/"));
    Edit2 = feld("Edit2", QString());
    Edit3 = feld("Edit3", QString());
    Edit4 = feld("Edit4", QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    form->addRow(QStringLiteral("Projekt: "), ComboBox1);
    form->addRow(QStringLiteral("Pfad: "), Edit1);
    form->addRow(QStringLiteral("Position: "), Edit2);
    form->addRow(QStringLiteral("Bemerkung: "), Edit3);
    form->addRow(QStringLiteral("Datum:"), Edit4);
    Button1 = new QPushButton(QStringLiteral("Zurück zum Hauptfenster"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    auto *l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addWidget(Button1);
}

void TTavrikdaten::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex() + 1;
    if (i >= 1 && i < partnerprojektordner.size() && !partnerprojektordner[i].isEmpty())
        Edit1->setText(partnerprojektordner[i]);
}

void TTavrikdaten::werteuebernehmen()
{
    letztemoduldatei = ComboBox1->currentText();
    const int i = ComboBox1->findText(letztemoduldatei);
    projektnummer = i >= 0 ? i + 1 : 0;
    projektposition = Edit2->text();
    projektdatum = Edit4->text();
    projektbemerkung = Edit3->text();
    modulpfad = Edit1->text();
}

void TTavrikdaten::done(int r)
{
    // However the form is left, the writers read what it shows.
    werteuebernehmen();
    QDialog::done(r);
}

TTavrikdaten &Tavrikdaten()
{
    static TTavrikdaten *form = nullptr;
    if (!form)
        form = new TTavrikdaten;
    return *form;
}

Projektangaben projektangaben()
{
    return {letztemoduldatei, projektposition, projektdatum, projektbemerkung, projektnummer};
}

bool partnerzielwaehlen(const QString &filter, const QString &titel, const QString &endung, QString &pfad)
{
    TTavrikdaten &form = Tavrikdaten();
    zd::formzeigen(form);
    const Projektangaben p = projektangaben();
    for (const QString &t : {p.name, p.position, p.datum, p.bemerkung})
        if (!partnertexterlaubt(t)) {
            zd::fehlermeldung(QStringLiteral("Die Projektdaten dürfen keine Anführungszeichen und keine "
                                             "Zeilenumbrüche enthalten."));
            return false;
        }
    zd::DateiAnfrage a;
    a.filter = filter;
    a.titel = titel;
    a.ordner = !modulpfad.isEmpty() && QDir(modulpfad).exists() ? modulpfad : programmpfad;
    a.dateiname = partnerdateiname(a.ordner, form.Edit2->text(), form.Edit3->text(), endung);
    auto antwort = zd::dialoge().dateiSpeichern(a);
    if (!antwort || antwort->datei().isEmpty())
        return false;
    pfad = endungerzwingen(antwort->datei(), endung);
    return true;
}
