// The forms that live for the whole run, created by the main block after the main window in a
// fixed order. A form without content exists as an empty window with its caption, so callers
// reach every form by its class name. The first picture needs none of them: only the forms a
// lower layer reaches through a reference of its own are made with the window, the others once
// the start's first picture is up, or at the first lookup by name before that.
#include "app/dauerformen.h"

#include "app/TEbenenmanager.h"
#include "app/auswahlmenue.h"
#include "app/TProjektmanager.h"
#include "app/TSchnellzugriff.h"
#include "app/Tlinien_form.h"
#include "app/Tsysdebugger.h"
#include "app/ebenendialoge.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "app/infofenster.h"

#include "annotation/TTextEigenschaften.h"
#include "annotation/TfTextEditor.h"
#include "exchange/Tdxfoptionen.h"
#include "exchange/Timportformat.h"

#include "layers/TProjektdaten.h"
#include "macro/TMakroeditor.h"
#include "modules/DQUnit.h"
#include "modules/FKUnit.h"
#include "modules/LEUnit.h"
#include "modules/SWUnit.h"
#include "modules/Tavrikdaten.h"
#include "modules/Tavrikinfo.h"
#include "modules/bqunit.h"
#include "modules/bsUnit.h"
#include "output/TAnsichtendrucken.h"
#include "output/TBitmapstatus.h"
#include "output/Tpdfexport.h"
#include "output/Tpdfimport.h"
#include "output/bildimport.h"
#include "render/TDateneingabe.h"
#include "render/TEingabefenster.h"
#include "render/Tschraffurfehler.h"
#include "styles/TMarkerpunkte.h"
#include "styles/TTexturendialog.h"
#include "styles/Tschraffur_dlg.h"
#include "styles/TVerlaufinformation.h"
#include "symbols/TStueckliste.h"
#include "symbols/TSymbolinfo.h"
#include "tools/Tfreihand_form.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

namespace {

using Fabrik = QWidget *(*)(QWidget *eltern);

template <typename T> QWidget *eigene(QWidget *eltern) { return new T(eltern); }

struct Dauerform {
    const char *klasse;
    const char *titel; // empty where the form sets its caption itself
    Fabrik fabrik;     // nullptr: no Part gives the form a content; it stays an empty window
    // The form belongs to its module, which hands out the one instance of the run: it keeps
    // its own name, caption and owner.
    bool vommodul = false;
    // Made with the window: a lower layer reaches it through a reference of its own (and would
    // make an instance of its own were that still empty), or the start fills it.
    bool sofort = false;
};

// Forms whose module also reaches them through a program-wide reference.
QWidget *eingabefenster(QWidget *e)
{
    auto *f = new TEingabefenster(e);
    setEingabefenster(f);
    return f;
}
QWidget *dateneingabe(QWidget *e)
{
    auto *f = new TDateneingabe(e);
    setDateneingabe(f);
    return f;
}
QWidget *texteditor(QWidget *e)
{
    auto *t = new TfTextEditor(e);
    setTextEditor(t);
    return t;
}
QWidget *pdfimport(QWidget *e) { return pdfimportfenster = new Tpdfimport(e); }
QWidget *schraffurfehlerform(QWidget *e)
{
    auto *s = new Tschraffurfehler(e);
    setSchraffurfehler(s);
    return s;
}
QWidget *infoform(QWidget *e)
{
    auto *f = qobject_cast<TFenster *>(e);
    return f ? new Tinfo(f) : nullptr;
}

constexpr Dauerform kDauerformen[] = {
    {"TProjektmanager", "Ansichtenmanager", eigene<TProjektmanager>},
    {"TProjektdaten", "Zeichnungsinformationen", eigene<TProjektdaten>},
    {"TPlanteilaktivieren", "Ebene aktivieren", eigene<TPlanteilaktivieren>},
    {"Tplanteil_name", "Ebenen zusammenfassen", nullptr},
    {"TFolienimport", "Halvo - Folien importieren", nullptr},
    {"TEingabefenster", "", eingabefenster, false, true},
    {"Tfreihand_form", "Freihandlinien", eigene<Tfreihand_form>},
    {"TMakroeditor", "Makroeditor", eigene<TMakroeditor>},
    {"TDateneingabe", "Dateneingabe", dateneingabe, false, true},
    {"Tschraffur_dlg", "", [](QWidget *) -> QWidget * { return &schraffurdialog(); }, true},
    {"TDWG2007Dialog", "DWG/DXF-Importieren", nullptr},
    {"TSymbolinfo", "Symbolinformationen", eigene<TSymbolinfo>},
    {"TAuswahldialog", "Auswahl", eigene<TAuswahldialog>},
    {"TBitmapstatus", "Bitmapstatus", eigene<TBitmapstatus>},
    {"TfTextEditor", "Texteditor", texteditor, false, true},
    {"TTexturendialog", "", [](QWidget *e) -> QWidget * { return &texturdialog(e); }, true},
    {"Tschraffur_name", "", [](QWidget *) -> QWidget * { return schraffurdialog().schraffur_name; }, true},
    {"TStueckliste", "Stückliste", eigene<TStueckliste>},
    {"TAnsichtendrucken", "Ansichten drucken", eigene<TAnsichtendrucken>},
    {"Tsysdebugger", "Systemkern-Debugger", eigene<Tsysdebugger>},
    {"Timportformat", "Import anpassen", eigene<Timportformat>},
    {"TTextEigenschaften", "Texteigenschaften", eigene<TTextEigenschaften>},
    {"Tschraffurfehler", "Fehlende Schraffuren", schraffurfehlerform, false, true},
    {"TSchnellzugriff", "Schnellzugriff", eigene<TSchnellzugriff>},
    {"TEbenenmanager", "Ebenenmanager", eigene<TEbenenmanager>},
    {"TVerlaufinformation", "Verlaufinformation", eigene<TVerlaufinformation>},
    // The line-style library's hooks fill its list and pictures as the start reads them.
    {"Tlinien_form", "Linienstile", eigene<Tlinien_form>, false, true},
    // The slab, ground-plan and bracing-core dialogs have no content of their own here: their
    // launchers say they are not available, so the forms are never shown.
    {"TFEDialog", "", nullptr},
    {"TGEDialog", "Grundrisseingabe", nullptr},
    {"TAKDialog", "Dateneingabe Aussteiffungskern", nullptr},
    {"TDQDialog", "", [](QWidget *) -> QWidget * { return &DQDialog(); }, true},
    {"TSWDialog", "", [](QWidget *) -> QWidget * { return &SWDialog(); }, true},
    {"TFKDialog", "", [](QWidget *) -> QWidget * { return &FKDialog(); }, true},
    {"TBQDialog", "", [](QWidget *) -> QWidget * { return &BQDialog(); }, true},
    {"TBSimport", "", [](QWidget *) -> QWidget * { return &BSimport(); }, true},
    {"TLEDialog", "", [](QWidget *) -> QWidget * { return &LEDialog(); }, true},
    {"Tinfo", "", infoform},
    {"Tpdfexport", "Speichern als PDF", eigene<Tpdfexport>},
    {"TFormatliste", "Formatliste", nullptr},
    {"TMarkerpunkte", "Markerpunkte", eigene<TMarkerpunkte>},
    {"Tdxfoptionen", "Im- und Export", eigene<Tdxfoptionen>},
    {"Tpdfimport", "PDF-Datei importieren", pdfimport, false, true},
    {"TTavrikinfo", "", [](QWidget *) -> QWidget * { return &Tavrikinfo(); }, true},
    {"TTavrikdaten", "", [](QWidget *) -> QWidget * { return &Tavrikdaten(); }, true},
};

// Guarded: a form destroyed with its main window is no longer handed out.
QHash<QString, QPointer<QWidget>> &formen()
{
    static QHash<QString, QPointer<QWidget>> f;
    return f;
}

// The on-demand names of long-lived forms make an instance of their own, owned by no window: the
// main window's lookups by name keep finding the long-lived form.
template <typename T> QWidget *ohneeigner(T *form)
{
    form->setParent(nullptr, form->windowFlags());
    return form;
}

void zweitformenanbinden(QWidget *eltern)
{
    formfabriksetzen(QStringLiteral("linien_form"), [] { return new Tlinien_form; });
    formfabriksetzen(QStringLiteral("ftexteditor"), [] { return new TfTextEditor; });
    if (auto *f = qobject_cast<TFenster *>(eltern))
        formfabriksetzen(QStringLiteral("info"), [f] { return ohneeigner(new Tinfo(f)); });
}

// The owner of the forms still to be made; null once they are, or when it went first.
QPointer<QWidget> &ausstehend()
{
    static QPointer<QWidget> e;
    return e;
}

void erzeugen(const Dauerform &d, QWidget *eltern)
{
    const QString klasse = QString::fromLatin1(d.klasse);
    QWidget *form = d.fabrik ? d.fabrik(eltern) : nullptr;
    if (!form)
        form = new QDialog(eltern);
    if (!d.vommodul) {
        form->setObjectName(klasse.mid(1));
        if (*d.titel)
            form->setWindowTitle(QString::fromUtf8(d.titel));
    }
    form->hide();
    formen().insert(klasse, form);
}

} // namespace

void dauerformenerzeugen(QWidget *eltern)
{
    formen().clear();
    ausstehend() = nullptr;
    zweitformenanbinden(eltern);
    for (const Dauerform &d : kDauerformen)
        if (d.sofort)
            erzeugen(d, eltern);
    ausstehend() = eltern;
}

void dauerformenvollenden()
{
    QWidget *eltern = ausstehend().data();
    ausstehend() = nullptr;
    if (!eltern)
        return;
    for (const Dauerform &d : kDauerformen)
        if (!d.sofort)
            erzeugen(d, eltern);
}

QStringList dauerformenklassen()
{
    QStringList k;
    for (const Dauerform &d : kDauerformen)
        k << QString::fromLatin1(d.klasse);
    return k;
}

QWidget *dauerform(const QString &klasse)
{
    if (QWidget *form = formen().value(klasse).data())
        return form;
    dauerformenvollenden();
    return formen().value(klasse).data();
}

QWidget *gemachtedauerform(const QString &klasse) { return formen().value(klasse).data(); }
