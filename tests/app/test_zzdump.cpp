#include <gtest/gtest.h>
#include "common/einstellungsordner.h"
#include "app/fenster.h"
#include "app/dauerformen.h"
#include "core/meldungen.h"
#include "platform/testdialoge.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QTemporaryDir>
#include <cstdio>
static void dump(QMenu *m, int t) {
    for (QAction *a : m->actions()) {
        if (a->isSeparator()) continue;
        std::printf("%*s%s | %s | %d\n", t, "", qPrintable(a->objectName()), qPrintable(a->text()), a->isEnabled());
        if (a->menu()) dump(a->menu(), t + 2);
    }
}
TEST(Zzdump, Menus) {
    QTemporaryDir o; zd::TestDialoge d; systemtexteladen(); zdtest::einstellungenimordner(o);
    TFenster f(QStringList{"/opt/zendrix"});
    for (QAction *a : f.menuBar()->actions()) { std::printf("== %s\n", qPrintable(a->text())); if (a->menu()) dump(a->menu(), 2); }
    for (QToolButton *b : f.findChildren<QToolButton*>()) std::printf("BTN %s | %s\n", qPrintable(b->objectName()), qPrintable(b->toolTip()));
    for (QWidget *w : f.findChildren<QWidget*>()) if (w->objectName().contains("panel", Qt::CaseInsensitive) || w->objectName().startsWith("CheckBox")) std::printf("W %s %s\n", qPrintable(w->objectName()), w->metaObject()->className());
}
