#include "app/flaechenoptionen.h"

#include "app/texturanbindung.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "platform/dialoge.h"
#include "tools/Tfreihand_form.h"
#include "tools/konstruktionswerkzeuge.h"
#include "tools/verlaufswerkzeuge.h"
#include "core/globals.h"
#include "core/palettenwerte.h"
#include "core/hauptfensterzustand.h"
#include "files/einstellungsgruppen.h"
#include "render/fspin.h"
#include "tools/flaechenwerkzeuge.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QMenu>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace {

template <typename T> T *kind(TFenster *f, const char *name)
{
    return zd::kind<T>(f, QString::fromLatin1(name));
}

// The two "In Vorder- oder Hintergrund legen" buttons hold their state down.
void hintergrundknopf(TFenster *f, const char *name, std::uint8_t &wert)
{
    auto *b = kind<QToolButton>(f, name);
    if (!b)
        return;
    b->setCheckable(true);
    b->setChecked(wert == 1);
    QObject::connect(b, &QToolButton::toggled, f, [&wert](bool an) { wert = an ? 1 : 0; });
}

QWidget *zeile(QWidget *eltern, const QString &text, QWidget *feld)
{
    auto *w = new QWidget(eltern);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(text, w));
    l->addWidget(feld);
    return w;
}

constexpr int kThemaFreihand = 511;

double feldzahl(const TFSpinEdit *r, bool &ok)
{
    return QString(r->text()).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
}

// A field's typed number goes into the value the engine reads, now and on every change.
void feldbinden(TFenster *f, const char *name, double &wert)
{
    auto *r = kind<TFSpinEdit>(f, name);
    if (!r)
        return;
    auto lesen = [r, &wert] {
        bool ok = false;
        const double v = feldzahl(r, ok);
        if (ok)
            wert = v;
    };
    lesen();
    QObject::connect(r, &QLineEdit::textChanged, f, lesen);
}

// The gradient panel: colour model, colour circle, transparency and the corner count of 406.
void verlaufspanel(TFenster *f)
{
    QToolBar *t = kind<QToolBar>(f, "ToolBar16_verlaeufe");
    if (!t)
        return;
    auto *rgb = new QRadioButton(QStringLiteral("RGB"), t);
    rgb->setObjectName(QStringLiteral("RadioButtonRGB"));
    auto *hls = new QRadioButton(QStringLiteral("HLS"), t);
    hls->setObjectName(QStringLiteral("RadioButtonHLS"));
    // A group of their own: the palette's tool buttons on the same bar are exclusive too.
    auto *modell = new QButtonGroup(t);
    modell->addButton(rgb);
    modell->addButton(hls);
    (verlaufsrichtung == 1 ? hls : rgb)->setChecked(true);
    auto *kreis = new QCheckBox(QStringLiteral("Farbkreis im Gegenuhrzeigersinn"), t);
    kreis->setObjectName(QStringLiteral("CheckBoxFarbkreis"));
    kreis->setChecked(farbkreisgegenuhrzeigersinn == 1);
    t->addWidget(rgb);
    t->addWidget(hls);
    QAction *kreisaktion = t->addWidget(kreis);
    kreisaktion->setVisible(verlaufsrichtung == 1);
    QObject::connect(rgb, &QRadioButton::toggled, f, [kreisaktion](bool an) {
        verlaufsrichtung = an ? 0 : 1;
        kreisaktion->setVisible(!an);
    });
    QObject::connect(kreis, &QCheckBox::toggled, f, [](bool an) { farbkreisgegenuhrzeigersinn = an ? 1 : 0; });
    auto *transparenz = new QSlider(Qt::Horizontal, t);
    transparenz->setObjectName(QStringLiteral("TrackBar3"));
    transparenz->setRange(0, 20);
    transparenz->setValue(verlaufstransparenzstufe);
    auto hinweis = [transparenz](int v) {
        transparenz->setToolTip(QStringLiteral("Transparenz %1%").arg(5 * v));
        verlaufstransparenzstufe = v;
    };
    hinweis(verlaufstransparenzstufe);
    QObject::connect(transparenz, &QSlider::valueChanged, f, hinweis);
    t->addWidget(transparenz);
    auto *ecken = new TFSpinEdit(t);
    ecken->setObjectName(QStringLiteral("FSpinEdit19"));
    ecken->setMinValue(1);
    ecken->setMaxValue(99);
    ecken->setIncrement(1);
    ecken->setPrecision(0);
    ecken->setValue(float(verlaufeckenfeld));
    auto *panel = zeile(t, QStringLiteral("Ecken:"), ecken);
    panel->setObjectName(QStringLiteral("Eckenpanel3"));
    t->addWidget(panel)->setVisible(false);
    feldbinden(f, "FSpinEdit19", verlaufeckenfeld);
}

} // namespace

void freihandlinienzeigen(TFenster *f)
{
    if (f->hilfeimmenue(kThemaFreihand))
        return;
    if (auto *form = qobject_cast<Tfreihand_form *>(dauerform(QStringLiteral("Tfreihand_form"))))
        zd::formzeigen(*form);
    // Whichever button closed it: the check box acts at once.
    bereichsrefresh = 0;
    f->Figurzeichnen();
}

void flaechenoptionenerstellen(TFenster *f)
{
    if (QMenu *m = f->hauptmenue(QStringLiteral("Optionen1"))) {
        QAction *a = m->addAction(QStringLiteral("&Freihandlinien..."));
        a->setObjectName(QStringLiteral("Freihandlinien1"));
        QObject::connect(a, &QAction::triggered, f, [f] { freihandlinienzeigen(f); });
    }

    hintergrundknopf(f, "SpeedButton62", flaechenhintergrund);
    hintergrundknopf(f, "SpeedButton72", verlaeufehintergrund);

    if (QWidget *panel = kind<QWidget>(f, "transparenzpanel")) {
        auto *l = new QHBoxLayout(panel);
        l->setContentsMargins(0, 0, 0, 0);
        auto *t = new QSlider(Qt::Horizontal, panel);
        t->setObjectName(QStringLiteral("TrackBar1"));
        t->setRange(0, 20);
        t->setValue(flaechentransparenzstufe);
        t->setToolTip(QStringLiteral("Transparenz 50%"));
        l->addWidget(t);
        QObject::connect(t, &QSlider::valueChanged, f, [t](int v) {
            flaechentransparenzstufe = v;
            t->setToolTip(QStringLiteral("Transparenz %1%").arg(5 * v));
        });
    }
    if (auto *schraffur = kind<QToolBar>(f, "Schraffurpanel")) {
        auto *w = new QSpinBox(schraffur);
        w->setObjectName(QStringLiteral("SpinEdit4"));
        w->setRange(0, 359);
        schraffur->addWidget(zeile(schraffur, QStringLiteral("Drehen:"), w));
        QObject::connect(w, &QSpinBox::textChanged, f, [](const QString &t) { schraffurdrehungtext = t; });
    }
    if (auto *textur = kind<QToolBar>(f, "Texturpanel")) {
        auto *faktor = new QSpinBox(textur);
        faktor->setObjectName(QStringLiteral("Texturfaktor"));
        faktor->setRange(1, 250);
        faktor->setValue(texturskalierung);
        textur->addWidget(zeile(textur, QStringLiteral("Faktor:"), faktor));
        QObject::connect(faktor, &QSpinBox::valueChanged, f, [](int v) { texturskalierung = std::uint8_t(v); });
        QListWidget *liste = texturlisteerzeugen(textur);
        textur->addWidget(liste);
        QObject::connect(liste, &QListWidget::currentRowChanged, f, [liste](int zeile) {
            const QListWidgetItem *e = zeile >= 0 ? liste->item(zeile) : nullptr;
            gewaehltetextur = e ? e->data(Qt::UserRole).toString() : QString();
            gewaehltetexturbild = gewaehltetextur.isEmpty() ? QImage() : QImage(gewaehltetextur);
        });
        refreshtexturen();
    }
    feldbinden(f, "FSpinEdit23", flaechenradiusfeld);
    // The construction and guide-line panels' distances and counts.
    feldbinden(f, "FSpinEdit3", hilfslinienabstandfeld);
    feldbinden(f, "FSpinEdit5", konstruktionsabstand);
    feldbinden(f, "hlanzahl", hlanzahl);
    feldbinden(f, "lanzahl", lanzahl);
    verlaufspanel(f);
}

void freihandformhilfeanbinden(TFenster *f)
{
    Tfreihand_form::dienste.hilfezeigen = [f](int thema) { f->hilfezeigen(thema); };
}
