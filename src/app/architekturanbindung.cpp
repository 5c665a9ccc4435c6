#include "app/architekturanbindung.h"

#include "app/fenster.h"
#include "architecture/architekturpanel.h"
#include "architecture/wandverschneidung.h"
#include "architecture/wandwerkzeug.h"
#include "core/globals.h"
#include "render/ansichtzustand.h"
#include "tools/flaechenwerkzeuge.h"
#include "app/schraffuranbindung.h"

#include <QAction>
#include <QListWidget>
#include <QToolBar>

namespace {

QWidget *kind(TFenster *f, const char *name) { return zd::kind<QWidget>(f, QString::fromLatin1(name)); }

bool sichtbar(QWidget *w) { return w && !w->isHidden(); }

} // namespace

void architekturpaneldiensteanbinden(TFenster *f)
{
    Architekturpaneldienste &d = architekturpaneldienste();
    d.schraffurpanelsichtbar = [f] { return sichtbar(kind(f, "Schraffurpanel")); };
    d.schraffurpanel = [f](bool an) {
        QWidget *panel = kind(f, "Schraffurpanel");
        if (!panel)
            return;
        panel->setVisible(an);
        if (!an)
            return;
        schraffurlistefuellen(f);
    };
    d.formresize = [f] { f->FormResize(); };
    d.pause = [f](int ms) { f->pause(ms); };
    // the walls take the angle of the hatch panel's "Drehen:" (app/flaechenoptionen.cpp)
    d.schraffurdrehung = [] { return schraffurdrehungtext; };
}

void architekturanbinden(TFenster *f)
{
    architekturpanelerstellen(zd::kind<QToolBar>(f, QStringLiteral("ToolBar3")),
                              zd::kind<QToolBar>(f, QStringLiteral("Ing1panel")));
    wandwerkzeugeinsetzen();

    QObject::connect(f, &QObject::destroyed, [] {
        architekturpanelentfernen();
    });
}
