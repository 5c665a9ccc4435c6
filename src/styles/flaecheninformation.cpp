#include "styles/flaecheninformation.h"

#include "core/attributzugriff.h"
#include <QGroupBox>
#include "core/globals.h"
#include "core/objektinfowerte.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "core/zeichnungstabellen.h"
#include "render/fspin.h"
#include "render/renderzustand.h"
#include "styles/schraffurdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSpinBox>

#include <cmath>

std::uint8_t transparenzbyte(int prozent)
{
    const int p = std::clamp(prozent, 0, 100);
    return std::uint8_t(zd::roundToInt(256 - 2.55 * p) % 256);
}

int transparenzprozent(std::uint8_t wert) { return zd::roundToInt((256 - wert) / 2.55); }

TFlaecheninformation::TFlaecheninformation(QWidget *eltern) : TInformationsdialog(eltern)
{
    ComboBox1 = new QComboBox(Eigenschaften);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("ungefüllt"), QStringLiteral("einfarbig gefüllt"), QStringLiteral("mit Schraffur"),
                         QStringLiteral("mit Textur"), QStringLiteral("transparent")});
    RandInfo = new QCheckBox(QStringLiteral("Mit Rand "), Eigenschaften);
    RandInfo->setObjectName(QStringLiteral("RandInfo"));
    Shape2 = new TFarbfeld(Eigenschaften);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setToolTip(QStringLiteral("Randfarbe"));
    auswahlbutton = new QPushButton(QStringLiteral("Schraffur..."), Eigenschaften);
    auswahlbutton->setObjectName(QStringLiteral("auswahlbutton"));
    SpinEdit1 = new QSpinBox(Eigenschaften);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, 100);
    SpinEdit2 = new TFSpinEdit(Eigenschaften);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setMinValue(0);
    SpinEdit2->setMaxValue(359);
    SpinEdit2->setPrecision(0);
    Spinedit3 = new TFSpinEdit(Eigenschaften);
    Spinedit3->setObjectName(QStringLiteral("Spinedit3"));
    Spinedit3->setMinValue(-270);
    Spinedit3->setMaxValue(270);
    Spinedit3->setIncrement(90);
    Spinedit3->setPrecision(0);
    Label1 = new QLabel(QStringLiteral("Modus:"), Eigenschaften);
    transparenzlabel = new QLabel(QStringLiteral("Transparenz:"), Eigenschaften);
    prozentlabel = new QLabel(QStringLiteral("%"), Eigenschaften);
    schraffurdrehunglabel = new QLabel(QStringLiteral("Schraffurdrehung:"), Eigenschaften);
    gradlabel = new QLabel(QStringLiteral("° "), Eigenschaften);
    texturdrehunglabel = new QLabel(QStringLiteral("Textturdrehung:"), Eigenschaften);

    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(RandInfo, &QCheckBox::clicked, this, [this] {
        const bool an = RandInfo->isChecked();
        Shape2->setVisible(an || randfarbeimmer(fuellart()));
        stiftundstilzeigen(an);
    });
    connect(Spinedit3, &QLineEdit::textChanged, this, [this] { texturdrehung = texturwinkel(Spinedit3->value()); });
    beimverlassen(Spinedit3, [this] { Spinedit3->setText(QString::number(texturdrehung)); });
    connect(auswahlbutton, &QPushButton::clicked, this, [this] {
        if (fuellart() == fuTextur && texturindex == 0) {
            texturindex = 1;
            texturgroesse = 100;
        }
        // the hatch and texture dialogs choose through the main window when it offers them
        if (fuellart() == fuSchraffur) {
            // the dialog opens on the object's own hatch
            if (!m_muster.isEmpty())
                aktuellesmuster().laden(m_muster);
            informationsdialoghaken.schraffurwaehlen();
            const QString neu = schraffurdialogaktuell();
            if (!neu.isEmpty())
                m_muster = neu;
        } else if (fuellart() == fuTextur) {
            informationsdialoghaken.texturwaehlen();
        }
        if (fuellart() == fuTextur)
            BitBtn1->setEnabled(texturanzahl > 0);
    });
}

void TFlaecheninformation::panellegen(QGridLayout *g, int &z)
{
    g->addWidget(Label1, z, 0);
    g->addWidget(ComboBox1, z++, 1, 1, 2);
    g->addWidget(RandInfo, z, 0);
    g->addWidget(Shape2, z, 1);
    g->addWidget(auswahlbutton, z++, 2);
    g->addWidget(transparenzlabel, z, 0);
    g->addWidget(SpinEdit1, z, 1);
    g->addWidget(prozentlabel, z++, 2);
    g->addWidget(schraffurdrehunglabel, z, 0);
    g->addWidget(SpinEdit2, z, 1);
    g->addWidget(gradlabel, z++, 2);
    g->addWidget(texturdrehunglabel, z, 0);
    g->addWidget(Spinedit3, z++, 1);
}

int TFlaecheninformation::fuellart() const { return std::max(ComboBox1->currentIndex(), 0); }

void TFlaecheninformation::stiftundstilzeigen(bool an)
{
    for (QWidget *w : {static_cast<QWidget *>(StiftBox), static_cast<QWidget *>(stiftlabel),
                       static_cast<QWidget *>(LinienStilBox), static_cast<QWidget *>(linienstillabel)})
        w->setVisible(an);
}

void TFlaecheninformation::ComboBox1Change()
{
    const int art = fuellart();
    // the drawing colour of an unfilled shape and the border colour of a filled one trade places
    const bool randsichtbar = !RandInfo->isHidden();
    if (RandInfo->isChecked() && ((art == fuUngefuellt && randsichtbar) || (art != fuUngefuellt && !randsichtbar))) {
        const std::int32_t f = Shape1->farbe();
        Shape1->setFarbe(Shape2->farbe());
        Shape2->setFarbe(f);
    }
    static const char *const hinweise[] = {"Zeichenfarbe", "Füllfarbe", "Schraffurfarbe"};
    Shape1->setVisible(art != fuTextur);
    if (art <= fuSchraffur)
        Shape1->setToolTip(QString::fromUtf8(hinweise[art]));
    auswahlbutton->setVisible(art == fuSchraffur || art == fuTextur);
    auswahlbutton->setText(art == fuTextur ? QStringLiteral("Textur...") : QStringLiteral("Schraffur..."));
    if (art == fuUngefuellt)
        RandInfo->hide();
    else if (art != fuTransparent)
        RandInfo->show();
    Shape2->setVisible(art != fuUngefuellt && (RandInfo->isChecked() || randfarbeimmer(art)));
    if (art == fuUngefuellt)
        stiftundstilzeigen(true);
    for (QWidget *w : {static_cast<QWidget *>(SpinEdit1), static_cast<QWidget *>(transparenzlabel),
                       static_cast<QWidget *>(prozentlabel)})
        w->setVisible(art == fuTransparent);
    SpinEdit2->setVisible(art == fuSchraffur);
    schraffurdrehunglabel->setVisible(art == fuSchraffur);
    gradlabel->setVisible(art == fuSchraffur || art == fuTextur);
    Spinedit3->setVisible(art == fuTextur);
    texturdrehunglabel->setVisible(art == fuTextur);
    if (art == fuUngefuellt && LinienStilBox->currentIndex() < 0 && LinienStilBox->count() > 0)
        LinienStilBox->setCurrentIndex(0);
    if (art == fuTextur && texturindex == 0) {
        texturindex = 1;
        texturgroesse = 100;
    }
    BitBtn1->setEnabled(!(art == fuTextur && texturanzahl == 0));
    fuellartgeaendert(art);
    masseberechnen();
}

void TFlaecheninformation::fuellungladen()
{
    const std::int16_t stil = objektlinienstil();
    QString schraffur;
    getschraffur(objektposition, schraffur);
    int art = fuEinfarbig;
    if (stil >= 0) {
        art = fuUngefuellt;
    } else if (texturindex != 0) {
        art = fuTextur;
        Spinedit3->setText(QString::number(objekttexturdrehung));
    } else if (!schraffur.isEmpty()) {
        art = fuSchraffur;
        SpinEdit2->setText(allgemeintext(objektschraffurdrehung));
    }
    const std::uint8_t t = gettransparenz(objektposition);
    if (t != 0) {
        art = fuTransparent;
        SpinEdit1->setValue(transparenzprozent(t));
    }
    // the main window's transparency field shows the object's
    QWidget *f = informationsdialoghaken.hauptfenster();
    QWidget *panel = f ? f->findChild<QWidget *>(QStringLiteral("Pfeiltransparenzpanel")) : nullptr;
    if (auto *feld = panel ? panel->findChild<QSpinBox *>(QStringLiteral("SpinEdit3")) : nullptr)
        feld->setValue(t != 0 ? transparenzprozent(t) : 0);
    texturdrehung = objekttexturdrehung;
    ComboBox1->setCurrentIndex(art);
    ComboBox1Change();
    waehlen(LinienStilBox, positionvonstil(std::abs(stil)));
    Shape1->setFarbe(objektfarbe);
    Shape2->setFarbe(getrandfarbe(objektposition));
    if (art != fuUngefuellt) {
        const bool rand = getmitrand(objektposition) != 0;
        RandInfo->setChecked(rand);
        Shape2->setVisible(rand || randfarbeimmer(art));
        stiftundstilzeigen(rand);
    } else {
        Shape2->hide();
        stiftundstilzeigen(true);
    }
}

void TFlaecheninformation::fuellunganwenden(std::int16_t stil)
{
    const std::int32_t p = objektposition;
    const int art = fuellart();
    const std::int16_t positiv = std::int16_t(std::abs(stil));
    setschraffur(p, QString());
    switch (art) {
    case fuUngefuellt:
        linienstilanwenden(positiv);
        settextur(p, 0, 0, 0);
        break;
    case fuSchraffur:
        linienstilanwenden(std::int16_t(-positiv));
        setschraffur(p, m_muster);
        setschraffurdrehung(p, SpinEdit2->value());
        settextur(p, 0, 0, 0);
        break;
    case fuTextur:
        linienstilanwenden(std::int16_t(-positiv));
        settextur(p, texturindex, texturgroesse, texturdrehung);
        setschraffur(p, QString());
        break;
    default: // solid and transparent
        linienstilanwenden(std::int16_t(-positiv));
        settextur(p, 0, 0, 0);
        setschraffur(p, QString());
        break;
    }
    settransparenz(p, art == fuTransparent ? transparenzbyte(SpinEdit1->value()) : 0);
}

void TFlaecheninformation::randanwenden()
{
    setmitrand(objektposition, RandInfo->isChecked() ? 1 : 0);
    setrandfarbe(objektposition, Shape2->farbe());
}
