#include "makrotest.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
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

} // namespace
