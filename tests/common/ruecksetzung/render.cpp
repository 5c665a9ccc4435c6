// Render's bundles back at their defaults before every test of a folder that links render.
#include "common/programmzustand.h"

#include "render/TEingabefenster.h"
#include "render/ansicht.h"
#include "render/ansichtzustand.h"
#include "render/bildrender.h"
#include "render/overlays.h"
#include "render/rendercontext.h"
#include "render/statusanzeige.h"

namespace {

void renderzuruecksetzen()
{
    renderkontext() = Renderkontext{};
    statusdienste() = Statusdienste{};
    figurdienste() = Figurdienste{};
    ansichtdienste() = Ansichtdienste{};
    auswahlumrissezeichnenhook = keineauswahlumrisse;
    transparenzpruefenhook = keinetransparenz;
    bitmapmarkierenhook = bitmapausgrauenhook = bildunveraendert;
    eingabefenstercursorhook = keincursorwechsel;
}

const bool eingetragen = zdtest::ruecksetzereintragen(renderzuruecksetzen);

} // namespace
