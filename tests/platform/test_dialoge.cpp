#include <gtest/gtest.h>

#include "platform/testdialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlatformSurfaceEvent>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

using namespace zd;

TEST(Dialoge, TheScriptAnswersInOrderAndRecordsWhatWasAsked)
{
    TestDialoge dlg;
    dlg.knopf(Knopf::Ja).datei(QStringLiteral("/tmp/plan")).text(QStringLiteral("Erdgeschoss")).farbe(std::nullopt);
    EXPECT_TRUE(frage(QStringLiteral("Zeichnung speichern?")));
    DateiAnfrage a;
    a.titel = QStringLiteral("Speichern unter");
    a.standardEndung = QStringLiteral("zdz");
    const auto w = dialoge().dateiSpeichern(a);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->datei(), QStringLiteral("/tmp/plan.zdz"));
    EXPECT_EQ(dialoge().eingabe(QStringLiteral("Blatt"), QStringLiteral("Name:"), {}), QStringLiteral("Erdgeschoss"));
    EXPECT_EQ(dialoge().farbe(0xFF), std::nullopt);
    EXPECT_EQ(dlg.offen(), 0);
    EXPECT_EQ(dlg.meldungen(), QStringList({QStringLiteral("Zeichnung speichern?")}));
    ASSERT_EQ(dlg.fragen().size(), 4u);
    EXPECT_EQ(dlg.fragen()[0].titel, QStringLiteral("Bestätigen"));
    EXPECT_EQ(dlg.fragen()[0].meldung.knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(dlg.fragen()[1].art, TestDialoge::Art::Speichern);
    EXPECT_EQ(dlg.fragen()[1].datei.titel, QStringLiteral("Speichern unter"));
    EXPECT_TRUE(dlg.fehler().isEmpty());
}

TEST(Dialoge, AQuestionTheScriptDoesNotAnswerFailsLoudly)
{
    TestDialoge dlg;
    EXPECT_THROW(fehlermeldung(QStringLiteral("Datei fehlt")), UnbeantworteteFrage);
    dlg.datei(QStringLiteral("/tmp/x"));
    EXPECT_THROW(meldung(QStringLiteral("falsche Art")), UnbeantworteteFrage);
    TestDialoge dlg2;
    dlg2.knopf(Knopf::Ja);
    EXPECT_THROW(meldung(QStringLiteral("nur OK"), Symbol::Info, Knoepfe::Ok), UnbeantworteteFrage);
    EXPECT_EQ(dlg.fehler().size(), 2);
    EXPECT_EQ(dlg2.fehler().size(), 1);
    EXPECT_TRUE(dlg.fehler()[0].contains(QStringLiteral("Datei fehlt")));
}

TEST(Dialoge, WithoutAScriptTheOffscreenServiceRefusesAndAResponderRestoresTheOneBefore)
{
    EXPECT_THROW(dialoge().ordnerWaehlen(QStringLiteral("Ordner"), {}), UnbeantworteteFrage);
    {
        TestDialoge aussen;
        aussen.knopf(Knopf::Ok);
        {
            TestDialoge innen;
            innen.knopf(Knopf::Abbrechen);
            EXPECT_EQ(meldung(QStringLiteral("a"), Symbol::Warnung, Knoepfe::OkAbbrechen), Knopf::Abbrechen);
        }
        EXPECT_EQ(meldung(QStringLiteral("b")), Knopf::Ok);
        EXPECT_EQ(aussen.meldungen(), QStringList({QStringLiteral("b")}));
    }
    EXPECT_THROW(frage(QStringLiteral("c")), UnbeantworteteFrage);
}

TEST(Dialoge, PrinterAnswersSetUpThePrinter)
{
    TestDialoge dlg;
    dlg.drucker(DruckerWahl{{}, 3, true}).drucker(std::nullopt);
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    EXPECT_TRUE(dialoge().drucker(p));
    EXPECT_EQ(p.copyCount(), 3);
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_FALSE(dialoge().drucker(p));
}

TEST(Dialoge, FiltersAndDefaultExtensions)
{
    EXPECT_EQ(qtFilter(QStringLiteral("Zeichnungen (*.zdz)|*.ZDZ;*.zei|Alle Dateien|*.*")),
              QStringList({QStringLiteral("Zeichnungen (*.zdz) (*.ZDZ *.zdz *.zei *.ZEI)"), QStringLiteral("Alle Dateien (*)")}));
    EXPECT_TRUE(qtFilter(QString()).isEmpty());
    const struct { const char *datei, *endung, *ergebnis; } faelle[] = {
        {"/a/plan", "zdz", "/a/plan.zdz"}, {"/a/plan.bak", "zdz", "/a/plan.bak"},
        {"/a.b/plan", "zdz", "/a.b/plan.zdz"}, {"/a/plan", "", "/a/plan"}, {"", "zdz", ""},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(mitStandardEndung(QString::fromLatin1(f.datei), QString::fromLatin1(f.endung)), f.ergebnis) << f.datei;
}

TEST(Dialoge, TheQtMessageBoxShowsGermanButtonsAndReportsTheOnePressed)
{
    QStringList gesehen;
    QString titel;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        titel = box->windowTitle();
        for (QAbstractButton *b : box->buttons())
            gesehen << b->text();
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QStringLiteral("&Nein"))
                b->click();
    });
    QtDialoge qt;
    Meldung m;
    m.text = QStringLiteral("Änderungen speichern?");
    m.symbol = Symbol::Frage;
    m.knoepfe = Knoepfe::JaNeinAbbrechen;
    m.mitHilfe = true;
    EXPECT_EQ(qt.meldung(m), Knopf::Nein);
    gesehen.sort();
    EXPECT_EQ(gesehen, QStringList({"&Hilfe", "&Ja", "&Nein", "Abbrechen"}));
    EXPECT_EQ(titel, QStringLiteral("Bestätigen"));

    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->setTextValue(QStringLiteral("Obergeschoss"));
        d->accept();
    });
    EXPECT_EQ(qt.eingabe(QStringLiteral("Blatt"), QStringLiteral("Name:"), QStringLiteral("x")), QStringLiteral("Obergeschoss"));
}

// A form laid out by its layout that lets events run while it is shown, as forms drawing a
// preview in their show handler do; it notes the size its window was made at and, once its
// dialog loop runs, the size it shows at, and closes.
class Vorschauform : public QDialog {
public:
    explicit Vorschauform(QWidget *eltern) : QDialog(eltern)
    {
        auto *l = new QVBoxLayout(this);
        auto *bild = new QLabel(this);
        bild->setMinimumSize(480, 240);
        l->addWidget(bild);
    }
    QSize fensterbeimerzeugen, gezeigt;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent *>(e)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            fensterbeimerzeugen = windowHandle()->geometry().size();
        return QDialog::event(e);
    }
    void showEvent(QShowEvent *e) override
    {
        QDialog::showEvent(e);
        QCoreApplication::processEvents();
        QTimer::singleShot(0, this, [this] {
            gezeigt = windowHandle()->geometry().size();
            accept();
        });
    }
};

TEST(Dialoge, AFormShownByTheQtServiceHasItsWindowMadeAtTheSizeItsLayoutGives)
{
    // Under X a window made at the default size and resized after takes that size back when
    // the form lets events run while it is shown, so its window must be made at its size.
    QtDialoge qt;
    QWidget fenster; // forms are made with the main window as their parent
    fenster.resize(800, 600);
    fenster.show();
    Vorschauform form(&fenster);
    EXPECT_EQ(qt.form(form), QDialog::Accepted);
    EXPECT_GE(form.gezeigt.width(), 480);
    EXPECT_GE(form.gezeigt.height(), 240);
    EXPECT_EQ(form.fensterbeimerzeugen, form.gezeigt);

    // A form its code sized keeps that size.
    Vorschauform fest(&fenster);
    fest.resize(900, 700);
    qt.form(fest);
    EXPECT_EQ(fest.gezeigt, QSize(900, 700));
}

TEST(Dialoge, WithoutADisplayAnOkMessageGoesToStderrAndAQuestionIsRefused)
{
    // No service installed: the program's own under the offscreen platform.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(meldung(QStringLiteral("Startfehler 3"), Symbol::Fehler), Knopf::Ok);
    const std::string aus = testing::internal::GetCapturedStderr();
    EXPECT_NE(aus.find("Fehler: Startfehler 3"), std::string::npos) << aus;
    EXPECT_THROW(frage(QStringLiteral("Weiter?")), UnbeantworteteFrage);
}

// The open dialog's preview pane asks for a picture at its own size and captions it with the whole
// picture's size, which a reduced picture no longer has.
TEST(Dialoge, ThePreviewPaneShowsAReducedPictureCaptionedWithTheWholeSize)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("scan.tif"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QSize gefragt;
    DateiAnfrage a;
    a.titel = QStringLiteral("Importieren");
    a.ordner = ordner.path();
    a.vorschau = [&](const QString &p, QSize rahmen) {
        gefragt = rahmen;
        QImage b(400, 300, QImage::Format_RGB888);
        b.fill(Qt::red);
        return p == pfad ? Vorschaubild{b, QSize(6708, 5031)} : Vorschaubild{};
    };
    QString text;
    QSize gezeigt;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto *bild = d->findChild<QLabel *>(QStringLiteral("Vorschaubild"));
        auto *beschriftung = d->findChild<QLabel *>(QStringLiteral("Vorschautext"));
        ASSERT_TRUE(bild && beschriftung);
        // What the dialog tells when the user goes to the file in its list.
        Q_EMIT d->currentChanged(pfad);
        text = beschriftung->text();
        gezeigt = bild->pixmap().size();
        d->reject();
    });
    QtDialoge qt;
    EXPECT_FALSE(qt.dateiOeffnen(a));
    EXPECT_EQ(gefragt, QSize(200, 200));
    EXPECT_EQ(text, QStringLiteral(" (6708x5031)"));
    EXPECT_EQ(gezeigt, QSize(200, 150));
}
