#include "platform/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zd {

bool qtuebersetzungenladen(QTranslator &uebersetzer)
{
    // Month names, file types and the like follow the locale, not the translations.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (!uebersetzer.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&uebersetzer);
}

} // namespace zd
