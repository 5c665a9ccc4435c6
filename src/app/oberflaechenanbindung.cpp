#include "app/oberflaechenanbindung.h"

#include "app/befehlsfreigabe.h"
#include "app/dauerformen.h"
#include "app/fenster.h"
#include "app/formverwaltung.h"
#include "app/pfeilpalette.h"
#include "app/transformpanele.h"
#include "annotation/textdienste.h"
#include "annotation/textwerkzeuge.h"
#include "annotation/textzeilen.h"
#include "core/globals.h"
#include "core/textzugriff.h"
#include "files/einstellungsgruppen.h"
#include "interaction/fangen.h"
#include "interaction/pfeil.h"
#include "layers/ansichten.h"
#include "layers/blaetter.h"
#include "styles/informationsdialog.h"

#include <QCheckBox>
#include <QCursor>
#include <QPointer>
#include <QToolButton>

namespace {

// The form of the last opener when it is one of the forms that live for the whole run.
QPointer<TInformationsdialog> &dauerinfoform()
{
    static QPointer<TInformationsdialog> f;
    return f;
}

} // namespace

void fanghakenanbinden(TFenster *)
{
    fanghaken.mausposition = [] { return QCursor::pos(); };
}

void pfeildiensteanbinden(TFenster *f)
{
    Pfeildienste &p = pfeildienste();
    p.doppeltegenauigkeit = [b = f->findChild<QCheckBox *>(QStringLiteral("CheckBox16"))] { return b->isChecked(); };
    // "Drehung abbrechen" for the arrow tool's click and undo/redo while the rotate panel is open
    p.drehungabbrechen = [] { SpeedButton24Click(transformpanele().SpeedButton24); };
    p.einzelelementfunktionenaktiv = [] {
        einzelelementfunktionen_aktiv();
        einzelelementfunktionenaktiv();
    };
    p.einzelelementfunktioneninaktiv = [] { einzelelementfunktionen_inaktiv(); };
    p.blattverschoben = [](int dx, int dy) {
        ansichtenverschieben(dx, dy);
        for (int j = 1; j <= blattanzahl && j <= kMaxBlaetter; ++j)
            if (j != aktuellesblatt) {
                blattrechtecke[j].links -= dx;
                blattrechtecke[j].oben -= dy;
            }
    };
    p.blattnichtverschieben = [] { return blattfix != 0; };
    // The forms that live for the whole run are named by their class; the others are created on
    // demand.
    p.informationsformerzeugen = [](const char *name) {
        dauerinfoform() = qobject_cast<TInformationsdialog *>(dauerform(QString::fromLatin1(name)));
        return dauerinfoform() || formerzeugen(QString::fromLatin1(name));
    };
    p.informationsformzeigen = [f](std::int32_t position) {
        if (QPointer<TInformationsdialog> form = dauerinfoform()) {
            dauerinfoform() = nullptr;
            form->zeigen(position);
        } else if (auto *info = qobject_cast<TInformationsdialog *>(formslot())) {
            info->zeigen(position);
        } else if (auto *form = qobject_cast<QDialog *>(formslot())) {
            form->setProperty("objektposition", position);
            form->exec();
        }
        f->nachinformationsform();
    };
    p.texteditieren = [](std::int32_t position) {
        textobjektposition = position;
        texteditieren();
    };
    p.textattributeuebernehmen = [](const QString &font, float hoehe, std::uint8_t s1, std::uint8_t s2, std::uint8_t s3) {
        textdienste().schriftnamesetzen(font);
        textdienste().texthoehesetzen(QString::number(double(hoehe)).replace(QLatin1Char('.'), QLatin1Char(',')));
        textverlaufsart = s1;
        text3drichtung = s2;
        text3dtiefe = s3;
    };
    p.pipettezeigen = [b = f->findChild<QToolButton *>(QStringLiteral("SpeedButton45"))](bool voll) {
        b->setProperty("bild", voll ? 1 : 0);
    };
    p.kommentarautornummer = [](std::int32_t position) -> std::uint8_t {
        QString font;
        float h = 0, b = 0, w = 0;
        std::uint8_t a = 0, s1 = 0, s2 = 0, s3 = 0, z = 0;
        gettextattribute(position, font, h, b, w, a, s1, s2, s3, z);
        return s3;
    };
}
