#include "app/oberflaechenanbindung.h"

#include "app/befehlsfreigabe.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "app/pfeilpalette.h"
#include "app/palettenoptionen.h"
#include "app/palettenwahl.h"
#include "app/symbolanbindung.h"
#include "app/werkzeugoptionen.h"
#include "core/integritaet.h"
#include "core/objektliste.h"
#include "core/werkzeugereignisse.h"
#include "interaction/koordinateneingabe.h"
#include "interaction/oberflaechendienste.h"
#include "layers/ebenenoperationen.h"
#include "macro/makrolauf.h"
#include "macro/makrozustand.h"
#include "render/ansicht.h"
#include "render/statusanzeige.h"
#include "render/zeichenflaeche.h"
#include "tools/flaechenwerkzeuge.h"
#include "tools/trimmwerkzeuge.h"
#include "app/transformpanele.h"
#include "annotation/textdienste.h"
#include "annotation/textwerkzeuge.h"
#include "annotation/textzeilen.h"
#include "core/globals.h"
#include "core/textzugriff.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "interaction/pfeil.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "styles/informationsdialog.h"

#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QPointer>
#include <QToolButton>

namespace {

// The form of the last opener when it is one of the forms that live for the whole run.
QPointer<TInformationsdialog> &dauerinfoform()
{
    static QPointer<TInformationsdialog> f;
    return f;
}

} // namespace

void oberflaechendiensteanbinden(TFenster *f)
{
    Oberflaechendienste &d = oberflaechendienste();
    d.timer6 = [f](bool an) { an ? f->m_timer6->start() : f->m_timer6->stop(); };
    d.pantimer = [f](bool an) { an ? f->m_pantimer->start() : f->m_pantimer->stop(); };
    d.setdummyfocus = [f] { f->setdummyfocus(); };
    // The surface itself takes the keys where the parked focus would be.
    d.dummyhatfokus = [f] { return f->focusWidget() == f->m_flaeche; };
    d.hscrollposition = [f] { return f->m_hscroll->value(); };
    d.vscrollposition = [f] { return f->m_vscroll->value(); };
    d.hscrollsetzen = [f](int v) { f->m_hscroll->setValue(v); };
    d.vscrollsetzen = [f](int v) { f->m_vscroll->setValue(v); };
    d.flaechenbreite = [f] { return f->m_flaeche->width(); };
    d.flaechenhoehe = [f] { return f->m_flaeche->height(); };
    d.cursorsetzen = [f](Flaechencursor c) {
        Qt::CursorShape form = Qt::ArrowCursor;
        switch (c) {
        case Flaechencursor::Pfeil: form = Qt::ArrowCursor; break;
        case Flaechencursor::Hilfe: form = Qt::WhatsThisCursor; break;
        case Flaechencursor::Sanduhr: form = Qt::WaitCursor; break;
        case Flaechencursor::Verboten: form = Qt::ForbiddenCursor; break;
        case Flaechencursor::Lupe: form = Qt::CrossCursor; break;
        case Flaechencursor::Hand: form = Qt::PointingHandCursor; break;
        case Flaechencursor::Blattkante: form = Qt::SizeAllCursor; break;
        case Flaechencursor::Unsichtbar: form = Qt::BlankCursor; break;
        }
        if (f->m_flaeche->cursor().shape() != form)
            f->m_flaeche->setCursor(form);
    };
    d.kontextmenue = [f](bool objektmenue, int x, int y) {
        QMenu *menue = objektmenue ? f->m_kontextmenu : f->m_kontextmenu2;
        // A menu without items would show nothing yet take the next click, which the surface
        // then swallows as the one that closed it.
        if (menue->actions().isEmpty()) {
            duplizierenaktiv = 0;
            return;
        }
        menue->popup(f->m_flaeche->mapToGlobal(QPoint(x, y)));
    };
    d.editierpalette = [f] {
        f->palettesichtbar(QStringLiteral("pfeilpanel"));
        pfeilpalettevorbereiten(f);
        for (const char *name : {"Toolbutton9", "Toolbutton158"})
            if (QToolButton *b = zd::kind<QToolButton>(f, QString::fromLatin1(name)))
                b->setChecked(true);
    };
    d.zoomfensterknopflosen = [f] {
        knopfgedrueckt(zd::kind<QToolButton>(f, QStringLiteral("ToolButton7")), false);
    };
    d.neuzeichnen = [f] { f->Figurzeichnen(); };
    d.autosave = [f] { f->autosave(); };
    d.hilfemodus = [f] { return f->kontexthilfeaktiv(); };
    d.wartecursor = [f] { return f->cursor().shape() == Qt::WaitCursor; };
    d.statustext = [f](const QString &t) { f->statusanzeige()->setText(t); };
    d.timer5 = [f](int ms) { ms > 0 ? f->m_timer5->start(ms) : f->m_timer5->stop(); };
    d.timer5an = [f] { return f->m_timer5->isActive(); };
    d.fortschrittsichtbar = [f] {
        QWidget *w = zd::kind<QWidget>(f, QStringLiteral("Fortschrittsanzeige"));
        return w && w->isVisible();
    };
    // A pending entry of the line-style combo or the font list is committed before the click.
    d.eingabenuebernehmen = [f] {
        auto sichtbar = [f](const char *name) {
            QWidget *w = zd::kind<QWidget>(f, QString::fromLatin1(name));
            return w && w->isVisible();
        };
        QWidget *stil = zd::kind<QWidget>(f, QStringLiteral("ComboBox6"));
        QWidget *schrift = zd::kind<QWidget>(f, QStringLiteral("FontlistCL"));
        if (sichtbar("ToolBar3_Linien") && stil && stil->isVisible())
            stil->setFocus();
        else if (!sichtbar("ToolBar10_messen") && sichtbar("ToolBar4_text") && schrift)
            schrift->setFocus();
        f->setdummyfocus();
    };
    d.naechsteebene = [] { NchsterPlanteil1Click(); };
    d.vorigeebene = [] { VorherigerPlanteil1Click(); };

    d.optionsteuerungen = [f](std::uint16_t code) { werkzeugoptionensetzen(f, code); };
    d.klassenanzeigen = [f](std::uint16_t code) { werkzeugklasseanzeigen(f, code); };
    d.koordinaten = [] { statusanzeigeaktualisieren(); };
    d.datenstrukturpruefen = [] { datenstrukturpruefen(); };
    d.alleszeigen = [f] {
        if (objektanzahl <= 0) {
            blatteinpassen();
            f->Figurzeichnen();
        } else {
            f->alleseinpassen(true);
        }
    };
    d.koordinatenpanelsichtbar = [] { return koordinatenpanelsichtbar(); };
    d.koordinatenpanelinit = [] { koordinatenpanelinit(); };
    d.koordinatenpanelok = [] { koordinatenpanelenter(); };
    d.kontextmenuvorbereiten = [] { kontextmenuvorbereiten(); };
    d.transformabbrechen = [] { return transformabbrechen(nullptr); };
    d.feldzuruecksetzen = [] { return palettenfeldzuruecksetzen(); };
    d.symbolablegen = [](int, int) { katalogsymbolablegen(); };
    d.makrofortsetzen = [] { fortsetzen(); };
    d.makroeditoroffen = [] { return makroeditoroffen == 1; };
    d.trimmobjekte = [] { return trimmobjekte(); };
    d.freihandflaechenattribute = [](std::int32_t p) { flaechenattribute(p); };
}

void fanghakenanbinden(TFenster *)
{
    fanghaken.mausposition = [] { return QCursor::pos(); };
}

void pfeildiensteanbinden(TFenster *f)
{
    Pfeildienste &p = pfeildienste();
    p.doppeltegenauigkeit = [b = zd::kind<QCheckBox>(f, QStringLiteral("CheckBox16"))] { return b->isChecked(); };
    // "Drehung abbrechen" for the arrow tool's click and undo/redo while the rotate panel is open
    p.drehungabbrechen = [] { SpeedButton24Click(transformpanele().SpeedButton24); };
    p.einzelelementfunktionenaktiv = [] {
        einzelelementfunktionen_aktiv();
        einzelelementfunktionenaktiv();
    };
    p.einzelelementfunktioneninaktiv = [] { einzelelementfunktionen_inaktiv(); };
    p.blattverschoben = [](int dx, int dy) {
        ansichtenverschieben(dx, dy);
        for (int j = 1; j <= blattanzahl && j <= kMaxBlaetter; ++j)
            if (j != aktuellesblatt) {
                blattrechtecke[j].links -= dx;
                blattrechtecke[j].oben -= dy;
            }
    };
    // The edit palette's "Blatt nicht verschieben" keeps blattfix current.
    p.blattnichtverschieben = [] { return blattfix != 0; };
    // The forms that live for the whole run are named by their class; the others are created on
    // demand.
    p.informationsformerzeugen = [](const char *name) {
        dauerinfoform() = qobject_cast<TInformationsdialog *>(dauerform(QString::fromLatin1(name)));
        return dauerinfoform() || formerzeugen(QString::fromLatin1(name));
    };
    p.informationsformzeigen = [f](std::int32_t position) {
        if (QPointer<TInformationsdialog> form = dauerinfoform()) {
            dauerinfoform() = nullptr;
            form->zeigen(position);
        } else if (auto *info = qobject_cast<TInformationsdialog *>(formslot())) {
            info->zeigen(position);
        } else if (auto *form = qobject_cast<QDialog *>(formslot())) {
            form->setProperty("objektposition", position);
            form->exec();
        }
        f->nachinformationsform();
    };
    p.texteditieren = [](std::int32_t position) {
        textobjektposition = position;
        texteditieren();
    };
    p.textattributeuebernehmen = [](const QString &font, float hoehe, std::uint8_t s1, std::uint8_t s2, std::uint8_t s3) {
        textdienste().schriftnamesetzen(font);
        textdienste().texthoehesetzen(QString::number(double(hoehe)).replace(QLatin1Char('.'), QLatin1Char(',')));
        textverlaufsart = s1;
        text3drichtung = s2;
        text3dtiefe = s3;
    };
    p.pipettezeigen = [b = zd::kind<QToolButton>(f, QStringLiteral("SpeedButton45"))](bool voll) {
        b->setProperty("bild", voll ? 1 : 0);
    };
    p.kommentarautornummer = [](std::int32_t position) -> std::uint8_t {
        QString font;
        float h = 0, b = 0, w = 0;
        std::uint8_t a = 0, s1 = 0, s2 = 0, s3 = 0, z = 0;
        gettextattribute(position, font, h, b, w, a, s1, s2, s3, z);
        return s3;
    };
}
