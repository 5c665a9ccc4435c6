// Set-up, showing and hiding, OK, Cancel and the focus rules of the coordinate-entry panel.
#include "interaction/koordinateneingabe.h"

#include "core/globals.h"
#include "core/meldungen.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugstart.h"
#include "interaction/werkzeugtabelle.h"
#include "render/eingabewidgets.h"
#include "render/statusanzeige.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>
#include <QToolButton>

#include <initializer_list>

namespace {

bool ist(std::uint16_t code, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (code == c)
            return true;
    return false;
}

bool bogenwerkzeug(std::uint16_t c)
{
    return ist(c, {wzKreisbogen, wzEllipsenbogen, wzKreisbogenuhrzeigersinn, wzEllipsenbogenuhrzeigersinn,
                   wzFlaechenkreisbogen, wzFlaechenellipsenbogen});
}

// The control's own visibility flag, as the set-up leaves it.
bool sichtbar(const QWidget *w) { return !w->isHidden(); }

void zeigen(std::initializer_list<QWidget *> ws)
{
    for (QWidget *w : ws)
        w->setVisible(true);
}
void verbergen(std::initializer_list<QWidget *> ws)
{
    for (QWidget *w : ws)
        w->setVisible(false);
}

// The panel's texts come from the string table.
QString text(int id) { return stringressource(id); }

void beschriften(QLabel *x, QLabel *y, const QCheckBox *relativ, const QCheckBox *polar)
{
    const bool r = relativ->isChecked(), p = polar->isChecked();
    x->setText(text(!r && !p ? 30049 : r && !p ? 30043 : !r ? 30051 : 30053));
    y->setText(text(!r && !p ? 30050 : r && !p ? 30044 : !r ? 30052 : 30054));
}

void fokus(QWidget *feld, const QWidget *zeile)
{
    if (sichtbar(feld) && feld->isEnabled() && sichtbar(zeile))
        feld->setFocus();
    else
        oberflaechendienste().setdummyfocus();
}


bool enterlaeuft = false;

class Feldfilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        Koordinatenpanel *k = koordinatenpanel();
        if (o == k && e->type() == QEvent::MouseMove) {
            oberflaechendienste().timer6(true);
            return false;
        }
        auto *feld = qobject_cast<QLineEdit *>(o);
        if (!k || !feld)
            return false;
        if (e->type() == QEvent::FocusIn) {
            koordinatenpaneldienste().shortcutsaus();
            QPalette p = feld->palette();
            p.setColor(QPalette::Base, QColor(0, 255, 255));
            feld->setPalette(p);
        } else if (e->type() == QEvent::FocusOut) {
            koordinatenfeldverlassen(feld);
        } else if (e->type() == QEvent::KeyPress && feld == k->x1eingabe) {
            auto *t = static_cast<QKeyEvent *>(e);
            if (t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter || t->text() == QLatin1String("Q"))
                koordinatenpanelenter();
        }
        return false;
    }
};

} // namespace

Koordinatenpaneldienste &koordinatenpaneldienste()
{
    static Koordinatenpaneldienste d;
    return d;
}

bool koordinatenpanelsichtbar()
{
    const Koordinatenpanel *k = koordinatenpanel();
    return k && sichtbar(k);
}

void feldfreigeben(QLineEdit *feld)
{
    feld->setEnabled(true);
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    feld->setPalette(p);
}

void feldsperren(QLineEdit *feld)
{
    feld->setEnabled(false);
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
    feld->setPalette(p);
}

void koordinatenpanelinit()
{
    Koordinatenpanel *panel = koordinatenpanel();
    if (!panel)
        return;
    Koordinatenpanel &k = *panel;
    k.hide();
    zeigen({k.GroupBox1, k.GroupBox2, k.GroupBox3, k.x1eingabe, k.y1eingabe, k.x2eingabe, k.y2eingabe, k.x3eingabe,
            k.y3eingabe, k.Label17, k.Label18, k.Label19, k.Label20, k.Label21, k.Label22, k.CheckBox1, k.CheckBox3,
            k.CheckBox4, k.CheckBox5, k.CheckBox6, k.CheckBox7, k.Button2, k.BitBtn2});
    verbergen({k.Label3, k.Label4, k.Label23});
    k.Button2->move(496, k.Button2->y());
    k.BitBtn2->move(496, k.BitBtn2->y());
    k.Button2->setEnabled(true);
    beschriften(k.Label17, k.Label18, k.CheckBox1, k.CheckBox3);
    beschriften(k.Label19, k.Label20, k.CheckBox4, k.CheckBox5);
    beschriften(k.Label21, k.Label22, k.CheckBox6, k.CheckBox7);

    const std::uint16_t c = werkzeug;
    auto titel = [](QGroupBox *g, int id) { g->setTitle(text(id)); };
    // the few captions that are not in the string table
    auto festertitel = [](QGroupBox *g, const char *t) { g->setTitle(QString::fromUtf8(t)); };
    if (ist(c, {wzLinie, wzPolygonzug, wzFlaechenpolygon, wzWand, wzWandzug})) {
        titel(k.GroupBox1, 30055);
        titel(k.GroupBox2, 30056);
        verbergen({k.GroupBox3});
    } else if (ist(c, {wzRechteck, wzFlaechenrechteck, wzEllipserechteck})) {
        titel(k.GroupBox1, 30057);
        titel(k.GroupBox2, 30058);
        verbergen({k.GroupBox3});
    } else if (ist(c, {wzKreis, wzVollkreis, wzKreisverlauf, wzHilfskreis})) {
        titel(k.GroupBox1, 30059);
        titel(k.GroupBox2, 30060);
        k.Label19->setText(text(30061));
        verbergen({k.y2eingabe, k.Label20, k.CheckBox4, k.CheckBox5, k.GroupBox3});
    } else if (c == wzKonzentrisch) {
        titel(k.GroupBox1, 30062);
        titel(k.GroupBox2, 30060);
        k.Label19->setText(text(30061));
        zeigen({k.Label3});
        verbergen({k.x1eingabe, k.y1eingabe, k.Label18, k.CheckBox1, k.CheckBox3, k.y2eingabe, k.Label20, k.CheckBox4,
                   k.CheckBox5, k.GroupBox3});
    } else if (ist(c, {wzTangentekreis, wzParallelogrammerweitern})) {
        titel(k.GroupBox1, c == wzTangentekreis ? 30062 : 30063);
        titel(k.GroupBox2, 30064);
        zeigen({k.Label3});
        verbergen({k.x1eingabe, k.y1eingabe, k.Label18, k.CheckBox1, k.CheckBox3, k.GroupBox3});
    } else if (ist(c, {wzLot, wzWinkel})) {
        titel(k.GroupBox1, 30063);
        festertitel(k.GroupBox2, "Länge bestimmen");
        k.Label19->setText(text(30045));
        zeigen({k.Label3});
        verbergen({k.x1eingabe, k.y1eingabe, k.Label18, k.CheckBox1, k.CheckBox3, k.y2eingabe, k.Label20, k.CheckBox4,
                   k.CheckBox5, k.GroupBox3});
    } else if (ist(c, {wzKreisbogen, wzKreisbogenuhrzeigersinn, wzFlaechenkreisbogen})) {
        titel(k.GroupBox1, 30059);
        titel(k.GroupBox2, 30060);
        titel(k.GroupBox3, 30068);
        k.Label19->setText(text(30061));
        k.Label21->setText(text(30069));
        k.Label22->setText(text(30070));
        verbergen({k.y2eingabe, k.Label20, k.CheckBox4, k.CheckBox5, k.CheckBox6, k.CheckBox7});
    } else if (ist(c, {wzKreisbogendreipunkte, wzKreisdreipunkte, wzKreisdurchmesser, wzVollkreisdreipunkte,
                       wzFlaechenkreisbogendreipunkte, wzVieleck, wzFlaechenvieleck, wzKreissegment, wzLinearverlauf,
                       wzVieleckverlauf})) {
        titel(k.GroupBox1, ist(c, {wzVieleck, wzFlaechenvieleck, wzVieleckverlauf}) ? 30059 : 30071);
        titel(k.GroupBox2, 30072);
        titel(k.GroupBox3, 30073);
        if (ist(c, {wzKreisdurchmesser, wzVieleck, wzFlaechenvieleck, wzVieleckverlauf}))
            verbergen({k.GroupBox3});
    } else if (ist(c, {wzEllipse, wzFlaechenellipse})) {
        titel(k.GroupBox1, 30059);
        titel(k.GroupBox2, 30060);
        k.Label19->setText(text(30074));
        k.Label20->setText(text(30075));
        verbergen({k.CheckBox4, k.CheckBox5, k.GroupBox3});
    } else if (ist(c, {wzEllipsenbogen, wzEllipsenbogenuhrzeigersinn, wzFlaechenellipsenbogen})) {
        titel(k.GroupBox1, 30059);
        titel(k.GroupBox2, 30076);
        titel(k.GroupBox3, 30068);
        k.Label19->setText(text(30074));
        k.Label20->setText(text(30075));
        k.Label21->setText(text(30069));
        k.Label22->setText(text(30070));
        verbergen({k.CheckBox4, k.CheckBox5, k.CheckBox6, k.CheckBox7});
    } else if (ist(c, {wzTrimmen, wzAbrunden, wzBefasen, wzLinieankreistrimmen, wzKreisetrimmen, wzKreisanlinietrimmen,
                       wzTangentezweikreise, wzTangentialbogen})) {
        if (c <= wzBefasen) {
            titel(k.GroupBox1, 30081);
            titel(k.GroupBox2, 30082);
        } else if (c == wzLinieankreistrimmen) {
            titel(k.GroupBox1, 30079);
            titel(k.GroupBox2, 30080);
        } else if (c == wzKreisanlinietrimmen) {
            festertitel(k.GroupBox1, "1.) Kreis wählen");
            festertitel(k.GroupBox2, "2.) Linie wählen");
        } else {
            titel(k.GroupBox1, 30077);
            titel(k.GroupBox2, 30078);
        }
        zeigen({k.Label3, k.Label4});
        verbergen({k.x1eingabe, k.y1eingabe, k.x2eingabe, k.y2eingabe, k.Label17, k.Label18, k.Label19, k.Label20,
                   k.CheckBox1, k.CheckBox3, k.CheckBox4, k.CheckBox5, k.GroupBox3});
    } else if (ist(c, {wzBezier, wzFlaechenbezier})) {
        titel(k.GroupBox1, 30055);
        titel(k.GroupBox2, 30056);
        titel(k.GroupBox3, 30083);
        zeigen({k.Label23});
        verbergen({k.x3eingabe, k.y3eingabe, k.Label21, k.Label22, k.CheckBox6, k.CheckBox7});
    } else if (ist(c, {wzSpline, wzFlaechenspline})) {
        titel(k.GroupBox1, 30055);
        titel(k.GroupBox2, 30084);
        verbergen({k.GroupBox3});
    } else if (c == wzPfeil) {
        titel(k.GroupBox1, 30085);
        zeigen({k.Label3, k.Label4});
        verbergen({k.GroupBox2, k.GroupBox3, k.x1eingabe, k.y1eingabe, k.Label17, k.Label18, k.CheckBox1, k.CheckBox3});
    } else if (ist(c, {wzAuswahlverschieben, wzGriffziehen})) {
        titel(k.GroupBox1, 30086);
        titel(k.GroupBox2, c == wzAuswahlverschieben ? 30087 : 30088);
        zeigen({k.Label3});
        verbergen({k.x1eingabe, k.y1eingabe, k.Label17, k.Label18, k.CheckBox1, k.CheckBox3, k.GroupBox3});
    } else if (ist(c, {wzUrsprung, wzReferenzpunkt})) {
        const bool raster = koordinateneingabeflag1, koordinaten = koordinateneingabeflag2;
        titel(k.GroupBox1, raster && koordinaten ? 30090 : raster ? 30089 : koordinaten ? 30091 : 30092);
        verbergen({k.GroupBox2, k.GroupBox3});
    } else {
        titel(k.GroupBox1, 30093);
        zeigen({k.Label3, k.Label4});
        verbergen({k.GroupBox2, k.GroupBox3, k.x1eingabe, k.y1eingabe, k.x2eingabe, k.y2eingabe, k.Label17, k.Label18,
                   k.CheckBox1, k.CheckBox3});
    }

    if (!sichtbar(k.GroupBox3)) {
        k.Button2->move(332, k.Button2->y());
        k.BitBtn2->move(332, k.BitBtn2->y());
        if (!sichtbar(k.GroupBox2)) {
            k.Button2->move(168, k.Button2->y());
            k.BitBtn2->move(168, k.BitBtn2->y());
        }
    }

    if (eingabeschritt1) {
        feldfreigeben(k.x1eingabe);
        feldfreigeben(k.y1eingabe);
        for (QLineEdit *f : {k.x2eingabe, k.y2eingabe, k.x3eingabe, k.y3eingabe})
            feldsperren(f);
        koordinateneingabeaktiv = eingabesperre1;
        if (sichtbar(k.Label3))
            verbergen({k.Button2, k.BitBtn2});
    } else if (eingabeschritt2) {
        for (QLineEdit *f : {k.x1eingabe, k.y1eingabe, k.x3eingabe, k.y3eingabe})
            feldsperren(f);
        feldfreigeben(k.x2eingabe);
        feldfreigeben(k.y2eingabe);
        koordinateneingabeaktiv = eingabesperre2;
        if (sichtbar(k.Label4))
            verbergen({k.Button2, k.BitBtn2});
    } else if (eingabeschritt3 || eingabeschritt4 || eingabeschritt5) {
        for (QLineEdit *f : {k.x1eingabe, k.y1eingabe, k.x2eingabe, k.y2eingabe})
            feldsperren(f);
        koordinateneingabeaktiv = eingabesperre3;
        if (sichtbar(k.Label23))
            k.Button2->setEnabled(false);
        if (bogenwerkzeug(c)) {
            if (eingabeschritt3) {
                feldfreigeben(k.x3eingabe);
                feldsperren(k.y3eingabe);
            } else {
                feldsperren(k.x3eingabe);
                feldfreigeben(k.y3eingabe);
                koordinateneingabeaktiv = eingabesperre4;
            }
        } else {
            feldfreigeben(k.x3eingabe);
            feldfreigeben(k.y3eingabe);
        }
    }
    k.show();
}

void tastatureingabeeinblenden()
{
    Koordinatenpanel *k = koordinatenpanel();
    if (!k)
        return;
    k->show();
    if (leerpanelaktiv)
        cursorclip(false);
    koordinatenpaneldienste().formresize();
}

void koordinatenpanelumschalten(int tag)
{
    Koordinatenpaneldienste &d = koordinatenpaneldienste();
    if (d.kontexthilfeaktiv()) {
        d.hilfezeigen(tag);
        return;
    }
    Koordinatenpanel *k = koordinatenpanel();
    if (!k)
        return;
    try {
        if (!sichtbar(k)) {
            d.werkzeugknopf(true);
            tastatureingabeeinblenden();
            koordinatenpanelinit();
        } else {
            d.werkzeugknopf(false);
            k->hide();
            koordinateneingabeaktiv = 0;
            d.formresize();
        }
        altepositionx = altepositiony = -1.0;
        mausbewegungsperre = 1;
        d.shortcutsein();
    } catch (...) {
    }
}

void tastatureingabeanaus()
{
    koordinatenpanelumschalten(0);
    altepositionx = altepositiony = -1.0;
}

void koordinatenpanelok()
{
    Koordinatenpaneldienste &d = koordinatenpaneldienste();
    // Like the other commands, OK shows its topic only in context-help mode, and then does
    // nothing else.
    if (d.kontexthilfeaktiv()) {
        d.hilfezeigen(1001);
        d.kontexthilfebeenden();
        return;
    }
    Koordinatenpanel *k = koordinatenpanel();
    if (!k)
        return;
    koordinatenuebernehmen(k->Button2);
    try {
        if (eingabeschritt1)
            fokus(k->x1eingabe, k->GroupBox1);
        else if (eingabeschritt2)
            fokus(k->x2eingabe, k->GroupBox2);
        else if (eingabeschritt3)
            fokus(k->x3eingabe, k->GroupBox3);
        else if (eingabeschritt4 && bogenwerkzeug(werkzeug))
            fokus(k->y3eingabe, k->GroupBox3);
    } catch (...) {
    }
    d.shortcutsein();
}

void koordinatenpanelenter()
{
    if (enterlaeuft)
        return;
    enterlaeuft = true;
    // Every path of the same key press runs before the event loop turns again.
    QTimer::singleShot(0, [] { enterlaeuft = false; });
    koordinatenpanelok();
}

void koordinatenpanelabbrechen()
{
    static const struct {
        Codemenge codes;
        Modul modul;
    } familien[] = {
        {Codemenge("1-8, 10-12, 14-15, 25-26, 28-29, 36, 42-47, 53, 135, 800-802, 810, 813-816"), Modul::linien},
        {Codemenge("9, 16-24, 30-35, 37-38, 48-52"), Modul::flaechen},
        {Codemenge("101-106, 121-129, 137, 144"), Modul::werkzeug},
        {Codemenge("107-108, 110-112, 114-119, 142, 600-602, 606"), Modul::pfeil},
        {Codemenge("200-213, 803-809, 811-812"), Modul::konstruktion},
        {Codemenge("300-319"), Modul::messen},
        {Codemenge("400-407"), Modul::verlauf},
        {Codemenge("450-457"), Modul::bitmap},
        {Codemenge("500, 502-508"), Modul::text},
    };
    for (const auto &f : familien) {
        if (!f.codes.enthaelt(werkzeug))
            continue;
        if (const Handler &h = werkzeugmodul(f.modul).abbruch)
            h();
        break;
    }
    eingabesperre1 = eingabesperre2 = eingabesperre3 = eingabesperre4 = eingabesperre5 = 0;
    // Whatever the family's abort does, the surface takes clicks again.
    koordinateneingabeaktiv = 0;
    if (koordinatenpanelsichtbar())
        koordinatenpanelinit();
    koordinatenpaneldienste().shortcutsein();
}

void koordinatenfeldverlassen(QLineEdit *feld)
{
    Koordinatenpanel *panel = koordinatenpanel();
    if (!panel || !feld)
        return;
    Koordinatenpanel &k = *panel;
    try {
        QPalette p = feld->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(feld->isEnabled() ? QPalette::Base : QPalette::Button));
        feld->setPalette(p);
        eingabepruefen(feld, -10000000, 10000000);
        QWidget *aktiv = QApplication::focusWidget();
        if (!aktiv || aktiv == k.Button2 || aktiv == k.BitBtn2)
            return;
        auto verfuegbar = [](const QWidget *w) { return sichtbar(w) && w->isEnabled(); };
        if (feld == k.y1eingabe) {
            if (verfuegbar(k.x1eingabe) && sichtbar(k.GroupBox1))
                k.x1eingabe->setFocus();
        } else if (feld == k.y2eingabe) {
            if (verfuegbar(k.x2eingabe) && sichtbar(k.GroupBox2))
                k.x2eingabe->setFocus();
        } else if (feld == k.y3eingabe) {
            if (verfuegbar(k.x3eingabe) && sichtbar(k.GroupBox3))
                k.x3eingabe->setFocus();
            if (!verfuegbar(k.x3eingabe))
                k.Button2->setFocus();
        } else if (feld == k.x2eingabe) {
            if (!verfuegbar(k.y2eingabe))
                k.Button2->setFocus();
        } else if (feld == k.x3eingabe) {
            if (!verfuegbar(k.y3eingabe))
                k.Button2->setFocus();
        }
    } catch (...) {
    }
}

void koordinatenboxgeklickt(QCheckBox *box)
{
    Koordinatenpanel *panel = koordinatenpanel();
    if (!panel)
        return;
    Koordinatenpanel &k = *panel;
    koordinatenpanelinit();
    statusanzeigeaktualisieren();
    QLineEdit *ziel = box == k.CheckBox1 || box == k.CheckBox3   ? k.x1eingabe
                      : box == k.CheckBox4 || box == k.CheckBox5 ? k.x2eingabe
                                                                 : k.x3eingabe;
    if (sichtbar(ziel) && ziel->isEnabled())
        ziel->setFocus();
}

void koordinatenpanelanmelden(Koordinatenpanel *panel)
{
    Koordinatenpanel &k = *panel;
    auto *filter = new Feldfilter(panel);
    for (QLineEdit *f : {k.x1eingabe, k.y1eingabe, k.x2eingabe, k.y2eingabe, k.x3eingabe, k.y3eingabe}) {
        f->installEventFilter(filter);
        QObject::connect(f, &QLineEdit::textChanged, panel, [f] {
            if (f->hasFocus())
                koordinatenpaneleingabe(f);
            f->update();
        });
    }
    for (QCheckBox *b : {k.CheckBox1, k.CheckBox3, k.CheckBox4, k.CheckBox5, k.CheckBox6, k.CheckBox7})
        QObject::connect(b, &QCheckBox::clicked, panel, [b] { koordinatenboxgeklickt(b); });
    QObject::connect(k.Button2, &QToolButton::clicked, panel, [] { koordinatenpanelok(); });
    QObject::connect(k.BitBtn2, &QToolButton::clicked, panel, [] { koordinatenpanelabbrechen(); });

    // Leaving the panel clears a rubber band the live preview left on the surface.
    QObject::connect(qApp, &QApplication::focusChanged, panel, [panel](QWidget *alt, QWidget *neu) {
        if (alt && panel->isAncestorOf(alt) && !(neu && panel->isAncestorOf(neu)) && altepositionx != -1.0) {
            clr();
            altepositionx = altepositiony = -1.0;
        }
    });
    panel->setMouseTracking(true);
    panel->installEventFilter(filter);
}
