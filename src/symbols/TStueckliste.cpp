#include "symbols/TStueckliste.h"

#include "core/integritaet.h"
#include "files/TSpeicherung.h"
#include "platform/dialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int kThemaStueckliste = 540;
}

TStueckliste::TStueckliste(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Stueckliste"));
    setWindowTitle(QStringLiteral("Stückliste"));
    setModal(false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    m_menue = new QMenuBar(this);
    QMenu *datei = m_menue->addMenu(QStringLiteral("&Datei"));
    QAction *speichern = datei->addAction(QStringLiteral("&Speichern..."));
    speichern->setObjectName(QStringLiteral("Speichern1"));
    datei->addSeparator();
    QAction *beenden = datei->addAction(QStringLiteral("&Beenden"));
    beenden->setObjectName(QStringLiteral("S1"));
    QMenu *hilfe = m_menue->addMenu(QStringLiteral("&Hilfe"));
    QAction *thema = hilfe->addAction(QStringLiteral("Zur &Stückliste..."));
    thema->setObjectName(QStringLiteral("Hilfethemen1"));
    spalte->setMenuBar(m_menue);

    m_optionen = new QWidget(this);
    m_optionen->setObjectName(QStringLiteral("Panel1"));
    auto *zeile = new QHBoxLayout(m_optionen);
    m_modi = new QComboBox(m_optionen);
    m_modi->setObjectName(QStringLiteral("ComboBox1"));
    m_nursichtbar = new QCheckBox(QStringLiteral("nur sichtbare zählen"), m_optionen);
    m_nursichtbar->setObjectName(QStringLiteral("CheckBox2"));
    zeile->addWidget(m_modi, 1);
    zeile->addWidget(m_nursichtbar);
    spalte->addWidget(m_optionen);

    m_tabelle = new QTableWidget(2, kStuecklistenspalten, this);
    m_tabelle->setObjectName(QStringLiteral("StringGrid1"));
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->horizontalHeader()->hide();
    m_tabelle->verticalHeader()->hide();
    m_tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spalte->addWidget(m_tabelle, 1);
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar1"));
    spalte->addWidget(m_status);
    resize(600, 400);

    connect(m_modi, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(m_nursichtbar, &QCheckBox::clicked, this, [this] { stuecklistefuellen(); });
    connect(speichern, &QAction::triggered, this, [this] { Speichern1Click(); });
    connect(beenden, &QAction::triggered, this, &QDialog::close);
    connect(thema, &QAction::triggered, this, [] {
        hilfethemaoeffnen(kThemaStueckliste);
    });
    connect(m_tabelle, &QTableWidget::currentCellChanged, this, [this](int z, int c) {
        const QTableWidgetItem *i = m_tabelle->item(z, c);
        m_status->showMessage(i ? i->text() : QString());
    });
}

void TStueckliste::FormShow()
{
    m_zeigt = true;
    m_modi->clear();
    m_modi->addItems(stuecklistenmodi());
    m_modi->setCurrentIndex(stuecklistenmodus >= 0 && stuecklistenmodus < m_modi->count() ? stuecklistenmodus : 0);
    m_optionen->show();
    ComboBox1Change();
    m_zeigt = false;
}

void TStueckliste::ComboBox1Change()
{
    m_kopf = stuecklistenkopf(m_modi->currentIndex(), stuecklistenmodi());
    m_spaltenzahl = int(gezeigtespalten(m_kopf).size());
    FormResize();
    stuecklistefuellen();
}

void TStueckliste::FormResize()
{
    m_spaltenzahl = std::max(m_spaltenzahl, 2);
    const int w = m_tabelle->viewport()->width();
    const int breite = int(std::lround(double(w) / m_spaltenzahl)) - 1;
    const QVector<int> gezeigt = gezeigtespalten(m_kopf);
    for (int c = 0; c < kStuecklistenspalten; ++c) {
        const bool an = gezeigt.contains(c);
        m_tabelle->setColumnHidden(c, !an);
        if (an)
            m_tabelle->setColumnWidth(c, std::max(breite, 0));
    }
}

void TStueckliste::stuecklistefuellen()
{
    m_status->showMessage(QStringLiteral("Stückliste erzeugen..."));
    m_raster = stuecklisteerzeugen(m_modi->currentIndex(), m_nursichtbar->isChecked());
    tabellezeigen();
    m_status->clearMessage();
}

void TStueckliste::tabellezeigen()
{
    m_tabelle->clearContents();
    m_tabelle->setRowCount(int(m_raster.size()));
    for (int z = 0; z < m_raster.size(); ++z)
        for (int c = 0; c < kStuecklistenspalten; ++c)
            m_tabelle->setItem(z, c, new QTableWidgetItem(m_raster[z].value(c)));
}

void TStueckliste::Speichern1Click()
{
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Stückliste Speichern");
    a.filter = QStringLiteral("HTML-Datei (*.htm)|*.htm|CSV-Datei (*.csv)|*.csv");
    const auto r = zd::dialoge().dateiSpeichern(a);
    if (!r || r->datei().isEmpty())
        return;
    const bool html = r->filterIndex != 2;
    const QString ziel = stuecklistendateiname(r->datei(), html);
    // The dialog asked about the name as typed; a changed extension may name another file.
    if (ziel != r->datei() && QFileInfo::exists(ziel) &&
        !zd::frage(QStringLiteral("Die Datei ") + ziel + QStringLiteral(" besteht bereits. Soll sie ersetzt werden?")))
        return;
    if (!stuecklisteschreiben(ziel, m_raster, html, QFileInfo(speicherdateiname).fileName()))
        zd::fehlermeldung(QStringLiteral("Die Stückliste konnte nicht gespeichert werden:\n") + ziel);
}

void TStueckliste::moduszeigen(int n)
{
    stuecklistenmodus = n;
    if (isHidden())
        show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    const int i = n < m_modi->count() ? n : 0;
    m_modi->setCurrentIndex(i);
    ComboBox1Change();
}

void TStueckliste::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TStueckliste::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    FormResize();
}

void TStueckliste::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !m_zeigt)
        stuecklistefuellen();
}

// Closing hides the window; the mode it showed is the one it opens with next.
void TStueckliste::hideEvent(QHideEvent *e)
{
    stuecklistenmodus = m_modi->currentIndex() >= 0 ? m_modi->currentIndex() : 0;
    QDialog::hideEvent(e);
}
