#include "platform/textfelder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Feld {
    const char *name;
    std::function<std::unique_ptr<QWidget>()> machen;
    std::function<QString(QWidget &)> text;
    std::function<void(QWidget &)> einfuegen;
};

const Feld kFelder[] = {
    {"Textfeld", [] { return std::make_unique<zd::Textfeld>(); },
     [](QWidget &w) { return static_cast<QTextEdit &>(w).toPlainText(); },
     [](QWidget &w) { static_cast<QTextEdit &>(w).paste(); }},
    {"Klartextfeld", [] { return std::make_unique<zd::Klartextfeld>(); },
     [](QWidget &w) { return static_cast<QPlainTextEdit &>(w).toPlainText(); },
     [](QWidget &w) { static_cast<QPlainTextEdit &>(w).paste(); }},
};

// An empty clipboard is what a session has before anything is copied, or after the program
// that copied has ended.
void leereablage() { QGuiApplication::clipboard()->setMimeData(new QMimeData); }

TEST(Textfelder, APasteFromAnEmptyClipboardLeavesTheTextAndAFilledOneIsTaken)
{
    for (const Feld &f : kFelder) {
        SCOPED_TRACE(f.name);
        auto w = f.machen();
        w->show();
        w->setFocus();
        QTest::keyClicks(w.get(), QStringLiteral("ab"));
        leereablage();
        QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(w.get(), Qt::Key_Insert, Qt::ShiftModifier);
        f.einfuegen(*w);
        EXPECT_EQ(f.text(*w), QStringLiteral("ab"));
        QGuiApplication::clipboard()->setText(QStringLiteral("cd"));
        QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
        f.einfuegen(*w);
        EXPECT_EQ(f.text(*w), QStringLiteral("abcdcd"));
    }
}

} // namespace
