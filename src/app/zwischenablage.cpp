// Cut, copy and paste. Vector data travel on the clipboard itself, as the bytes of a native
// drawing file under a type of our own: no work file in a shared folder, and a paste checks
// those bytes like any file from outside before it takes anything.
#include "app/zwischenablage.h"

#include "app/fenster.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/integritaet.h"
#include "core/raumindex.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/werkzeugereignisse.h"
#include "core/werkzeugzustand.h"
#include "edit/auswahlaufheben.h"
#include "edit/bereich.h"
#include "edit/entfernen.h"
#include "edit/verschieben.h"
#include "edit/skalieren.h"
#include "exchange/metafileexport.h"
#include "files/zdzdatei.h"
#include "layers/ebenen.h"
#include "output/bildexport.h"
#include "output/druckzustand.h"
#include "platform/dialoge.h"
#include "platform/zwischenablage.h"
#include "render/bildrender.h"
#include "render/overlays.h"
#include "symbols/symbolbefehle.h"
#include "symbols/symboldatei.h"
#include "edit/nachbarzustand.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QtEndian>

#include <functional>
#include <vector>

std::uint8_t kopierfehler = 0;

namespace {

namespace za = zd::zwischenablage;

// The name the reader gets for the pasted bytes (its extension decides the variant).
const QString kEinfuegename = QStringLiteral("Zwischenablage.zdz");
const QString kSymbolname = QStringLiteral("Zwischenablage.tmp");

// The selection at the current zoom with a margin of 5 pixels, on white. The selection is
// moved next to the origin of the unscrolled view for the rendering (the view offsets are
// whole units, which would shift the picture by a pixel at fractional zooms).
QImage auswahlbild()
{
    const std::int32_t vx = bildversatzx, vy = bildversatzy;
    const std::uint8_t veraendert = geaendert;
    bildversatzx = bildversatzy = 0;
    bereichberechnen();
    const double dx = 5 * zoomfaktor - bereichxmin, dy = 5 * zoomfaktor - bereichymin;
    const int b = std::max(1, zd::roundToInt((bereichxmax - bereichxmin) / zoomfaktor + 10));
    const int h = std::max(1, zd::roundToInt((bereichymax - bereichymin) / zoomfaktor + 10));
    markierteverschieben(dx, dy);
    zd::Leinwand &bild = pmultiimage1();
    bild.setFormat(zd::Pixelformat::Bit24);
    bild.setGroesse(QSize(b, h));
    QImage ergebnis;
    if (bild.groesse() == QSize(b, h)) {
        exportbildzeichnen();
        ergebnis = bild.bild().copy();
    }
    markierteverschieben(-dx, -dy);
    bild.setGroesse(QSize(1, 1));
    bildversatzx = vx;
    bildversatzy = vy;
    geaendert = veraendert;
    bereichberechnen();
    return ergebnis;
}

// The physical frame of an EMF in millimetres; false when the bytes are no EMF.
bool emfrahmen(const QByteArray &d, double &breitemm, double &hoehemm)
{
    if (d.size() < 4 || qFromLittleEndian<quint32>(d.constData()) != 1 || !metafilegroesse(d, breitemm, hoehemm))
        return false;
    breitemm /= 100.0;
    hoehemm /= 100.0;
    return true;
}

void pruefen() { datenstrukturpruefen(); }

void auswahlweg()
{
    if (auswahlvorhanden == 1 || verschiebenaktiv == 1) {
        auswahlrahmenloeschen();
        auswahlaufheben();
    }
}

// The one new object of a picture paste: stamped, drawn, selected, framed.
void neuesobjektwaehlen(TFenster *f, std::int32_t p)
{
    seterzeugungsschritt(p, aktuellerundoschritt);
    setloeschschritt(p, 0);
    setmarkiert(p, 1);
    auswahlvorhanden = 1;
    bereichberechnen();
    f->Figurzeichnen();
    auswahlrahmenzeichnen();
    f->pfeilaktiv();
}

bool bildeinfuegen(TFenster *f)
{
    const QImage bild = za::bild();
    if (bild.isNull() || bild.width() <= 0 || bild.height() <= 0) {
        zd::fehlermeldung(QStringLiteral("Das Bild in der Zwischenablage kann nicht gelesen werden."));
        return true;
    }
    auswahlweg();
    undoschritt();
    makrobitmapmodus = 0;
    f->pfeilaktiv();
    double x = blattlinks / zoomfaktor, y = blattoben / zoomfaktor;
    if (drehpunktx != 0 && drehpunkty != 0)
        x = drehpunktx, y = drehpunkty;
    const QImage b24 = bild.convertToFormat(QImage::Format_RGB888);
    const std::int32_t p = bitmaperzeugen(b24, x, y, x + b24.width(), y, x, y + b24.height(), 0);
    if (p > 0)
        neuesobjektwaehlen(f, p);
    return true;
}

void metafileeinfuegen(TFenster *f, const QByteArray &d)
{
    double b = 0, h = 0;
    if (!emfrahmen(d, b, h)) {
        zd::fehlermeldung(QStringLiteral("Das Metafile in der Zwischenablage ist beschädigt."));
        return;
    }
    auswahlweg();
    undoschritt();
    const double x = blattlinks, y = blattoben;
    const std::int32_t p = metafileerzeugen(inzeichnung, d, x, y, x + b, y, x, y + h);
    if (p > 0)
        neuesobjektwaehlen(f, p);
}

void zeichnungeinfuegen(TFenster *f, const QByteArray &d)
{
    auswahlweg();
    if (gespeichertflag == 1)
        return;
    f->toolboxcursor();
    auswahlvorhanden = 0;
    verschiebenaktiv = 0;
    const std::int32_t n = objektanzahl;
    einfuegenaktiv = objektanzahl > 0 ? 1 : 0;
    const bool anfuegen = einfuegenaktiv == 1;
    bool ok = false;
    try {
        ok = zeichnungsdateilesen(d, kEinfuegename);
    } catch (...) {
        ok = false;
    }
    pruefen();
    f->pfeilaktiv();
    einfuegenaktiv = 0;
    fixstatus();
    if (!ok) {
        f->Figurzeichnen();
        return;
    }
    geaendert = 1;
    for (std::int32_t p = anfuegen ? n + 1 : 1; p <= objektanzahl; ++p) {
        const std::int8_t s = geterzeugungsschritt(p);
        if (s >= 1 && s <= aktuellerundoschritt) {
            setmarkiert(p, 1);
            auswahlvorhanden = 1;
        }
    }
    bereichberechnen();
    f->Vollbild();
    mausbewegungsperre = 1;
    einfuegezaehler = 0;
    ladefehler = 0;
    linienmusterzuruecksetzen();
    f->Figurzeichnen();
    if (auswahlvorhanden == 1)
        auswahlrahmenzeichnen();
}

// A copied selection: read as a symbol file, fitted to the active layer's scale and placed at
// the last clicked point by the insertion-point choice, else at the sheet's top-left corner.
void symboleinfuegen(TFenster *f, const QByteArray &d)
{
    auswahlweg();
    const double s = ebenenmassstab();
    beschaeftigt = 1;
    Symbolladeergebnis e;
    Bereichvorlauf gelesen;
    try {
        e = symbolladen(d, kSymbolname, &gelesen);
    } catch (...) {
        e = {};
    }
    beschaeftigt = 0;
    if (e.ergebnis != Symbolergebnis::gelesen || e.beschaedigt) {
        // a damaged tail would leave part of the objects: the paste takes nothing
        if (e.neueobjekte > 0)
            markierteentfernen();
        symbolgeladen = 0;
        zd::fehlermeldung(QStringLiteral("Die Daten in der Zwischenablage sind beschädigt."));
        f->Figurzeichnen();
        return;
    }
    // As after a reading: a picture of a list two fifths new walks it, and the window's next
    // tick takes the pasted lines into the index once their picture is up.
    raumindexgelesen();
    const bool skalieren = s > 0 && importmassstab != s;
    const bool ampunkt = drehpunktx != 0 && drehpunkty != 0;
    // Placed by the sheet's corner alone, unscaled, the paste needs no extents before the move;
    // placed around the click, only those of the lines read when they are all it holds.
    const bool nurlinien = gelesen.umfasst.empty() && static_cast<std::int64_t>(gelesen.positionen.size()) == e.neueobjekte;
    if (skalieren || (ampunkt && !nurlinien))
        bereichberechnen(gelesen);
    else if (ampunkt)
        bereichsgrenzenaus(gelesen);
    if (skalieren) {
        markierteskalieren(importmassstab / s, importmassstab / s);
        bereichberechnen();
    }
    if (ampunkt)
        symbolplatzieren(drehpunktx * zoomfaktor, drehpunkty * zoomfaktor, symboleinfuegepunkt, &gelesen);
    else
        symbolplatzieren(blattlinks, blattoben, Einfuegepunkt::ObenLinks, &gelesen);
    // the placing left the extents of the placed selection
    symbolgeladen = 0;
    auswahlvorhanden = 1;
    geaendert = 1;
    f->Figurzeichnen();
    auswahlrahmenzeichnen();
    f->pfeilaktiv();
}

// The copy as the cut and copy commands run it: point editing copies the one edited object.
void befehlkopieren(bool schneiden)
{
    const bool einzeln = verschiebenaktiv == 1;
    if (einzeln) {
        einzelbereichberechnen();
        auswahlvorhanden = 1;
        if (schneiden)
            verschiebenaktiv = 0;
    }
    kopierfehler = 0;
    zwischenablagekopieren();
    if (einzeln && !schneiden)
        auswahlvorhanden = 0;
}

} // namespace

void zwischenablagekopieren()
{
    const std::uint8_t vorher = exportvorbereitet;
    exportvorbereitet = 1;
    switch (clipboardexport) {
    case 2: {
        const QImage b = auswahlbild();
        if (b.isNull())
            kopierfehler = 1;
        else
            za::setBild(b);
        break;
    }
    case 1: {
        const double w = bereichxmax - bereichxmin + 4, h = bereichymax - bereichymin + 4;
        const QByteArray d = metafilebytes(bereichxmin - 2, bereichymin - 2, w, h);
        if (d.isEmpty())
            kopierfehler = 1;
        else
            za::setDaten(kMimeEmf, d);
        break;
    }
    case 3: {
        beschaeftigt = 1;
        QByteArray d;
        try {
            d = zeichnungsdateibytes(kEinfuegename);
        } catch (...) {
            d.clear();
        }
        beschaeftigt = 0;
        if (d.isEmpty())
            kopierfehler = 1;
        else
            za::setDaten(kMimeZeichnung, d);
        break;
    }
    default: {
        beschaeftigt = 1;
        QByteArray d;
        try {
            d = symbolbytes();
        } catch (...) {
            d.clear();
        }
        beschaeftigt = 0;
        if (d.isEmpty())
            kopierfehler = 1;
        else
            za::setDaten(kMimeAuswahl, d);
        break;
    }
    }
    exportvorbereitet = vorher;
}

void Kopieren1Click(TFenster *)
{
    befehlkopieren(false);
    if (kopierfehler != 0) {
        zd::meldung(QStringLiteral("Fehler beim Kopieren:") + QString::number(kopierfehler), zd::Symbol::Warnung);
        kopierfehler = 0;
    }
}

void Ausschneiden1Click(TFenster *f)
{
    befehlkopieren(true);
    if (kopierfehler != 0) {
        zd::meldung(QStringLiteral("Fehler beim Auschneiden:") + QString::number(kopierfehler), zd::Symbol::Warnung);
        kopierfehler = 0;
    } else if (auswahlvorhanden == 1) {
        undosicherung();
        markierteentfernen();
    }
    f->Figurzeichnen();
}

bool einfuegenmoeglich()
{
    return za::hatBild() || za::hat(kMimeEmf) || za::hat(kMimeZeichnung) || za::hat(kMimeAuswahl);
}

void Einfgen1Click(TFenster *f)
{
    f->wartecursor(1);
    if (za::hatBild())
        bildeinfuegen(f);
    else if (za::hat(kMimeEmf))
        metafileeinfuegen(f, za::daten(kMimeEmf));
    else if (za::hat(kMimeZeichnung))
        zeichnungeinfuegen(f, za::daten(kMimeZeichnung));
    else if (za::hat(kMimeAuswahl))
        symboleinfuegen(f, za::daten(kMimeAuswahl));
    pruefen();
    f->wartecursor(0);
}

void AlsBildKopieren1Click(TFenster *f)
{
    const std::uint8_t modus = clipboardexport;
    duplizierenaktiv = 0;
    clipboardexport = 2;
    Kopieren1Click(f);
    f->pfeilaktiv();
    clipboardexport = modus;
}

void zwischenablageerstellen(TFenster *f)
{
    auto hilfe = [f](int thema) {
        if (!f->kontexthilfeaktiv())
            return false;
        f->hilfezeigen(thema);
        f->kontexthilfebeenden();
        return true;
    };
    const struct {
        const char *name, *titel, *hinweis;
        QKeySequence taste;
        int thema;
        void (*tun)(TFenster *);
    } befehle[] = {
        {"Ausschneiden1", "&Ausschneiden", "Ausschneiden", QKeySequence(Qt::CTRL | Qt::Key_X), 10203, &Ausschneiden1Click},
        {"Kopieren1", "&Kopieren", "Kopieren", QKeySequence(Qt::CTRL | Qt::Key_C), 10204, &Kopieren1Click},
        {"Einfgen1", "&Einfügen", "Einfügen", QKeySequence(Qt::CTRL | Qt::Key_V), 10205, &Einfgen1Click},
    };
    QMenu *bearbeiten = f->hauptmenue(QStringLiteral("Bearbeiten1"));
    auto *leiste = zd::kind<QToolBar>(f, QStringLiteral("ToolBar1"));
    // after the file buttons, before the help button
    QAction *leistenhilfe = nullptr;
    if (leiste)
        for (QAction *a : leiste->actions())
            if (QWidget *k = leiste->widgetForAction(a); k && k->objectName() == QStringLiteral("ToolButton50")) {
                leistenhilfe = a;
                break;
            }
    for (const auto &b : befehle) {
        if (bearbeiten) {
            QAction *a = bearbeiten->addAction(QString::fromUtf8(b.titel));
            a->setObjectName(QString::fromLatin1(b.name));
            a->setShortcut(b.taste);
            QObject::connect(a, &QAction::triggered, f, [f, hilfe, b] {
                if (!hilfe(b.thema))
                    b.tun(f);
            });
        }
        if (leiste) {
            // In help mode a tool button shows its topic and help mode stays on.
            // Made without an owner: the bar's action takes it out of its owner first, which for
            // one inside the window walks the window's whole focus chain.
            auto *k = new QToolButton;
            k->setAutoRaise(true); // as one made on a bar is
            k->setObjectName(QStringLiteral("Knopf") + QString::fromLatin1(b.name));
            k->setText(QString::fromUtf8(b.hinweis));
            k->setToolTip(QString::fromUtf8(b.hinweis));
            k->setProperty("tag", b.thema);
            QObject::connect(k, &QToolButton::clicked, f, [f, b] {
                if (f->kontexthilfeaktiv())
                    f->hilfezeigen(b.thema);
                else
                    b.tun(f);
            });
            leiste->insertWidget(leistenhilfe, k);
        }
    }

    if (auto *kontext = zd::kind<QMenu>(f, QStringLiteral("Kontextmenu"))) {
        QAction *erste = kontext->actions().isEmpty() ? nullptr : kontext->actions().first();
        auto neu = [&](const char *name, const char *text, std::function<void()> tun) {
            auto *a = new QAction(QString::fromUtf8(text), kontext);
            a->setObjectName(QString::fromLatin1(name));
            kontext->insertAction(erste, a);
            QObject::connect(a, &QAction::triggered, f, std::move(tun));
            return a;
        };
        neu("Ausschneiden2", "Ausschneiden", [f] {
            duplizierenaktiv = 0;
            Ausschneiden1Click(f);
            f->pfeilaktiv();
        });
        neu("Kopieren2", "Kopieren", [f] {
            duplizierenaktiv = 0;
            Kopieren1Click(f);
            f->pfeilaktiv();
        });
        neu("AlsBildKopieren1", "Als Bild kopieren", [f] { AlsBildKopieren1Click(f); });
        neu("Einfgen2", "Einfügen", [f] {
            Einfgen1Click(f);
            duplizierenaktiv = 0;
        })->setVisible(false);
    }
    if (auto *zeichnung = zd::kind<QMenu>(f, QStringLiteral("Kontextmenu2"))) {
        auto *a = new QAction(QString::fromUtf8("Einfügen"), zeichnung);
        a->setObjectName(QStringLiteral("Einfgen3"));
        zeichnung->insertAction(zeichnung->actions().value(0), a);
        QObject::connect(a, &QAction::triggered, f, [f] {
            Einfgen1Click(f);
            duplizierenaktiv = 0;
        });
    }
}
