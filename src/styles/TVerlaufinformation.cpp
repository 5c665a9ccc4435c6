#include "styles/TVerlaufinformation.h"

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/objektinfowerte.h"
#include "core/palettenwerte.h"
#include "core/rounding.h"
#include "edit/auswahlaufheben.h"
#include "platform/farbe.h"
#include "render/verlaufrender.h"
#include "render/verlaufvorschau.h"
#include "styles/flaecheninformation.h"
#include "styles/infoformdienste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kHilfethema = 533;

// The paint box of the preview, drawn from the form's swatches.
class Vorschaufeld : public QWidget {
public:
    Vorschaufeld(QWidget *eltern, TFarbfeld *von, TFarbfeld *bis) : QWidget(eltern), m_von(von), m_bis(bis)
    {
        setMinimumSize(200, 30);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, TVerlaufinformation::vorschau(m_von->farbe(), m_bis->farbe(), width(), height()));
    }

private:
    TFarbfeld *m_von, *m_bis;
};

} // namespace

QImage TVerlaufinformation::vorschau(std::int32_t farbe1, std::int32_t farbe2, int breite, int hoehe)
{
    return verlaufsvorschau(farbe1, farbe2, breite, hoehe);
}

TVerlaufinformation::TVerlaufinformation(QWidget *parent) : TInformationsdialog(parent)
{
    setObjectName(QStringLiteral("Verlaufinformation"));
    setWindowTitle(QStringLiteral("Verlaufinformation"));
    hilfethema = kHilfethema;
    StiftBox->hide();
    stiftlabel->hide();
    LinienStilBox->hide();
    linienstillabel->hide();
    Shape1->setToolTip(QString());
    farblabel->setText(QStringLiteral("Startfarbe:"));
    Shape2 = new TFarbfeld(Eigenschaften);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    vRGB = new QRadioButton(QStringLiteral("RGB"), Eigenschaften);
    vRGB->setObjectName(QStringLiteral("vRGB"));
    vHLS = new QRadioButton(QStringLiteral("HLS"), Eigenschaften);
    vHLS->setObjectName(QStringLiteral("vHLS"));
    CheckBox9 = new QCheckBox(QStringLiteral("Farbkreis im Gegenuhrzeigersinn"), Eigenschaften);
    CheckBox9->setObjectName(QStringLiteral("CheckBox9"));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, 255);
    SpinEdit1->hide();
    SpinEdit2 = new QSpinBox(Eigenschaften);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(0, 100);

    auto *eg = new QGridLayout(Eigenschaften);
    int z = 0;
    farbzeile(eg, z);
    eg->addWidget(new QLabel(QStringLiteral("Endfarbe:"), Eigenschaften), z, 0);
    eg->addWidget(Shape2, z++, 1);
    eg->addWidget(vRGB, z, 0);
    eg->addWidget(vHLS, z++, 1);
    eg->addWidget(CheckBox9, z++, 0, 1, 3);
    eg->addWidget(new QLabel(QStringLiteral("Transparenz:"), Eigenschaften), z, 0);
    eg->addWidget(SpinEdit2, z, 1);
    eg->addWidget(new QLabel(QStringLiteral("%"), Eigenschaften), z++, 2);
    ebenenzeile(eg, z);

    auto *panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("Verlaufspanel"));
    auto *pl = new QVBoxLayout(panel);
    verlaufpaintbox = new Vorschaufeld(panel, Shape1, Shape2);
    verlaufpaintbox->setObjectName(QStringLiteral("verlaufpaintbox"));
    verlaufpaintbox->setToolTip(QStringLiteral("Verlaufsvorschau"));
    pl->addWidget(verlaufpaintbox);

    auto *alles = new QVBoxLayout(this);
    alles->addWidget(Eigenschaften);
    alles->addWidget(panel);
    alles->addLayout(knopfzeile());

    Shape1->geaendert = [this] {
        primaerfarbe = Shape1->farbe();
        verlaufpaintbox->update();
    };
    Shape2->geaendert = [this] {
        infoformdienste().sekundaerfarbesetzen(Shape2->farbe());
        verlaufpaintbox->update();
    };
    connect(vRGB, &QRadioButton::clicked, this, [this] { vRGBClick(); });
    connect(vHLS, &QRadioButton::clicked, this, [this] { vHLSClick(); });
    connect(CheckBox9, &QCheckBox::clicked, this, [this] { CheckBox9Click(); });
}

void TVerlaufinformation::listenuebernehmen()
{
    TInformationsdialog::listenuebernehmen();
    StiftBox->clear();
    LinienStilBox->clear();
}

void TVerlaufinformation::vorbereiten()
{
    Shape1->setFarbe(primaerfarbe);
    Shape2->setFarbe(infoformdienste().sekundaerfarbe());
    std::uint8_t art = 0, hls = 0, gegen = 0;
    getverlaufsart(objektposition, art, hls, gegen);
    SpinEdit1->setValue(art);
    vHLS->setChecked(verlaufsrichtung == 1);
    vRGB->setChecked(verlaufsrichtung != 1);
    CheckBox9->setChecked(farbkreisgegenuhrzeigersinn == 1);
    CheckBox9->setVisible(verlaufsrichtung == 1);
    const std::uint8_t t = gettransparenz(objektposition);
    SpinEdit2->setValue(t == 0 ? 0 : transparenzprozent(t)); // 0 is opaque
    waehlen(EbenenBox, EbenenBox->findData(int(ebenenauswahl)));
    verlaufpaintbox->update();
    BitBtn1->setFocus();
}

void TVerlaufinformation::vRGBClick()
{
    CheckBox9->hide();
    verlaufsrichtung = 0;
    verlaufpaintbox->update();
}

void TVerlaufinformation::vHLSClick()
{
    CheckBox9->show();
    verlaufsrichtung = 1;
    verlaufpaintbox->update();
}

void TVerlaufinformation::CheckBox9Click()
{
    farbkreisgegenuhrzeigersinn = CheckBox9->isChecked() ? 1 : 0;
    verlaufpaintbox->update();
}

void TVerlaufinformation::BitBtn1Click()
{
    okanfang(false);
    zweifarbensetzenauswahl(Shape1->farbe(), Shape2->farbe());
    setverlaufsart(objektposition, std::uint8_t(SpinEdit1->value()), verlaufsrichtung, farbkreisgegenuhrzeigersinn);
    settransparenz(objektposition, transparenzbyte(SpinEdit2->value()));
    unterebeneanwenden();
    aktuellewertezurueck();
    auswahlaufheben();
    accept();
}
