#include "platform/textfelder.h"

#include <QMimeData>

namespace zd {

namespace {
bool leer(const QMimeData *quelle) { return !quelle || quelle->formats().isEmpty(); }
} // namespace

void Textfeld::insertFromMimeData(const QMimeData *quelle)
{
    if (!leer(quelle))
        QTextEdit::insertFromMimeData(quelle);
}

void Klartextfeld::insertFromMimeData(const QMimeData *quelle)
{
    if (!leer(quelle))
        QPlainTextEdit::insertFromMimeData(quelle);
}

} // namespace zd
