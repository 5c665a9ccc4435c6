#include "layers/TProjektdaten.h"

#include "core/globals.h"
#include "layers/projektdaten.h"
#include "platform/textfelder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>


Projektdatendialoghaken projektdatendialoghaken;

namespace {

constexpr int kHilfekontext = 524;

bool istanrede(int zeile)
{
    return zeile == kZeileBauhAnrede || zeile == kZeileArchAnrede
        || (zeile >= kZeileErsteAenderungName && zeile <= 46 && (zeile - kZeileErsteAenderungName) % 3 == 1);
}

bool istbemerkung(int zeile)
{
    return zeile == kZeileBauhBem || zeile == kZeileProjBem || zeile == kZeileArchBem;
}

QWidget *feldanlegen(int zeile, QWidget *eltern)
{
    if (istanrede(zeile)) {
        auto *box = new QComboBox(eltern);
        box->setEditable(true);
        box->addItems({QStringLiteral("Frau"), QStringLiteral("Herr"), QStringLiteral("Firma")});
        box->setCurrentIndex(-1);
        return box;
    }
    if (istbemerkung(zeile))
        return new zd::Klartextfeld(eltern);
    return new QLineEdit(eltern);
}

// One page of an address: name, salutation, street, town, country, three extras, remark.
QWidget *adressseite(TProjektdaten *dialog, int erste, bool mitanrede,
                     const std::function<QWidget *(int, QWidget *)> &feld)
{
    auto *seite = new QWidget(dialog);
    auto *form = new QFormLayout(seite);
    form->addRow(QStringLiteral("Name:"), feld(erste, seite));
    int z = erste + 1;
    if (mitanrede)
        form->addRow(QStringLiteral("Anrede:"), feld(z++, seite));
    form->addRow(QStringLiteral("Straße:"), feld(z, seite));
    form->addRow(QStringLiteral("Ort:"), feld(z + 1, seite));
    form->addRow(QStringLiteral("Land:"), feld(z + 2, seite));
    auto *zusatz = new QGroupBox(QStringLiteral("Zusatz"), seite);
    auto *zf = new QFormLayout(zusatz);
    for (int k = 0; k < 3; ++k)
        zf->addRow(QStringLiteral("%1:").arg(k + 1), feld(z + 3 + k, zusatz));
    form->addRow(zusatz);
    form->addRow(QStringLiteral("Bemerkung:"), feld(z + 6, seite));
    return seite;
}

} // namespace

TProjektdaten::TProjektdaten(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Zeichnungsinformationen"));
    auto *haupt = new QVBoxLayout(this);
    seiten_ = new QTabWidget(this);
    haupt->addWidget(seiten_);
    const auto feld = [this](int zeile, QWidget *eltern) { return namensfeld(zeile, eltern); };

    seiten_->addTab(adressseite(this, kZeileBauhName, true, feld), QStringLiteral("Auftrag vergeben von:"));

    auto *projekt = new QWidget(this);
    auto *pf = new QFormLayout(projekt);
    pf->addRow(QStringLiteral("Name:"), feld(kZeileProjName, projekt));
    anzeigen_[kZeileProjDatum] = new QLabel(projekt);
    pf->addRow(QStringLiteral("erstellt am:"), anzeigen_[kZeileProjDatum]);
    anzeigen_[kZeileProjDateiName] = new QLabel(projekt);
    pf->addRow(QStringLiteral("Dateiname:"), anzeigen_[kZeileProjDateiName]);
    auto *adresse = new QGroupBox(QStringLiteral("Adresse"), projekt);
    auto *af = new QFormLayout(adresse);
    af->addRow(QStringLiteral("Straße:"), feld(12, adresse));
    af->addRow(QStringLiteral("Ort:"), feld(13, adresse));
    af->addRow(QStringLiteral("Land:"), feld(14, adresse));
    pf->addRow(adresse);
    auto *pzusatz = new QGroupBox(QStringLiteral("Zusatz"), projekt);
    auto *pzf = new QFormLayout(pzusatz);
    for (int k = 0; k < 3; ++k)
        pzf->addRow(QStringLiteral("%1:").arg(k + 1), feld(15 + k, pzusatz));
    pf->addRow(pzusatz);
    pf->addRow(QStringLiteral("Bemerkung:"), feld(kZeileProjBem, projekt));
    seiten_->addTab(projekt, QStringLiteral("Projektdaten:"));

    seiten_->addTab(adressseite(this, kZeileArchName, true, feld), QStringLiteral("Erstellt von:"));

    auto *geaendert = new QWidget(this);
    auto *gl = new QVBoxLayout(geaendert);
    for (int k = 0; k < 4; ++k) {
        const int n = kZeileErsteAenderungName + 3 * k;
        auto *gruppe = new QGroupBox(QStringLiteral("%1. Änderung").arg(k + 1), geaendert);
        auto *f = new QFormLayout(gruppe);
        f->addRow(QStringLiteral("Name:"), feld(n, gruppe));
        f->addRow(QStringLiteral("Anrede:"), feld(n + 1, gruppe));
        anzeigen_[static_cast<std::size_t>(n + 2)] = new QLabel(gruppe);
        f->addRow(QStringLiteral("Datum:"), anzeigen_[static_cast<std::size_t>(n + 2)]);
        gl->addWidget(gruppe);
        aenderungsgruppen_[static_cast<std::size_t>(k)] = gruppe;
    }
    gl->addStretch();
    seiten_->addTab(geaendert, QStringLiteral("Geändert von:"));

    auto *knoepfe = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    abbrechen_ = new QPushButton(QStringLiteral("A&bbrechen"), this);
    auto *hilfe = new QPushButton(QStringLiteral("Hilfe"), this);
    knoepfe->addStretch();
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(abbrechen_);
    knoepfe->addWidget(hilfe);
    haupt->addLayout(knoepfe);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &TProjektdaten::Button1Click);
    connect(abbrechen_, &QPushButton::clicked, this, &TProjektdaten::Button2Click);
    connect(hilfe, &QPushButton::clicked, this, &TProjektdaten::Button3Click);
}

QWidget *TProjektdaten::namensfeld(int zeile, QWidget *eltern)
{
    QWidget *w = feldanlegen(zeile, eltern);
    felder_[static_cast<std::size_t>(zeile)] = w;
    return w;
}

void TProjektdaten::init() { projektdateninit(); }

void TProjektdaten::clear() { projektdatenclear(); }

QString TProjektdaten::feldtext(int zeile) const
{
    QWidget *w = (zeile >= 0 && zeile < kProjektdatenzeilen) ? felder_[static_cast<std::size_t>(zeile)] : nullptr;
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *b = qobject_cast<QComboBox *>(w))
        return b->currentText();
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        return t->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return {};
}

void TProjektdaten::feldtextsetzen(int zeile, const QString &text)
{
    QWidget *w = (zeile >= 0 && zeile < kProjektdatenzeilen) ? felder_[static_cast<std::size_t>(zeile)] : nullptr;
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(text);
    } else if (auto *b = qobject_cast<QComboBox *>(w)) {
        b->setEditText(text);
    } else if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
        QString zeilen = text;
        t->setPlainText(zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void TProjektdaten::sperren(int zeile, bool gesperrt)
{
    QWidget *w = felder_[static_cast<std::size_t>(zeile)];
    w->setEnabled(!gesperrt);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, gesperrt ? QColor(192, 192, 192) : QColor(255, 255, 255));
    w->setPalette(palette);
    QFont schrift = w->font();
    schrift.setBold(gesperrt);
    w->setFont(schrift);
}

void TProjektdaten::FormShow()
{
    for (int z = 0; z < kProjektdatenzeilen; ++z) {
        if (!felder_[static_cast<std::size_t>(z)])
            continue;
        const QString wert = projektdatenwert(z);
        // A client's or author's salutation is only set when there is one.
        const bool ueberspringen = (z == kZeileBauhAnrede || z == kZeileArchAnrede) && wert.isEmpty();
        if (!ueberspringen)
            feldtextsetzen(z, wert);
        gezeigt_[static_cast<std::size_t>(z)] = feldtext(z);
    }
    for (int z : {int(kZeileProjDatum), int(kZeileProjDateiName), 37, 40, 43, 46})
        anzeigen_[static_cast<std::size_t>(z)]->setText(projektdatenwert(z));
    // Today's date, built from its parts: the program-wide date format stays as it is.
    projektdatensetzen(kZeileLetzteAenderungDatum, projektdatentagesdatum());
    sperren(kZeileArchName, !projektdatenwert(kZeileArchName).isEmpty());
    bool sichtbar = true;
    for (int k = 0; k < 4; ++k) {
        const int n = kZeileErsteAenderungName + 3 * k;
        aenderungsgruppen_[static_cast<std::size_t>(k)]->setVisible(sichtbar);
        const bool eingetragen = !projektdatenwert(n).isEmpty();
        sperren(n, eingetragen);
        sichtbar = sichtbar && eingetragen;
    }
}

void TProjektdaten::Button1Click()
{
    // Only what was edited since the dialog was shown is stored; the system's rows stay.
    const auto speichern = [this](int z) {
        const QString text = feldtext(z);
        if (text != gezeigt_[static_cast<std::size_t>(z)])
            projektdatensetzen(z, text);
    };
    for (int z = 0; z <= 27; ++z)
        if (z != kZeileProjDatum && z != kZeileProjDateiName && felder_[static_cast<std::size_t>(z)])
            speichern(z);
    for (int k = 0; k < 4; ++k) {
        const int n = kZeileErsteAenderungName + 3 * k;
        const QString name = feldtext(n);
        if (!name.isEmpty() && projektdatenwert(n + 2).isEmpty()) {
            projektdatensetzen(n, name);
            projektdatensetzen(n + 2, projektdatentagesdatum());
        }
        speichern(n + 1);
    }
    if (projektdatenanzeigen)
        projektdatendialoghaken.figurzeichnen();
    accept();
}

void TProjektdaten::Button2Click() { reject(); }

void TProjektdaten::Button3Click()
{
    projektdatendialoghaken.hilfezeigen(kHilfekontext);
}

void TProjektdaten::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}
