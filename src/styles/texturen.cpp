#include "styles/texturen.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPalette>

#include "core/rounding.h"
#include "styles/schraffurdialog.h"

QVector<Texturbild> &texturbibliothek()
{
    static QVector<Texturbild> b;
    return b;
}

Texturdialogdienste &texturdialogdienste()
{
    static Texturdialogdienste d;
    return d;
}

bool texturbibliothekladen(const QString &ordner)
{
    QVector<Texturbild> &b = texturbibliothek();
    b.clear();
    const QDir dir(ordner);
    if (ordner.isEmpty() || !dir.exists())
        return false;
    for (const QFileInfo &i : dir.entryInfoList(QDir::Files, QDir::Name)) {
        // Only these three; ".jpeg" and the rest are not library pictures.
        const QString endung = QLatin1Char('.') + i.suffix().toUpper();
        if (endung != QLatin1String(".BMP") && endung != QLatin1String(".PNG") && endung != QLatin1String(".JPG"))
            continue;
        QImageReader leser(i.absoluteFilePath());
        leser.setDecideFormatFromContent(true);
        // The size first, so a huge picture is never decoded.
        const QSize groesse = leser.size();
        if (groesse.isValid() && (groesse.width() < 8 || groesse.width() > 1024 || groesse.height() > kTexturhoehe))
            continue;
        const QImage bild = leser.read();
        if (bild.isNull() || bild.width() < 8 || bild.width() > 1024 || bild.height() > kTexturhoehe)
            continue;
        b.push_back({i.absoluteFilePath(), bild});
    }
    return true;
}

QRect texturbildrechteck(int links, int oben, int breite, int hoehe, QSize bild)
{
    if (bild.width() <= 0 || bild.height() <= 0)
        return QRect(links, oben, breite, hoehe);
    const double v = double(bild.width()) / bild.height();
    if (bild.width() == bild.height())
        return QRect(links, oben, breite, hoehe);
    if (bild.width() > bild.height())
        return QRect(links, oben, breite, zd::roundToInt(breite / v));
    return QRect(links, oben, zd::roundToInt(v * breite), hoehe);
}

void texturfeldzeichnen(QPainter *p, const QRect &feld, bool gewaehlt, const QPalette &farben, int zeile,
                        const QString &text, int bildhoehe, int nameabstand)
{
    p->fillRect(feld, gewaehlt ? farben.highlight() : farben.button());
    const QVector<Texturbild> &b = texturbibliothek();
    const int links = feld.left() + 6, oben = feld.top() + 6;
    if (zeile >= 0 && zeile < b.size() && !b[zeile].bild.isNull())
        p->drawImage(texturbildrechteck(links, oben, 70, bildhoehe, b[zeile].bild.size()), b[zeile].bild);
    QFont f = p->font();
    f.setPixelSize(10);
    p->setFont(f);
    p->setPen(Qt::black);
    p->drawText(QRect(links, oben + nameabstand, feld.width() - 6, 14), Qt::AlignLeft | Qt::AlignVCenter,
                texturanzeigename(text));
}

QString texturanzeigename(const QString &pfad)
{
    const QString datei = QFileInfo(pfad).fileName();
    return listenkurzname(datei.left(std::max<qsizetype>(0, datei.size() - 4)));
}
