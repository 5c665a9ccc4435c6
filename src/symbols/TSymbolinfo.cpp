#include "symbols/TSymbolinfo.h"

#include "files/TSpeicherung.h"
#include "platform/dialoge.h"
#include "platform/shell.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kThemaSymbolinfo = 10501;
const char *const kEntwurfsbeschriftungen[5] = {"Bezeichnung:", "Beschreibung:", "Material:", "Gewicht:", "Preis:"};
} // namespace

TSymbolinfo::TSymbolinfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Symbolinfo"));
    setWindowTitle(QStringLiteral("Symbolinformationen"));
    auto *spalte = new QVBoxLayout(this);
    auto *raster = new QGridLayout;
    for (int k = 0; k < 10; ++k) {
        const QString n = QString::number(k + 1);
        m_label[k] = new QLabel(k < 5 ? QString::fromUtf8(kEntwurfsbeschriftungen[k]) : QString(), this);
        m_label[k]->setObjectName(QStringLiteral("Label") + n);
        m_labeledit[k] = new QLineEdit(this);
        m_labeledit[k]->setObjectName(QStringLiteral("Edit") + QString::number(k + 11));
        m_labeledit[k]->hide();
        m_wert[k] = new QLineEdit(this);
        m_wert[k]->setObjectName(QStringLiteral("Edit") + n);
        m_web[k] = new QToolButton(this);
        m_web[k]->setObjectName(QStringLiteral("SpeedButton") + n);
        m_web[k]->setText(QStringLiteral("…"));
        m_web[k]->setToolTip(QStringLiteral("Webseite aufrufen"));
        m_web[k]->hide();
        raster->addWidget(m_label[k], k, 0);
        raster->addWidget(m_labeledit[k], k, 0);
        raster->addWidget(m_wert[k], k, 1);
        raster->addWidget(m_web[k], k, 2);
        connect(m_wert[k], &QLineEdit::textChanged, this,
                [this, k](const QString &t) { m_web[k]->setVisible(webknopfsichtbar(t)); });
        connect(m_web[k], &QToolButton::clicked, this, [this, k] { webseiteaufrufen(k); });
        connect(m_labeledit[k], &QLineEdit::textChanged, this, [this, k](const QString &t) {
            if (m_maskenbearbeitung)
                m_wert[k]->setVisible(!t.isEmpty());
        });
    }
    spalte->addLayout(raster);

    auto *maskenzeile = new QHBoxLayout;
    m_masken = new QComboBox(this);
    m_masken->setObjectName(QStringLiteral("ComboBox3"));
    m_masken->setToolTip(QStringLiteral("Eingabemasken"));
    m_maskenname = new QLineEdit(this);
    m_maskenname->setObjectName(QStringLiteral("Edit21"));
    m_maskenname->hide();
    m_anpassen = new QPushButton(QStringLiteral("Maske anpassen"), this);
    m_anpassen->setObjectName(QStringLiteral("Button3"));
    m_maskespeichern = new QPushButton(QStringLiteral("Maske speichern"), this);
    m_maskespeichern->setObjectName(QStringLiteral("Button5"));
    m_maskespeichern->hide();
    maskenzeile->addWidget(m_masken, 1);
    maskenzeile->addWidget(m_maskenname, 1);
    maskenzeile->addWidget(m_anpassen);
    maskenzeile->addWidget(m_maskespeichern);
    spalte->addLayout(maskenzeile);

    auto *knoepfe = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("Button1"));
    m_ok->setDefault(true);
    m_abbrechen = new QPushButton(QStringLiteral("A&bbrechen"), this);
    m_abbrechen->setObjectName(QStringLiteral("Button2"));
    m_hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    m_hilfe->setObjectName(QStringLiteral("Button4"));
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_ok);
    knoepfe->addWidget(m_abbrechen);
    knoepfe->addWidget(m_hilfe);
    spalte->addLayout(knoepfe);
    m_unten = new QLabel(this);
    m_unten->setObjectName(QStringLiteral("Panel1"));
    m_unten->setFrameShape(QFrame::StyledPanel);
    spalte->addWidget(m_unten);

    // Only the user's choice loads a mask's labels; FormShow's selection keeps the stored ones.
    connect(m_masken, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    connect(m_anpassen, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(m_maskespeichern, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(m_maskenname, &QLineEdit::textChanged, this,
            [this](const QString &t) { m_maskespeichern->setEnabled(!t.isEmpty()); });
    connect(m_ok, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_hilfe, &QPushButton::clicked, this, [] {
        hilfethemaoeffnen(kThemaSymbolinfo);
    });
}

void TSymbolinfo::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TSymbolinfo::sichtbarkeit(const Zehnfelder &beschriftungen)
{
    for (int k = 0; k < 10; ++k)
        m_wert[k]->setVisible(!beschriftungen[size_t(k)].isEmpty());
}

Zehnfelder TSymbolinfo::angezeigtebeschriftungen() const
{
    Zehnfelder b;
    for (int k = 0; k < 10; ++k)
        b[size_t(k)] = m_label[k]->text();
    return b;
}

void TSymbolinfo::FormShow()
{
    m_masken->clear();
    m_masken->addItems(eingabemasken());
    m_unten->setText(gruppendateiname);
    m_schluessel = symbolschluessel(gruppendateiname);
    const Symbolinfo s = symbolinfolesen(m_schluessel);
    for (int k = 0; k < 10; ++k) {
        m_label[k]->setText(s.beschriftungen[size_t(k)]);
        m_wert[k]->setText(s.werte[size_t(k)]);
    }
    int gewaehlt = -1;
    for (int i = 0; i < m_masken->count(); ++i)
        if (m_masken->itemText(i) == s.maske)
            gewaehlt = i;
    m_masken->setCurrentIndex(gewaehlt);
    sichtbarkeit(s.beschriftungen);
}

void TSymbolinfo::ComboBox3Change()
{
    const Zehnfelder b = m_masken->currentIndex() >= 0 ? maskelesen(m_masken->currentText()) : Zehnfelder{};
    for (int k = 0; k < 10; ++k)
        m_label[k]->setText(b[size_t(k)]);
    sichtbarkeit(b);
}

void TSymbolinfo::Button3Click()
{
    m_maskenbearbeitung = true;
    for (int k = 0; k < 10; ++k) {
        m_labeledit[k]->setText(m_label[k]->text());
        m_label[k]->hide();
        m_labeledit[k]->show();
    }
    m_maskespeichern->show();
    m_ok->setEnabled(false);
    m_abbrechen->setEnabled(false);
    m_anpassen->hide();
    m_maskenname->setText(m_masken->currentIndex() >= 0 ? m_masken->currentText() : QString());
    m_maskespeichern->setEnabled(!m_maskenname->text().isEmpty());
    m_maskenname->show();
}

void TSymbolinfo::Button5Click()
{
    const QString name = m_maskenname->text();
    Zehnfelder b;
    for (int k = 0; k < 10; ++k)
        b[size_t(k)] = m_labeledit[k]->text();
    if (!maskeschreiben(name, b)) {
        zd::fehlermeldung(QStringLiteral("Die Eingabemaske konnte nicht gespeichert werden:\n") + name);
        return;
    }
    m_maskenbearbeitung = false;
    m_ok->setEnabled(true);
    m_abbrechen->setEnabled(true);
    m_anpassen->show();
    m_maskespeichern->hide();
    for (int k = 0; k < 10; ++k) {
        m_label[k]->setText(b[size_t(k)]);
        m_label[k]->show();
        m_labeledit[k]->hide();
    }
    m_maskenname->hide();
    int i = m_masken->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        m_masken->addItem(name);
        i = m_masken->count() - 1;
    }
    m_masken->setCurrentIndex(i);
    sichtbarkeit(b);
}

bool TSymbolinfo::Button1Click()
{
    Symbolinfo s;
    s.beschriftungen = angezeigtebeschriftungen();
    for (int k = 0; k < 10; ++k)
        s.werte[size_t(k)] = m_wert[k]->text();
    s.maske = m_masken->currentIndex() >= 0 ? m_masken->currentText() : QString();
    if (!symbolinfoschreiben(m_schluessel, s, nurmaskespeichern == 1)) {
        zd::fehlermeldung(QStringLiteral("Die Symbolinformationen konnten nicht gespeichert werden:\n") +
                          (m_schluessel.isEmpty() ? gruppendateiname : symbolinfopfad(m_schluessel)));
        return false;
    }
    accept();
    return true;
}

void TSymbolinfo::done(int r)
{
    // Mask editing is left only through "Maske speichern".
    if (m_maskenbearbeitung)
        return;
    QDialog::done(r);
}

void TSymbolinfo::webseiteaufrufen(int k)
{
    const auto url = webadresse(m_wert[k]->text());
    if (!url) {
        zd::fehlermeldung(QStringLiteral("Nur Webadressen (http oder https) können aufgerufen werden:\n") + m_wert[k]->text());
        return;
    }
    zd::shell::oeffnen(*url);
}
