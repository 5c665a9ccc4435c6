#include "app/fenster.h"
#include "app/bandstil.h"
#include "app/transformpanele.h"
#include "app/infofenster.h"
#include "app/auswahlmenue.h"
#include "app/befehlsfreigabe.h"
#include "app/mehrfachkopie.h"
#include "app/zwischenablage.h"
#include "files/zdzdatei.h"
#include "files/dateibefehle.h"
#include "exchange/austausch.h"
#include "app/architekturanbindung.h"
#include "app/auswahlanbindung.h"
#include "app/darstellungsanbindung.h"
#include "render/bildrender.h"
#include "render/overlays.h"
#include "render/TEingabefenster.h"
#include "app/dateimenue.h"
#include "files/TSpeicherung.h"
#include "render/ansicht.h"
#include "render/ansichtzustand.h"
#include "render/rendercontext.h"
#include "edit/auswahlhaken.h"
#include "app/ebenenbefehle.h"
#include "layers/ebenen.h"
#include "app/farbpalette.h"
#include "app/stiftdialog.h"
#include "app/TSchnellzugriff.h"
#include "app/Tlinien_form.h"
#include "app/bearbeitungsdienste.h"
#include "edit/reihenfolge.h"
#include "edit/bearbeitungshaken.h"
#include "edit/skalieren.h"
#include "app/ansichtenanbindung.h"
#include "app/ebenenbefehle.h"
#include "app/ebenendialoge.h"
#include "app/projektoptionen.h"
#include "app/TEbenenmanager.h"
#include "app/blattpanel.h"
#include "app/dauerformen.h"
#include "app/hauptbefehle.h"
#include "app/TProjektmanager.h"
#include "app/TUebersicht.h"
#include "app/zeichenhilfendialoge.h"
#include "app/makroanbindung.h"
#include "app/austauschmenue.h"
#include "app/knopfbilder.h"
#include "app/flaechenoptionen.h"
#include "app/trimmoptionen.h"
#include "app/textanbindung.h"
#include "app/ausgabeanbindung.h"
#include "app/bearbeitungsbefehle.h"
#include "app/bitmapanbindung.h"
#include "app/symbolanbindung.h"
#include "app/schraffuranbindung.h"
#include "app/texturanbindung.h"
#include "app/eigenschaftsbefehle.h"
#include "app/namensliste.h"
#include "app/infoformenanbindung.h"
#include "app/pfeilpalette.h"
#include "app/weiterebefehle.h"
#include "app/testmenue.h"
#include "app/auswahlleisten.h"
#include "app/palettenoptionen.h"
#include "app/variantenwahl.h"
#include "app/modulstarter.h"
#include "app/palettenwahl.h"
#include "app/panelmodus.h"
#include "app/mehrfachliniendialog.h"
#include "app/kernanbindung.h"
#include "app/informationsdialoge.h"
#include "architecture/architekturpanel.h"
#include "core/benutzerdaten.h"
#include "core/zeichnungstabellen.h"
#include "core/attributzugriff.h"
#include "core/hilfslinien.h"
#include "core/konstruktion.h"
#include "core/textzugriff.h"
#include "core/zahlentext.h"
#include "output/ausgabedienste.h"
#include "styles/informationsdialog.h"
#include "styles/infoformdienste.h"
#include "styles/texturen.h"
#include "interaction/pfeil.h"
#include "app/koordinatenpanelanbindung.h"
#include "interaction/koordinateneingabe.h"
#include "app/oberflaechenanbindung.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/fangen.h"
#include "interaction/varianten.h"
#include "modules/leausdruck.h"
#include "tools/Tfreihand_form.h"
#include "tools/TParallelInfos.h"

#include "app/fensterdienste.h"
#include "app/formverwaltung.h"
#include "app/meldung.h"
#include "app/startlogik.h"
#include "core/rounding.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/undo.h"
#include "core/meldungen.h"
#include "core/integritaet.h"
#include "core/objektliste.h"
#include "styles/linienmuster.h"
#include "styles/schraffurdateien.h"
#include "styles/schraffurdialog.h"
#include "render/schraffurrender.h"
#include "core/werkzeugereignisse.h"
#include "interaction/werkzeugstart.h"
#include "files/einstellungsgruppen.h"
#include "files/einstellungsdatei.h"
#include "platform/cp1252.h"
#include "platform/inidatei.h"
#include "platform/modul.h"
#include "platform/registrierung.h"
#include "platform/shell.h"
#include "platform/tastensperre.h"
#include "platform/tempordner.h"
#include "platform/uhr.h"
#include "render/statusanzeige.h"
#include "render/zeichenflaeche.h"
#include "core/palettenwerte.h"
// installers of the bundles of app, macro, annotation and layers
#include "app/projektdatenanbindung.h"
#include "app/werkzeugoptionen.h"
#include "layers/TProjektdaten.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "layers/ebenenoperationen.h"
#include "layers/projektdaten.h"
#include "annotation/bemassungsprofil.h"
#include "annotation/messwerkzeuge.h"
#include "annotation/textdienste.h"
#include "macro/makrodienste.h"
#include "macro/makrosymbolworte.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <stdexcept>

TFenster *Fenster = nullptr;

namespace {

// Every bundle of upward calls with its one installer, run after the builders above it so each
// entry reaches its controls; the window puts every bundle back to its defaults when it goes,
// before its controls do. A bundle the start-up itself calls before the builders are done is
// installed first (kVorher), or as soon as the work area with its canvases stands
// (kMitArbeitsbereich).
enum class Zeitpunkt : std::uint8_t { vorher, arbeitsbereich, danach };
struct Anbindung {
    void (*anbinden)(TFenster *);
    void (*zuruecksetzen)();
    Zeitpunkt wann = Zeitpunkt::danach;
};
constexpr Zeitpunkt kVorher = Zeitpunkt::vorher;
constexpr Zeitpunkt kMitArbeitsbereich = Zeitpunkt::arbeitsbereich;
const Anbindung kAnbindungen[] = {
    {auswahlhakenanbinden, [] { auswahlhaken = Auswahlhaken{}; }},
    {ebenenanzeigeanbinden, [] { ebenenanzeige = Ebenenanzeige{}; }},
    {ordnungshakenanbinden, [] { ordnungshaken = Ordnungshaken{}; }},
    {bearbeitungshakenanbinden, [] { bearbeitungshaken = Bearbeitungshaken{}; }},
    {textumbruchanbinden, [] { textumbrechenhook = keinumbruch; }},
    // bundles of the interaction layer and the modules
    {koordinatenpaneldiensteanbinden, [] { koordinatenpaneldienste() = Koordinatenpaneldienste{}; }},
    {oberflaechendiensteanbinden, [] { oberflaechendienste() = Oberflaechendienste{}; }},
    {fanghakenanbinden, [] { fanghaken = Fanghaken{}; }},
    {pfeildiensteanbinden, [] { pfeildienste() = Pfeildienste{}; }},
    {druckvariablenanbinden, [] { druckvariablen() = Druckvariablen{}; }},
    {freihandformhilfeanbinden, [] { Tfreihand_form::dienste = {}; }},
    {parallelinfoshilfeanbinden, [] { TParallelInfos::dienste = {}; }},
    {variantenklickanbinden, [] {
         for (Variantengruppe &g : variantengruppen())
             g.klick = Variantengruppe{}.klick;
     }},

    // bundles of render and files
    // The start's own drawing (settings, line pictures) already reaches the canvases.
    {renderkontextanbinden, [] { renderkontext() = Renderkontext{}; }, kMitArbeitsbereich},
    {statusdiensteanbinden, [] { statusdienste() = Statusdienste{}; }},
    {figurdiensteanbinden, [] { figurdienste() = Figurdienste{}; }},
    {ansichtdiensteanbinden, [] { ansichtdienste() = Ansichtdienste{}; }},
    {renderhakenanbinden, [] {
         auswahlumrissezeichnenhook = keineauswahlumrisse;
         transparenzpruefenhook = keinetransparenz;
         bitmapmarkierenhook = bitmapausgrauenhook = bildunveraendert;
         eingabefenstercursorhook = keincursorwechsel;
     }},
    // The file menu's builder shows the stored recent-file list through it.
    {dateibefehlsdiensteanbinden, [] { dateibefehlsdienste() = Dateibefehlsdienste{}; }, kMitArbeitsbereich},
    {zeichnungsdateidiensteanbinden, [] { zeichnungsdateidienste() = Zeichnungsdateidienste{}; }},
    {einstellungsdiensteanbinden, [] {
         einstellungsdienste() = Einstellungsdienste{};
         hilfethemaoeffnen = keinhilfethema;
     }},

    // bundles of app, macro, annotation, layers, styles, output and architecture
    {hauptbefehlsdiensteanbinden, [] { hauptbefehlsdienste() = Hauptbefehlsdienste{}; }},
    {ebenenbefehlsanzeigeanbinden, [] { ebenenbefehlsanzeige = Ebenenbefehlsanzeige{}; }},
    {blattanzeigeanbinden, [] { blattanzeige = Blattanzeige{}; }},
    {ansichtenanzeigeanbinden, [] { ansichtenanzeige = Ansichtenanzeige{}; }},
    {projektdatenquellenanbinden, [] { projektdatenquellen = Projektdatenquellen{}; }},
    {projektdatendialoganbinden, [] { projektdatendialoghaken = Projektdatendialoghaken{}; }},
    {fensterdiensteanbinden, [] { fensterdienste() = Fensterdienste{}; }},
    {laengenfeldinitanbinden, [] { laengenfeldinit() = Laengenfeldinit{}; }},
    {formhakenanbinden, [] {
         formfehlermelden = formfehlermeldenvorgabe;
         formnotsicherung = formnotsicherungvorgabe;
     }},
    {makrodiensteanbinden, [] { makrodienste() = Makrodienste{}; }},
    {makrosymboldiensteanbinden, [] { makrosymboldienste() = Makrosymboldienste{}; }},
    {textdiensteanbinden, [] { textdienste() = Textdienste{}; }},
    {messdiensteanbinden, [] { messdienste() = Messdienste{}; }},
    {bemassungsprofilhakenanbinden, [] {
         bemassungsprofilladen = bemassungsprofilladenvorgabe;
         profilboxaktualisieren = profilboxaktualisierenvorgabe;
     }},

    // bundles of core, styles, output and architecture
    // The store's start-up reports its own failures and may end in the emergency save; the
    // line-style table reads its library while the window is still being built.
    {objektlistenhakenanbinden, [] { objektlistenhaken = Objektlistenhaken{}; }, kVorher},
    {integritaetsdiensteanbinden, [] { integritaetsdienste() = Integritaetsdienste{}; }, kVorher},
    {linienmusterhakenanbinden, [] { linienmusterhaken = Linienmusterhaken{}; }, kVorher},
    {undohakenanbinden, [] { undohaken = Undohaken{}; }},
    {attributhakenanbinden, [] { attributhaken = Attributhaken{}; }},
    {konstruktionshakenanbinden, [] { konstruktionshaken = Konstruktionshaken{}; }},
    {projektdatenanbinden, [] { projektdatenhook = keineprojektdaten; }},
    {modulzeichenflaecheanbinden, [] { modulzeichenflaeche = keinmodulfenster; }},
    {fkeinheitenwahlanbinden, [] { fkeinheitenwahl = ersteeinheit; }},
    {panelmodushakenanbinden, [] { panelmodushaken = Panelmodushaken{}; }},
    {informationsdialoghakenanbinden, [] { informationsdialoghaken = Informationsdialoghaken{}; }},
    {texturdialogdiensteanbinden, [] { texturdialogdienste() = Texturdialogdienste{}; }},
    {schraffurdialogdiensteanbinden, [] { schraffurdialogdienste() = Schraffurdialogdienste{}; }},
    {infoformdiensteanbinden, [] { infoformdienste() = Infoformdienste{}; }},
    {ausgabediensteanbinden, [] { ausgabedienste() = Ausgabedienste{}; }},
    {architekturpaneldiensteanbinden, [] { architekturpaneldienste() = Architekturpaneldienste{}; }},
};

// Help topics of the help menu.
constexpr int kThemaHilfethemen = 1;
constexpr int kThemaTasten = 2;
constexpr int kThemaNeues = 8;
constexpr int kThemaInfo = 10904;
constexpr int kThemaEinbinden = 10905;
constexpr int kThemaSpeichernfrage = 1001;

qint64 tick() { return std::abs(zd::uhr::jetztMs()); }

// A registry text that must be a number: raises inside the calling step.
int registryzahl(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error("registry value is not a number");
    return v;
}

} // namespace

void anbindungenzuruecksetzen()
{
    for (const Anbindung &a : kAnbindungen)
        a.zuruecksetzen();
}

namespace {

void anbindungeninstallieren(TFenster *f, Zeitpunkt wann)
{
    for (const Anbindung &a : kAnbindungen)
        if (a.wann == wann)
            a.anbinden(f);
}

startlogik::Kommando kommandovon(const QStringList &argumente)
{
    return startlogik::kommandozeileauswerten(
        argumente, [](const QString &p) { return QFileInfo(p).isFile(); },
        [](const QString &p) { return QFileInfo(p).isDir(); });
}

// The drawing the first activation opens, if any.
QString startdatei(const QStringList &argumente)
{
    using startlogik::Kommando;
    const Kommando k = kommandovon(argumente);
    return k.art == Kommando::Oeffnen ? k.datei : k.art == Kommando::VorlageOeffnen ? k.vorlage : QString();
}

} // namespace

TFenster::TFenster(const QStringList &argumente, QWidget *parent)
    : QMainWindow(parent), m_argumente(argumente)
{
    // The drawing the first activation opens is read from disk while the window is built.
    if (m_argumente.size() > 1)
        zeichnungvorauslesen(startdatei(m_argumente));
    Fenster = this;
    anbindungeninstallieren(this, kVorher);
    setObjectName(QStringLiteral("Fenster"));
    setWindowTitle(QStringLiteral("Zendrix 14.0"));
    menueserstellen();
    arbeitsbereicherstellen();
    anbindungeninstallieren(this, kMitArbeitsbereich);
    ansichtsmenueerstellen();
    FormCreate();
    ansichtanbinden();
    werkzeugeeinrichten();
    hauptbefehleerstellen();
    dateimenueerstellen();
    auswahlleistenerstellen(this);
    ebenenbefehleerstellen(this);
    ansichtenanbindungerstellen(this);
    blattpanelerstellen(this);
    ebenendialogeanbinden(this);
    palettenoptionenerstellen(this);
    variantenwahlerstellen(this);
    palettenwahlerstellen(this);
    modulstartererstellen(this);
    flaechenoptionenerstellen(this);
    farbpaletteerstellen(this);
    stiftdialoganbinden(this);
    schnellzugrifferstellen(this);
    liniendialoganbinden(this);
    trimmoptionenerstellen(this);
    architekturanbinden(this);
    panelmoduserstellen(this);
    pfeilpaletteerstellen(this);
    weiterebefehleerstellen(this);
    bearbeitungsbefehleerstellen(this);
    textanbindungerstellen(this);
    mehrfachliniendialogerstellen(this);
    infoformenerstellen(this);
    testmenueerstellen(this);
    makroanbindungerstellen(this);
    austauschmenueerstellen(this);
    projektoptionenanbinden(this);
    zeichenhilfendialogeanbinden(this);
    ebenenmanageranbinden(this);
    uebersichtanbinden(this);
    ausgabeerstellen(this);
    bitmapanbindungerstellen(this);
    symbolanbindungerstellen(this);
    schraffurpanelerstellen(this);
    texturpanelerstellen(this);
    zwischenablageerstellen(this);
    auswahlmenueerstellen(this);
    befehlsfreigabeerstellen(this);
    mehrfachkopieerstellen(this);
    winkelausgangteilen(this);
    anbindungeninstallieren(this, Zeitpunkt::danach);
    eigenschaftsbefehleerstellen(this);
    menueueberschriftenhilfeerstellen(this);
    // last, so every button built above gets its picture
    knopfbildersetzen(this);
    palettenhoehenangleichen();
    bandstilsetzen(this);
    // The start ends with the pointer tool current, once its palette exists.
    pfeilaktiv();
}

TFenster::~TFenster()
{
    zd::Registrierung::freigeben();
    anbindungenzuruecksetzen();
    werkzeugeabmelden();
    if (Fenster == this)
        Fenster = nullptr;
}

void TFenster::menueserstellen()
{
    struct Menue { const char *name; const char *titel; };
    const Menue menues[] = {
        {"Datei1", "&Datei"},   {"Bearbeiten1", "&Bearbeiten"}, {"Ebenen1", "&Ebenen"},
        {"Unterebenen1", "&Unterebenen"}, {"Symbole1", "&Symbole"}, {"Auswahl1", "Auswahl"},
        {"Ansicht1", "A&nsicht"}, {"Bitmaps1", "B&itmaps"}, {"Optionen1", "&Optionen"},
        {"Test1", "Test"},      {"Hilfe1", "&Hilfe"},
    };
    for (const Menue &m : menues) {
        QMenu *menue = menuBar()->addMenu(QString::fromUtf8(m.titel));
        menue->setObjectName(QString::fromLatin1(m.name));
    }
    auto eintrag = [this](const char *menue, const char *name, const char *titel, auto slot) {
        QAction *a = hauptmenue(QString::fromLatin1(menue))->addAction(QString::fromUtf8(titel));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    eintrag("Hilfe1", "Hilfethemen1", "&Hilfethemen...", [this] { hilfezeigen(kThemaHilfethemen); });
    eintrag("Hilfe1", "Tastenbelegung1", "&Tastenbelegung...", [this] { hilfezeigen(kThemaTasten); });
    eintrag("Hilfe1", "NeuesindieserVersion1", "&Neues in dieser Version...", [this] { hilfezeigen(kThemaNeues); });
    eintrag("Hilfe1", "Info1", "&Info...", [this] {
        if (kontexthilfeaktiv()) {
            hilfezeigen(kThemaInfo);
            kontexthilfebeenden();
            return;
        }
        if (auto *i = qobject_cast<QDialog *>(dauerform(QStringLiteral("Tinfo"))))
            zd::formzeigen(*i);
    });
    eintrag("Hilfe1", "InHalvoeinbinden1", "In Halvo einbinden", [this] {
        if (kontexthilfeaktiv()) {
            hilfezeigen(kThemaEinbinden);
            kontexthilfebeenden();
        }
    });
    eintrag("Hilfe1", "Kontexthilfe1", "Kontexthilfe", [this] { hilfezeigen(hilfekontext); });

    QToolBar *leiste = addToolBar(QStringLiteral("Werkzeuge"));
    leiste->setObjectName(QStringLiteral("ToolBar1"));
    m_hilfeknopf = new QToolButton(leiste);
    m_hilfeknopf->setObjectName(QStringLiteral("ToolButton50"));
    m_hilfeknopf->setText(QStringLiteral("?"));
    m_hilfeknopf->setToolTip(QStringLiteral("Kontextsensitive Hilfe"));
    m_hilfeknopf->setCheckable(true);
    leiste->addWidget(m_hilfeknopf);
    connect(m_hilfeknopf, &QToolButton::toggled, this, [this](bool unten) {
        setCursor(unten ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    });
    statusBar();
}

QAction *TFenster::aktion(const QString &objektname) const
{
    return zd::kind<QAction>(this, objektname);
}

QMenu *TFenster::hauptmenue(const QString &objektname) const
{
    return menuBar()->findChild<QMenu *>(objektname);
}

void TFenster::schritt(int nummer, const char *art, const std::function<void()> &block)
{
    try {
        block();
    } catch (...) {
        meldung::fehler(QString::fromLatin1(art) + QString::number(nummer));
    }
}

// ---------------------------------------------------------------- start-up

void TFenster::startwerte()
{
    hauptfensterzustandzuruecksetzen();
    masstexthintergrund = 1;
    undotiefe = 50;
    zoomfaktor = 1.0;
    aktuellesblatt = 1;
    blattanzahl = 1;
    transparenzanzeigen = 1;
    altepositionx = -1.0;
    altepositiony = -1.0;
    // The origin palette starts on "Ursprung setzen" without a click on that button.
    koordinateneingabeflag1 = 0;
    koordinateneingabeflag2 = 1;
    modulstartwerte();
}

void TFenster::registrierung()
{
    startlogik::Registrierung r;
    r.typ = meldung::registrylesen(QStringLiteral("PlumaxeIng"), QStringLiteral("Programm"), QStringLiteral("Typ"), QString());
    r.version = meldung::registrylesen(QStringLiteral("PlumaxeIng"), QStringLiteral("Programm"), QStringLiteral("Version"), QStringLiteral("0"));
    r.datei = meldung::registrylesen(QStringLiteral("PlumaxeIng"), QStringLiteral("Programm"), QStringLiteral("Datei"), QString());
    if (!startlogik::registrierungschreiben(r, !r.datei.isEmpty() && QFileInfo::exists(r.datei)))
        return;
    // Stored together: each store writes the whole file through to the disk.
    meldung::registryschreiben(QStringLiteral("PlumaxeIng"), QStringLiteral("Programm"),
                               {{QStringLiteral("Typ"), startlogik::kEigeneArt},
                                {QStringLiteral("version"), startlogik::kVersionstext},
                                {QStringLiteral("Datei"), QCoreApplication::applicationFilePath()}});
}

void TFenster::ordnerundinstallationsnummer()
{
    programmpfad = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    dwgkonverterpfad = programmpfad + QStringLiteral("dwgexport/mba2dwg");
    dwgexportverfuegbar = QFileInfo::exists(dwgkonverterpfad) || QFileInfo::exists(dwgkonverterpfad + QStringLiteral(".exe"));
    // Where the program may not write, its own files live in a per-user copy, brought up to the
    // shipped ones at every start.
    if (datenordner() != programmpfad)
        benutzerkopieabgleichen(programmpfad, datenordner());
    symbolname = datenordner() + QStringLiteral("Symbolinformationen/");
    werkzeugpfad = meldung::registrylesen(QStringLiteral("Zendrix"), QStringLiteral("ING"), QStringLiteral("Pfad"), QString());
    if (werkzeugpfad.isEmpty()) {
        for (const QString &wurzel : meldung::suchordner()) {
            const QString install = QDir(wurzel).filePath(QStringLiteral("tavrik-Statik"));
            if (QFileInfo::exists(install + QStringLiteral("/tavrik-statik")) || QFileInfo::exists(install + QStringLiteral("/tavrik-statik.exe"))) {
                werkzeugpfad = install + QStringLiteral("/ing/");
                break;
            }
        }
    }
    partnerprogrammgefunden = false;
    if (!werkzeugpfad.isEmpty()) {
        const QString basis = werkzeugpfad.left(werkzeugpfad.size() - 4);
        partnerprogrammgefunden = QFileInfo::exists(basis + QStringLiteral("a11")) || QFileInfo::exists(basis + QStringLiteral("a11.exe"));
    }
    mehrfachlinienpfad = datenordner() + QStringLiteral("Mehrfachlinien/");
    schraffurpfad = datenordner() + QStringLiteral("Schraffuren/Standard/");
    schraffurdatei = datenordner() + QStringLiteral("Schraffuren/Zeichnung/");

    const QString kennzahl = meldung::registrylesen(QStringLiteral("Zendrix"), QStringLiteral("Schraffur"), QStringLiteral("Kennzahl"), QStringLiteral("999999"));
    schraffurnamenzusatz = kennzahl;
    const auto nummer = startlogik::installationsnummerpruefen(kennzahl, QRandomGenerator::securelySeeded().bounded(88888888u));
    schraffurnamenzusatz = nummer.text;
    if (nummer.neu)
        meldung::registryschreiben(QStringLiteral("Zendrix"), QStringLiteral("Schraffur"), QStringLiteral("Kennzahl"), nummer.text);
}

void TFenster::standarddateien()
{
    texturenpfad = programmpfad + QStringLiteral("Texturen/");
    symbolpfad = programmpfad + QStringLiteral("Symbole/Architektur/Bad/");
    symbolwurzel = programmpfad + QStringLiteral("Symbole/");
    benutzermenuedatei = datenordner() + QStringLiteral("standard.zdm");
    menueergaenzungsdatei = datenordner() + QStringLiteral("standard.tme");
    stiftmakrodatei = datenordner() + QStringLiteral("standard.tsm");
    standardbemassungsprofil = datenordner() + QStringLiteral("standard.zdb");
    linienmusterdatei = datenordner() + QStringLiteral("standard.tlm");
    QFont f = font();
    f.setPixelSize(10);
    setFont(f);
}

void TFenster::temporaeredateien()
{
    temppfad = zd::privaterTempOrdner();
    tempclipdatei = zd::tempDateiPfad(QStringLiteral("zdclip.tmp"));
    tempqxclipdatei = zd::tempDateiPfad(QStringLiteral("QXclip.TMP"));
    tempzeichnungdatei = zd::tempDateiPfad(QStringLiteral("temp.zdz"));
    temppngdatei = zd::tempDateiPfad(QStringLiteral("temp.png"));
    tempbmpdatei = zd::tempDateiPfad(QStringLiteral("temp.bmp"));
}

void TFenster::updatenotiz()
{
    try {
        const QString key = QStringLiteral("ZendrixXI)");
        const QString jahr = meldung::registrylesen(key, QStringLiteral("Update"), QStringLiteral("Jahr"), QStringLiteral("0"));
        const QString monat = meldung::registrylesen(key, QStringLiteral("Update"), QStringLiteral("Monat"), QStringLiteral("0"));
        const QString tag = meldung::registrylesen(key, QStringLiteral("Update"), QStringLiteral("Tag"), QStringLiteral("0"));
        const QDate heute = QDate::currentDate();
        updatefaelligflag = startlogik::updatefaellig(jahr, monat, tag, heute);
        if (updatefaelligflag) {
            meldung::registryschreiben(key, QStringLiteral("Update"),
                                       {{QStringLiteral("Jahr"), QString::number(heute.year())},
                                        {QStringLiteral("Monat"), QString::number(heute.month())},
                                        {QStringLiteral("Tag"), QString::number(heute.day())}});
        }
    } catch (...) {
        updatefaelligflag = false;
    }
}

void TFenster::FormCreate()
{
    // What a first start stores waits until the first picture is up (or the window goes).
    zd::Registrierung::zurueckhalten();
    startwerte();
    registrierung();
    schritt(1, "Startfehler ", [] {
        aktuellesblatt = 1;
        blattanzahl = 1;
    });
    schritt(2, "Startfehler ", [] {
        transparenzanzeigen = 1;
        hilfedatei = programmpfad + QStringLiteral("help/index.html");
    });
    schritt(3, "Startfehler ", [this] { ordnerundinstallationsnummer(); });
    schritt(4, "Startfehler ", [this] { standarddateien(); });
    schritt(6, "Startfehler ", [this] {
        formerzeugen(QString()); // the on-demand slot starts empty
        m_zweitespuffer = QImage(1, 1, QImage::Format_RGB888);
        const QSize desktop = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1600, 1000);
        zeichenpufferleinwand().setGroesseNebenher(desktop);
    });
    zoomfaktor = 1.0;
    schritt(7, "Startfehler ", [] {
        pruefzeit = tick();
        undotiefe = 50;
        autosavezeit = tick();
        // The autosave's dialog judges the keys by their stamps from the first input on.
        zd::eingabezeitenbeobachten();
    });
    schritt(8, "Startfehler ", [this] {
        temporaeredateien();
        const QRect frei = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1600, 1000);
        // Made at the bounds its first show restores, the window is not resized again then.
        QRect grenzen(0, 0, frei.width(), frei.height() - 5);
        try {
            grenzen = gespeichertegrenzen();
        } catch (...) {
            // a value that is no number: the first show says so as always
        }
        setGeometry(grenzen);
        qApp->disconnect(this);
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
            if (s == Qt::ApplicationActive)
                ApplicationActivate();
            else
                AppDeactivate();
        });
    });
    schritt(9, "Startfehler ", [this] { einstellungenladen(); });
    // Infinite guide lines and area borders at start.
    rechtecktyp = 1;
    randmodus = 1;
    anwendungaktiv = 1;
    schritt(10, "Startfehler ", [this] { initialisieren(); });
    schritt(11, "Startfehler ", [] {
        altepositionx = -1.0;
        altepositiony = -1.0;
    });
    updatenotiz();
}




// ---------------------------------------------------------------- first show and activation

void TFenster::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    FormShow();
    // The first activation finishes the start. A display without a window manager activates no
    // window, and one with it does so only after the window is up: the start does not wait for it.
    if (!m_startabgeschlossen)
        QTimer::singleShot(0, this, [this] { startabschliessen(); });
}

void TFenster::FormShow()
{
    if (!m_ersteanzeige) {
        m_ersteanzeige = true;
        try {
            // The dimension profiles beside the program, named without their extension.
            bemassungsprofile.clear();
            for (const QFileInfo &f : QDir(datenordner()).entryInfoList({QStringLiteral("*.zdb")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
                bemassungsprofile << f.fileName().left(f.fileName().size() - 4);
        } catch (...) {
        }
        try {
            schraffuren_init(schraffurbibliothek().muster, musterlisteladen);
        } catch (...) {
            meldung::fehler(QStringLiteral("Fehler beim Initialiseren der Schraffuren"));
        }
        fensterdienste().neuezeichnung();
        undotiefe = 100;
        arbeitsbereicheinblenden();
        try {
            fenstergrenzenladen();
            managersichtbarkeitladen();
        } catch (...) {
            // a registry value that is not a number ends the once-only part here
        }
    }
    if (updatefaelligflag) {
        updatefaelligflag = false;
        try {
            checkupdate();
        } catch (...) {
        }
    }
}

QRect TFenster::gespeichertegrenzen() const
{
    const QString key = QStringLiteral("Zendrix");
    const QString s = QStringLiteral("Fenster");
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect ganz = screen ? screen->geometry() : QRect(0, 0, 1600, 1000);
    const QRect frei = screen ? screen->availableGeometry() : ganz;
    const int taskleiste = ganz.height() - frei.height();
    startlogik::Fenstergrenzen g;
    g.left = registryzahl(meldung::registrylesen(key, s, QStringLiteral("Left"), QStringLiteral("0")));
    g.top = registryzahl(meldung::registrylesen(key, s, QStringLiteral("Top"), QStringLiteral("0")));
    g.width = registryzahl(meldung::registrylesen(key, s, QStringLiteral("Width"), QString::number(ganz.width())));
    g.height = registryzahl(meldung::registrylesen(key, s, QStringLiteral("Height"), QString::number(ganz.height() - taskleiste)));
    g = startlogik::fenstergrenzenbegrenzen(g, ganz.width(), ganz.height(), taskleiste);
    return QRect(g.left, g.top, g.width, g.height);
}

void TFenster::fenstergrenzenladen()
{
    const QRect g = gespeichertegrenzen();
    const bool maximal = meldung::registrybool(QStringLiteral("Zendrix"), QStringLiteral("Fenster"), QStringLiteral("Maximal"), false);
    setGeometry(g);
    if (maximal)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~Qt::WindowMaximized);
}

namespace {
// The two manager windows whose visibility outlives the run.
struct Managerfenster {
    const char *abschnitt, *klasse, *menue;
};
constexpr Managerfenster kManagerfenster[] = {{"Ebenenmanager", "TEbenenmanager", "Ebenenmanager1"},
                                              {"projektmanager", "TProjektmanager", "Ansichtmerken1"}};
} // namespace

void TFenster::managersichtbarkeitladen()
{
    // The layer and views managers come back as the last run left them.
    for (const Managerfenster &m : kManagerfenster) {
        const bool zeigen = meldung::registrybool(QStringLiteral("Zendrix"), QString::fromLatin1(m.abschnitt), QStringLiteral("Visible"), false);
        QWidget *form = zeigen ? dauerform(QString::fromLatin1(m.klasse)) : nullptr;
        if (zeigen && form)
            form->show();
        hakensetzen(m.menue, zeigen && form);
    }
}

void TFenster::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            FormActivate();
        else
            FormDeactivate();
    }
}

void TFenster::FormActivate()
{
    anwendungaktiv = 1;
    m_ringspeichergesperrt = false;
    ++m_aktivierungen;
    startabschliessen();
}

namespace {

// Runs its work once the next paint of a surface is done and shown, or soon where the surface
// is not shown and no paint may come.
class Nachdembild : public QObject {
public:
    Nachdembild(QWidget *flaeche, QObject *eltern, std::function<void()> arbeit)
        : QObject(eltern), m_arbeit(std::move(arbeit))
    {
        flaeche->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            o->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_arbeit();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_arbeit;
};

void nachdemnaechstenbild(QWidget *flaeche, QObject *eltern, std::function<void()> arbeit)
{
    if (flaeche && flaeche->isVisible())
        new Nachdembild(flaeche, eltern, std::move(arbeit));
    else
        QTimer::singleShot(0, eltern, std::move(arbeit));
}

} // namespace

void TFenster::startabschliessen()
{
    if (m_startabgeschlossen)
        return;
    m_startabgeschlossen = true;
    // Asking for the printer's page loads the print system: that waits until the first picture
    // is up (a timer runs after the posted paints), held against the sheet as it is now, before
    // a drawing named on the command line is read.
    const std::int32_t breite = blattbreite, hoehe = blatthoehe;
    auto *drucker = new QTimer(this);
    drucker->setSingleShot(true);
    connect(drucker, &QTimer::timeout, this, [this, drucker, breite, hoehe] {
        druckerblattabgleichen(breite, hoehe);
        drucker->deleteLater();
    });
    // The line-style visibility file; without it every style is shown.
    liniensichtbarkeitlesen(datenordner() + QStringLiteral("Linien1.dat"), linienstilliste);
    liniensichtbarkeitanwenden(this, linienstilliste);
    if (m_argumente.size() > 1)
        kommandozeile();
    vorauslesenverwerfen();
    // The long-lived forms the first picture did not need, made once it is up, and what the
    // start stored written to the disk.
    nachdemnaechstenbild(hauptzeichenflaeche, this, [] {
        zd::Registrierung::freigeben();
        dauerformenvollenden();
    });
    drucker->start(0);
}

bool linienstilliste[kLinienstillistenlaenge];
QStringList bemassungsprofile;


bool druckerseitemm(int &breite, int &hoehe)
{
    try {
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            return false;
        QPrinter drucker;
        const QRect seite = drucker.pageLayout().fullRectPixels(drucker.resolution());
        const double dpi = drucker.resolution();
        // The horizontal resolution serves both directions, as the window system's query did.
        breite = zd::roundToInt(seite.width() / dpi * 25.4) - 2;
        hoehe = zd::roundToInt(seite.height() / dpi * 25.4) - 2;
        return true;
    } catch (...) {
        return false;
    }
}

void TFenster::druckerblattabgleichen() { druckerblattabgleichen(blattbreite, blatthoehe); }

void TFenster::druckerblattabgleichen(std::int32_t blattb, std::int32_t blatth)
{
    int breite = 0, hoehe = 0;
    if (!druckerseitemm(breite, hoehe))
        breite = hoehe = 0;
    druckerblatt = (breite == blattb && hoehe == blatth) ? 1 : 0;
}

int TFenster::IsInCommandLine(const QString &s) const
{
    return startlogik::istinkommandozeile(m_argumente, s);
}

void TFenster::kommandozeile()
{
    using startlogik::Kommando;
    const Kommando k = kommandovon(m_argumente);
    switch (k.art) {
    case Kommando::Nichts:
        break;
    // Formats without a known layout: their import says so and changes nothing.
    case Kommando::Schriftfeld:
        schriftfeldimportieren(k.datei);
        break;
    case Kommando::MBAImport:
        mbafolienimportieren();
        break;
    case Kommando::Zuletzt:
        if (!letztedateien[0].isEmpty())
            fensterdienste().zeichnungladen(letztedateien[0]);
        break;
    case Kommando::Oeffnen:
        arbeitsbereicheinblenden();
        fensterdienste().zeichnungladen(k.datei);
        break;
    case Kommando::VorlageOeffnen:
        m_ringspeichergesperrt = true;
        arbeitsbereicheinblenden();
        fensterdienste().zeichnungladen(k.vorlage);
        speicherdateiname = k.datei;
        setWindowTitle(QStringLiteral("Zendrix 14.0 - ") + k.datei);
        break;
    case Kommando::FehlerBeenden:
        meldung::fehler(startlogik::kommandofehlertext(k));
        beenden();
        break;
    }
}

void TFenster::beenden()
{
    m_beenden = true;
    m_schliessenfreigegeben = true;
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

// ---------------------------------------------------------------- shutdown

void TFenster::sichernohnefrage()
{
    if (fensterdienste().sicherneingeschaltet())
        fensterdienste().sichern();
    else if (!fensterdienste().sichernunter())
        m_speichernabgebrochen = true;
}

bool TFenster::FormCloseQuery()
{
    m_speichernabgebrochen = false;
    ::toolboxcursor();
    bool schliessen = true;
    const bool modifiziert = geaendert != 0;
    const int option = speichernbeiprogrammende;
    if (!modifiziert || option == 2) {
        schliessen = true;
    } else if (option == 1) {
        for (;;) {
            const meldung::Antwort a = meldung::frageJaNeinAbbrechenHilfe(textzeichnungspeichern);
            if (a == meldung::Antwort::Hilfe) {
                hilfezeigen(kThemaSpeichernfrage);
                continue;
            }
            if (a == meldung::Antwort::Ja)
                sichernohnefrage();
            schliessen = a != meldung::Antwort::Abbrechen;
            break;
        }
    } else {
        sichernohnefrage();
    }
    if (m_speichernabgebrochen)
        schliessen = false;
    if (schliessen) {
        if (autosaveaktiviert && !abbruchangefordert && !notsicherungaktiv)
            for (const QString &d : fensterdienste().autosavedateien())
                if (!d.isEmpty() && QFileInfo::exists(d))
                    QFile::remove(d);
        try {
            Aufraeumen();
        } catch (...) {
        }
    }
    return schliessen;
}

void TFenster::closeEvent(QCloseEvent *e)
{
    if (!m_schliessenfreigegeben && !FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}

void TFenster::FormClose()
{
    stiftmakrosspeichern();
    const QString key = QStringLiteral("Zendrix");
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    meldung::registryschreiben(key, QStringLiteral("Fenster"), QStringLiteral("Left"), QString::number(g.left()));
    meldung::registryschreiben(key, QStringLiteral("Fenster"), QStringLiteral("Top"), QString::number(g.top()));
    meldung::registryschreiben(key, QStringLiteral("Fenster"), QStringLiteral("Width"), QString::number(g.width()));
    meldung::registryschreiben(key, QStringLiteral("Fenster"), QStringLiteral("Height"), QString::number(g.height()));
    meldung::registryschreibenbool(key, QStringLiteral("Fenster"), QStringLiteral("Maximal"), isMaximized());
    for (const Managerfenster &m : kManagerfenster) {
        const QWidget *form = gemachtedauerform(QString::fromLatin1(m.klasse));
        meldung::registryschreibenbool(key, QString::fromLatin1(m.abschnitt), QStringLiteral("Visible"), form && form->isVisible());
    }
}


void TFenster::Reset1Click()
{
    if (gespeichertflag)
        return;
    statusBar()->showMessage(QStringLiteral("Das Programm wird neu gestartet..."));
    pause(1);
    if (geaendert != 0) {
        m_speichernabgebrochen = false;
        sichernohnefrage();
        // A drawing that could not be saved keeps the program running; the settings stay
        // unwritten so that a later close cannot overwrite a restored or reset configuration.
        if (m_speichernabgebrochen || geaendert != 0)
            return;
    }
    try {
        Aufraeumen();
    } catch (...) {
    }
    if (!zd::shell::starten(QCoreApplication::applicationFilePath(), {QStringLiteral("RESET")})) {
        meldung::fehler(QStringLiteral("Das Programm konnte nicht neu gestartet werden."));
        return;
    }
    beenden();
}

void TFenster::FormDeactivate()
{
    ::toolboxcursor();
    anwendungaktiv = 0;
    mausbewegungsperre = 1;
    m_timerpausiert = true;
}

void TFenster::AppDeactivate()
{
    ::toolboxcursor();
    ::clr();
    altepositionx = -1.0;
    altepositiony = -1.0;
    anwendungaktiv = 0;
    mausbewegungsperre = 1;
}

void TFenster::ApplicationActivate()
{
    anwendungaktiv = 1;
    altepositionx = -1.0;
    altepositiony = -1.0;
    mausbewegungsperre = 1;
}

// ---------------------------------------------------------------- context help

bool TFenster::kontexthilfeaktiv() const
{
    return m_hilfeknopf && m_hilfeknopf->isChecked();
}

void TFenster::kontexthilfebeenden()
{
    if (m_hilfeknopf)
        m_hilfeknopf->setChecked(false);
    setCursor(Qt::ArrowCursor);
}

void TFenster::Helprefresh(QToolButton *knopf)
{
    if (knopf)
        knopf->setChecked(false);
}

void TFenster::hilfezeigen(int thema)
{
    m_letzteshilfethema = thema;
    meldung::hilfethema(thema);
}

// ---------------------------------------------------------------- background duties

void TFenster::autosave()
{
    startlogik::Autosavezustand z;
    z.automatisch = automatischspeichern != 0;
    z.intervall = autosaveintervall;
    z.autosavezeit = autosavezeit;
    z.jetzt = tick();
    z.geaendert = geaendert != 0;
    z.ersterpunkt = eingabeschritt1 == 1;
    z.dateiziehen = dateiziehen != 0;
    if (!startlogik::autosavefaellig(z))
        return;
    beschaeftigt = 1;
    fensterdienste().setautosavemodus(true);
    if (fensterdienste().sicherneingeschaltet()) {
        setEnabled(false);
        fensterdienste().sichern();
        setEnabled(true);
    } else {
        ::toolboxcursor();
        fensterdienste().sichernunter();
    }
    geaendert = z.geaendert ? 1 : 0;
    beschaeftigt = 0;
    fensterdienste().setautosavemodus(false);
    autosavezeit = tick();
}

QString TFenster::updateadresse()
{
    return zd::IniDatei(inidateiname()).readString(QStringLiteral("Updates"), QStringLiteral("Adresse"));
}

QString TFenster::supportseite()
{
    return zd::IniDatei(inidateiname()).readString(QStringLiteral("Updates"), QStringLiteral("Supportseite"));
}

void TFenster::checkupdate()
{
    if (!updatesautomatisch)
        return;
    const QString adresse = updateadresse();
    if (adresse.isEmpty())
        return;
    const QString url = adresse + QStringLiteral("?timestamp=")
                        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    QString text;
    if (auto *i = qobject_cast<Tinfo *>(dauerform(QStringLiteral("Tinfo")))) {
        i->ladeupdatedaten();
        text = i->updatetext();
    } else {
        text = updateladen ? updateladen(url) : updatetextladen(url);
    }
    const QString frage = startlogik::updatemeldung(text);
    if (frage.isEmpty())
        return;
    const QString seite = supportseite();
    if (meldung::frageJaNein(frage) == meldung::Antwort::Ja && !seite.isEmpty())
        zd::shell::oeffnen(QUrl(seite));
}

QString TFenster::updatetextladen(const QString &url)
{
    // The download blocks the window as the check always has, but no longer than ten seconds.
    using Laden = bool (*)(const QString &, int, QByteArray &);
    static const auto laden = reinterpret_cast<Laden>(zd::modulfunktion("zdnetz", "zdnetzladen"));
    QByteArray daten;
    return laden && laden(url, 10000, daten) ? zd::cp1252ToString(daten) : QString();
}
