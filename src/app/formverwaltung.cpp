#include "app/formverwaltung.h"

#include <QHash>
#include <QPointer>

#include <stdexcept>

void formfehlermeldenvorgabe(const QString &) {}
void formnotsicherungvorgabe() {}
std::function<void(const QString &)> formfehlermelden = formfehlermeldenvorgabe;
std::function<void()> formnotsicherung = formnotsicherungvorgabe;

namespace {

constexpr Formeintrag kFormen[] = {
    {"info", "Tinfo", "information form"},
    {"zeichnungsstatistik", "TZeichnungsstatistik", "Zeichnungsstatistik"},
    {"eigenschaftendialog", "TEigenschaftendialog", "Eigenschaften ersetzen"},
    {"druckeinstellungen", "TDruckeinstellungen", "Erweiterte Druckeinstellungen"},
    {"ladenabbruch", "TLadenabbruch", "Zeichnung öffnen abbrechen?"},
    {"darstellung", "TDarstellung", "Bildschirmdarstellung"},
    {"uebersicht", "TUebersicht", "Zeichnungsübersicht"},
    {"duplikate", "TDuplikate", "Doppelte Linien löschen"},
    {"dateikonverter", "TDateikonverter", "Dateien konvertieren"},
    {"linien_form", "Tlinien_form", "Linienstile"},
    {"linieninformation", "TLinieninformation", "Linieninformation"},
    {"bogeninfo", "TBogeninformation", "Bogeninformation"},
    {"polygoninfo", "TPolygoninformation", "Polygoninformation"},
    {"bezierinfo", "TBezierinformation", "Bezierinformation"},
    {"bitmapinfo", "TBitmapinformation", "Bitmapinformation"},
    {"parallelinfos", "TParallelInfos", "Eigenschaften für Mehrfachlinien"},
    {"gruppeninfo", "TGruppeninformation", "Gruppeninformation"},
    {"gruppenauswahl", "Tgruppenauswahl", "gruppenauswahl"},
    {"lineardialog", "TLineardialog", "Mehrfachkopie linear"},
    {"matrixdialog", "Tmatrixdialog", "Mehrfachkopie Matrix"},
    {"zirkulardialog", "Tzirkulardialog", "Mehrfachkopie radial"},
    {"speicherung", "TSpeicherung", "Speichern"},
    {"bilddialog", "TBilddialog", "Als Bild oder fürs Web speichern"},
    {"fangendialog", "TFangendialog", "Fangen"},
    {"rasterdialog", "TRasterdialog", "Rastereinstellungen"},
    {"projektoptionen", "TProjektoptionen", "Zeichnungsoptionen"},
    {"stifte", "TStifte", "Stiftbreiten"},
    {"vermassung", "TVermassung", "Bemaßung"},
    {"folieneu", "Tfolieneu", "Neue Unterebene erstellen"},
    {"folieneu1", "Tfolieneu1", "Unterebene bearbeiten"},
    {"planteilneu", "Tplanteilneu", "Neue Ebene erstellen"},
    {"planteilneu1", "Tplanteilneu1", "Ebene bearbeiten"},
    {"planteile", "TPlanteile", "Ebenen"},
    {"folien", "TFolien", "Unterebenen"},
    {"ebenendialog", "TEbenendialog", "Unterebene"},
    {"gruppendialog", "TGruppendialog", "Gruppieren von Objekten"},
    {"ftexteditor", "TfTextEditor", "Texteditor"},
    {"texteigenschaften", "TTextEigenschaften", "Texteigenschaften"},
};

QHash<QString, Formfabrik> &fabriken()
{
    static QHash<QString, Formfabrik> f;
    return f;
}

QPointer<QWidget> &slot()
{
    static QPointer<QWidget> s;
    return s;
}

void melden(const QString &text)
{
    formfehlermelden(text);
}

} // namespace

const Formeintrag *formtabelle(int *anzahl)
{
    *anzahl = int(sizeof(kFormen) / sizeof(kFormen[0]));
    return kFormen;
}

void formfabriksetzen(const QString &name, Formfabrik fabrik)
{
    fabriken().insert(name.toLower(), std::move(fabrik));
}

bool formerzeugen(const QString &name)
{
    const QString klein = name.toLower();
    QPointer<QWidget> &s = slot();
    if (s) {
        try {
            delete s.data();
        } catch (...) {
            melden(QStringLiteral("FATAL ERROR: Can not destroy Form ") + klein);
        }
        s = nullptr;
    }
    try {
        for (const Formeintrag &e : kFormen) {
            if (klein != QLatin1String(e.name))
                continue;
            const auto it = fabriken().constFind(klein);
            if (it == fabriken().constEnd() || !*it)
                return false; // the form's module has not installed it
            QWidget *form = (*it)();
            if (!form)
                throw std::runtime_error("form not created");
            s = form;
            break;
        }
        return !s.isNull();
    } catch (...) {
        melden(QStringLiteral("FATAL ERROR: Can not create Form ") + klein);
        formnotsicherung();
        return false;
    }
}

QWidget *formslot()
{
    return slot().data();
}
