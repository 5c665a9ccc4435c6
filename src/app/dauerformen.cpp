// The forms that live for the whole run, created by the main block after the main window in a
// fixed order. A form whose module has not installed its class yet exists as an empty window
// with its caption, so callers reach every form by its class name.
#include "app/dauerformen.h"

#include "app/TEbenenmanager.h"
#include "app/auswahlmenue.h"
#include "app/TProjektmanager.h"
#include "app/TSchnellzugriff.h"
#include "app/Tlinien_form.h"
#include "app/Tsysdebugger.h"
#include "app/ebenendialoge.h"
#include "app/fenster.h"
#include "app/infofenster.h"

#include "annotation/TfTextEditor.h"

#include "layers/TProjektdaten.h"
#include "macro/TMakroeditor.h"
#include "output/TAnsichtendrucken.h"
#include "output/TBitmapstatus.h"
#include "output/Tpdfexport.h"
#include "output/Tpdfimport.h"
#include "output/bildimport.h"
#include "render/TDateneingabe.h"
#include "render/TEingabefenster.h"
#include "render/Tschraffurfehler.h"
#include "styles/TMarkerpunkte.h"
#include "styles/TVerlaufinformation.h"
#include "symbols/TStueckliste.h"
#include "symbols/TSymbolinfo.h"
#include "tools/Tfreihand_form.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

namespace {

struct Dauerform {
    const char *klasse;
    const char *titel; // empty where the form sets its caption itself
};

constexpr Dauerform kDauerformen[] = {
    {"TProjektmanager", "Ansichtenmanager"},
    {"TProjektdaten", "Zeichnungsinformationen"},
    {"TPlanteilaktivieren", "Ebene aktivieren"},
    {"Tplanteil_name", "Ebenen zusammenfassen"},
    {"TFolienimport", "Halvo - Folien importieren"},
    {"TEingabefenster", ""},
    {"Tfreihand_form", "Freihandlinien"},
    {"TMakroeditor", "Makroeditor"},
    {"TDateneingabe", "Dateneingabe"},
    {"Tschraffur_dlg", "Schraffuren"},
    {"TDWG2007Dialog", "DWG/DXF-Importieren"},
    {"TSymbolinfo", "Symbolinformationen"},
    {"TAuswahldialog", "Auswahl"},
    {"TBitmapstatus", "Bitmapstatus"},
    {"TfTextEditor", "Texteditor"},
    {"TTexturendialog", "Texturen"},
    {"Tschraffur_name", "Neue Schraffur"},
    {"TStueckliste", "Stückliste"},
    {"TAnsichtendrucken", "Ansichten drucken"},
    {"Tsysdebugger", "Systemkern-Debugger"},
    {"Timportformat", "Import anpassen"},
    {"TTextEigenschaften", "Texteigenschaften"},
    {"Tschraffurfehler", "Fehlende Schraffuren"},
    {"TSchnellzugriff", "Schnellzugriff"},
    {"TEbenenmanager", "Ebenenmanager"},
    {"TVerlaufinformation", "Verlaufinformation"},
    {"Tlinien_form", "Linienstile"},
    {"TFEDialog", ""},
    {"TGEDialog", "Grundrisseingabe"},
    {"TAKDialog", "Dateneingabe Aussteiffungskern"},
    {"TDQDialog", "Dateneingabe Dünnwandige Querschnitte"},
    {"TSWDialog", "Dateneingabe  Ebenes Stabwerk"},
    {"TFKDialog", "Dateneingabe Flächenkennwerte"},
    {"TBQDialog", "Dateineingabe polygonale Betonquerschnitte"},
    {"TBSimport", ""},
    {"TLEDialog", "Lasteinzugsfläche"},
    {"Tinfo", ""},
    {"Tpdfexport", "Speichern als PDF"},
    {"TFormatliste", "Formatliste"},
    {"TMarkerpunkte", "Markerpunkte"},
    {"Tdxfoptionen", "Im- und Export"},
    {"Tpdfimport", "PDF-Datei importieren"},
    {"TTavrikinfo", ""},
    {"TTavrikdaten", "Projektdaten"},
};

// Guarded: a form destroyed with its main window is no longer handed out.
QHash<QString, QPointer<QWidget>> &formen()
{
    static QHash<QString, QPointer<QWidget>> f;
    return f;
}

} // namespace

void dauerformenerzeugen(QWidget *eltern)
{
    formen().clear();
    for (const Dauerform &d : kDauerformen) {
        const QString klasse = QString::fromLatin1(d.klasse);
        QWidget *form = nullptr;
        if (klasse == QLatin1String("TProjektdaten"))
            form = new TProjektdaten(eltern);
        else if (klasse == QLatin1String("TEingabefenster"))
            setEingabefenster(static_cast<TEingabefenster *>(form = new TEingabefenster(eltern)));
        else if (klasse == QLatin1String("TDateneingabe"))
            setDateneingabe(static_cast<TDateneingabe *>(form = new TDateneingabe(eltern)));
        else if (klasse == QLatin1String("TfTextEditor"))
            setTextEditor(static_cast<TfTextEditor *>(form = new TfTextEditor(eltern)));
        else if (klasse == QLatin1String("TAuswahldialog"))
            form = new TAuswahldialog(eltern);
        else if (klasse == QLatin1String("TMakroeditor"))
            form = new TMakroeditor(eltern);
        else if (klasse == QLatin1String("TProjektmanager"))
            form = new TProjektmanager(eltern);
        else if (klasse == QLatin1String("TEbenenmanager"))
            form = new TEbenenmanager(eltern);
        else if (klasse == QLatin1String("TPlanteilaktivieren"))
            form = new TPlanteilaktivieren(eltern);
        else if (klasse == QLatin1String("Tsysdebugger"))
            form = new Tsysdebugger(eltern);
        else if (klasse == QLatin1String("TBitmapstatus"))
            form = new TBitmapstatus(eltern);
        else if (klasse == QLatin1String("TAnsichtendrucken"))
            form = new TAnsichtendrucken(eltern);
        else if (klasse == QLatin1String("Tpdfexport"))
            form = new Tpdfexport(eltern);
        else if (klasse == QLatin1String("Tpdfimport"))
            pdfimportfenster = static_cast<Tpdfimport *>(form = new Tpdfimport(eltern));
        else if (klasse == QLatin1String("TMarkerpunkte"))
            form = new TMarkerpunkte(eltern);
        else if (klasse == QLatin1String("Tfreihand_form"))
            form = new Tfreihand_form(eltern);
        else if (klasse == QLatin1String("Tlinien_form"))
            form = new Tlinien_form(eltern);
        else if (klasse == QLatin1String("TSchnellzugriff"))
            form = new TSchnellzugriff(eltern);
        else if (klasse == QLatin1String("TVerlaufinformation"))
            form = new TVerlaufinformation(eltern);
        else if (klasse == QLatin1String("Tinfo") && qobject_cast<TFenster *>(eltern))
            form = new Tinfo(static_cast<TFenster *>(eltern));
        else if (klasse == QLatin1String("TSymbolinfo"))
            form = new TSymbolinfo(eltern);
        else if (klasse == QLatin1String("TStueckliste"))
            form = new TStueckliste(eltern);
        else if (klasse == QLatin1String("Tschraffurfehler"))
            setSchraffurfehler(static_cast<Tschraffurfehler *>(form = new Tschraffurfehler(eltern)));
        else
            form = new QDialog(eltern);
        form->setObjectName(klasse.mid(1));
        if (*d.titel)
            form->setWindowTitle(QString::fromUtf8(d.titel));
        form->hide();
        formen().insert(klasse, form);
    }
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
    return formen().value(klasse).data();
}
