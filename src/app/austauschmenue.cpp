// The File menu's CAD import and the exports of the exchange formats, and the import and
// export options: the main window's side of src/exchange.
#include "app/austauschmenue.h"
#include "app/projektoptionen.h"

#include "app/fenster.h"
#include "app/infofenster.h"
#include "app/dauerformen.h"
#include "app/formverwaltung.h"
#include "core/integritaet.h"
#include "edit/auswahlzustand.h"
#include "exchange/metafileexport.h"
#include "render/TDateneingabe.h"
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
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <memory>

namespace {

constexpr int kThemaCadimport = 10107;
constexpr int kThemaScannen = 10108;
constexpr int kThemaEbenenexport = 10304;
constexpr int kThemaFolienexport = 10404;
constexpr int kThemaDxfexport = 10110;
constexpr int kThemaMba = 10119;
constexpr int kThemaPlan = 10120;
constexpr int kThemaWmf = 10111;
constexpr int kThemaSchriftfeldexport = 10130;
constexpr int kThemaZeichnungsimport = 10123;
constexpr int kThemaMbaimport = 10117;
constexpr int kThemaSchriftfeldimport = 10118;
constexpr int kThemaNeuesSchriftfeld = 10129;
constexpr int kThemaProjektdaten = 524;

// The drawing options with only the format group, modal.
void blattformatzeigen()
{
    if (!formerzeugen(QStringLiteral("projektoptionen")))
        return;
    if (auto *d = erzeugteform<TProjektoptionen>()) {
        d->optionenmodus = 1;
        zd::formzeigen(*d);
        d->optionenmodus = 0;
    }
}

QString zuletztplan;

// The main block's form of the class, or one of the command's own where the main block made none.
template <typename T> T *dauerformoder(const char *klasse, TFenster *f, std::unique_ptr<T> &eigenes)
{
    if (auto *d = qobject_cast<T *>(dauerform(QString::fromLatin1(klasse))))
        return d;
    eigenes = std::make_unique<T>(f);
    return eigenes.get();
}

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
        beschaeftigt = 1;
        QString hinweis;
        // by what the import made: after an undo the list's end may stand where it stood before
        const bool neu = cadimportieren(pfad, &hinweis);
        beschaeftigt = 0;
        folienimportaktiv = 0;
        aktivesplanteil = std::uint8_t(std::clamp(planteilversatz, 1, kMaxPlanteile));
        if (neu) {
            importmarkieren();
            std::unique_ptr<Timportformat> eigenes;
            Timportformat *dialog = dauerformoder<Timportformat>("Timportformat", f, eigenes);
            const QMetaObject::Connection blatt =
                QObject::connect(dialog, &Timportformat::blattformatgewuenscht, f, [] { blattformatzeigen(); });
            importfaktor = 1;
            zd::formzeigen(*dialog);
            QObject::disconnect(blatt);
            importaufsblatt(importfaktor);
        }
        // what was left is named once the user has chosen how the import stands
        if (!hinweis.isEmpty())
            zd::meldung(hinweis, zd::Symbol::Info);
    }
    f->Vollbild();
    ebenenanzeigeaktualisieren();
    beschaeftigt = 0;
}

QString zuletztexportiert;

// The general export: DXF, metafile, MBA or a drawing file, by the chosen name's extension or
// else the filter. The drawing keeps its own name, modified flag and save command.
void zeichnungexportieren(TFenster *f, int filter, const QString &titel = QStringLiteral("Zeichnung exportieren"))
{
    const QString behalten = speicherdateiname;
    zd::DateiAnfrage a;
    a.titel = titel;
    a.filter = QStringLiteral("DXF-Dateien (*.DXF)|*.DXF|Windows-Metafile (*.WMF)|*.WMF|MBA-Dateien (*.mba)|*.MBA|"
                              "Zeichnung (*.zdz)|*.ZDZ");
    a.filterIndex = filter;
    a.dateiname = zuletztexportiert.size() > 4 ? zuletztexportiert.chopped(4) : zuletztexportiert;
    beschaeftigt = 1;
    const std::optional<zd::DateiAntwort> w = zd::dialoge().dateiSpeichern(a);
    if (w && !w->dateien.isEmpty()) {
        QString ziel = w->datei();
        const QFileInfo info(ziel);
        QString endung = QLatin1Char('.') + info.suffix().toUpper();
        const QStringList bekannt = {QStringLiteral(".DXF"), QStringLiteral(".WMF"), QStringLiteral(".ZDZ"), QStringLiteral(".MBA")};
        if (info.suffix().isEmpty() || !bekannt.contains(endung)) {
            if (!info.suffix().isEmpty())
                ziel.chop(info.suffix().size() + 1);
            endung = bekannt.value(std::clamp(w->filterIndex, 1, 4) == 1 ? 0 : (w->filterIndex == 2 ? 1 : (w->filterIndex == 3 ? 3 : 2)));
            ziel += endung;
        }
        zuletztexportiert = ziel;
        f->wartecursor(1);
        if (endung == QLatin1String(".DXF")) {
            dxfexportieren(ziel);
        } else if (endung == QLatin1String(".MBA")) {
            mbaexportaktiv = 1;
            mbaschreiben(ziel);
            mbaexportaktiv = 0;
        } else if (endung == QLatin1String(".ZDZ")) {
            // a copy: the drawing's own name, modified flag and save command stay
            const std::uint8_t vorher = geaendert;
            if (zeichnungsdateischreiben(ziel))
                ringspeicher(ziel);
            geaendert = vorher;
        } else {
            metafileexportieren(ziel);
        }
        f->wartecursor(0);
    }
    dwgexportaktiv = 0;
    beschaeftigt = 0;
    speicherdateiname = behalten;
}

// "Aktuelle Ebene e&xportieren..." and "Aktuelle Unterebene exportieren...": the general export
// with the writers and the render filter taking only the active layer or sub-layer.
void ebeneexportieren(TFenster *f, bool folie)
{
    std::uint8_t &schalter = folie ? folienexport : systemexport;
    struct Zurueck {
        std::uint8_t &s;
        ~Zurueck() { s = 0; }
    } zurueck{schalter};
    schalter = 1;
    zeichnungexportieren(f, 1, folie ? QStringLiteral("Aktuelle Unterebene exportieren") : QStringLiteral("Aktuelle Ebene exportieren"));
    schalter = 0;
    bereichsrefresh = 0;
    f->Vollbild();
}

// "Zendrix-Zeichnungen..." under "&Importieren": a drawing's layers and objects into this one.
void zeichnungimportieren(TFenster *f)
{
    if (gespeichertflag)
        return;
    einfuegenaktiv = 1;
    try {
        f->toolboxcursor();
        auswahlvorhanden = 0;
        verschiebenaktiv = 0;
        zeichnungoeffnen();
        f->pfeilaktiv();
    } catch (...) {
    }
    einfuegenaktiv = 0;
    fixstatus();
    geaendert = 1;
    ebenenanzeigeaktualisieren();
    f->Figurzeichnen();
}

// "Neues Schrift&feld...": a new title-block layer with the typed name.
void neuesschriftfeld(TFenster *f)
{
    TDateneingabe *d = Dateneingabe();
    d->setWindowTitle(QStringLiteral("Neues Schriftfeld erstellen"));
    d->Frage->setText(QStringLiteral("Bitte geben Sie den Namen für das neue Schriftfeld ein."));
    d->Antwort->clear();
    zd::formzeigen(*d);
    QString name = d->Antwort->text();
    if (name.isEmpty())
        name = QStringLiteral("Neues Schriftfeld");
    int l = 1;
    while (l <= kMaxPlanteile && !planteilnamen[l].isEmpty())
        ++l;
    if (l > kMaxPlanteile)
        return;
    planteilnamen[l] = name;
    for (int s = 1; s <= kMaxFolien; ++s)
        foliennamen[l][s].clear();
    foliennamen[l][1] = QStringLiteral("Unterebene 1");
    aktivesplanteil = std::uint8_t(l);
    aktivefolie = 1;
    planteilfolien[l] = 1;
    planteilmassstaebe[l] = massstab;
    planteilmerkmal[l] = 1;
    ebenenanzeigeaktualisieren();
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
    auto befehl = [f](QMenu *m, const char *name, const QString &titel, int thema, std::function<void()> tun) -> QAction * {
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
    befehl(exportieren, "DXF2", QStringLiteral("&DXF..."), kThemaDxfexport, [f] {
        zeichnungexportieren(f, 1);
        bereichsrefresh = 0;
        f->Figurzeichnen();
    });
    befehl(exportieren, "WMF3", QStringLiteral("&Windows Metafile..."), kThemaWmf, [f] {
        zeichnungexportieren(f, 2);
        f->Figurzeichnen();
    });
    befehl(exportieren, "Mbaexport", QStringLiteral("MBA..."), kThemaMba, [f] {
        zeichnungexportieren(f, 3);
        bereichsrefresh = 0;
        f->Figurzeichnen();
    });
    befehl(exportieren, "Pla1", QStringLiteral("Plan..."), kThemaPlan, [f] { planexport(f); });
    befehl(exportieren, "Schriftfeld1", QStringLiteral("Schriftfeld..."), kThemaSchriftfeldexport,
           [] { schriftfeldexportieren(QString()); });
    befehl(importieren, "ZendrixZeichnungen1", QStringLiteral("Zendrix-Zeichnungen..."), kThemaZeichnungsimport,
           [f] { zeichnungimportieren(f); });
    befehl(importieren, "HalvoMBAFormat1", QStringLiteral("&Halvo (MBA-Format)..."), kThemaMbaimport,
           [] { mbafolienimportieren(); });
    befehl(importieren, "HalvoSchriftfeld1", QStringLiteral("Halvo Schriftfeld..."), kThemaSchriftfeldimport,
           [] { schriftfeldimportieren(QString()); });
    QAction *schriftfeld = befehl(datei, "NeuesSchriftfeld1", QStringLiteral("Neues Schrift&feld..."), kThemaNeuesSchriftfeld,
                                  [f] { neuesschriftfeld(f); });
    datei->removeAction(schriftfeld);
    datei->insertAction(vor, schriftfeld);
    QAction *optionen2 = befehl(datei, "Projektdatenbearbeiten1", QStringLiteral("Zeichnungsin&formationen..."), kThemaProjektdaten, [] {
        if (QWidget *w = dauerform(QStringLiteral("TProjektdaten")))
            if (auto *d = qobject_cast<QDialog *>(w))
                zd::formzeigen(*d);
    });
    optionen2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    datei->removeAction(optionen2);
    datei->insertAction(vor, optionen2);
    datei->insertMenu(vor, importieren)->setObjectName(QStringLiteral("Importieren1Eintrag"));
    datei->insertMenu(vor, exportieren)->setObjectName(QStringLiteral("Exportieren1Eintrag"));

    if (QMenu *ebenen = f->hauptmenue(QStringLiteral("Ebenen1")))
        befehl(ebenen, "AktuellenPlanteilspeichern1", QStringLiteral("Aktuelle Ebene e&xportieren..."), kThemaEbenenexport,
               [f] { ebeneexportieren(f, false); });
    if (QMenu *folien = f->hauptmenue(QStringLiteral("Unterebenen1")))
        befehl(folien, "AktuelleFoliespeichern1", QStringLiteral("Aktuelle Unterebene exportieren..."), kThemaFolienexport,
               [f] { ebeneexportieren(f, true); });
    QAction *scannen = befehl(datei, "Scannen1", QStringLiteral("&TWAIN..."), kThemaScannen, [f] { Scannen1Click(f); });
    datei->removeAction(scannen);
    datei->insertAction(vor, scannen);

    QMenu *optionen = f->hauptmenue(QStringLiteral("Optionen1"));
    befehl(optionen, "DXFDWGImport1", QStringLiteral("&Im- und Export..."), 0, [f] {
        std::unique_ptr<Tdxfoptionen> eigenes;
        zd::formzeigen(*dauerformoder<Tdxfoptionen>("Tdxfoptionen", f, eigenes));
    });
}
