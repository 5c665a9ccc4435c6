#include "app/darstellungsanbindung.h"

#include "app/TUebersicht.h"
#include "app/bitmapanbindung.h"
#include "app/blattpanel.h"
#include "app/fenster.h"
#include "architecture/wandverschneidung.h"
#include "core/integritaet.h"
#include "core/zeichnungstabellen.h"
#include "interaction/auswahlvorschau.h"
#include "interaction/koordinateneingabe.h"
#include "interaction/werkzeugstart.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "layers/projektdaten.h"
#include "modules/FKUnit.h"
#include "output/bitmapfunktionen.h"
#include "output/druckzustand.h"
#include "core/globals.h"
#include "render/fspin.h"
#include "render/ansicht.h"
#include "render/ansichtzustand.h"
#include "render/bildrender.h"
#include "render/overlays.h"
#include "render/TEingabefenster.h"
#include "render/rendercontext.h"
#include "render/statusanzeige.h"
#include "render/zeichenflaeche.h"
#include "platform/uhr.h"

#include <QCheckBox>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>

#include <algorithm>
#include <memory>
#include <optional>

void renderkontextanbinden(TFenster *f)
{
    Renderkontext &k = renderkontext();
    k.zeichenflaeche = &f->zeichenflaeche()->leinwand();
    k.zeichenpuffer = &zeichenpufferleinwand();
    k.pmultiimage1 = &pmultiimage1();
    k.flaechenbreite = [f] { return f->zeichenflaeche()->width(); };
    k.flaechenhoehe = [f] { return f->zeichenflaeche()->height(); };
    k.pause = [f](int ms) { f->pause(ms); };
    k.hinweistext = [f](const QString &t) { f->statusBar()->showMessage(t, 3000); };
    // The gauge and its label come with the output's status bar, later than this. The gauge
    // takes every percent of a redraw, but is painted at once (and with it what the redraw has
    // put on the surface so far) at its first and then at most every kTakt ms: at every percent
    // that cost a fitted view of a large drawing a fifth of its time.
    constexpr std::int64_t kTakt = 40;
    struct Anzeige {
        QPointer<QProgressBar> balken;
        std::optional<std::int64_t> gezeigt; // when it was painted last
    };
    auto anzeige = std::make_shared<Anzeige>();
    auto balken = [f, anzeige]() -> QProgressBar * {
        if (!anzeige->balken)
            anzeige->balken = zd::kind<QProgressBar>(f, QStringLiteral("Fortschrittsanzeige"));
        return anzeige->balken;
    };
    k.fortschrittsichtbar = [balken, anzeige](bool an) {
        anzeige->gezeigt.reset();
        if (QProgressBar *g = balken())
            g->setVisible(an);
    };
    k.fortschrittsetzen = [balken, anzeige](int wert) {
        QProgressBar *g = balken();
        if (!g)
            return;
        const std::int64_t jetzt = zd::uhr::jetztMs();
        const bool zeigen = !anzeige->gezeigt || jetzt - *anzeige->gezeigt >= kTakt;
        // setValue would repaint at once; enabled again, the gauge waits for the next paint
        if (!zeigen)
            g->setUpdatesEnabled(false);
        g->setValue(wert);
        if (!zeigen)
            g->setUpdatesEnabled(true);
        else
            anzeige->gezeigt = jetzt;
    };
    k.statusleeren = [f] { f->statusanzeige()->clear(); };
    k.fkankerlinien = [] { return fkankerliniensichtbar(); };
    // the redraw asks per object: the box is looked up once, the palettes come later
    auto angehakt = [f](const char *name) {
        return [f, name, box = QPointer<QCheckBox>()]() mutable {
            if (!box)
                box = zd::kind<QCheckBox>(f, QString::fromLatin1(name));
            return box && box->isChecked();
        };
    };
    k.ankerlinienanzeigen = angehakt("CheckBox29");
    k.hilfslinienaufebenen = angehakt("CheckBox10");
    // the confirmed freehand options; a relative divisor below 1 would divide by 0
    k.auslenkungsfaktor = [] { return freihandfaktor; };
    k.auslenkungen = [] { return freihandauslenkungen; };
    k.ueberstandrelativ = [] { return freihandueberstandart == 1; };
    k.ueberstand = [] { return freihandueberstandart == 1 ? std::max(1.0, freihandueberstand) : freihandueberstand; };
    k.textur = [](int n) { return n >= 1 && n <= texturbilder.size() ? texturbilder[n - 1] : QImage(); };
    k.zeichnungsdatei = [] { return QFileInfo(speicherdateiname).fileName(); };
    k.blattname = [] {
        return aktuellesblatt >= 1 && aktuellesblatt <= kMaxBlaetter ? blattnamen[aktuellesblatt - 1] : QString();
    };
    k.blattplatzhalteraus = [] { return blattnamenichtexpandieren; };
    // A selected picture keeps its selection colours only while the picture functions are
    // disabled.
    k.graustufenumwandeln = [] { return einzelnesbild(); };
}

void renderhakenanbinden(TFenster *)
{
    auswahlumrissezeichnenhook = [](zd::Leinwand &, double dx, double dy) { auswahlumrissezeichnen(nullptr, dx, dy); };
    transparenzpruefenhook = [] { return transparenzvorhanden != 0; };
    bitmapmarkierenhook = &bitmapmarkieren;
    bitmapausgrauenhook = &bitmapausgrauen;
    eingabefenstercursorhook = [] { toolboxcursor(); };
}

void statusdiensteanbinden(TFenster *f)
{
    Statusdienste &s = statusdienste();
    s.text = [f](const QString &t) {
        f->statusanzeige()->setText(t);
        f->statusanzeige()->repaint();
    };
    s.koordinatenpanelsichtbar = [] { return koordinatenpanelsichtbar(); };
    s.koordinatenpanelaktualisieren = [] { koordinatenpanelwerte(); };
    s.drehwinkelfeld = [f](double a) {
        if (auto *w = zd::kind<TFSpinEdit>(f, QStringLiteral("FSpinEdit4")))
            w->setValue(a);
    };
}

void figurdiensteanbinden(TFenster *f)
{
    Figurdienste &d = figurdienste();
    d.blattknoepfe = [f](bool zurueck, bool vor) { blattknoepfesetzen(f, zurueck, vor); };
    d.blatttext = [] {
        return aktuellesblatt >= 1 && aktuellesblatt <= kMaxBlaetter ? blattnamen[aktuellesblatt - 1] : QString();
    };
    d.vollbild = [f] { f->Figurzeichnen(); };
    d.waendeverschneiden = [] { waendeverschneiden(); };
    d.refreshpanels = [f] {
        for (const char *n : {"ToolBar11_nullpunkt", "ToolBar6_Hilfslinien", "ToolBar3_Linien", "ToolBar7_flaechen",
                              "ToolBar8_konstruieren", "ToolBar9_werkzeug", "ToolBar10_messen", "ToolBar16_verlaeufe",
                              "ToolBar17_bitmap", "ToolBar3", "Panel3"})
            if (auto *w = zd::kind<QWidget>(f, QString::fromLatin1(n)))
                w->update();
    };
    d.nullpunktzeichnen = [] { nullpunktzeichnen(); };
    d.linealzeichnen = [f] { f->linealeneuzeichnen(); };
    d.blattanzeige = [f](const QString &t) { f->blattpanel()->setText(t); };
    d.statusanzeige = [f](const QString &t) { f->statusanzeige()->setText(t); };
    d.uebersichtobjektzeichnen = [](std::int32_t p) { uebersichtobjektzeichnen(p); };
}

void ansichtdiensteanbinden(TFenster *f)
{
    Ansichtdienste &a = ansichtdienste();
    Zeichenflaeche *flaeche = f->zeichenflaeche();
    a.breite = [flaeche] { return flaeche->width(); };
    a.hoehe = [flaeche] { return flaeche->height(); };
    auto balken = [](QScrollBar *b) {
        return [b](int pos, int seite, int, int klein) {
            b->setPageStep(seite);
            b->setSingleStep(klein);
            b->setValue(pos);
        };
    };
    a.hscrollbarsetzen = balken(f->hscrollbar());
    a.vscrollbarsetzen = balken(f->vscrollbar());
    a.neuzeichnen = [f] { f->Figurzeichnen(); };
    a.freieansicht = [f] {
        if (auto *t = zd::kind<QTabBar>(f, QStringLiteral("ansichtencontrol")))
            t->setCurrentIndex(0);
    };
    // the view's own redraw follows once it is applied
    a.ansichtwirdgesetzt = [] { return ansichtwirdgezeigt != 0; };
    a.cursoraufflaeche = [flaeche](int &x, int &y) {
        const QPoint p = flaeche->mapFromGlobal(QCursor::pos());
        x = p.x();
        y = p.y();
        return flaeche->rect().contains(p);
    };
    a.cursorsetzen = [flaeche](int x, int y) { QCursor::setPos(flaeche->mapToGlobal(QPoint(x, y))); };
    a.verschiebeschnell = [] { return transparenzvorhanden == 0 && !(uebersichtoffen == 1 && schnellerrefresh == 0); };
    a.bildverschieben = [f](int d) { f->bildverschieben(d, 0); };
    a.bildverschiebeny = [f](int d) { f->bildverschieben(0, d); };
}
