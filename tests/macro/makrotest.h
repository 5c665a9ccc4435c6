#pragma once
// Runs macro sources against an empty drawing without a window.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/werkzeugcodes.h"
#include "core/werkzeugereignisse.h"
#include "core/zahlformat.h"
#include "files/einstellungsgruppen.h"
#include "macro/makrodienste.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "macro/makroworte.h"
#include "macro/makrozustand.h"
#include "platform/testdialoge.h"
#include "edit/auswahlhaken.h"
#include "interaction/oberflaechendienste.h"
#include "interaction/werkzeugtabelle.h"
#include "layers/blaetter.h"
#include "layers/ebenen.h"
#include "layers/ebenenoperationen.h"
#include "render/rendercontext.h"
#include "render/renderzustand.h"

#include <QStringList>

namespace zdtest {

struct Makrotest : ::testing::Test {
    zd::TestDialoge dialoge;

    void SetUp() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QLatin1Char(','));
        makroworteregistrieren();
        aktivesplanteil = 1;
        aktivefolie = 1;
        planteilmassstaebe[1] = 0;
        massstab = 1;
        einheit = 1;
        einheitenfaktor = 1;
        einheitenname = QStringLiteral("mm");
        nullpunktx = nullpunkty = 0;
        drehwinkel = 0;
        zoomfaktor = 1;
        bildversatzx = bildversatzy = 0;
        werkzeug = wzKein;
        makrodateiname.clear();
        makrolaeuft = 0;
        makrobeendet = 1;
        debugmodus = 0;
        makroquellpfad.clear();
    }
    void TearDown() override
    {
        zd::systemdezimaltrennzeichenfestlegen(QChar());
        werkzeug = wzKein;
        EXPECT_EQ(dialoge.offen(), 0);
    }

    // Runs the source through the editor's run entry.
    void laufen(const QString &quelle)
    {
        makroquelltext = quelle;
        makroausfuehren(Makrostarter::Editorknopf);
    }
    // The values on the stack, bottom first.
    static QStringList stapel()
    {
        const Makromodell &m = makromodell();
        QStringList s;
        for (std::uint32_t i = 0; i < m.stapelzaehler; ++i)
            s << m.stack[i];
        return s;
    }
    static QString var(const char *name) { return makromodell().variablenwert(QString::fromUtf8(name)); }
};

} // namespace zdtest
