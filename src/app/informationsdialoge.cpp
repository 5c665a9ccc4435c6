#include "app/informationsdialoge.h"

#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "app/schraffuranbindung.h"
#include "platform/dialoge.h"
#include "styles/TTexturendialog.h"
#include "styles/TBezierinformation.h"
#include "styles/TBogeninformation.h"
#include "styles/TLinieninformation.h"
#include "styles/TPolygoninformation.h"


void informationsdialoghakenanbinden(TFenster *f)
{
    Informationsdialoghaken &h = informationsdialoghaken;
    h.hauptfenster = [f] { return static_cast<QWidget *>(f); };
    h.hilfezeigen = [f](int thema) { f->hilfezeigen(thema); };
    h.schraffurwaehlen = [f] { Schraffur1Click(f); };
    // texturindex and texturgroesse carry the object's texture in and the choice out
    h.texturwaehlen = [f] { zd::formzeigen(texturdialog(f)); };
}

void informationsdialogeerstellen(TFenster *f)
{
    formfabriksetzen(QStringLiteral("linieninformation"), [f] { return new TLinieninformation(f); });
    formfabriksetzen(QStringLiteral("bogeninfo"), [f] { return new TBogeninformation(f); });
    formfabriksetzen(QStringLiteral("bezierinfo"), [f] { return new TBezierinformation(f); });
    formfabriksetzen(QStringLiteral("polygoninfo"), [f] { return new TPolygoninformation(f); });
}
