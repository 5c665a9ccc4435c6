// The File menu's CAD import and the exports of the exchange formats, and the import and
// export options: the main window's side of src/exchange.
#include "app/austauschmenue.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/skalieren.h"
#include "edit/verschieben.h"
#include "edit/waehlbarkeit.h"
#include "exchange/Tdxfoptionen.h"
#include "exchange/Timportformat.h"
#include "exchange/austausch.h"
#include "files/dateibefehle.h"
#include "files/zdzdatei.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "platform/dialoge.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>

namespace {

constexpr int kThemaCadimport = 10107;
constexpr int kThemaDxfexport = 10110;
constexpr int kThemaMba = 10119;
constexpr int kThemaPlan = 10120;

// The drawing options in sheet mode, modal.
void blattformatzeigen()
{
    if (!formerzeugen(QStringLiteral("projektoptionen")))
        return;
    if (auto *d = qobject_cast<QDialog *>(formslot())) {
        blattoptionenmodus = 1;
        zd::formzeigen(*d);
        blattoptionenmodus = 0;
    }
}

QString zuletztexportiert;
QString zuletztplan;

// "DXF/DWG importieren": the chosen file onto new or merged layers, scaled as the import-format
// dialog says and moved onto the sheet's lower left corner.
void cadimport(TFenster *f)
{
    if (gespeichertflag)
        return;
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("DXF/DWG importieren");
    a.filter = QStringLiteral("CAD-Dateien (*.DXF,*.DWG)|*.DWG;*.DXF");
    const std::optional<zd::DateiAntwort> w = zd::dialoge().dateiOeffnen(a);
    if (w && !w->dateien.isEmpty()) {
        const QString pfad = w->datei();
        if (!checkdwgversion(pfad))
            return;
        const std::int32_t vorher = objektanzahl;
        beschaeftigt = 1;
        cadimportieren(pfad);
        beschaeftigt = 0;
        folienimportaktiv = 0;
        aktivesplanteil = std::uint8_t(std::clamp(planteilversatz, 1, kMaxPlanteile));
        if (objektanzahl > vorher) {
            for (int l = aktivesplanteil; l <= kMaxPlanteile && !planteilnamen[l].isEmpty(); ++l)
                ebenemarkieren(std::uint8_t(l), false);
            bereichberechnen();
            bereichgenauberechnen();
            auswahlvorhanden = 1;
            Timportformat dialog(f);
            QObject::connect(&dialog, &Timportformat::blattformatgewuenscht, f, [] { blattformatzeigen(); });
            importfaktor = 1;
            zd::formzeigen(dialog);
            if (importfaktor != 0 && importfaktor != 1) {
                markierteskalieren(importfaktor, importfaktor);
                bereichgenauberechnen();
            }
            markierteverschieben(blattlinks - bereichxmin, blattoben + blatthoehe - bereichymax);
            bereichgenauberechnen();
            auswahlaufheben();
            geaendert = 1;
        }
    }
    f->Vollbild();
    ebenenanzeigeaktualisieren();
    beschaeftigt = 0;
}

// "&DXF..." under "E&xportieren als": the drawing as DXF, written by this program.
void dxfexport(TFenster *f)
{
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Zeichnung exportieren");
    a.filter = QStringLiteral("Autocad (*.DXF)|*.DXF");
    a.dateiname = zuletztexportiert;
    a.standardEndung = QStringLiteral("dxf");
    const std::optional<zd::DateiAntwort> w = zd::dialoge().dateiSpeichern(a);
    if (!w || w->dateien.isEmpty())
        return;
    QString ziel = w->datei();
    if (QFileInfo(ziel).suffix().compare(QLatin1String("dxf"), Qt::CaseInsensitive) != 0)
        ziel += QStringLiteral(".DXF");
    zuletztexportiert = ziel;
    beschaeftigt = 1;
    f->wartecursor(1);
    dxfexportieren(ziel);
    f->wartecursor(0);
    beschaeftigt = 0;
    f->Figurzeichnen();
}

// "Plan...": a plan file in the native record stream, or PVG (not supported).
void planexport(TFenster *)
{
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Als Plan exportieren");
    a.filter = QStringLiteral("Plan (*.PLA)|*.pla|Vektorgrafik (*.PVG)|*.pvg");
    a.dateiname = zuletztplan;
    const std::optional<zd::DateiAntwort> w = zd::dialoge().dateiSpeichern(a);
    if (!w || w->dateien.isEmpty())
        return;
    QString ziel = w->datei();
    const QString endung = QFileInfo(ziel).suffix().toUpper();
    if (endung != QLatin1String("PLA") && endung != QLatin1String("PVG")) {
        if (!QFileInfo(ziel).suffix().isEmpty())
            ziel.chop(QFileInfo(ziel).suffix().size() + 1);
        ziel += w->filterIndex == 1 ? QStringLiteral(".PLA") : QStringLiteral(".PVG");
    }
    zuletztplan = ziel;
    beschaeftigt = 1;
    if (ziel.endsWith(QLatin1String(".PLA"), Qt::CaseInsensitive)) {
        mbaexportaktiv = 1;
        plaexportieren(ziel);
        mbaexportaktiv = 0;
    } else {
        pvgexportieren(ziel);
    }
    beschaeftigt = 0;
}

} // namespace

void austauschmenueerstellen(TFenster *f)
{
    QMenu *datei = f->hauptmenue(QStringLiteral("Datei1"));
    QAction *vor = nullptr;
    for (QAction *a : datei->actions())
        if (a->objectName() == QLatin1String("N14") || a->objectName() == QLatin1String("Beenden1")) {
            vor = a;
            break;
        }
    auto befehl = [f](QMenu *m, const char *name, const QString &titel, int thema, std::function<void()> tun) {
        QAction *a = m->addAction(titel);
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, f, [f, thema, tun] {
            if (f->kontexthilfeaktiv()) {
                f->hilfezeigen(thema);
                f->kontexthilfebeenden();
                return;
            }
            tun();
        });
        return a;
    };
    auto *importieren = new QMenu(QStringLiteral("&Importieren"), datei);
    importieren->setObjectName(QStringLiteral("Importieren1"));
    befehl(importieren, "DXFDWG1", QStringLiteral("DXF/DWG..."), kThemaCadimport, [f] { cadimport(f); });
    auto *exportieren = new QMenu(QStringLiteral("E&xportieren als"), datei);
    exportieren->setObjectName(QStringLiteral("Exportieren1"));
    befehl(exportieren, "DXF2", QStringLiteral("&DXF..."), kThemaDxfexport, [f] { dxfexport(f); });
    befehl(exportieren, "Mbaexport", QStringLiteral("MBA..."), kThemaMba, [] { mbaschreiben(QString()); });
    befehl(exportieren, "Pla1", QStringLiteral("Plan..."), kThemaPlan, [f] { planexport(f); });
    datei->insertMenu(vor, importieren)->setObjectName(QStringLiteral("Importieren1Eintrag"));
    datei->insertMenu(vor, exportieren)->setObjectName(QStringLiteral("Exportieren1Eintrag"));

    QMenu *optionen = f->hauptmenue(QStringLiteral("Optionen1"));
    befehl(optionen, "DXFDWGImport1", QStringLiteral("&Im- und Export..."), 0, [f] {
        Tdxfoptionen dialog(f);
        zd::formzeigen(dialog);
    });

    // The open command's readers of the foreign formats.
    dateibefehlsdienste().austauschlesen = [](const QString &pfad) { return austauschdateilesen(pfad); };
}

void austauschmenueabmelden()
{
    dateibefehlsdienste().austauschlesen = nullptr;
}
