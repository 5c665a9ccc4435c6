#include "app/palettenwahl.h"

#include "app/fenster.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/palettenwerte.h"
#include "core/werkzeugereignisse.h"
#include "interaction/varianten.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <typename T> T *kind(TFenster *f, const char *name)
{
    return f->findChild<T *>(QString::fromLatin1(name));
}

void zeigen(QWidget *w, bool an)
{
    if (!w)
        return;
    if (auto *t = qobject_cast<QToolBar *>(w->parentWidget()))
        for (QAction *a : t->actions())
            if (t->widgetForAction(a) == w) {
                a->setVisible(an);
                return;
            }
    w->setVisible(an);
}
void zeigen(TFenster *f, const char *name, bool an)
{
    zeigen(kind<QWidget>(f, name), an);
}
bool gezeigt(TFenster *f, const char *name)
{
    QWidget *w = kind<QWidget>(f, name);
    if (!w)
        return false;
    if (auto *t = qobject_cast<QToolBar *>(w->parentWidget()))
        for (QAction *a : t->actions())
            if (t->widgetForAction(a) == w)
                return a->isVisible();
    return !w->isHidden();
}

void schalten(TFenster *f, const char *aktion)
{
    if (QAction *a = f->aktion(QString::fromLatin1(aktion)))
        a->trigger();
}

// Fill mode or border changed: the border code, the side panels and the display switches.
void fuellmodus(TFenster *f)
{
    QComboBox *modus = kind<QComboBox>(f, "ComboBox1");
    QCheckBox *rand = kind<QCheckBox>(f, "Randcheckbox");
    if (!modus || !rand)
        return;
    flaechenfuellart = std::max(0, modus->currentIndex());
    randmodus = randmodusvon(flaechenfuellart, rand->isChecked());
    const bool textur = gezeigt(f, "Texturpanel"), schraffur = gezeigt(f, "Schraffurpanel");
    zeigen(f, "Texturpanel", flaechenfuellart == 2);
    zeigen(f, "Schraffurpanel", flaechenfuellart == 1);
    if (flaechenfuellart == 1 && !schraffurensichtbar)
        schalten(f, "Schraffuren1");
    if (flaechenfuellart == 2 && !texturensichtbar)
        schalten(f, "Texturen5");
    zeigen(f, "transparenzpanel", flaechenfuellart == 3);
    if (textur != gezeigt(f, "Texturpanel") || schraffur != gezeigt(f, "Schraffurpanel"))
        f->FormResize();
    if ((randmodus == 1 || randmodus >= 4) && !flaechensichtbar)
        schalten(f, "Flchen1");
    if ((randmodus == 2 || randmodus == 3) && !schraffurensichtbar)
        schalten(f, "Schraffuren1");
}

class Rechtsknopf : public QObject {
public:
    Rechtsknopf(QObject *eltern, std::function<void()> tun) : QObject(eltern), m_tun(std::move(tun)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton)
            m_tun();
        return false;
    }

private:
    std::function<void()> m_tun;
};

} // namespace

void palettenwahlerstellen(TFenster *f)
{
    // Help numbers of the selectors, shown instead of the palette in help mode.
    const struct { const char *name; int hilfe; } hilfen[] = {
        {"Toolbutton158", 1100}, {"Toolbutton23", 1150}, {"Toolbutton165", 1400}, {"Toolbutton166", 1450},
        {"Toolbutton161", 1300}, {"Toolbutton163", 1350}, {"Toolbutton159", 1200}, {"Toolbutton160", 1250},
        {"Toolbutton164", 1500}, {"Toolbutton35", 1550},  {"Toolbutton162", 1600}, {"Toolbutton167", 1650},
        {"Toolbutton76", 1700},
    };
    for (const auto &h : hilfen)
        if (auto *b = kind<QToolButton>(f, h.name))
            b->setProperty("tag", h.hilfe);

    if (auto *b = kind<QToolButton>(f, "Toolbutton167"))
        b->installEventFilter(new Rechtsknopf(b, [f] { f->Vermaung2Click(); }));

    // After the switch: the line and area palettes' panels of their remembered tool.
    if (auto *b = kind<QToolButton>(f, "Toolbutton161"))
        QObject::connect(b, &QToolButton::clicked, f, [f] {
            if (sichtbarepalette != QStringLiteral("Linienpanel"))
                return;
            zeigen(f, "Radiuspanel", werkzeug == 55);
            if (werkzeug == 1 && mehrfachpolygon == 0) {
                if (Variantengruppe *g = variantengruppe(QStringLiteral("RadioGroup12")))
                    g->sichtbar = true;
                zeigen(f, "RadioGroup12", true);
            }
        });
    if (auto *b = kind<QToolButton>(f, "Toolbutton163"))
        QObject::connect(b, &QToolButton::clicked, f, [f] {
            if (sichtbarepalette != QStringLiteral("Flaechen1panel"))
                return;
            zeigen(f, "fradiuspanel", werkzeug == 56);
            punktanzahl = 0;
        });

    // Fill mode and border of the area palette.
    QToolBar *t = kind<QToolBar>(f, "ToolBar7_flaechen");
    if (!t)
        return;
    auto *modus = new QComboBox(t);
    modus->setObjectName(QStringLiteral("ComboBox1"));
    modus->setToolTip(QStringLiteral("Füllmodus"));
    modus->addItems({QStringLiteral("einfarbig gefüllt"), QStringLiteral("mit Schraffur"), QStringLiteral("mit Textur"),
                     QStringLiteral("transparent")});
    modus->setCurrentIndex(std::clamp(int(flaechenfuellart), 0, 3));
    auto *rand = new QCheckBox(QStringLiteral("Rand"), t);
    rand->setObjectName(QStringLiteral("Randcheckbox"));
    t->addWidget(modus);
    t->addWidget(rand);
    auto *transparenz = new QWidget(t);
    transparenz->setObjectName(QStringLiteral("transparenzpanel"));
    t->addWidget(transparenz);
    auto *schraffur = new QWidget(t);
    schraffur->setObjectName(QStringLiteral("Schraffurpanel"));
    auto *spalte = new QVBoxLayout(schraffur);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto *liste = new QListWidget(schraffur);
    liste->setObjectName(QStringLiteral("schraffurlistbox"));
    spalte->addWidget(liste);
    t->addWidget(schraffur);
    zeigen(transparenz, false);
    zeigen(schraffur, false);
    zeigen(f, "Texturpanel", false);
    auto randzeigen = [f, rand] {
        zeigen(f, "ComboBox3", rand->isChecked());
        zeigen(f, "ComboBox20", rand->isChecked() && werkzeug != 41);
    };
    randzeigen();
    QObject::connect(modus, &QComboBox::currentIndexChanged, f, [f] { fuellmodus(f); });
    QObject::connect(rand, &QCheckBox::clicked, f, [f, randzeigen] {
        fuellmodus(f);
        randzeigen();
    });
    randmodus = randmodusvon(flaechenfuellart, false);
}
