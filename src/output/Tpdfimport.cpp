#include "output/Tpdfimport.h"

#include "files/einstellungsdatei.h"
#include "platform/inidatei.h"
#include "platform/modul.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>


QString pdfimportdatei;
std::int32_t pdfimportaufloesung = 50, pdfimportseite = 1, pdfimportseitenzahl = 0;

namespace {

constexpr int kAufloesungen[8] = {25, 50, 100, 200, 300, 400, 500, 600};

template <typename F>
F pdffunktion(const char *name)
{
    return reinterpret_cast<F>(zd::modulfunktion("zdpdf", name));
}

} // namespace

std::unique_ptr<Pdfdokument> Pdfdokument::laden(const QString &pfad)
{
    static const auto oeffnen = pdffunktion<void *(*)(const QString &)>("zdpdfladen");
    void *d = oeffnen ? oeffnen(pfad) : nullptr;
    return d ? std::unique_ptr<Pdfdokument>(new Pdfdokument(d)) : nullptr;
}

Pdfdokument::~Pdfdokument()
{
    static const auto freigeben = pdffunktion<void (*)(void *)>("zdpdffreigeben");
    if (freigeben)
        freigeben(m_d);
}

int Pdfdokument::seitenzahl() const
{
    static const auto zahl = pdffunktion<int (*)(void *)>("zdpdfseitenzahl");
    return zahl ? zahl(m_d) : 0;
}

QImage Pdfdokument::seite(int seite, int dpi) const
{
    static const auto rendern = pdffunktion<void (*)(void *, int, int, QImage &)>("zdpdfseite");
    QImage bild;
    if (rendern)
        rendern(m_d, seite, dpi, bild);
    return bild;
}

QImage ladevorschau(const QString &pfad)
{
    const std::unique_ptr<Pdfdokument> d = Pdfdokument::laden(pfad);
    return d ? d->seite(0, 72) : QImage();
}

Tpdfimport::Tpdfimport(QWidget *parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("pdfimport"));
    setWindowTitle(QStringLiteral("PDF-Datei importieren"));
    setSizeGripEnabled(true);
    auto *h = new QHBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    Image1 = new QLabel(scroll);
    Image1->setObjectName(QStringLiteral("Image1"));
    scroll->setWidget(Image1);
    h->addWidget(scroll, 1);
    auto *panel = new QVBoxLayout;
    auto *knoepfe = new QHBoxLayout;
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("<"));
    SpeedButton1->setToolTip(QString::fromUtf8("Seite zurück"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral(">"));
    SpeedButton2->setToolTip(QStringLiteral("Seite vor"));
    knoepfe->addWidget(SpeedButton1);
    knoepfe->addWidget(SpeedButton2);
    panel->addLayout(knoepfe);
    Label1 = new QLabel(this);
    Label1->hide();
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    for (QLabel *l : {Label1, Label2, Label3, Label4})
        panel->addWidget(l);
    RadioGroup1 = new QGroupBox(QString::fromUtf8("Auflösung"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    auto *rl = new QVBoxLayout(RadioGroup1);
    for (int i = 0; i < 8; ++i) {
        auto *b = new QRadioButton(QStringLiteral("%1 DPI").arg(kAufloesungen[i]), RadioGroup1);
        RadioGroup1Items->addButton(b, i);
        rl->addWidget(b);
    }
    RadioGroup1Items->button(1)->setChecked(true);
    panel->addWidget(RadioGroup1);
    panel->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("Weiter"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    panel->addWidget(Button1);
    panel->addSpacing(8);
    h->addLayout(panel);
    setMinimumSize(300, 300);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(RadioGroup1Items, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

Tpdfimport::~Tpdfimport() = default;

void Tpdfimport::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void Tpdfimport::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    if (width() < 300 || height() < 300)
        resize(std::max(300, width()), std::max(300, height()));
}

bool Tpdfimport::rendern()
{
    m_bild = m_dokument ? m_dokument->seite(pdfimportseite - 1, pdfimportaufloesung) : QImage();
    if (m_bild.isNull()) {
        // Says why there is nothing to take, where the page would be, wrapped to the space shown.
        Image1->setWordWrap(true);
        Image1->setText(m_dokument ? QString::fromUtf8("Diese Seite kann nicht dargestellt werden: sie ist zu groß "
                                                       "oder beschädigt.")
                                   : QString::fromUtf8("Die Datei kann nicht als PDF-Datei geöffnet werden."));
        const int breite = std::max(120, Image1->parentWidget()->width());
        Image1->resize(breite, Image1->heightForWidth(breite));
        return false;
    }
    Image1->setPixmap(QPixmap::fromImage(m_bild));
    Image1->resize(m_bild.size());
    return true;
}

void Tpdfimport::rendernsonst25()
{
    if (!rendern() && pdfimportaufloesung != 25) {
        RadioGroup1Items->button(0)->setChecked(true);
        pdfimportaufloesung = 25;
        rendern();
    }
}

void Tpdfimport::groessenzeigen()
{
    Label3->setText(QStringLiteral("Breite: ") + QString::number(m_bild.width()) + QStringLiteral(" px"));
    Label4->setText(QString::fromUtf8("Höhe: ") + QString::number(m_bild.height()) + QStringLiteral(" px"));
}

void Tpdfimport::seitezeigen()
{
    // A file without pages (damaged, or no PDF) has no page 1 to count.
    const std::int32_t seite = pdfimportseitenzahl > 0 ? pdfimportseite : 0;
    Label2->setText(QString::number(seite) + QStringLiteral(" von ") + QString::number(pdfimportseitenzahl));
}

void Tpdfimport::FormShow()
{
    pdfimportaufloesung = 50;
    RadioGroup1Items->button(1)->setChecked(true);
    m_dokument = Pdfdokument::laden(pdfimportdatei);
    pdfimportseite = 1;
    // A page too large at 50 dpi opens at 25, as when a resolution is chosen.
    if (m_dokument)
        rendernsonst25();
    else
        rendern();
    pdfimportseitenzahl = m_dokument ? m_dokument->seitenzahl() : 0;
    Label1->setText(QString::number(pdfimportseitenzahl));
    seitezeigen();
    groessenzeigen();
}

void Tpdfimport::SpeedButton2Click()
{
    if (pdfimportseite >= pdfimportseitenzahl)
        return;
    ++pdfimportseite;
    seitezeigen();
    rendern();
    groessenzeigen();
}

void Tpdfimport::SpeedButton1Click()
{
    if (pdfimportseite <= 1)
        return;
    --pdfimportseite;
    rendern();
    Label1->setText(QString::number(pdfimportseitenzahl));
    seitezeigen();
    groessenzeigen();
}

void Tpdfimport::RadioGroup1Click()
{
    pdfimportaufloesung = kAufloesungen[std::clamp(RadioGroup1Items->checkedId(), 0, 7)];
    // The page shown stays the current page; the counter keeps it too.
    rendernsonst25();
    seitezeigen();
    groessenzeigen();
}

void Tpdfimport::Button1Click()
{
    accept();
}

void Tpdfimport::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void Tpdfimport::FormClose()
{
    try {
        zd::IniDatei ini(inidateiname(), false);
        const QString S = QStringLiteral("PDFIMPORT");
        ini.writeInteger(S, QStringLiteral("Fensterbreite"), width());
        ini.writeInteger(S, QStringLiteral("Fensterhoehe"), height());
        ini.writeInteger(S, QStringLiteral("Resolution"), std::max(0, RadioGroup1Items->checkedId()));
        ini.speichern();
    } catch (...) {
    }
}
