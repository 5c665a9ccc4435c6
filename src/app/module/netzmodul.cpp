// The update check's download, in a library of its own (libzdnetz.so): the start does without
// the network library and the ones it brings in.
#include <QByteArray>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QTimer>
#include <QUrl>

// What the address gives within frist milliseconds; false when it gives nothing in time or fails.
extern "C" Q_DECL_EXPORT bool zdnetzladen(const QString &url, int frist, QByteArray &aus)
{
    QNetworkAccessManager netz;
    QNetworkReply *antwort = netz.get(QNetworkRequest(QUrl(url)));
    QEventLoop warten;
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&uhr, &QTimer::timeout, &warten, &QEventLoop::quit);
    QObject::connect(antwort, &QNetworkReply::finished, &warten, &QEventLoop::quit);
    uhr.start(frist);
    warten.exec();
    const bool ok = antwort->isFinished() && antwort->error() == QNetworkReply::NoError;
    aus = ok ? antwort->readAll() : QByteArray();
    antwort->abort();
    antwort->deleteLater();
    return ok;
}
