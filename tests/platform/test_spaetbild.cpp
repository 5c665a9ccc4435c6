#include <gtest/gtest.h>

#include "platform/spaetbild.h"

#include "common/ohnefaeden.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace {

const char *const kKreis = R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">
<circle cx="12" cy="12" r="9" fill="#3070c0" stroke="#102040" stroke-width="1.5" opacity="0.8"/>
<path d="M4 20 L20 4" stroke="#c03030" stroke-width="2"/></svg>)";
// wider than high, so sizes are fitted
const char *const kBalken = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16">
<rect x="1" y="2" width="30" height="12" fill="#20a040"/><text x="3" y="12" font-size="9">A</text></svg>)";

struct Spaetbild : ::testing::Test {
    QTemporaryDir ordner;

    QString datei(const char *name, const char *inhalt)
    {
        const QString pfad = ordner.filePath(QString::fromLatin1(name));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
    static QImage bild(const QPixmap &p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }
    static QImage gemalt(const QIcon &icon, qreal dpr, QIcon::Mode m, QIcon::State z)
    {
        QImage ziel(QSize(40, 30) * dpr, QImage::Format_ARGB32);
        ziel.setDevicePixelRatio(dpr);
        ziel.fill(Qt::white);
        QPainter p(&ziel);
        icon.paint(&p, QRect(3, 2, 30, 24), Qt::AlignCenter, m, z);
        return ziel;
    }
    static QByteArray gespeichert(const QIcon &icon)
    {
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s << icon;
        return bytes;
    }
};

// Every way of asking an icon for its picture gives the same answer from the late icon as from
// the one QIcon::addFile builds: both states of a switch, every mode, device-pixel ratios 1 and 2.
// Drawn ahead at 24 x 24, by helper threads or where the picture is first asked for (also where
// no thread can start), the answers are the same.
TEST_F(Spaetbild, AnswersAsTheIconQtBuilds)
{
    const QString kreis = datei("kreis.svg", kKreis);
    const QString balken = datei("balken.svg", kBalken);
    struct Fall {
        const char *name;
        QString erste, zweite; // zweite: the released state's own picture
    };
    const Fall faelle[] = {{"one picture", kreis, {}}, {"switch", kreis, balken}, {"fitted", balken, {}}};
    struct Vorlauf {
        const char *name;
        QSize groesse;
        int faeden;
        bool ohnefaeden = false;
    };
    for (const Vorlauf vorlauf : {Vorlauf{"", QSize(), 0}, Vorlauf{" drawn ahead here", QSize(24, 24), 0},
                                  Vorlauf{" drawn ahead by threads", QSize(24, 24), 2},
                                  Vorlauf{" where no thread starts", QSize(24, 24), 2, true}})
        for (const Fall &fall : faelle) {
            const std::string name = std::string(fall.name) + vorlauf.name;
            const QIcon::State erster = fall.zweite.isEmpty() ? QIcon::Off : QIcon::On;
            QIcon eifrig;
            eifrig.addFile(fall.erste, QSize(), QIcon::Normal, erster);
            QIcon spaet = zd::spaetbild(fall.erste, QSize(), QIcon::Normal, erster, vorlauf.groesse);
            if (!fall.zweite.isEmpty()) {
                eifrig.addFile(fall.zweite, QSize(), QIcon::Normal, QIcon::Off);
                spaet.addFile(fall.zweite, QSize(), QIcon::Normal, QIcon::Off);
            }
            {
                std::optional<zdtest::Ohnefaeden> ohne;
                if (vorlauf.ohnefaeden) {
                    ohne.emplace();
                    ASSERT_TRUE(ohne->wirksam());
                }
                zd::spaetbildervorzeichnen(vorlauf.faeden);
                zd::spaetbildervorzeichnenabwarten();
            }
            ASSERT_FALSE(eifrig.isNull()) << name;
            EXPECT_FALSE(spaet.isNull()) << name;
            for (QIcon::Mode m : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                for (QIcon::State z : {QIcon::Off, QIcon::On}) {
                    const std::string wo = name + " mode " + std::to_string(m) + " state " + std::to_string(z);
                    for (qreal dpr : {1.0, 2.0})
                        for (QSize g : {QSize(24, 24), QSize(16, 16), QSize(40, 20)}) {
                            const QPixmap a = eifrig.pixmap(g, dpr, m, z), b = spaet.pixmap(g, dpr, m, z);
                            ASSERT_FALSE(a.isNull()) << wo;
                            EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio()) << wo;
                            EXPECT_EQ(bild(a), bild(b)) << wo << " dpr " << dpr << " " << g.width() << "x" << g.height();
                        }
                    for (qreal dpr : {1.0, 2.0})
                        EXPECT_EQ(gemalt(eifrig, dpr, m, z), gemalt(spaet, dpr, m, z)) << wo << " painted at dpr " << dpr;
                    for (QSize g : {QSize(40, 20), QSize(24, 24)})
                        EXPECT_EQ(eifrig.actualSize(g, m, z), spaet.actualSize(g, m, z)) << wo;
                    EXPECT_EQ(eifrig.availableSizes(m, z), spaet.availableSizes(m, z)) << wo;
                }
            EXPECT_EQ(eifrig.name(), spaet.name()) << name;
            EXPECT_EQ(gespeichert(eifrig), gespeichert(spaet)) << name;
        }
}

// A picture drawn ahead by the threads is the one of the file as it was then: changed after,
// the file shows at other sizes, which are read when first asked for, while copies of the icon
// keep the picture drawn ahead. A file of another mode leaves every answer to Qt's engine.
TEST_F(Spaetbild, ThreadsDrawThePictureAheadOfItsFirstPaint)
{
    const QString pfad = datei("vorher.svg", kKreis);
    const QIcon spaet = zd::spaetbild(pfad, QSize(), QIcon::Normal, QIcon::Off, QSize(24, 24));
    QIcon anders = zd::spaetbild(pfad, QSize(), QIcon::Normal, QIcon::Off, QSize(24, 24));
    anders.addFile(pfad, QSize(), QIcon::Disabled, QIcon::Off);
    QIcon vorher;
    vorher.addFile(pfad);
    const QImage vorhernormal = bild(vorher.pixmap(QSize(24, 24))), vorhergrau = bild(vorher.pixmap(QSize(24, 24), QIcon::Disabled));
    zd::spaetbildervorzeichnen(2);
    zd::spaetbildervorzeichnenabwarten();
    datei("vorher.svg", kBalken);
    QIcon nachher;
    nachher.addFile(pfad);
    ASSERT_NE(vorhernormal, bild(nachher.pixmap(QSize(24, 24))));
    const QIcon kopie = spaet;
    for (const QIcon &icon : {spaet, kopie}) {
        EXPECT_EQ(bild(icon.pixmap(QSize(24, 24))), vorhernormal);
        EXPECT_EQ(bild(icon.pixmap(QSize(24, 24), QIcon::Disabled)), vorhergrau);
        for (QIcon::Mode m : {QIcon::Normal, QIcon::Disabled})
            EXPECT_EQ(bild(icon.pixmap(QSize(16, 16), m)), bild(nachher.pixmap(QSize(16, 16), m))) << m;
    }
    EXPECT_EQ(bild(anders.pixmap(QSize(24, 24))), bild(nachher.pixmap(QSize(24, 24))));
}

// Every picture the program ships, at the sizes its windows ask for, asked for in every mode and
// state while the threads draw them ahead, is the one Qt's own icon of the file shows; a switch's
// pair of files as well.
TEST_F(Spaetbild, EveryShippedPictureDrawnAheadIsQtsOwn)
{
    QStringList dateien;
    QDirIterator it(QCoreApplication::applicationDirPath() + QStringLiteral("/icons"), {QStringLiteral("*.svg")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien << it.next();
    ASSERT_GT(dateien.size(), 300);
    struct Paar {
        QIcon eifrig, spaet;
        QString name;
    };
    std::vector<Paar> paare;
    for (const QSize g : {QSize(24, 24), QSize(20, 20)}) {
        for (const QString &d : dateien) {
            const QString aus = d.chopped(4) + QStringLiteral("_aus.svg");
            const bool schalter = dateien.contains(aus);
            const QIcon::State erster = schalter ? QIcon::On : QIcon::Off;
            Paar p{QIcon(), zd::spaetbild(d, QSize(), QIcon::Normal, erster, g), QFileInfo(d).fileName()};
            p.eifrig.addFile(d, QSize(), QIcon::Normal, erster);
            if (schalter) {
                p.eifrig.addFile(aus, QSize(), QIcon::Normal, QIcon::Off);
                p.spaet.addFile(aus, QSize(), QIcon::Normal, QIcon::Off);
            }
            paare.push_back(std::move(p));
        }
        zd::spaetbildervorzeichnen(3);
        for (const Paar &p : paare)
            for (QIcon::Mode m : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                for (QIcon::State z : {QIcon::Off, QIcon::On})
                    ASSERT_EQ(bild(p.eifrig.pixmap(g, m, z)), bild(p.spaet.pixmap(g, m, z)))
                        << p.name.toStdString() << " " << g.width() << " mode " << m << " state " << z;
        zd::spaetbildervorzeichnenabwarten();
        paare.clear();
    }
}

// A copy that gets a file of its own is a clone of the engine, read or unread; the original
// keeps its pictures.
TEST_F(Spaetbild, CopiesKeepTheirOwnFiles)
{
    const QString kreis = datei("kreis.svg", kKreis);
    const QString balken = datei("balken.svg", kBalken);
    for (bool vorhergelesen : {false, true}) {
        QIcon eifrig, spaet = zd::spaetbild(kreis);
        eifrig.addFile(kreis);
        if (vorhergelesen)
            spaet.pixmap(QSize(24, 24));
        QIcon eifrigkopie = eifrig, spaetkopie = spaet;
        eifrigkopie.addFile(balken, QSize(), QIcon::Disabled);
        spaetkopie.addFile(balken, QSize(), QIcon::Disabled);
        for (QIcon::Mode m : {QIcon::Normal, QIcon::Disabled}) {
            EXPECT_EQ(bild(eifrig.pixmap(QSize(24, 24), m)), bild(spaet.pixmap(QSize(24, 24), m))) << vorhergelesen;
            EXPECT_EQ(bild(eifrigkopie.pixmap(QSize(24, 24), m)), bild(spaetkopie.pixmap(QSize(24, 24), m)))
                << vorhergelesen;
        }
        EXPECT_NE(bild(spaet.pixmap(QSize(24, 24), QIcon::Disabled)), bild(spaetkopie.pixmap(QSize(24, 24), QIcon::Disabled)));
    }
}

// The file is read when the picture is first needed: one written only after the icon was made
// shows, where Qt's own icon, having read it at once, stays empty.
TEST_F(Spaetbild, ReadsTheFileWhenFirstDrawn)
{
    const QString pfad = datei("spaeter.svg", "");
    QIcon eifrig;
    eifrig.addFile(pfad);
    const QIcon spaet = zd::spaetbild(pfad);
    datei("spaeter.svg", kKreis);
    QIcon jetzt;
    jetzt.addFile(pfad);
    EXPECT_TRUE(eifrig.isNull());
    ASSERT_FALSE(jetzt.isNull());
    EXPECT_EQ(bild(jetzt.pixmap(QSize(24, 24))), bild(spaet.pixmap(QSize(24, 24))));
}

} // namespace
