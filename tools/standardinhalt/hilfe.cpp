// The help pages: one short page per help topic the main window opens from its buttons and
// menus, with hand-written steps for the everyday commands, and the reference of the macro
// words, one page per word of the editor's list "Befehle".
#include "standardinhalt.h"

#include "app/fenster.h"
#include "files/einstellungsdatei.h"
#include "macro/TMakroeditor.h"
#include "macro/makrocompiler.h"
#include "platform/registrierung.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

namespace standardinhalt {

namespace {

struct Wort {
    const char *wort, *operanden, *ergebnis, *text, *beispiel;
};
#include "makroworte.inc"

struct Thema {
    int nummer;
    const char *titel, *text, *schritte, *optionen;
};
#include "hilfethemen.inc"

struct Familie {
    int von, bis;
    const char *text, *schritte, *optionen;
};
#include "hilfefamilien.inc"

const Familie *familie(int thema)
{
    for (const Familie &f : kFamilien)
        if (thema >= f.von && thema <= f.bis)
            return &f;
    return nullptr;
}

QString html(const QString &t) { return t.toHtmlEscaped(); }

QString seite(const QString &titel, const QString &inhalt)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                          "<style>body{font-family:sans-serif;max-width:46em;margin:1em auto;line-height:1.4}"
                          "code,pre{background:#f2f2f2}td,th{padding:2px 8px;text-align:left;vertical-align:top}</style>\n"
                          "</head>\n<body>\n<h1>%1</h1>\n%2<p><a href=\"index.html\">Inhalt</a></p>\n</body>\n</html>\n")
        .arg(html(titel), inhalt);
}

bool schreiben(const QString &pfad, const QString &text)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

QString liste(const char *text)
{
    QString r;
    for (const QString &z : QString::fromUtf8(text).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        r += QStringLiteral("<li>") + html(z) + QStringLiteral("</li>\n");
    return r;
}

QString abschnitte(const char *text, const char *schritte, const char *optionen)
{
    QString inhalt = QStringLiteral("<p>%1</p>\n").arg(html(QString::fromUtf8(text)));
    if (*schritte)
        inhalt += QStringLiteral("<h2>Schritte</h2>\n<ol>\n") + liste(schritte) + QStringLiteral("</ol>\n");
    if (*optionen)
        inhalt += QStringLiteral("<h2>Optionen</h2>\n<ul>\n") + liste(optionen) + QStringLiteral("</ul>\n");
    return inhalt;
}

// The topics the main window's buttons and menu entries open (their "tag"), with their caption.
QMap<int, QString> fensterthemen()
{
    QTemporaryDir ordner;
    zd::Registrierung::setStandardDatei(ordner.filePath(QStringLiteral("registry.ini")));
    inidateinamezuruecksetzen();
    einstellungsordner = ordner.path() + QLatin1Char('/');
    einstellungsordnergesetzt = true;
    QMap<int, QString> themen;
    {
        auto f = std::make_unique<TFenster>(QStringList{QStringLiteral("zendrix")});
        for (QObject *o : f->findChildren<QObject *>()) {
            const int tag = o->property("tag").toInt();
            if (tag <= 0)
                continue;
            QString titel = o->property("toolTip").toString();
            if (titel.isEmpty())
                titel = o->property("text").toString();
            titel.remove(QLatin1Char('&'));
            titel = titel.trimmed();
            if (!titel.isEmpty() && (!themen.contains(tag) || themen[tag].size() > titel.size()))
                themen[tag] = titel;
            else if (!themen.contains(tag))
                themen[tag] = QString();
        }
    }
    inidateinamezuruecksetzen();
    return themen;
}

} // namespace

QStringList hilfeschreiben(const QString &daten)
{
    const QString ordner = daten + QStringLiteral("/help/");
    QDir().mkpath(ordner);
    QStringList fehler;

    // ---- the macro words
    QMap<QString, const Wort *> worte;
    for (const Wort &w : kWorte)
        worte[QString::fromUtf8(w.wort)] = &w;
    QString uebersicht = QStringLiteral("<p>Der Makroeditor listet unter \"Befehle\" alle Wörter der Makrosprache. "
                                        "Wählen Sie ein Wort und drücken Sie \"Hilfe\", um seine Seite zu öffnen. "
                                        "Operanden werden vor dem Wort auf den Stapel gelegt, der oberste zuletzt.</p>\n"
                                        "<table>\n<tr><th>Wort</th><th>Operanden</th><th>Ergebnis</th></tr>\n");
    for (const QString &wort : makrobefehlsworte()) {
        const Wort *w = worte.value(wort.toUpper());
        if (!w) {
            fehler << QStringLiteral("Makrowort ohne Erklärung: ") + wort;
            continue;
        }
        const int kontext = TMakroeditor::hilfekontext(wort);
        const QString datei = QString::number(kontext) + QStringLiteral(".html");
        uebersicht += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                          .arg(kontext >= 0 ? QStringLiteral("<a href=\"%1\">%2</a>").arg(datei, html(wort)) : html(wort),
                               html(QString::fromUtf8(w->operanden)), html(QString::fromUtf8(w->ergebnis)));
        if (kontext < 0)
            continue;
        QString inhalt = QStringLiteral("<p>%1</p>\n<table>\n<tr><th>Operanden</th><td>%2</td></tr>\n"
                                        "<tr><th>Ergebnis</th><td>%3</td></tr>\n</table>\n<h2>Beispiel</h2>\n<pre>%4</pre>\n"
                                        "<p><a href=\"19999.html\">Alle Wörter der Makrosprache</a></p>\n")
                             .arg(html(QString::fromUtf8(w->text)),
                                  *w->operanden ? html(QString::fromUtf8(w->operanden)) : QStringLiteral("keine"),
                                  *w->ergebnis ? html(QString::fromUtf8(w->ergebnis)) : QStringLiteral("keines"),
                                  html(QString::fromUtf8(w->beispiel)));
        if (!schreiben(ordner + datei, seite(QStringLiteral("Makrowort ") + wort, inhalt)))
            fehler << datei;
    }
    uebersicht += QStringLiteral("</table>\n");
    if (!schreiben(ordner + QStringLiteral("19999.html"), seite(QStringLiteral("Makroeditor und Makrosprache"), uebersicht)))
        fehler << QStringLiteral("19999.html");

    // ---- the commands
    QMap<int, const Thema *> texte;
    for (const Thema &t : kThemen)
        texte[t.nummer] = &t;
    QMap<int, QString> themen = fensterthemen();
    for (const Thema &t : kThemen)
        themen.insert(t.nummer, QString::fromUtf8(t.titel));
    QString index = QStringLiteral("<p>Wählen Sie ein Thema. Im Hilfemodus öffnet ein Klick auf eine Schaltfläche "
                                   "oder einen Menübefehl die Seite dieses Befehls.</p>\n<ul>\n"
                                   "<li><a href=\"19999.html\">Makroeditor und Makrosprache</a></li>\n");
    for (auto it = themen.cbegin(); it != themen.cend(); ++it) {
        const Thema *t = texte.value(it.key());
        const QString titel = t ? QString::fromUtf8(t->titel) : it.value().isEmpty() ? QStringLiteral("Befehl %1").arg(it.key()) : it.value();
        QString inhalt;
        if (t) {
            inhalt = abschnitte(t->text, t->schritte, t->optionen);
        } else if (const Familie *f = familie(it.key())) {
            inhalt = abschnitte(f->text, f->schritte, f->optionen);
        } else {
            inhalt = QStringLiteral("<p>%1</p>\n<p>Der Befehl fragt in der Statuszeile nach den Punkten, die er braucht; "
                                    "die rechte Maustaste oder Esc bricht ihn ab. Seine Einstellungen stehen in der "
                                    "Werkzeugleiste, solange er aktiv ist.</p>\n").arg(html(titel));
        }
        const QString datei = QString::number(it.key()) + QStringLiteral(".html");
        if (!schreiben(ordner + datei, seite(titel, inhalt)))
            fehler << datei;
        index += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(datei, html(titel));
    }
    index += QStringLiteral("</ul>\n");
    if (!schreiben(ordner + QStringLiteral("index.html"), seite(QStringLiteral("Zendrix-Hilfe"), index)))
        fehler << QStringLiteral("index.html");
    return fehler;
}

} // namespace standardinhalt
