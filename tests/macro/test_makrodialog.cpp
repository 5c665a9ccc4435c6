#include "makrotest.h"

#include "core/hauptfensterzustand.h"
#include "core/objektliste.h"
#include "macro/makrodialogzustand.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using zdtest::Makrotest;

// Works the macro's dialog as a user would once it is shown (the run lets events run before).
void bedienen(const std::function<void(QDialog &)> &handeln)
{
    auto *t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, handeln] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w); d && d->objectName() == QLatin1String("Makrodialog") && d->isVisible()) {
                t->stop();
                t->deleteLater();
                // focus events reach the controls only once the dialog is the active window,
                // which can take a moment on a loaded machine
                d->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(d));
                handeln(*d);
                return;
            }
    });
    t->start();
}

TEST_F(Makrotest, ADialogWritesItsResultsWhenAButtonIsPressed)
{
    bedienen([](QDialog &d) {
        d.findChildren<QLineEdit *>().value(0)->setText(QStringLiteral("Wand"));
        d.findChildren<QCheckBox *>().value(0)->setChecked(true);
        QPushButton *zweiter = nullptr;
        for (QPushButton *b : d.findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Abbrechen"))
                zweiter = b;
        QTest::mouseClick(zweiter, Qt::LeftButton);
    });
    laufen(QStringLiteral("(Test) 300 200 BEGINDIALOG (Name:) 10 10 LABEL 100 60 10 EDIT "
                          "(mit Tür) 10 40 CHECKBOX OK 10 80 BUTTON hilfe.txt 90 80 HELPBUTTON "
                          "Abbrechen 170 80 BUTTON abbruch SETALIAS ENDDIALOG rkbutton rkedit1 rkcheck1 abbruch"));
    EXPECT_EQ(stapel(), (QStringList{"3", "Wand", "-1", "3"}));
    EXPECT_EQ(makroeditoroffen, 0);

    // The close box writes no element values.
    bedienen([](QDialog &d) { d.close(); });
    laufen(QStringLiteral("(Test) 200 100 BEGINDIALOG 80 10 10 EDIT OK 10 40 BUTTON ENDDIALOG rkbutton rkedit1"));
    EXPECT_EQ(stapel(), (QStringList{"0", "rkedit1"}));

    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("(A) 100 100 BEGINDIALOG (B) 100 100 BEGINDIALOG"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("BEGINDIALOG innerhalb von Dialogdefintionen nicht erlaubt"));
    EXPECT_EQ(makroeditoroffen, 0);
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("OK 10 10 BUTTON"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("BUTTON außerhalb von Dialogdefintionen nicht erlaubt"));
}

QPushButton *knopf(QDialog &d, const QString &text)
{
    for (QPushButton *b : d.findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

TEST_F(Makrotest, ComboboxTakesItsItemsFromBelowTheFixedOperands)
{
    QStringList items;
    int gewaehlt = -2;
    bedienen([&](QDialog &d) {
        auto *k = d.findChild<QComboBox *>();
        for (int i = 0; i < k->count(); ++i)
            items << k->itemText(i);
        gewaehlt = k->currentIndex();
        QTest::mouseClick(knopf(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    laufen(QStringLiteral("(T) 200 100 BEGINDIALOG (c) (b) (a) 120 10 10 3 COMBOBOX OK 10 40 BUTTON ENDDIALOG rkcombobox1"));
    EXPECT_EQ(items, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(gewaehlt, 0);
    EXPECT_EQ(stapel(), QStringList{"1"});

    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("(T) 200 100 BEGINDIALOG 120 10 10 0 COMBOBOX (x) (y) 120 10 10 3 COMBOBOX"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Zuwenig Parameter für COMBOBOX"));
}

TEST_F(Makrotest, RadioButtonsContainersAndTheirResults)
{
    bool erstergewaehlt = false;
    QWidget *zweiterlabeleltern = nullptr, *frame = nullptr;
    bedienen([&](QDialog &d) {
        const auto r = d.findChildren<QRadioButton *>();
        erstergewaehlt = r.value(0)->isChecked();
        frame = d.findChild<QGroupBox *>();
        for (QLabel *l : d.findChildren<QLabel *>())
            if (l->text() == QStringLiteral("danach"))
                zweiterlabeleltern = l->parentWidget();
        r.value(2)->click();
        QTest::mouseClick(knopf(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    laufen(QStringLiteral("(T) 300 300 BEGINDIALOG (Rahmen) 5 5 290 200 BEGINFRAME 10 20 200 100 BEGINPANEL "
                          "A 5 5 RADIOBUTTON B 5 30 RADIOBUTTON C 5 55 RADIOBUTTON ENDPANEL danach 10 150 LABEL "
                          "ENDFRAME OK 10 250 BUTTON ENDDIALOG rkradiobutton rkbutton"));
    EXPECT_TRUE(erstergewaehlt);
    EXPECT_EQ(zweiterlabeleltern, frame);
    EXPECT_EQ(stapel(), (QStringList{"3", "1"}));

    // SETDEFAULT after RADIOBUTTON names the button to check.
    bedienen([](QDialog &d) { QTest::mouseClick(knopf(d, QStringLiteral("OK")), Qt::LeftButton); });
    laufen(QStringLiteral("(T) 300 300 BEGINDIALOG A 5 5 RADIOBUTTON B 5 30 RADIOBUTTON 2 SETDEFAULT "
                          "OK 10 250 BUTTON ENDDIALOG rkradiobutton"));
    EXPECT_EQ(stapel(), QStringList{"2"});

    const struct {
        const char *quelle, *meldung;
    } fehler[] = {
        {"(T) 100 100 BEGINDIALOG ENDFRAME", "Endframe ohne Beginframe."},
        {"(T) 100 100 BEGINDIALOG ENDPANEL", "Endpanel ohne Beginpanel."},
        {"(T) 100 100 BEGINDIALOG (a) 0 0 50 50 BEGINFRAME (b) 0 0 50 50 BEGINFRAME",
         "Verschachtelte Frames oder Panels sind nicht möglich."},
        {"(T) 100 100 BEGINDIALOG 0 0 50 50 BEGINPANEL 0 0 50 50 BEGINPANEL",
         "Verschachtelte Frames oder Panels sind nicht möglich."},
        {"ENDDIALOG", "ENDDIALOG außerhalb von Dialogdefintionen nicht erlaubt"},
    };
    for (const auto &f : fehler) {
        dialoge.knopf(zd::Knopf::Ok);
        laufen(QString::fromUtf8(f.quelle));
        EXPECT_EQ(dialoge.meldungen().back(), QString::fromUtf8(f.meldung)) << f.quelle;
        EXPECT_FALSE(makrodialogvorhanden()) << f.quelle;
    }
}

TEST_F(Makrotest, ALiveDialogRunsItsBodyUntilAButtonCloses)
{
    int passe = 0;
    auto *t = new QTimer;
    t->setInterval(2);
    QObject::connect(t, &QTimer::timeout, [&passe, t] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w); d && d->objectName() == QLatin1String("Makrodialog") && d->isVisible()) {
                // Wait for some passes of the body before pressing.
                if (makromodell().variablenwert(QStringLiteral("n")).toInt() < 3)
                    return;
                t->stop();
                t->deleteLater();
                passe = makromodell().variablenwert(QStringLiteral("n")).toInt();
                QTest::mouseClick(knopf(*d, QStringLiteral("Zwei")), Qt::LeftButton);
            }
    });
    t->start();
    laufen(QStringLiteral("/n 0 DEF (T) 200 100 BEGINDIALOG Eins 10 10 BUTTON Zwei 100 10 BUTTON 80 10 50 EDIT "
                          "SHOWLIVEDIALOG /n n 1 ADD DEF (edit) 1 n SETVALUE ENDLIVEDIALOG rkbutton rkedit1 n"));
    ASSERT_EQ(makromodell().stapelzaehler, 3u);
    EXPECT_EQ(stapel().value(0), QStringLiteral("2"));
    EXPECT_GE(passe, 3);
    EXPECT_EQ(stapel().value(1), stapel().value(2)); // the body's last write is the result
    EXPECT_EQ(makrodialoglive, 0);
    EXPECT_FALSE(makrodialogvorhanden());

    // Hiding the form (label 0) ends the loop after one pass; elements are refused in the body.
    laufen(QStringLiteral("(T) 200 100 BEGINDIALOG SHOWLIVEDIALOG (label) 0 0 SETELEMENTVISIBLE ENDLIVEDIALOG fertig"));
    EXPECT_EQ(stapel(), QStringList{"fertig"});
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("(T) 200 100 BEGINDIALOG SHOWLIVEDIALOG (x) 1 1 LABEL ENDLIVEDIALOG"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("LABEL zwischen SHOWLIVEDIALOG und ENDDIALOG nicht erlaubt."));
    EXPECT_FALSE(makrodialogvorhanden());

    // The abort button stops the loop at its next end.
    bedienen([](QDialog &) { makroabbruch = 1; });
    laufen(QStringLiteral("(T) 200 100 BEGINDIALOG SHOWLIVEDIALOG ENDLIVEDIALOG danach"));
    EXPECT_FALSE(makrodialogvorhanden());
    EXPECT_EQ(stapel(), QStringList{});
}

TEST_F(Makrotest, FormatiereZahlWritesFixedDecimalsWithAComma)
{
    const struct {
        const char *text;
        int nachkomma;
        const char *erwartet;
    } faelle[] = {
        {"2.5", 2, "2,50"}, {"1234,567", 1, "1234,6"}, {"3", 0, "3"}, {",5", 2, "0,50"},
        {"", 2, "0,00"},    {"-0.001", 2, "0,00"},     {"7", 4, ""},
    };
    for (const auto &f : faelle) {
        QString t;
        ASSERT_TRUE(formatiereZahl(QString::fromUtf8(f.text), f.nachkomma, t)) << f.text;
        EXPECT_EQ(t, QString::fromUtf8(f.erwartet)) << f.text;
    }
    QString t;
    EXPECT_FALSE(formatiereZahl(QStringLiteral("abc"), 2, t));
}

TEST_F(Makrotest, TheNumericEditFiltersNormalisesAndLimits)
{
    QStringList gezeigt, verlassen;
    QString getippt1, getippt2;
    bool fokusweiter = false;
    bedienen([&](QDialog &d) {
        const auto edits = d.findChildren<TtavrikEdit *>();
        for (auto *e : edits)
            gezeigt << e->text();
        TtavrikEdit *e = edits.value(0);
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, QStringLiteral("abc"));
        getippt1 = e->text();
        QTest::keyClicks(e, QStringLiteral("-1.5"));
        getippt2 = e->text();
        for (const char *text : {"12", "", ",5"}) {
            e->setFocus();
            e->setText(QString::fromUtf8(text));
            edits.value(1)->setFocus();
            verlassen << e->text();
        }
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        fokusweiter = edits.value(1)->hasFocus();
        QTest::mouseClick(knopf(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    laufen(QStringLiteral("(T) 300 200 BEGINDIALOG 80 10 10 2.5 0 10 2 TAVRIKEDIT 80 10 50 2.5 0 10 5 TAVRIKEDIT "
                          "80 10 90 x 0 10 -1 TAVRIKEDIT OK 10 150 BUTTON ENDDIALOG"));
    EXPECT_EQ(gezeigt, (QStringList{"2,50", "2,500", "1"}));
    EXPECT_EQ(getippt1, QString());
    EXPECT_EQ(getippt2, QStringLiteral("-1.5"));
    EXPECT_EQ(verlassen, (QStringList{"10,00", "0,00", "0,50"}));
    EXPECT_TRUE(fokusweiter);
}

TEST_F(Makrotest, ValueWordsReadAndChangeTheElements)
{
    QStringList beobachtet;
    bedienen([&](QDialog &d) {
        const auto edits = d.findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly);
        beobachtet << (edits.value(0)->isVisible() ? "sichtbar" : "verborgen");
        for (QLabel *l : d.findChildren<QLabel *>())
            if (l->text() == QStringLiteral("Titel"))
                beobachtet << QString::number(l->font().pointSize()) + (l->font().bold() ? "b" : "")
                                  + (l->font().underline() ? "u" : "") + (l->font().italic() ? "i" : "");
        auto *g = d.findChild<QTableWidget *>();
        beobachtet << g->item(2, 1)->text() << g->toolTip();
        QTest::mouseClick(knopf(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    laufen(QStringLiteral(
        "(T) 400 300 BEGINDIALOG Titel 10 10 LABEL (x) 80 10 30 1 COMBOBOX (c) (b) (a) 80 10 60 3 COMBOBOX "
        "(Ja) 10 90 CHECKBOX 80 100 90 EDIT 80 200 90 2.5 0 10 2 TAVRIKEDIT "
        "200 80 10 120 3 4 1 1 1 STRINGGRID OK 300 250 BUTTON "
        "(combobox) 2 3 SETVALUE (combobox) 2 GETVALUE (checkbox) 1 (ja) SETVALUE (checkbox) 1 GETVALUE "
        "(EDIT) 1 0 SETELEMENTVISIBLE (label) 1 (-1) 14 (-1) SETELEMENTFONT (label) 1 (-1) (-1) 5 SETELEMENTFONT "
        "(stringgrid) 1 (Hinweis) SETHINT 1 2 3 (B3) SETCELL 1 2 3 GETCELL (tavrikedit) 1 12,5 SETVALUE "
        "(tavrikedit) 1 GETVALUE (misspelt) 1 GETVALUE (image) 1 ISCHANGED ENDDIALOG rkcheck1"));
    EXPECT_EQ(stapel(), (QStringList{"3", "1", "B3", "10", "", "0", "-1"}));
    EXPECT_EQ(beobachtet, (QStringList{"verborgen", "14bu", "B3", "Hinweis"}));

    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("(T) 100 100 BEGINDIALOG 80 1 1 EDIT (edit) (x) GETVALUE"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Alias x bei GETVALUE ist nicht definiert."));

    // A number that designates no element: error 99, the operands stay for GETVALUE.
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("(T) 100 100 BEGINDIALOG (edit) 4 GETVALUE"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Unbekannter Fehler bei GETVALUE"));
    EXPECT_EQ(stapel(), (QStringList{"edit", "4"}));

    // The grid word takes all nine operands.
    laufen(QStringLiteral("1 2 (T) 100 100 BEGINDIALOG 50 50 0 0 2 2 1 1 0 STRINGGRID"));
    EXPECT_EQ(stapel(), (QStringList{"1", "2"}));
}

TEST_F(Makrotest, ChangedFlagsFollowTheFocus)
{
    QStringList flags;
    bedienen([&](QDialog &d) {
        const auto edits = d.findChildren<QLineEdit *>();
        edits.value(0)->setFocus();
        edits.value(0)->setText(QStringLiteral("neu"));
        edits.value(1)->setFocus();
        flags << QString::number(elementgeaendert(edits.value(0)));
        edits.value(0)->setFocus();
        edits.value(1)->setFocus();
        flags << QString::number(elementgeaendert(edits.value(0)));
        QTest::mouseClick(knopf(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    laufen(QStringLiteral("(T) 200 100 BEGINDIALOG 80 10 10 EDIT 80 10 40 EDIT OK 10 70 BUTTON ENDDIALOG"));
    EXPECT_EQ(flags, (QStringList{"1", "0"}));
}

TEST_F(Makrotest, APictureListWithAReportNumberClosesLikeAButton)
{
    QTemporaryDir ordner;
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(ordner.filePath(QStringLiteral("rot.bmp"))));
    makroquellpfad = ordner.path() + QLatin1Char('/');
    for (const char *meldung : {"4", "0"}) {
        bedienen([](QDialog &d) {
            auto *l = d.findChild<QListWidget *>();
            const QRect r = l->visualItemRect(l->item(1));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
            if (d.isVisible())
                QTest::mouseClick(knopf(d, QStringLiteral("OK")), Qt::LeftButton);
        });
        laufen(QStringLiteral("(T) 200 200 BEGINDIALOG rot.bmp rot.bmp 100 100 10 10 30 %1 2 IMAGELISTBOX "
                              "OK 120 10 BUTTON ENDDIALOG rkbutton rklistbox1")
                   .arg(QString::fromLatin1(meldung)));
        EXPECT_EQ(stapel(), (QStringList{meldung == QByteArray("4") ? "4" : "1", "2"})) << meldung;
    }
    // In a live dialog the click only selects.
    bool nochoffen = false;
    bedienen([&](QDialog &d) {
        auto *l = d.findChild<QListWidget *>();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
        makrodienste().pause(5); // the loop runs on
        nochoffen = d.isVisible();
        QTest::mouseClick(knopf(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    laufen(QStringLiteral("(T) 200 200 BEGINDIALOG rot.bmp rot.bmp 100 100 10 10 30 4 2 IMAGELISTBOX "
                          "OK 120 10 BUTTON SHOWLIVEDIALOG ENDLIVEDIALOG rkbutton rklistbox1"));
    EXPECT_TRUE(nochoffen);
    EXPECT_EQ(stapel(), (QStringList{"1", "2"}));

    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("(T) 200 200 BEGINDIALOG fehlt.bmp 0 0 10 10 0 IMAGE weiter"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Es fehlt folgende Datei: ") + makroquellpfad + "fehlt.bmp");
    EXPECT_EQ(stapel(), QStringList{});
}

TEST_F(Makrotest, SetaliasNamesEveryElementKind)
{
    bedienen([](QDialog &d) { d.close(); });
    laufen(QStringLiteral("(T) 300 300 BEGINDIALOG a 1 1 LABEL b 1 1 LABEL al SETALIAS 0 0 10 10 PAINTBOX ap SETALIAS "
                          "(r) 0 0 10 10 BEGINFRAME af SETALIAS ENDFRAME 0 0 10 10 BEGINPANEL aq SETALIAS ENDPANEL "
                          "40 1 1 EDIT 40 1 1 x DEFAULTEDIT ae SETALIAS 40 1 1 1 0 5 SPINEDIT as SETALIAS "
                          "(i) (j) 40 40 1 1 2 LISTBOX ax SETALIAS (k) () 40 40 1 1 1 RADIOGROUP ag SETALIAS "
                          "ENDDIALOG al ap af aq ae as ax ag"));
    EXPECT_EQ(stapel(), (QStringList{"2", "1", "1", "1", "2", "1", "1", "1"}));
}

TEST_F(Makrotest, APaintingFillsThePaintBoxAndLeavesTheDrawing)
{
    int dunkle = 0, rechts = 0;
    // What a new drawing in the window shows.
    planteilfolien[1] = 1;
    liniensichtbar = 1;
    bedienen([&](QDialog &d) {
        for (QLabel *l : d.findChildren<QLabel *>()) {
            const QImage i = l->pixmap().toImage();
            for (int y = 0; y < i.height(); ++y)
                for (int x = 0; x < i.width(); ++x)
                    if (qGray(i.pixel(x, y)) < 128) {
                        ++dunkle;
                        rechts += x == i.width() - 1;
                    }
        }
        d.close();
    });
    laufen(QStringLiteral("(T) 300 200 BEGINDIALOG 10 10 200 100 PAINTBOX BEGINPAINT 0 0 MOVETO 1000 0 LINETO "
                          "1000 100 LINETO 0 100 LINETO 0 0 LINETO 1 ENDPAINT ENDDIALOG"));
    EXPECT_GT(dunkle, 400); // the frame, fitted to the width
    EXPECT_GT(rechts, 10);  // its far side stays inside the box
    std::int32_t vorhanden = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        vorhanden += objektvorhanden(geterzeugungsschritt(i), aktuellerundoschritt);
    EXPECT_EQ(vorhanden, 0);

    laufen(QStringLiteral("BEGINPAINT 0 0 MOVETO 100 50 LINETO 0 0 MOVETO 50 50 LINETO 0 ENDPAINT"));
    vorhanden = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        vorhanden += objektvorhanden(geterzeugungsschritt(i), aktuellerundoschritt);
    EXPECT_EQ(vorhanden, 2);
    EXPECT_EQ(makrozeichnen, 0);
    laufen(QStringLiteral("UNDO"));
    vorhanden = 0;
    for (std::int32_t i = 1; i <= objektanzahl; ++i)
        vorhanden += objektvorhanden(geterzeugungsschritt(i), aktuellerundoschritt);
    EXPECT_EQ(vorhanden, 0);

    laufen(QStringLiteral("BEGINPAINT -1 ENDPAINT fertig"));
    EXPECT_EQ(stapel(), QStringList{"fertig"});
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("BEGINPAINT 1 ENDPAINT"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("ENDPAINT außerhalb von Dialogdefintionen nicht erlaubt"));

    // PICTURE looks for a bare name beside the program.
    programmpfad = QStringLiteral("/nirgends/");
    dialoge.knopf(zd::Knopf::Ok);
    laufen(QStringLiteral("bild.png 0 0 10 10 egal PICTURE"));
    EXPECT_EQ(dialoge.meldungen().back(), QStringLiteral("Es fehlt folgende Datei: /nirgends/bild.png"));
}

} // namespace
