#include "output/druckzustand.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>

#include <memory>

std::uint8_t angepasstdrucken = 0;
std::uint8_t auswahldruck = 0;
std::uint8_t auswahlbereichdruck = 0;
std::uint8_t schnittmarken = 0;
std::uint8_t druckversatzignorieren = 0;
std::uint8_t rasterdruck = 0;
std::int32_t druckobjektanzahl = 0;
std::uint8_t dateiladenaktiv = 0;
double druckursprungx = 0, druckursprungy = 0;
double druckzoom = 0;
double seitenversatzx = 0, seitenversatzy = 0;
std::int32_t druckspalten = 1, druckzeilen = 1;
std::int32_t seitenpixelx = 0, seitenpixely = 0;
std::int32_t druckerphysischehoehe = 0;
std::int32_t druckerdpi = 0;

zd::Leinwand &pmultiimage1()
{
    static zd::Leinwand bild(QSize(1, 1));
    return bild;
}

void pmultiimage1freigeben()
{
    // Smaller first: a format change converts the whole picture.
    pmultiimage1().setGroesse(QSize(1, 1));
    pmultiimage1().setFormat(zd::Pixelformat::Bit24);
}

namespace {

std::unique_ptr<QPrinter> &druckerplatz()
{
    static std::unique_ptr<QPrinter> p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return p;
}

} // namespace

QPrinter &drucker()
{
    return *druckerplatz();
}

void druckerbereitmachen(bool erneuern)
{
    const QPrinter &alt = drucker();
    if (!erneuern && alt.printerState() != QPrinter::Active)
        return;
    // A document that could not begin leaves the printer active for good, and an active
    // printer refuses every later setting: a new one takes over what the user chose.
    auto neu = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (alt.outputFormat() == QPrinter::NativeFormat && !alt.printerName().isEmpty())
        neu->setPrinterName(alt.printerName());
    else
        neu->setOutputFormat(QPrinter::PdfFormat);
    if (!alt.outputFileName().isEmpty())
        neu->setOutputFileName(alt.outputFileName());
    neu->setResolution(alt.resolution());
    neu->setPageLayout(alt.pageLayout());
    neu->setCopyCount(alt.copyCount());
    neu->setColorMode(alt.colorMode());
    neu->setDuplex(alt.duplex());
    neu->setFullPage(alt.fullPage());
    neu->setDocName(alt.docName());
    druckerplatz() = std::move(neu);
}

QString druckdateivorschlag(const QString &zeichnung)
{
    if (zeichnung.isEmpty())
        return {};
    const QFileInfo f(zeichnung);
    return f.absoluteDir().filePath(f.completeBaseName() + QStringLiteral(".pdf"));
}

void druckdateivorschlagen(QPrinter &p, const QString &zeichnung)
{
    // The print dialog would propose the home folder followed by the document title, which
    // holds the drawing's whole path. Only where the printer writes a file: a chosen printer
    // keeps its output.
    const QString vorschlag = druckdateivorschlag(zeichnung);
    if (vorschlag.isEmpty() || p.outputFormat() != QPrinter::PdfFormat)
        return;
    if (p.outputFileName().isEmpty() || !QFileInfo(p.outputFileName()).absoluteDir().exists())
        p.setOutputFileName(vorschlag);
}

QString druckername(const QPrinter &p)
{
    if (p.outputFormat() == QPrinter::PdfFormat)
        return p.printerName().isEmpty() ? QStringLiteral("PDF") : p.printerName();
    return p.printerName();
}

bool druckerwerteausqt(QPrinter &p, Druckerwerte &w)
{
    const int dpi = p.resolution();
    if (dpi <= 0)
        return false;
    const QRect papier = p.paperRect(QPrinter::DevicePixel).toRect();
    const QRect seite = p.pageRect(QPrinter::DevicePixel).toRect();
    if (papier.isEmpty() || seite.isEmpty())
        return false;
    w.dpi = dpi;
    w.seitenbreite = seite.width();
    w.seitenhoehe = seite.height();
    w.papierbreite = papier.width();
    w.papierhoehe = papier.height();
    w.versatzx = seite.left() - papier.left();
    w.versatzy = seite.top() - papier.top();
    return true;
}

std::function<bool(QPrinter &, Druckerwerte &)> druckerwertelesen = druckerwerteausqt;

void druckzustandzuruecksetzen()
{
    angepasstdrucken = auswahldruck = auswahlbereichdruck = schnittmarken = 0;
    druckversatzignorieren = rasterdruck = dateiladenaktiv = 0;
    druckobjektanzahl = 0;
    druckursprungx = druckursprungy = 0;
    druckzoom = 0;
    seitenversatzx = seitenversatzy = 0;
    druckspalten = druckzeilen = 1;
    seitenpixelx = seitenpixely = 0;
    druckerphysischehoehe = druckerdpi = 0;
    druckerwertelesen = druckerwerteausqt;
    pmultiimage1freigeben();
}
