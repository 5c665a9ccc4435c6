#include "app/infofenster.h"

#include "app/fenster.h"
#include "app/startlogik.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "platform/dateiersatz.h"
#include "platform/dialoge.h"
#include "platform/scanner.h"
#include "platform/shell.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kThemaInfo = 10904;
const QString kNeustartfrage =
    QStringLiteral("Nach der Wiederherstellung der Grundeinstellung wird das Programm neu gestartet.");

bool kopieren(const QString &von, const QString &nach)
{
    QFile q(von);
    if (!q.open(QIODevice::ReadOnly))
        return false;
    const QByteArray d = q.readAll();
    if (q.error() != QFileDevice::NoError)
        return false;
    return zd::dateiersetzen(nach, d);
}

bool neustartbestaetigt()
{
    zd::Meldung m;
    m.text = kNeustartfrage;
    m.symbol = zd::Symbol::Frage;
    m.knoepfe = zd::Knoepfe::OkAbbrechen;
    return zd::dialoge().meldung(m) == zd::Knopf::Ok;
}

} // namespace

Tinfo::Tinfo(TFenster *fenster) : QDialog(fenster), m_fenster(fenster)
{
    setObjectName(QStringLiteral("info"));
    setWindowTitle(QStringLiteral("Info"));
    auto *spalte = new QVBoxLayout(this);
    m_produkt = new QLabel(QStringLiteral("Zendrix"), this);
    m_produkt->setObjectName(QStringLiteral("subversion"));
    QFont gross = m_produkt->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.6);
    gross.setBold(true);
    m_produkt->setFont(gross);
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("version"));
    m_build = new QLabel(this);
    m_build->setObjectName(QStringLiteral("Label4"));
    auto *notiz = new QTextEdit(this);
    notiz->setObjectName(QStringLiteral("RichEdit1"));
    notiz->setReadOnly(true);
    notiz->setPlainText(QStringLiteral("Zeichenprogramm für Bau- und Tragwerkspläne.\nDieses Programm wird ohne jede Gewähr "
                                       "bereitgestellt."));
    notiz->setMaximumHeight(80);
    m_updates = new QCheckBox(
        QStringLiteral("Beim Start automatisch nach neuen Versionen suchen (erfordert Internetzugang)"), this);
    m_updates->setObjectName(QStringLiteral("CheckBox1"));
    m_updatelink = new QLabel(this);
    m_updatelink->setObjectName(QStringLiteral("Label3"));
    m_updatelink->setTextFormat(Qt::PlainText);
    m_updatelink->setCursor(Qt::PointingHandCursor);
    m_sichern = new QPushButton(QStringLiteral(" Konfiguration sichern"), this);
    m_sichern->setObjectName(QStringLiteral("Button3"));
    m_wiederherstellen = new QPushButton(QStringLiteral("Konfiguration wiederherstellen"), this);
    m_wiederherstellen->setObjectName(QStringLiteral("Button4"));
    m_wiederherstellen->setEnabled(false);
    m_grund = new QPushButton(QStringLiteral("Grundeinstellung "), this);
    m_grund->setObjectName(QStringLiteral("Button5"));
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    auto *hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    hilfe->setObjectName(QStringLiteral("Button2"));
    m_status = new QLabel(QStringLiteral(" "), this);
    m_status->setObjectName(QStringLiteral("Panel1"));
    m_status->setFrameShape(QFrame::StyledPanel);
    m_updatetext = new QPlainTextEdit(this);
    m_updatetext->setObjectName(QStringLiteral("Memo1"));
    m_updatetext->hide();

    spalte->addWidget(m_produkt);
    spalte->addWidget(m_version);
    spalte->addWidget(m_build);
    spalte->addWidget(notiz);
    spalte->addWidget(m_updates);
    spalte->addWidget(m_updatelink);
    auto *konfiguration = new QHBoxLayout;
    konfiguration->addWidget(m_sichern);
    konfiguration->addWidget(m_wiederherstellen);
    konfiguration->addWidget(m_grund);
    spalte->addLayout(konfiguration);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(hilfe);
    spalte->addLayout(knoepfe);
    spalte->addWidget(m_status);

    connect(ok, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(hilfe, &QPushButton::clicked, this, [this] { m_fenster->hilfezeigen(kThemaInfo); });
    connect(m_sichern, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(m_wiederherstellen, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(m_grund, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(m_updatelink, &QLabel::linkActivated, this, [](const QString &l) { zd::shell::oeffnen(QUrl(l)); });
    connect(m_updatelink, &QLabel::linkHovered, this,
            [this](const QString &l) { m_status->setText(QStringLiteral(" ") + l); });
}

QString Tinfo::sicherungsdatei(const QString &einstellungsdatei)
{
    return einstellungsdatei.left(einstellungsdatei.size() - 4) + QStringLiteral(".DAT");
}

void Tinfo::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void Tinfo::closeEvent(QCloseEvent *e)
{
    mausbewegungsperre = 1;
    QDialog::closeEvent(e);
}

void Tinfo::FormShow()
{
    m_version->setText(QStringLiteral("Version ") + startlogik::kVersionstext);
    m_build->setText(QStringLiteral("Build ") + QStringLiteral(__DATE__));
    m_wiederherstellen->setEnabled(QFileInfo::exists(sicherungsdatei(inidateiname())));
    m_updates->setChecked(updatesautomatisch != 0);
    const QString seite = TFenster::supportseite();
    m_updatelink->setText(QStringLiteral("Nach verfügbaren Updates und Upgrades suchen"));
    // Only an address the settings name, and only the web's.
    const QUrl url(seite);
    const bool web = url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    m_updatelink->setVisible(web);
    if (web) {
        m_updatelink->setTextFormat(Qt::RichText);
        m_updatelink->setText(QStringLiteral("<a href=\"") + url.toString().toHtmlEscaped() +
                              QStringLiteral("\">Nach verfügbaren Updates und Upgrades suchen</a>"));
        m_updatelink->setToolTip(url.toString());
        m_status->setText(QStringLiteral(" "));
    }
}

void Tinfo::Button1Click()
{
    updatesautomatisch = m_updates->isChecked() ? 1 : 0;
    accept();
    mausbewegungsperre = 1;
}

void Tinfo::Button3Click()
{
    const QString datei = inidateiname();
    if (datei.isEmpty())
        return;
    if (!kopieren(datei, sicherungsdatei(datei))) {
        zd::meldung(QStringLiteral("Sicherung der Konfiguration gescheitert."), zd::Symbol::Warnung);
        return;
    }
    m_wiederherstellen->setEnabled(true);
    zd::meldung(QStringLiteral("Konfiguration erfolgreiche gesichert."), zd::Symbol::Info);
}

void Tinfo::Button4Click()
{
    if (!neustartbestaetigt())
        return;
    const QString datei = inidateiname();
    const QString sicherung = sicherungsdatei(datei);
    if (!QFileInfo::exists(sicherung))
        return;
    if (!kopieren(sicherung, datei)) {
        zd::meldung(QStringLiteral("Die Konfiguration konnte nicht wiederhergestellt werden:\n") + datei,
                    zd::Symbol::Warnung);
        return;
    }
    m_wiederherstellen->setEnabled(true);
    neustarten();
}

void Tinfo::Button5Click()
{
    if (!neustartbestaetigt())
        return;
    const QString datei = inidateiname();
    if (QFileInfo::exists(datei) && !QFile::remove(datei)) {
        zd::meldung(QStringLiteral("Die Einstellungsdatei konnte nicht gelöscht werden:\n") + datei, zd::Symbol::Warnung);
        return;
    }
    neustarten();
}

void Tinfo::neustarten()
{
    // What this run changed must not overwrite the restored or removed file.
    einstellungenschreiben = 0;
    if (neustart)
        neustart();
    else
        m_fenster->Reset1Click();
}

void Tinfo::ladeupdatedaten()
{
    const QString adresse = TFenster::updateadresse();
    if (adresse.isEmpty())
        return;
    const QString url = adresse + QStringLiteral("?timestamp=") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    const QString text = m_fenster->updateladen ? m_fenster->updateladen(url) : m_fenster->updatetextladen(url);
    if (!text.isEmpty())
        m_updatetext->setPlainText(text);
}

QString Tinfo::updatetext() const { return m_updatetext->toPlainText(); }

void Scannen1Click(TFenster *f)
{
    f->setEnabled(false);
    struct Freigabe {
        TFenster *f;
        ~Freigabe() { f->setEnabled(true); }
    } freigabe{f};
    f->wartecursor(1);
    const zd::scanner::Scan s = zd::scanner::scannen();
    f->wartecursor(0);
    switch (s.ergebnis) {
    case zd::scanner::Ergebnis::Bild:
        if (!scanbildeinfuegen(f, s.bild))
            zd::fehlermeldung(QStringLiteral("Das gescannte Bild ist zu groß."));
        break;
    case zd::scanner::Ergebnis::KeinScanner:
        zd::meldung(QStringLiteral("Es wurde kein Scanner gefunden."), zd::Symbol::Info);
        break;
    case zd::scanner::Ergebnis::Abgebrochen:
        break;
    case zd::scanner::Ergebnis::Fehler:
        zd::fehlermeldung(QStringLiteral("Der Scanner meldet einen Fehler: ") + s.fehler);
        break;
    }
}

bool scanbildeinfuegen(TFenster *f, const QImage &bild)
{
    if (bild.width() < 1 || bild.height() < 1 || bild.width() > 32767 || bild.height() > 32767)
        return false;
    undoschritt();
    const double l = blattlinks / zoomfaktor, t = blattoben / zoomfaktor;
    const QImage b = bild.convertToFormat(QImage::Format_RGB888);
    const std::int32_t p = bitmaperzeugen(b, l, t, l + b.width(), t, l, t + b.height(), 0);
    if (p <= 0)
        return false;
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    f->Figurzeichnen();
    return true;
}
