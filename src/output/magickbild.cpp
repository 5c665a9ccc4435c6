#include "output/magickbild.h"

#include "platform/modul.h"

QImage magickbildlesen(const QByteArray &daten, const char *format)
{
    using Lesen = void (*)(const QByteArray &, const char *, QImage &);
    static const auto lesen = reinterpret_cast<Lesen>(zd::modulfunktion("zdmagick", "zdmagickbildlesen"));
    QImage bild;
    if (lesen)
        lesen(daten, format, bild);
    return bild;
}

QImage tiffbildlesen(QIODevice &quelle)
{
    using Lesen = void (*)(QIODevice &, QImage &);
    static const auto lesen = reinterpret_cast<Lesen>(zd::modulfunktion("zdmagick", "zdtiffbildlesen"));
    QImage bild;
    if (lesen)
        lesen(quelle, bild);
    return bild;
}

QImage tiffvorschaulesen(QIODevice &quelle, QSize rahmen, QSize &groesse)
{
    using Lesen = bool (*)(QIODevice &, const QSize &, QImage &, QSize &);
    static const auto lesen = reinterpret_cast<Lesen>(zd::modulfunktion("zdmagick", "zdtiffvorschau"));
    QImage bild;
    if (!lesen || !lesen(quelle, rahmen, bild, groesse))
        return QImage();
    return bild;
}
