#include "app/bitmapexport.h"

#include "core/bitmapobjekte.h"
#include "core/globals.h"
#include "core/objektliste.h"
#include "core/werkzeugzustand.h"
#include "output/bildkodierung.h"
#include "platform/dateiersatz.h"
#include "platform/dialoge.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace {

QString letzterbildname;

bool schreiben(const QString &ziel, const QByteArray &d)
{
    return !d.isEmpty() && zd::dateiersetzen(ziel, d);
}

QByteArray jpeg(const QImage &bild)
{
    QByteArray d;
    QBuffer b(&d);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, "jpg");
    w.setQuality(100);
    return w.write(bild) ? d : QByteArray();
}

} // namespace

void Bitmapexportieren1Click()
{
    const std::int32_t p = objektposition;
    if (p <= 0 || p > objektanzahl || getobjekttyp(p) != otBitmap)
        return;
    QImage bild;
    std::uint8_t transparent = 0;
    getbitmap(p, bild, punkt1x, punkt1y, punkt2x, punkt2y, punkt3x, punkt3y, transparent);
    zd::DateiAnfrage a;
    a.titel = QStringLiteral("Als Bild oder fürs Web speichern");
    a.filter = QStringLiteral("JPEG (*.jpg)|*.jpg");
    a.standardEndung = QStringLiteral("JPG");
    a.dateiname = letzterbildname.section(QLatin1Char('.'), 0, 0);
    const auto w = zd::dialoge().dateiSpeichern(a);
    beschaeftigt = 0;
    if (!w || w->datei().isEmpty() || bild.isNull())
        return;
    const QString ziel = w->datei();
    letzterbildname = QFileInfo(ziel).fileName();
    const QString endung = QFileInfo(ziel).suffix().toUpper();
    QByteArray d;
    if (endung == QLatin1String("BMP"))
        d = bmpkodieren(bild, 24);
    else if (endung == QLatin1String("JPG"))
        d = jpeg(bild);
    else {
        zd::meldung(QStringLiteral("Das Bild wird nur als JPEG (.jpg) oder Bitmap (.bmp) gespeichert:\n") + ziel,
                    zd::Symbol::Warnung);
        return;
    }
    if (!schreiben(ziel, d))
        zd::fehlermeldung(QStringLiteral("Das Bild konnte nicht gespeichert werden:\n") + ziel);
}
