#include "output/druckzustand.h"

#include <QPageLayout>
#include <QPrinter>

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

QPrinter &drucker()
{
    static QPrinter p(QPrinter::HighResolution);
    return p;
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
