#pragma once
// The clipboard in place of the window system's registered formats: private data travels
// as bytes under MIME types of our own ("application/x-zendrix-..."), beside images and text.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace zd::zwischenablage {

// Replaces the clipboard with the given parts (any of them may be empty).
void setzen(const std::vector<std::pair<QString, QByteArray>> &daten, const QImage &bild = {},
            const QString &text = {});
void setDaten(const QString &mimeTyp, const QByteArray &bytes);
void setBild(const QImage &bild);
void setText(const QString &text);

bool hat(const QString &mimeTyp);
// Empty when the clipboard holds nothing of that type.
QByteArray daten(const QString &mimeTyp);
bool hatBild();
QImage bild();
QString text();
void leeren();

} // namespace zd::zwischenablage
