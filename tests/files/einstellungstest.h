#pragma once
// Fixture of the settings tests: the settings file lives in a fresh temporary folder (given
// as the "-i" folder), numbers are written with a pinned decimal separator, and the dialogs
// answer from a script.
#include "files/einstellungsdatei.h"
#include "files/einstellungsgruppen.h"
#include "core/zahlformat.h"
#include "platform/cp1252.h"
#include "files/einstellungstabellen.h"
#include "platform/testdialoge.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class Einstellungstest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        inidateinamezuruecksetzen();
        inidateiname(); // the command line is scanned once; the folder below replaces it
        einstellungsordner = ordner.path() + QLatin1Char('/');
        einstellungsordnergesetzt = true;
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
        dialoge = std::make_unique<zd::TestDialoge>();
    }
    void TearDown() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        inidateinamezuruecksetzen();
    }
    // Puts text (UTF-8 here, cp1252 on disk, lines joined by CR LF) into the settings file.
    void dateischreiben(const QString &text)
    {
        QFile f(inidateiname());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QString t = text;
        t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        f.write(zd::stringToCp1252(t));
    }
    QByteArray dateibytes()
    {
        QFile f(inidateiname());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir ordner;
    std::unique_ptr<zd::TestDialoge> dialoge;
};
