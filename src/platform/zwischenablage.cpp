#include "platform/zwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace zd::zwischenablage {

void setzen(const std::vector<std::pair<QString, QByteArray>> &daten, const QImage &bild, const QString &text)
{
    auto *m = new QMimeData;
    for (const auto &[typ, bytes] : daten)
        m->setData(typ, bytes);
    if (!bild.isNull())
        m->setImageData(bild);
    if (!text.isEmpty())
        m->setText(text);
    QGuiApplication::clipboard()->setMimeData(m); // the clipboard owns it
}

void setDaten(const QString &mimeTyp, const QByteArray &bytes) { setzen({{mimeTyp, bytes}}); }
void setBild(const QImage &bild) { setzen({}, bild); }
void setText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

bool hat(const QString &mimeTyp)
{
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasFormat(mimeTyp);
}

QByteArray daten(const QString &mimeTyp)
{
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    return m ? m->data(mimeTyp) : QByteArray();
}

bool hatBild()
{
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasImage();
}

QImage bild() { return QGuiApplication::clipboard()->image(); }
QString text() { return QGuiApplication::clipboard()->text(); }
void leeren() { QGuiApplication::clipboard()->clear(); }

} // namespace zd::zwischenablage
