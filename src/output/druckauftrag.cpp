#include "output/druckauftrag.h"

#include "core/attributzugriff.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/integritaet.h"
#include "core/objektliste.h"
#include "core/rounding.h"
#include "core/undo.h"
#include "core/wertesicherung.h"
#include "edit/bereich.h"
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "interaction/werkzeugstart.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "output/drucklayout.h"
#include "output/druckzustand.h"
#include "platform/dialoge.h"
#include "platform/inidatei.h"
#include "render/ansichtzustand.h"
#include "render/bildrender.h"
#include "render/objektrenderer.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>
#include <new>
#include <sys/stat.h>

namespace {

int r(double v) { return zd::roundToInt(v); }

// The canvas of the printer page while a job runs.
zd::Leinwand *g_seite = nullptr;

void ausrichtungsetzen(QPrinter &p, bool quer)
{
    p.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool istquer(const QPrinter &p) { return p.pageLayout().orientation() == QPageLayout::Landscape; }

// Reads the values in one orientation and leaves the printer as it was.
bool werteinausrichtung(QPrinter &p, bool quer, Druckerwerte &w)
{
    const bool vorher = istquer(p);
    ausrichtungsetzen(p, quer);
    const bool ok = druckerwertelesen(p, w);
    ausrichtungsetzen(p, vorher);
    return ok;
}

// Puts back what the job borrows, also when it ends early.
struct Auftragsende {
    double massstabvorher = massstab;
    Leinwand *druckervorher = renderkontext().drucker;
    Leinwand *bildvorher = renderkontext().pmultiimage1;
    std::uint8_t auswahldruckenvorher = auswahldrucken;
    std::int32_t breitevorher = flaechenbreite, hoehevorher = flaechenhoehe;
    int blattvorher = aktuellesblatt;
    bool flaechegesetzt = false;
    ~Auftragsende()
    {
        if (flaechegesetzt) {
            flaechenbreite = breitevorher;
            flaechenhoehe = hoehevorher;
        }
        // The sheet the job began on comes back centred, and with it every object and view.
        if (blattanzahl > 1 && aktuellesblatt != blattvorher && blattvorher >= 1 && blattvorher <= blattanzahl)
            blattaktivierenClick(blattvorher);
        druckursprungx = druckursprungy = 0;
        massstab = massstabvorher;
        renderkontext().drucker = druckervorher;
        renderkontext().pmultiimage1 = bildvorher;
        auswahldrucken = auswahldruckenvorher;
        g_seite = nullptr;
        pmultiimage1freigeben();
        undohaken.wartecursor(false);
        dateiladenaktiv = 0;
        druckgross = 0;
    }
};

void schnittmarkenzeichnen(zd::Leinwand &c, int j, int i, int PW, int PH)
{
    c.setStift(zd::Stift{0, 1, zd::StiftStil::Solid, zd::StiftModus::Copy});
    const int l = r(10 / druckzoom);
    auto linie = [&](int x1, int y1, int x2, int y2) {
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
    };
    if (j > 1) {
        linie(1, l, 1, 1);
        linie(1, PH - l, 1, PH - 1);
    }
    if (j < druckspalten) {
        linie(PW - 1, l, PW - 1, 1);
        linie(PW - 1, PH - l, PW - 1, PH - 1);
    }
    if (i > 1) {
        linie(1, 1, l, 1);
        linie(PW - 1, 1, PW - l, 1);
    }
    if (i < druckzeilen) {
        linie(1, PH - 1, l, PH - 1);
        linie(PW - 1, PH - 1, PW - l, PH - 1);
    }
}

// The band picture at the current segment level; a failed allocation raises the level (kept
// for later jobs) and tries once more unless the last level is reached.
int bandanlegen(int PW)
{
    for (;;) {
        const int b = druckbandhoehe(drucksegmente, PW);
        try {
            zd::Leinwand &bild = pmultiimage1();
            bild.setFormat(zd::Pixelformat::Bit24);
            bild.setGroesse(QSize(PW, b));
            if (bild.breite() == PW && bild.hoehe() == b && !bild.bild().isNull())
                return b;
        } catch (const std::bad_alloc &) {
        }
        if (drucksegmente < 3)
            ++drucksegmente;
        if (drucksegmente >= 3)
            return 0;
    }
}

void seitedrucken(zd::Leinwand &seite, int PW, int PH, double dpi)
{
    const double s = druckzoom;
    // Exact offsets: the printer's margin and a page's or band's place on the sheet are rarely
    // whole units, and a rounded offset puts the picture up to half a millimetre off its frame
    // and off its place on the paper.
    const double x0 = seitenpixelx * s - druckursprungx + seitenversatzx;
    const double y0 = seitenpixely * s - druckursprungy + seitenversatzy;
    if (rasterdruck == 0) {
        zeichnungzeichnenfein(seite, 1, objektanzahl, x0, y0, PW, PH, 0, 0, PW, PH, s, massstab);
        return;
    }
    if (pdfoptimieren == 1 && dpi > 300)
        druckgross = 1;
    int b = bandanlegen(PW);
    if (b <= 0)
        throw std::runtime_error("band");
    zd::Leinwand &bild = pmultiimage1();
    if (PH < b) {
        bild.setGroesse(QSize(PW, PH));
        bild.fuellen(QRect(0, 0, PW, PH), 0xFFFFFF);
        zeichnungzeichnenfein(bild, 1, objektanzahl, x0, y0, PW, PH, 0, 0, PW, PH, s, massstab);
        bitmapdrucken(seite, bild.bild(), 0, 0, PW, PH);
    } else {
        b = bandhoeheganzemm(b, s);
        bild.setGroesse(QSize(PW, b));
        const int m = r(double(PH) / b);
        for (int c = 0; c <= m; ++c) {
            bild.fuellen(QRect(0, 0, PW, b), 0xFFFFFF);
            zeichnungzeichnenfein(bild, 1, objektanzahl, x0, y0 + c * b * s, PW, b, 0, 0, PW, b, s, massstab);
            bitmapdrucken(seite, bild.bild(), 0, c * b, PW, c * b + b);
        }
    }
    pmultiimage1freigeben();
}

// Printing to a file writes a temporary file beside it, which takes the file's name only when
// the document is complete: the printer writes straight into its file and reports no failed
// write, so a full disk would leave a cut-off file in place of the one that was there.
class Druckdatei {
public:
    explicit Druckdatei(QPrinter &p)
    {
        if (p.outputFormat() != QPrinter::PdfFormat || p.outputFileName().isEmpty())
            return;
        m_ziel = p.outputFileName();
        const QFileInfo f(m_ziel);
        m_temp = std::make_unique<QTemporaryFile>(f.absoluteDir().filePath(QLatin1Char('.') + f.fileName()
                                                                          + QStringLiteral(".XXXXXX")));
        if (!m_temp->open()) {
            m_temp.reset();
            return;
        }
        m_temp->close();
        p.setOutputFileName(m_temp->fileName());
    }
    // The printer may have been replaced meanwhile (a document that could not begin).
    ~Druckdatei()
    {
        if (!m_ziel.isEmpty())
            drucker().setOutputFileName(m_ziel);
    }
    Druckdatei(const Druckdatei &) = delete;
    Druckdatei &operator=(const Druckdatei &) = delete;

    // False when the target's folder takes no file.
    bool bereit() const { return m_ziel.isEmpty() || m_temp; }
    // After the document: the finished file takes the target's name; false (the target
    // unchanged, the file gone) when the file was cut off or the print did not go through whole.
    bool uebernehmen(bool gedruckt)
    {
        if (m_ziel.isEmpty())
            return true;
        if (!gedruckt || !ganz()) {
            m_temp->remove();
            return false;
        }
        // The target keeps its permissions; a new file gets those the user's files get.
        const QFileInfo alt(m_ziel);
        if (alt.exists()) {
            m_temp->setPermissions(alt.permissions());
        } else {
            const mode_t maske = ::umask(0);
            ::umask(maske);
            ::chmod(QFile::encodeName(m_temp->fileName()).constData(), 0666 & ~maske);
        }
        if (std::rename(QFile::encodeName(m_temp->fileName()).constData(), QFile::encodeName(m_ziel).constData()) != 0) {
            m_temp->remove();
            return false;
        }
        m_temp->setAutoRemove(false);
        return true;
    }
    const QString &ziel() const { return m_ziel; }

private:
    // A document the printer finished ends with its end-of-file mark; one cut off does not.
    bool ganz() const
    {
        QFile f(m_temp->fileName());
        return f.open(QIODevice::ReadOnly) && f.size() >= 16 && f.seek(f.size() - 16)
               && f.read(16).trimmed().endsWith("%%EOF");
    }

    QString m_ziel;
    std::unique_ptr<QTemporaryFile> m_temp;
};

void dateifehler(const QString &datei)
{
    zd::meldung(QStringLiteral("Die Datei \"") + QDir::toNativeSeparators(datei)
                    + QStringLiteral("\" konnte nicht geschrieben werden. Es wurde nicht gedruckt."),
                zd::Symbol::Warnung);
}

QString auftragstitel(int k)
{
    const QString name = speicherdateiname.isEmpty() ? QStringLiteral("Neue Zeichnung") : speicherdateiname;
    return name + QLatin1Char(' ') + QString::number(k);
}

bool druckindatei(const QPrinter &p)
{
    return p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty();
}

} // namespace

// The document on the printer: begun with a job's first page, ended after its last page or,
// for collected jobs, after the last job.
struct Druckdokument {
    std::unique_ptr<Druckdatei> datei;
    QPainter maler;
    bool gescheitert = false;

    bool offen() const { return maler.isActive(); }
    // False, with the message, when the document cannot begin.
    bool beginnen(QPrinter &p)
    {
        datei = std::make_unique<Druckdatei>(p);
        if (!datei->bereit()) {
            gescheitert = true;
            dateifehler(datei->ziel());
            datei.reset();
            return false;
        }
        if (!maler.begin(&p)) {
            gescheitert = true;
            druckerbereitmachen();
            zd::meldung(QString::fromUtf8("Der Druck konnte nicht gestartet werden."), zd::Symbol::Warnung);
            datei.reset();
            return false;
        }
        return true;
    }
    // A file takes the document only when it is complete and every job went through whole.
    void beenden()
    {
        if (!offen())
            return;
        maler.end();
        if (!datei->uebernehmen(!gescheitert)) {
            druckerbereitmachen(true);
            dateifehler(datei->ziel());
        }
        datei.reset();
    }
};

namespace {
Druckdokument *g_sammeldokument = nullptr;
} // namespace

Sammeldruck::Sammeldruck()
{
    if (!g_sammeldokument && druckindatei(drucker())) {
        m_dokument = std::make_unique<Druckdokument>();
        g_sammeldokument = m_dokument.get();
    }
}

Sammeldruck::~Sammeldruck() { beenden(); }

bool Sammeldruck::gescheitert() const { return m_dokument && m_dokument->gescheitert; }

void Sammeldruck::scheitern()
{
    if (m_dokument)
        m_dokument->gescheitert = true;
}

void Sammeldruck::beenden()
{
    if (!m_dokument)
        return;
    g_sammeldokument = nullptr;
    m_dokument->beenden();
    m_dokument.reset();
}

void blattrahmendrucken()
{
    zd::Leinwand *c = g_seite;
    if (!c || blattrand == 0 || druckzoom <= 0)
        return;
    const double s = druckzoom;
    const int ox = r(-seitenversatzx / s) - seitenpixelx;
    const int oy = r(-seitenversatzy / s) - seitenpixely;
    double x0 = flaechenbreite;
    if (druckzeilen == 1 && druckerdpi > 0) {
        const double papier = druckerphysischehoehe / double(druckerdpi) * 25.4;
        if (flaechenbreite + 50 > papier)
            x0 = papier;
    }
    const Blattrahmengeometrie g =
        blattrahmenberechnen(flaechenbreite, flaechenhoehe, heftrandlinks == 1, 5, x0, 0.125);
    c->setStift(zd::Stift{0, std::max(1, r(0.25 / s)), zd::StiftStil::Solid, zd::StiftModus::Copy});
    auto zeichnen = [&](const Rahmenlinie &l) {
        c->moveTo(r(l.x1 / s) + ox, r(l.y1 / s) + oy);
        c->lineTo(r(l.x2 / s) + ox, r(l.y2 / s) + oy);
    };
    for (const Rahmenlinie &l : g.rand)
        zeichnen(l);
    for (const Rahmenlinie &l : g.marken)
        zeichnen(l);
}

void blaetterdrucken(std::int32_t erstes, std::int32_t letztes)
{
    QPrinter &p = drucker();
    bool gespeichertquer = istquer(p);
    druckobjektanzahl = objektanzahl;
    dateiladenaktiv = 1;
    Auftragsende ende;
    toolboxcursor();
    if (objektanzahl <= 0)
        return;

    const QString name = druckername(p).toUpper();
    pdfoptimieren = (name.contains(QLatin1String("PDF")) || name.contains(QLatin1String("ADOBE"))) ? 1 : 0;

    // The page canvas exists before the document so that the scans know it as the printer.
    if (druckmethode == 0 || druckmethode == 1) {
        zd::Leinwand kennung(QSize(1, 1));
        renderkontext().drucker = &kennung;
        if (pdfoptimieren == 1)
            transparenzpruefen(&kennung);
        else
            transparenzpruefendruck(&kennung);
        renderkontext().drucker = ende.druckervorher;
    }
    if (druckmethode == 0) {
        rasterdruck = transparenzvorhanden == 1 ? 1 : 0;
    } else if (druckmethode == 1) {
        rasterdruck = 0;
        if (transparenzvorhanden == 1
            && zd::meldung(QString::fromUtf8("Das Drucken von transparenten Objekten ist mit der aktuell eingestellten "
                                             "Druckmethode \"Rastern im Druckertreiber\" nicht möglich. Soll für diesen "
                                             "Ausdruck die Druckmethode \"Rastern in Zendrix\" verwendet werden?"),
                           zd::Symbol::Warnung, zd::Knoepfe::JaNein)
                   == zd::Knopf::Ja)
            rasterdruck = 1;
    } else {
        rasterdruck = 1;
    }

    ende.flaechegesetzt = true;
    if (auswahlbereichdruck == 1) {
        bereichberechnen();
        flaechenbreite = r(bereichxmax - bereichxmin + 1);
        flaechenhoehe = r(bereichymax - bereichymin + 1);
        druckursprungx = 1 - bereichxmin;
        druckursprungy = 1 - bereichymin;
    } else {
        flaechenbreite = blattbreite;
        flaechenhoehe = blatthoehe;
        druckursprungx = -blattlinks;
        druckursprungy = -blattoben;
    }
    const double W = flaechenbreite, H = flaechenhoehe;

    Druckerwerte hoch, quer;
    if (!werteinausrichtung(p, false, hoch) || !werteinausrichtung(p, true, quer)) {
        // Without a resolution no scale exists: nothing is printed and nothing changed.
        zd::meldung(QString::fromUtf8("Die Auflösung des Druckers kann nicht ermittelt werden. Es wird nicht gedruckt."),
                    zd::Symbol::Warnung);
        if (g_sammeldokument)
            g_sammeldokument->gescheitert = true;
        return;
    }
    const Drucklayout l =
        drucklayoutberechnen(angepasstdrucken == 1, W, H, blatthoehe < blattbreite, hoch, quer, druckversatzignorieren == 1);
    ausrichtungsetzen(p, l.quer);
    druckzoom = l.zoom;
    seitenversatzx = l.versatzx;
    seitenversatzy = l.versatzy;
    druckspalten = l.spalten;
    druckzeilen = l.zeilen;
    const Druckerwerte &w = l.quer ? quer : hoch;
    druckerdpi = w.dpi;
    druckerphysischehoehe = w.papierhoehe;
    if (!(druckzoom > 0)) {
        if (g_sammeldokument)
            g_sammeldokument->gescheitert = true;
        return;
    }

    const int n = druckspalten * druckzeilen;
    if (n >= 2 && zd::meldung(QStringLiteral("Zendrix wird jetzt ") + QString::number(n)
                                  + QStringLiteral(" Seiten drucken. Wollen Sie das wirklich?"),
                              zd::Symbol::Frage, zd::Knoepfe::JaNein)
                      != zd::Knopf::Ja)
        return;

    if (n == 1 && angepasstdrucken == 0 && istquer(p) != gespeichertquer) {
        if (ansichtendruckaktiv != 1)
            zd::meldung(QStringLiteral("Ausrichtung wurde geändert"), zd::Symbol::Frage, zd::Knoepfe::JaNein);
        const Druckerwerte &zurueck = gespeichertquer ? quer : hoch;
        const double tol = zurueck.dpi / 25.0;
        if (l.u <= zurueck.papierbreite + tol && l.t <= zurueck.papierhoehe + tol) {
            if (ansichtendruckaktiv != 1)
                zd::meldung(QStringLiteral("Ausrichtung wieder hergestellt"), zd::Symbol::Frage, zd::Knoepfe::JaNein);
            gespeichertquer = istquer(p);
        }
    }

    undohaken.wartecursor(true);
    Druckdokument eigenes;
    Druckdokument &dokument = g_sammeldokument ? *g_sammeldokument : eigenes;
    if (dokument.offen()) {
        // The next job of a collected document: its pages follow, in its own orientation.
        if (!p.newPage()) {
            dokument.gescheitert = true;
            return;
        }
    } else {
        p.setDocName(auftragstitel(erstes));
        if (!dokument.beginnen(p))
            return;
    }
    QPainter &maler = dokument.maler;
    const int PW = w.seitenbreite, PH = w.seitenhoehe;
    zd::Leinwand seite(&maler, QSize(PW, PH));
    g_seite = &seite;
    renderkontext().drucker = &seite;
    renderkontext().pmultiimage1 = &pmultiimage1();
    auswahldrucken = auswahlbereichdruck;
    try {
        for (std::int32_t k = erstes; k <= letztes; ++k) {
            if (auswahldruck != 1) {
                if (blattanzahl > 1) {
                    // The sheet is centred on the drawing's plane, not on one of its own size.
                    const zd::Wertesicherung flaeche(flaechenbreite, flaechenhoehe);
                    flaechenbreite = ende.breitevorher;
                    flaechenhoehe = ende.hoehevorher;
                    blattaktivierenClick(k);
                }
                druckursprungx = -blattlinks;
                druckursprungy = -blattoben;
            }
            toolboxcursor();
            seitenpixelx = 0;
            for (int j = 1; j <= druckspalten; ++j) {
                seitenpixely = 0;
                for (int i = 1; i <= druckzeilen; ++i) {
                    seitedrucken(seite, PW, PH, w.dpi);
                    if (auswahldruck != 1)
                        blattrahmendrucken();
                    if (schnittmarken == 1 && n > 1 && angepasstdrucken == 0)
                        schnittmarkenzeichnen(seite, j, i, PW, PH);
                    seitenpixely += PH;
                    if (i < druckzeilen)
                        p.newPage();
                }
                seitenpixelx += PW;
                if (j < druckspalten)
                    p.newPage();
            }
            if (k < letztes)
                p.newPage();
        }
    } catch (...) {
        // The document is ended with what was printed (a file keeps what it held); the state
        // is restored below.
        dokument.gescheitert = true;
    }
    seite.beenden();
    if (&dokument == &eigenes)
        dokument.beenden();
}

void druckerblattabgleichen()
{
    try {
        QPrinter &p = drucker();
        if (druckerblatt != 1)
            ausrichtungsetzen(p, blatthoehe < blattbreite);
        Druckerwerte w;
        if (!druckerwertelesen(p, w))
            throw std::runtime_error("printer");
        const Blattabgleich a = blattabgleichberechnen(druckerblatt == 1, blattbreite, blatthoehe, w);
        blattbreite = a.breite;
        blatthoehe = a.hoehe;
        druckrandoben = a.oben;
        druckrandunten = a.unten;
        druckrandlinks = a.links;
        druckrandrechts = a.rechts;
        if (a.versatzignorieren >= 0)
            druckversatzignorieren = std::uint8_t(a.versatzignorieren);
    } catch (...) {
        druckrandoben = druckrandunten = druckrandlinks = druckrandrechts = 10;
    }
}

void druckernamespeichern()
{
    zd::IniDatei ini(inidateiname());
    ini.writeString(QStringLiteral("Druckereinstellungen"), QStringLiteral("Aktiver Drucker)"), druckername(drucker()));
}
