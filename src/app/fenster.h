#pragma once
// The main window: start-up in guarded steps, first show and activation, shutdown and restart,
// context-help mode and the background duties (autosave, update check).
#include "app/namensliste.h"
#include "core/werkzeugereignisse.h"

#include <QImage>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QTimer;
class QLabel;
class QMenu;
class QScrollBar;
class QTabBar;
class QToolButton;

// The printer's page in whole millimetres less 2 each way; false without a printer.
bool druckerseitemm(int &breite, int &hoehe);

// Presses or releases a checkable tool button, also one of an exclusive row.
void knopfgedrueckt(QToolButton *b, bool unten);
class Lineal;
class Zeichenflaeche;

class TFenster : public QMainWindow {
    Q_OBJECT
public:
    explicit TFenster(const QStringList &argumente, QWidget *parent = nullptr);
    ~TFenster() override;

    // Start-up, first show, first activation.
    void FormCreate();
    void FormShow();
    void FormActivate();
    int IsInCommandLine(const QString &s) const;
    // Whether the printer's page, in whole millimetres less 2, equals the sheet.
    void druckerblattabgleichen();
    // The same against a sheet of the given size.
    void druckerblattabgleichen(std::int32_t blattbreite, std::int32_t blatthoehe);

    // Shutdown and restart.
    bool FormCloseQuery();
    void FormClose();
    void Aufraeumen();
    void Reset1Click();
    void FormDeactivate();
    void ApplicationActivate();
    void AppDeactivate();

    // Context help.
    bool kontexthilfeaktiv() const;
    void kontexthilfebeenden();
    void Helprefresh(QToolButton *knopf);
    void hilfezeigen(int thema);
    int letzteshilfethema() const { return m_letzteshilfethema; }

    // The picture of the drawing surface.
    void Figurzeichnen();
    void FormResize();
    void arbeitsbereicheinblenden();
    void pause(int ms);
    void eckpanelsetzen(bool rot, const QString &hinweis);
    void wartecursor(int modus);
    void setdummyfocus();
    void menuaus();
    void shortcutsaus();
    void shortcutsein();
    int GetTaskbarHeight() const;
    Zeichenflaeche *zeichenflaeche() const { return m_flaeche; }
    QScrollBar *hscrollbar() const { return m_hscroll; }
    QScrollBar *vscrollbar() const { return m_vscroll; }
    QLabel *statusanzeige() const { return m_statusanzeige; }
    QLabel *blattpanel() const { return m_panel24; }
    void linealeneuzeichnen();
    void bildverschieben(int dx, int dy);

    // View switches and display commands.
    void Raster3Click(bool vomknopf = false);
    void ToolButton185Click();
    void Lineal1Click(bool vomknopf = false);
    void Layoutansicht1Click();
    void Normalansicht1Click();
    void Blattrand1Click();
    void InitFangenButtons();
    void InitSichtbarButtons();
    void sichtbarbuttonsspeichern();
    void menuehakensetzen();
    void ZeichenflaechePaint();
    void repainttimerTimer();
    // A menu command in help mode shows its topic, ends help mode and says it did.
    bool hilfeimmenue(int thema);
    void sichtschalter(int index, bool vomknopf = false);
    // Fits all objects, or those of the active layer, into the surface.
    void alleseinpassen(bool nuraktiveebene);

    // The current tool: its buttons and commands, start, clear and abort.
    void startparameter();
    void clr();
    void funktionsabbruch();
    void toolboxcursor();
    void cursorclip(bool eintreten);
    void pfeilaktiv();
    void funktionaus();
    void Vollbild(); // zooms so that the whole sheet fits
    void ToolButton110Click(); // starts the dimension palette's remembered tool again
    void Auswahlumkehren1Click();
    void ToolButton124Click(); // "Nach vorne bringen" of the editing palette
    void ToolButton134Click(); // "Nach hinten bringen"
    QToolButton *werkzeugknopf(const QString &name) const;
    // Runs the tool button whose variant the group chooses, as a change of its variant.
    void variantenknopf(const QString &gruppe);

    // Commands beside the view switches (hauptbefehle.cpp).
    void Undo1Click();
    void Redo1Click();
    void ToolButton21Click(QObject *sender);
    void ToolButton22Click(QObject *sender);
    void Fangen2Click();
    void Raster2Click();
    void Vermaung2Click();
    void Ansichtmerken1Click();
    void Panel24Click();
    void Panel1Click();
    void StatuszeileMouseMove();
    void KoordinateneingabeExit();
    void undoschalteraktualisieren();
    // After an information form: the window active, the surface focused, the undo buttons current.
    void nachinformationsform();

    // The drawing file commands of the File menu (dateimenue.cpp).
    void Neu1Click();
    void ffnen1Click();
    void Sichern1Click();
    void Sichernunter1Click();
    void toolbutton3Click();
    void PlanSchlieen1Click();
    void Beenden1Click();
    void ringspeicher(const QString &pfad);
    void DateiClick(int eintrag); // recent entry 0..5
    void letztedateienanzeigen();

    // Background duties.
    void autosave();
    void checkupdate();

    // Start-up settings.
    void einstellungenladen();
    void initialisieren();
    void architektureinstellungenspeichern();

    // State others read.
    bool ersteanzeigeerfolgt() const { return m_ersteanzeige; }
    int aktivierungen() const { return m_aktivierungen; }
    bool ringspeichergesperrt() const { return m_ringspeichergesperrt; }
    void setRingspeichergesperrt(bool b) { m_ringspeichergesperrt = b; }
    bool speichernabgebrochen() const { return m_speichernabgebrochen; }
    void setSpeichernabgebrochen(bool b) { m_speichernabgebrochen = b; }
    QAction *aktion(const QString &objektname) const;
    QMenu *hauptmenue(const QString &objektname) const;
    QToolButton *hilfeknopf() const { return m_hilfeknopf; }
    bool programmbeenden() const { return m_beenden; }
    // The orderly end: main does not show the window, a running program leaves its loop.
    void beenden();

    // Where the update text comes from and the page Yes opens (settings file, section "Updates",
    // keys "Adresse" and "Supportseite"; no address: no check).
    static QString updateadresse();
    static QString supportseite();
    // How the update text is fetched: returns the text, empty when the download failed.
    // Unset: downloaded with Qt Network.
    std::function<QString(const QString &url)> updateladen;
    static QString updatetextladen(const QString &url);

protected:
    bool eventFilter(QObject *objekt, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    friend void oberflaechendiensteanbinden(TFenster *f);
    void menueserstellen();
    void arbeitsbereicherstellen();
    void ansichtsmenueerstellen();
    void hauptbefehleerstellen();
    void dateimenueerstellen();
    void schrittbefehl(QObject *sender, bool vor);
    void knopfsetzen(const char *name, bool unten);
    void hakensetzen(const char *name, bool haken);
    void koordinatenhaken();
    void blattanzeigeumschalten();
    void overlayswiederherstellen();
    void ansichtanbinden();
    void werkzeugeeinrichten();
    void werkzeugeabmelden();
    void werkzeugleistenerstellen();
    void werkzeugknopf(int nummer, QObject *sender);
    void palettewaehlen(const QString &panel, std::int32_t code);
    void palettesichtbar(const QString &panel);
    // The palettes' tool bars share one height, so switching tools moves no surface.
    void palettenhoehenangleichen();
    void schritt(int nummer, const char *art, const std::function<void()> &block);
    void startwerte();
    void registrierung();
    void ordnerundinstallationsnummer();
    void standarddateien();
    void temporaeredateien();
    void updatenotiz();
    // The bounds the last run stored, kept on the screen; raises on a value that is no number.
    QRect gespeichertegrenzen() const;
    void fenstergrenzenladen();
    void managersichtbarkeitladen();
    void kommandozeile();
    // What the first activation does once: the printer's page, the line-style visibility and
    // the command line.
    void startabschliessen();
    void sichernohnefrage();

    // first, so it sees every object the window is built of; it closes before they go
    zd::Namentafel m_namen{this};
    QStringList m_argumente;
    bool m_ersteanzeige = false;
    int m_aktivierungen = 0;
    bool m_startabgeschlossen = false;
    bool m_ringspeichergesperrt = false;
    bool m_speichernabgebrochen = false;
    bool m_timerpausiert = false;
    bool m_beenden = false;
    int m_letzteshilfethema = 0;
    bool m_schliessenfreigegeben = false;
    QImage m_zweitespuffer;
    QToolButton *m_hilfeknopf = nullptr;
    Zeichenflaeche *m_flaeche = nullptr;
    Lineal *m_linealoben = nullptr;
    Lineal *m_lineallinks = nullptr;
    QWidget *m_eckpanel = nullptr;
    QScrollBar *m_hscroll = nullptr;
    QScrollBar *m_vscroll = nullptr;
    QTabBar *m_ansichten = nullptr;
    QLabel *m_statusanzeige = nullptr;
    QLabel *m_panel24 = nullptr;
    QWidget *m_linealecke = nullptr;
    class QTimer *m_repainttimer = nullptr;
    QKeySequence m_blattkurztaste;

    QTimer *m_timer6 = nullptr;
    QTimer *m_pantimer = nullptr;
    QTimer *m_timer5 = nullptr;
    QTimer *m_doppelklicktimer = nullptr;
    QMenu *m_kontextmenu = nullptr;
    QMenu *m_kontextmenu2 = nullptr;
    // The panels a move over which starts the command-enablement timer again.
    std::array<QPointer<QWidget>, 4> m_weckpanele;
};


// The check list of the line-style form: which line styles the selectors offer.
extern bool linienstilliste[87];
// The names of the dimension profiles the profile selector offers ("Bemaßungsprofile").
extern QStringList bemassungsprofile;

// The one main window of the run.
extern TFenster *Fenster;

// Every bundle of upward calls the window installs back at its defaults (the window's going;
// the tests' reset between tests).
void anbindungenzuruecksetzen();
