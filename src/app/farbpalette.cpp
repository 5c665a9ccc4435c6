#include "app/farbpalette.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/palettenwahl.h"

#include "annotation/masstexte.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/meldungen.h"
#include "core/objektliste.h"
#include "core/attributzugriff.h"
#include "core/werkzeugcodes.h"
#include "core/zeichnungstabellen.h"
#include "edit/auswahlattribute.h"
#include "edit/bereich.h"
#include "files/einstellungsgruppen.h"
#include "interaction/werkzeugstart.h"
#include "platform/dialoge.h"
#include "render/verlaufvorschau.h"
#include "styles/farbpalettendatei.h"
#include "tools/linienwerkzeuge.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

std::int32_t masszweitfarbe = 0;

namespace {

enum class Palette { Bearbeitung, Aus, Hilfslinien, Zeichnen, Flaechen, Konstruktion, Verlauf, Bitmap, Text, Bemassung, Architektur };

// The selectors in the order their state is tested.
const struct { const char *knopf; Palette palette; } kWaehler[] = {
    {"Toolbutton158", Palette::Bearbeitung}, {"Toolbutton23", Palette::Aus},          {"Toolbutton159", Palette::Aus},
    {"Toolbutton160", Palette::Hilfslinien}, {"Toolbutton161", Palette::Zeichnen},    {"Toolbutton163", Palette::Flaechen},
    {"Toolbutton165", Palette::Konstruktion}, {"Toolbutton166", Palette::Konstruktion}, {"Toolbutton164", Palette::Verlauf},
    {"Toolbutton35", Palette::Bitmap},       {"Toolbutton162", Palette::Text},        {"Toolbutton167", Palette::Bemassung},
    {"Toolbutton76", Palette::Architektur},
};

struct Panelzustand {
    bool linie = true, flaeche = true;
    int textmodus = 0, massmodus = 0;
    bool operator==(const Panelzustand &) const = default;
};
Panelzustand vorher{false, false, -1, -1};

template <typename T> T *kind(const char *name)
{
    return Fenster ? zd::kind<T>(Fenster, QString::fromLatin1(name)) : nullptr;
}

Palette aktivepalette()
{
    for (const auto &w : kWaehler)
        if (auto *b = kind<QToolButton>(w.knopf); b && b->isChecked())
            return w.palette;
    return Palette::Bearbeitung;
}

bool gecheckt(const char *name)
{
    auto *c = kind<QCheckBox>(name);
    return c && c->isChecked();
}

Panelzustand panelzustand()
{
    switch (aktivepalette()) {
    case Palette::Aus:
    case Palette::Bitmap: return {false, false, 0, 0};
    case Palette::Hilfslinien:
    case Palette::Konstruktion: return {true, false, 0, 0};
    case Palette::Zeichnen: {
        const bool zweifarbig = gecheckt("CheckBox31");
        stifttransparenz = zweifarbig ? 1 : 0;
        return {true, zweifarbig, 0, 0};
    }
    case Palette::Flaechen: {
        auto *modus = kind<QComboBox>("ComboBox1");
        return {gecheckt("Randcheckbox"), !modus || modus->currentIndex() != 2, 0, 0};
    }
    case Palette::Text: return {true, true, 1, 0};
    case Palette::Bemassung: return {true, false, 0, 1};
    default: return {true, true, 0, 0};
    }
}

QWidget *panel(bool linie)
{
    return kind<QWidget>(linie ? "Primaerfarbe" : "Sekundaerfarbe");
}

// An enabled panel shows its colour, a disabled one the button face.
void panelzeigen(QWidget *p, bool an, std::int32_t farbe)
{
    if (!p)
        return;
    p->setEnabled(an);
    if (an) {
        farbpanelsetzen(p, farbe);
        return;
    }
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Active, QPalette::Button));
    p->setPalette(pal);
}

bool palettenfarben()
{
    const Palette p = aktivepalette();
    return p == Palette::Text || p == Palette::Bemassung || p == Palette::Hilfslinien;
}

// Colours the selection (or the object being moved): a chosen line colour L and/or fill
// colour F, in one undo step.
void auswahlfaerben(std::optional<std::int32_t> l, std::optional<std::int32_t> f, bool zweitfarbe)
{
    if (!Fenster || !(auswahlvorhanden || verschiebenaktiv))
        return;
    if (verschiebenaktiv)
        einzelbereichberechnen();
    const std::uint8_t sperre = zusatzinformationen;
    mitwerkzeugcode(wzFarbeanwenden, [&] {
        if (l) {
            auswahlfarbesetzen();
            zusatzinformationen = 1;
        }
        zweifarbensetzenauswahl(l.value_or(-1), f.value_or(-1));
        zusatzinformationen = 1;
        if (f) {
            auswahlpalettenfarbesetzen(*f);
            if (zweitfarbe)
                auswahlzweitfarbesetzen(*f);
        }
    });
    zusatzinformationen = sperre;
    Fenster->Figurzeichnen();
}

void verlaufwennsichtbar()
{
    if (verlaufsvorschaugezeigt())
        verlaufberechnen();
}

// A right press on a panel edits its colour; the selection takes both current colours.
void panelfarbewaehlen(bool linie)
{
    QWidget *p = panel(linie);
    if (!p)
        return;
    const auto neu = zd::dialoge().farbe(zd::Farbe(farbpanelfarbe(p)));
    if (!neu)
        return;
    farbpanelsetzen(p, std::int32_t(*neu));
    (linie ? primaerfarbe : sekundaerfarbe) = std::int32_t(*neu);
    verlaufwennsichtbar();
    if (!(auswahlvorhanden || verschiebenaktiv))
        return;
    if (verschiebenaktiv)
        einzelbereichberechnen();
    const std::uint8_t sperre = zusatzinformationen;
    mitwerkzeugcode(wzFarbeanwenden, [] {
        auswahlfarbesetzen();
        zusatzinformationen = 1;
        zweifarbensetzenauswahl(primaerfarbe, sekundaerfarbe);
    });
    zusatzinformationen = sperre;
    Fenster->Figurzeichnen();
}

void panelklick(bool linie)
{
    if (Fenster->kontexthilfeaktiv()) {
        Fenster->hilfezeigen(4);
        Fenster->kontexthilfebeenden();
        return;
    }
    const std::int32_t c = farbpanelfarbe(panel(linie));
    if (linie) {
        verlaufberechnen();
        auswahlfaerben(c, std::nullopt, true);
    } else {
        auswahlfaerben(std::nullopt, c, false);
    }
    if (!(auswahlvorhanden || verschiebenaktiv))
        Fenster->Figurzeichnen();
    verlaufwennsichtbar();
}

class Panelmaus : public QObject {
public:
    Panelmaus(QObject *eltern, bool linie) : QObject(eltern), m_linie(linie) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonPress || !static_cast<QWidget *>(o)->isEnabled())
            return false;
        const auto knopf = static_cast<QMouseEvent *>(e)->button();
        if (knopf == Qt::RightButton)
            panelfarbewaehlen(m_linie);
        else if (knopf == Qt::LeftButton)
            panelklick(m_linie);
        return true;
    }

private:
    bool m_linie;
};

// The 45 swatches: line column left, fill column right, greyed where its panel is off.
class Palettenfeld : public QWidget {
public:
    explicit Palettenfeld(QWidget *eltern) : QWidget(eltern)
    {
        setObjectName(QStringLiteral("PaintBox2"));
        setFixedSize(61, 13 * kPalettenfarben + 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QColor flaeche = palette().color(QPalette::Active, QPalette::Button);
        p.fillRect(rect(), flaeche);
        p.setPen(QColor(192, 192, 192));
        const bool an[2] = {vorher.linie, vorher.flaeche};
        for (int spalte = 0; spalte < 2; ++spalte)
            for (int i = 1; i <= kPalettenfarben; ++i) {
                const QColor c = an[spalte] ? zd::alsQColor(zd::Farbe(flaechenfarben[i])) : flaeche;
                p.setBrush(c);
                p.drawRect(30 * spalte, 13 * i - 15, 30, 15);
            }
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
            palettenklick(int(e->position().x()), int(e->position().y()), e->button() == Qt::LeftButton);
    }
};

// The strip of the gradient palette in the colours of the two panels.
class Verlaufsfeld : public QWidget {
public:
    explicit Verlaufsfeld(QWidget *eltern) : QWidget(eltern)
    {
        setObjectName(QStringLiteral("verlaufpaintbox"));
        setToolTip(QStringLiteral("Verlaufsvorschau"));
        setFixedSize(127, 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, verlaufsvorschau(primaerfarbe, sekundaerfarbe, width(), height()));
    }
};

void paletteladen()
{
    if (Fenster->hilfeimmenue(4))
        return;
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Farbpalette laden");
    a.filter = QStringLiteral("Zendrix Farbpaletten (*.ZDP)|*.zdp");
    if (const auto w = zd::dialoge().dateiOeffnen(a); w && QFileInfo::exists(w->datei())) {
        if (farbpalettelesen(w->datei(), flaechenfarben) != Palettenlesen::Gelesen)
            zd::meldung(systemtext(64004), zd::Symbol::Fehler);
    }
    palettezeichnen();
}

void palettespeichern()
{
    if (Fenster->hilfeimmenue(4))
        return;
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Farbpalette speichern");
    a.filter = QStringLiteral("Zendrix Farbpalette (*.ZDP)|*.zdp");
    a.standardEndung = QStringLiteral("zdp");
    if (const auto w = zd::dialoge().dateiSpeichern(a))
        farbpaletteschreiben(w->datei(), flaechenfarben); // errors are silent, the old file stays
}

void zweifarbigklick(QCheckBox *c)
{
    refreshpalette();
    stifttransparenz = c->isChecked() ? 1 : 0;
    if (!(auswahlvorhanden || verschiebenaktiv))
        return;
    if (verschiebenaktiv)
        einzelbereichberechnen();
    mitwerkzeugcode(wzFarbeanwenden, [] { zweifarbigsetzenauswahl(); });
    Fenster->Figurzeichnen();
}

} // namespace

int palettenindex(int y)
{
    // Each swatch is drawn from 13 i - 15 and covered by the next from 13 i - 2 on.
    const int i = (y + 15) >= 0 ? (y + 15) / 13 : 0;
    return std::clamp(i, 1, kPalettenfarben);
}

void palettezeichnen()
{
    if (auto *p = kind<QWidget>("PaintBox2"))
        p->update();
}

void refreshpalette()
{
    if (!Fenster)
        return;
    const Panelzustand z = panelzustand();
    if (z == vorher) {
        palettezeichnen();
        return;
    }
    std::int32_t linie = primaerfarbe, flaeche = sekundaerfarbe;
    if (z.textmodus == 1) {
        linie = textfarbe;
        flaeche = textzweitfarbe;
    } else if (z.massmodus == 1) {
        linie = textfarbe3;
        flaeche = masszweitfarbe;
    } else if (aktivepalette() == Palette::Hilfslinien) {
        linie = hilfslinienfarbe;
    }
    panelzeigen(panel(true), z.linie, linie);
    panelzeigen(panel(false), z.flaeche, flaeche);
    vorher = z;
    palettezeichnen();
}

void palettenklick(int x, int y, bool links)
{
    if (!Fenster)
        return;
    resetstifte();
    const Palette palette = aktivepalette();
    const std::int32_t altprimaer = primaerfarbe, altsekundaer = sekundaerfarbe;
    const int i = palettenindex(y);
    std::optional<std::int32_t> l, f;
    if (links) {
        if (x <= 30 && vorher.linie)
            l = primaerfarbe = flaechenfarben[i];
        else if (x > 30 && vorher.flaeche)
            f = sekundaerfarbe = flaechenfarben[i];
    } else if (const auto neu = zd::dialoge().farbe(zd::Farbe(flaechenfarben[i]))) {
        flaechenfarben[i] = std::int32_t(*neu);
        palettezeichnen();
    }
    refreshpalette();
    if (l)
        if (QWidget *p = panel(true)) {
            farbpanelsetzen(p, *l);
            p->setVisible(true);
        }
    if (f)
        if (QWidget *p = panel(false)) {
            farbpanelsetzen(p, *f);
            p->setVisible(true);
        }
    if (l || f)
        auswahlfaerben(l, f, true);
    verlaufwennsichtbar();
    if (palettenfarben()) {
        if (palette == Palette::Text) {
            if (l)
                textfarbe = *l;
            if (f)
                textzweitfarbe = *f;
        } else if (palette == Palette::Bemassung) {
            if (l)
                textfarbe3 = *l;
            if (f)
                masszweitfarbe = *f;
        } else if (l) {
            hilfslinienfarbe = *l;
            farbpanelsetzen(kind<QWidget>("hlfarbenpanel"), *l);
            if (auto *c = kind<QWidget>("ComboBox2"))
                c->update();
        }
        primaerfarbe = altprimaer;
        sekundaerfarbe = altsekundaer;
    }
    resetstifte();
}

bool verlaufsvorschaugezeigt()
{
    if (QWidget *editor = dauerform(QStringLiteral("TfTextEditor")); editor && editor->isVisible()) {
        auto *ohne1 = editor->findChild<QRadioButton *>(QStringLiteral("RadioButton12"));
        auto *ohne2 = editor->findChild<QRadioButton *>(QStringLiteral("RadioButton7"));
        if (!(ohne1 && ohne1->isChecked() && ohne2 && ohne2->isChecked()))
            return true;
    }
    auto *t = kind<QToolBar>("ToolBar16_verlaeufe");
    return t && t->isVisible();
}

void verlaufberechnen()
{
    for (const char *form : {"TfTextEditor", "TVerlaufinformation"})
        if (QWidget *w = dauerform(QString::fromLatin1(form)); w && w->isVisible()) {
            if (QWidget *box = w->findChild<QWidget *>(QStringLiteral("verlaufpaintbox")))
                box->update();
            return;
        }
    if (auto *box = kind<QWidget>("verlaufpaintbox"))
        box->update();
}

void farbpaletteerstellen(TFenster *f)
{
    {
        // The colour column at the side (made with the colour panels): the swatches run down in
        // two columns between the colour panels and the quick-access block.
        auto *waehler = zd::kind<QToolBar>(f, QStringLiteral("Farbpalettenleiste"));
        auto *block = new QWidget(waehler);
        block->setObjectName(QStringLiteral("Farbpalettenpanel"));
        auto *l = new QVBoxLayout(block);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
        l->addWidget(new Palettenfeld(block));
        const struct { const char *name, *hinweis, *text; void (*tun)(); } knoepfe[] = {
            {"SpeedButton1", "Farbpalette laden", "L", paletteladen},
            {"SpeedButton2", "Farbpalette speichern", "S", palettespeichern},
        };
        auto *reihe = new QHBoxLayout;
        for (const auto &k : knoepfe) {
            auto *b = new QToolButton(block);
            b->setObjectName(QString::fromLatin1(k.name));
            b->setToolTip(QString::fromUtf8(k.hinweis));
            b->setText(QString::fromLatin1(k.text));
            QObject::connect(b, &QToolButton::clicked, f, k.tun);
            reihe->addWidget(b);
        }
        l->addLayout(reihe);
        const QList<QAction *> eintraege = waehler->actions();
        waehler->insertWidget(eintraege.size() > 1 ? eintraege[1] : nullptr, block);
    }
    panel(true)->installEventFilter(new Panelmaus(panel(true), true));
    panel(false)->installEventFilter(new Panelmaus(panel(false), false));
    if (auto *zweifarbig = zd::kind<QCheckBox>(f, QStringLiteral("CheckBox31")))
        QObject::connect(zweifarbig, &QCheckBox::clicked, f, [zweifarbig] { zweifarbigklick(zweifarbig); });
    for (const auto &w : kWaehler)
        if (auto *b = zd::kind<QToolButton>(f, QString::fromLatin1(w.knopf)))
            QObject::connect(b, &QToolButton::toggled, f, [](bool an) {
                if (an)
                    refreshpalette();
            });

    if (auto *t = zd::kind<QToolBar>(f, QStringLiteral("ToolBar16_verlaeufe"))) {
        // The gradient tools' own help topics.
        const struct { const char *name; int tag; } themen[] = {{"ToolButton86", 1501}, {"ToolButton117", 1502},
                                                                 {"ToolButton13", 1503}, {"ToolButton149", 1505},
                                                                 {"ToolButton150", 1506}, {"ToolButton151", 1507}};
        for (const auto &h : themen)
            if (auto *b = zd::kind<QToolButton>(f, QString::fromLatin1(h.name)))
                b->setProperty("tag", h.tag);
        t->addWidget(new Verlaufsfeld(t));
        for (const char *n : {"RadioButtonRGB", "RadioButtonHLS"})
            if (auto *r = t->findChild<QRadioButton *>(QString::fromLatin1(n)))
                QObject::connect(r, &QRadioButton::toggled, f, [] { verlaufberechnen(); });
        if (auto *c = t->findChild<QCheckBox *>(QStringLiteral("CheckBoxFarbkreis")))
            QObject::connect(c, &QCheckBox::toggled, f, [] { verlaufberechnen(); });
    }
    vorher = {false, false, -1, -1};
    QObject::connect(f, &QObject::destroyed, [] { vorher = {false, false, -1, -1}; });
    refreshpalette();
}

void resetstifte()
{
    // A palette made later starts with none of them down.
    QWidget *form = gemachtedauerform(QStringLiteral("TSchnellzugriff"));
    if (!form)
        return;
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>())
        if (b->isCheckable() && b->property("stiftvorgabe").toBool())
            b->setChecked(false);
}
