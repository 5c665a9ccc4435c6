// The menu "B&itmaps" with its help contexts, the mask panel with the transparency track bar,
// "Farben bearbeiten", the bitmap engine's dispatch row and the renderer's tint hooks.
#include "app/bitmapanbindung.h"

#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "output/TBitmapstatus.h"
#include "output/ausgabedienste.h"
#include "output/bildimport.h"
#include "output/bitmapfunktionen.h"
#include "output/bitmapwerkzeuge.h"
#include "output/vektorscanner.h"
#include "render/bildrender.h"
#include "render/rendercontext.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QHBoxLayout>
#include <QToolButton>

#include <functional>

namespace {

const char *const kFunktionen[] = {"UmwandelninGraustufen1", "Stufenreduzieren1", "Invertieren1", "Aushhlen1",
                                   "Filtern1", "Vektorisieren1", "auflsungndern1", "Al1", "WeicherRand1"};


void Vektorisieren1Click(TFenster *f)
{
    Ausgabedienste &d = ausgabedienste();
    d.statustext(QStringLiteral(" Bitmap umwandeln"));
    d.fortschritt(true, 0);
    d.fortschrittstext(true, QStringLiteral("Bild optimieren"));
    bitmapvektorisieren();
    d.fortschritt(false, 0);
    d.fortschrittstext(false, QString());
    d.statustext(QString());
    f->Figurzeichnen();
}

} // namespace

bool einzelnesbild()
{
    std::int32_t gefunden = 0, anzahl = 0;
    for (std::int32_t p = 1; p <= objektanzahl && anzahl < 2; ++p)
        if (getmarkiert(p) == 1) {
            ++anzahl;
            gefunden = p;
        }
    if (anzahl != 1)
        return false;
    const std::uint8_t t = getobjekttyp(gefunden);
    return t == otBitmap || t == otPixelflaeche || t == otMetafile;
}

void bitmapfunktionenschalten(TFenster *f)
{
    if (beschaeftigt == 1)
        return;
    const bool an = einzelnesbild();
    for (const char *n : kFunktionen)
        if (QAction *a = f->aktion(QString::fromLatin1(n)))
            a->setEnabled(an);
    if (an)
        if (QAction *a = f->aktion(QStringLiteral("Farben1")))
            a->setEnabled(true);
}

void bitmapanbindungerstellen(TFenster *f)
{
    bitmapwerkzeugeeinsetzen();
    if (auto *s = qobject_cast<TBitmapstatus *>(dauerform(QStringLiteral("TBitmapstatus"))))
        bitmapstatussetzen(s);
    else
        bitmapstatussetzen(new TBitmapstatus(f));

    QMenu *m = f->hauptmenue(QStringLiteral("Bitmaps1"));
    auto hilfe = [f](int thema) {
        if (!f->kontexthilfeaktiv())
            return false;
        f->hilfezeigen(thema);
        f->kontexthilfebeenden();
        return true;
    };
    auto eintrag = [&](QMenu *in, const char *name, const char *titel, int thema, std::function<void()> tun) {
        QAction *a = in->addAction(QString::fromUtf8(titel));
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, f, [hilfe, thema, tun] {
            if (thema != 0 && hilfe(thema))
                return;
            tun();
        });
        return a;
    };
    auto untermenue = [&](const char *name, const char *titel, int thema) {
        QMenu *u = m->addMenu(QString::fromUtf8(titel));
        u->menuAction()->setObjectName(QString::fromLatin1(name));
        // In help mode the submenu shows its topic instead of opening.
        QObject::connect(u, &QMenu::aboutToShow, f, [f, u, thema] {
            if (f->kontexthilfeaktiv()) {
                f->hilfezeigen(thema);
                f->kontexthilfebeenden();
                QTimer::singleShot(0, u, &QMenu::close);
            }
        });
        return u;
    };
    auto trenner = [&](QMenu *in, const char *name) { in->addSeparator()->setObjectName(QString::fromLatin1(name)); };

    eintrag(m, "Bitmap2", "&Importieren...", 0, [] { Bitmap2Click(); });
    trenner(m, "N30");
    eintrag(m, "UmwandelninGraustufen1", "Umwandeln in &Graustufen", 1, [] { bitmapgraustufen(); });
    eintrag(m, "Stufenreduzieren1", "Farbanzahl &reduzieren", 10802, [] { bitmapstufenreduzieren(); });
    eintrag(m, "Invertieren1", "Farben &invertieren", 10803, [] { bitmapinvertieren(); });
    trenner(m, "N51");
    QMenu *alpha = untermenue("Al1", "Alphatransparenz bearbeiten", 10809);
    const struct { const char *name, *titel; float d; } stufen[] = {
        {"N1013", "-10%", 25.5f}, {"N122", "-1%", 2.55f}, {"N123", "+1%", -2.55f}, {"N1014", "+10%", -25.5f}};
    for (const auto &s : stufen)
        eintrag(alpha, s.name, s.titel, 0, [d = s.d] { alphatransparenzaendern(d); });
    trenner(alpha, "N65");
    eintrag(alpha, "Transparenzmaskelschen1", "Transparenzmaske löschen", 0, [] { alphatransparenzaendern(255); });
    QMenu *rand = untermenue("WeicherRand1", "Weicher Rand", 10810);
    eintrag(rand, "Schmal1", "Schmal", 0, [] { weicherrand(25); });
    eintrag(rand, "Mittel1", "Mittel", 0, [] { weicherrand(128); });
    eintrag(rand, "Breit1", "Breit", 0, [] { weicherrand(255); });
    trenner(m, "N28");
    eintrag(m, "Aushhlen1", "&Flächen in Umrisse umwandeln", 10805, [] { flaecheninumrisse(); });
    eintrag(m, "Filtern1", "Einzelpixel &entfernen", 10806, [] { einzelpixelentfernen(); });
    trenner(m, "N29");
    QMenu *aufl = untermenue("auflsungndern1", "Auflösung reduzieren", 10807);
    const struct { const char *name, *titel; int p; } prozente[] = {
        {"N801", "80% (4/5)", 80}, {"N751", "75% (3/4)", 75}, {"N671", "67% (2/3)", 67}, {"N501", "50% (1/2)", 50},
        {"N331", "33% (1/3)", 33}, {"N251", "25% (1/4)", 25}, {"N101", "20% (1/5)", 20}};
    for (const auto &p : prozente)
        eintrag(aufl, p.name, p.titel, 0, [w = p.p] { bitmapaufloesungreduzieren(w); });
    trenner(m, "N3");
    eintrag(m, "Vektorisieren1", "In &Vektoren umwandeln", 10808, [f] { Vektorisieren1Click(f); });
    QObject::connect(m, &QMenu::aboutToShow, f, [f] { bitmapfunktionenschalten(f); });

    // "Farben bearbeiten": the colour edits of the selection in steps.
    QMenu *bearbeiten = f->hauptmenue(QStringLiteral("Bearbeiten1"));
    QMenu *farben = bearbeiten->addMenu(QStringLiteral("Farben bearbeiten"));
    farben->menuAction()->setObjectName(QStringLiteral("Farben1"));
    struct Zeile { const char *titel; const char *namen[4]; int art; };
    const Zeile zeilen[] = {
        {"Farbton", {"N104", "N112", "N113", "N105"}, 0},     {"Helligkeit", {"N103", "N110", "N111", "N102"}, 1},
        {"Kontrast", {"N1015", "N124", "N125", "N1016"}, 3},  {"Reinheit", {"N106", "N114", "N115", "N107"}, 2},
        {"Rotanteil", {"N108", "N116", "N117", "N109"}, 4},   {"Grünanteil", {"N1051", "N118", "N119", "N1010"}, 5},
        {"Blauanteil", {"N1011", "N120", "N121", "N1012"}, 6}};
    const char *titel[4] = {"-10%", "-1%", "+1%", "+10%"};
    // Written out: 0.1f * 36.0f is not the single 3.6f the entries pass.
    const float grad[4] = {-36.0f, -3.6f, 3.6f, 36.0f};
    const float stufe[4] = {-25.5f, -2.55f, 2.55f, 25.5f};
    for (const Zeile &z : zeilen) {
        if (z.art == 4)
            farben->addSeparator();
        QMenu *u = farben->addMenu(QString::fromUtf8(z.titel));
        for (int i = 0; i < 4; ++i) {
            const float w = z.art == 0 ? grad[i] : stufe[i];
            const int art = z.art;
            eintrag(u, z.namen[i], titel[i], 0, [art, w] {
                switch (art) {
                case 0: farbwerteaendern(w, 0, 0); break;
                case 1: farbwerteaendern(0, w, 0); break;
                case 2: farbwerteaendern(0, 0, w); break;
                case 3: kontrastaendern(w); break;
                case 4: farbanteileaendern(w, 0, 0); break;
                case 5: farbanteileaendern(0, w, 0); break;
                default: farbanteileaendern(0, 0, w); break;
                }
            });
        }
    }
    QObject::connect(bearbeiten, &QMenu::aboutToShow, f, [f] {
        if (QAction *a = f->aktion(QStringLiteral("Farben1")))
            a->setEnabled(auswahlvorhanden == 1 || einzelnesbild());
    });

    // The bitmap palette: help tags, and the mask panel with its track bar for the mask tool.
    QToolBar *leiste = zd::kind<QToolBar>(f, QStringLiteral("ToolBar17_bitmap"));
    const struct { const char *name; int tag; bool maske; } knoepfe[] = {
        {"ToolButton154", 1551, false}, {"ToolButton155", 1552, false}, {"ToolButton200", 1557, false},
        {"ToolButton191", 1558, false}, {"ToolButton174", 1553, false}, {"ToolButton175", 1554, false},
        {"ToolButton176", 1555, false}, {"ToolButton177", 1556, true}};
    QWidget *panel = new QWidget(leiste ? static_cast<QWidget *>(leiste) : f);
    panel->setObjectName(QStringLiteral("maskenpanel1"));
    auto *l = new QHBoxLayout(panel);
    l->setContentsMargins(4, 0, 4, 0);
    auto *links = new QLabel(QStringLiteral("0%"), panel);
    links->setObjectName(QStringLiteral("Label207"));
    auto *regler = new QSlider(Qt::Horizontal, panel);
    regler->setObjectName(QStringLiteral("alphatrackbar"));
    regler->setRange(0, 20);
    regler->setValue(10);
    regler->setTickPosition(QSlider::TicksBelow);
    regler->setTickInterval(1);
    regler->setToolTip(QStringLiteral("Alphatransparenz 50%"));
    auto *rechts = new QLabel(QStringLiteral("100%"), panel);
    rechts->setObjectName(QStringLiteral("Label257"));
    l->addWidget(links);
    l->addWidget(regler);
    l->addWidget(rechts);
    QObject::connect(regler, &QSlider::valueChanged, f, [regler](int v) {
        alphatrackbarposition = v;
        regler->setToolTip(QStringLiteral("Alphatransparenz ") + QString::number(5 * v) + QStringLiteral("%"));
        QApplication::processEvents();
    });
    QAction *panelaktion = leiste ? leiste->addWidget(panel) : nullptr;
    if (panelaktion)
        panelaktion->setVisible(false);
    else
        panel->hide();
    for (const auto &k : knoepfe) {
        auto *b = zd::kind<QToolButton>(f, QString::fromLatin1(k.name));
        if (!b)
            continue;
        b->setProperty("tag", k.tag);
        QObject::connect(b, &QToolButton::clicked, f, [f, panelaktion, panel, maske = k.maske] {
            if (f->kontexthilfeaktiv())
                return;
            if (panelaktion)
                panelaktion->setVisible(maske);
            else
                panel->setVisible(maske);
        });
    }
}
