#include "app/dauerformen.h"
#include "app/fenster.h"
#include "core/meldungen.h"
#include "platform/bildformate.h"
#include "platform/schriftkonfiguration.h"
#include "platform/sprache.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char **argv)
{
    zd::schriftkonfigurationvorladen();
    // Qt's file dialog writes its dates in the system's time format; numbers keep the user's.
    if (qEnvironmentVariableIsEmpty("LC_ALL"))
        qputenv("LC_TIME", "de_DE.UTF-8");
    QApplication app(argc, argv);
    zd::bildformatevorladen();
    QApplication::setApplicationName(QStringLiteral("Zendrix"));
    QTranslator qtuebersetzung;
    zd::qtuebersetzungenladen(qtuebersetzung);
    systemtexteladen();
    TFenster fenster(QApplication::arguments());
    dauerformenerzeugen(&fenster);
    if (fenster.programmbeenden())
        return 0;
    fenster.show();
    return app.exec();
}
