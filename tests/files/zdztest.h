#pragma once
// Shared set-up of the drawing-file tests: an empty drawing, and the whole store and its
// tables written out as text lines (doubles and singles by their bits), so two drawings can
// be compared field by field.
#include "../layers/ebenentest.h"

#include "core/elemente.h"
#include "core/erzeuger.h"
#include "core/globals.h"
#include "core/hauptfensterzustand.h"
#include "core/integritaet.h"
#include "core/konstruktion.h"
#include "core/objektliste.h"
#include "core/undo.h"
#include "core/zeichenhilfen.h"
#include "core/zeichnungstabellen.h"
#include "core/attributzugriff.h"
#include "core/bitmapobjekte.h"
#include "core/textzugriff.h"
#include "edit/bereich.h"
#include "edit/nachbarzustand.h"
#include "files/zdzdatei.h"
#include "layers/projektdaten.h"
#include "platform/testdialoge.h"
#include "render/linienstiltabelle.h"
#include "render/renderzustand.h"
#include "styles/linienmuster.h"

#include "common/testutil.h"

#include <QStringList>
#include <QTemporaryDir>
#include <bit>
#include <cstring>

namespace zdztest {

inline QString b(double d) { return QString::number(std::bit_cast<std::uint64_t>(d), 16); }
inline QString b(float f) { return QString::number(std::bit_cast<std::uint32_t>(f), 16); }
template <typename T>
QString n(T v) { return QString::number(static_cast<qint64>(v)); }

inline QStringList punkte(const Tpolygondaten &r)
{
    QStringList l;
    for (int i = 1; i <= r.punktanzahl && i < static_cast<int>(r.x.size()); ++i)
        l << b(r.x[i]) + QLatin1Char(',') + b(r.y[i]);
    return l;
}

// The pixels of a stored picture, for formats that keep the pixels and not their encoding.
inline QString pixel(const QByteArray &png)
{
    const QImage i = QImage::fromData(png).convertToFormat(QImage::Format_RGB888);
    return QStringLiteral("%1x%2:").arg(i.width()).arg(i.height()) +
           QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(i.constBits()), i.sizeInBytes()).toHex());
}

// One line per present object with every field its record keeps; with nurpixel a picture by
// its pixels alone.
inline QStringList objekte(bool nurpixel = false)
{
    QStringList aus;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        if (!objektvorhanden(geterzeugungsschritt(p), aktuellerundoschritt))
            continue;
        const std::int32_t s = poolindizes[static_cast<std::size_t>(p)];
        const std::uint8_t t = getobjekttyp(p);
        QStringList f{n(t), QStringLiteral("sperre=") + n(getgesperrt(p))};
        switch (t) {
        case otLinie:
        case otWandachse:
        case otWandlinie: {
            const tliniendaten &r = linienpool[s];
            f << b(r.x1) << b(r.y1) << b(r.z1()) << b(r.x2) << b(r.y2) << b(r.z2()) << n(r.farbe)
              << n(r.linienstil) << n(r.stift) << n(r.linienanfang) << n(r.linienende)
              << n(r.folie) << n(r.planteil) << n(r.zweitfarbe()) << n(r.zweifarbig);
            break;
        }
        case otBogen: {
            const tbogendaten &r = bogenpool[s];
            f << b(r.mittex) << b(r.mittey) << b(r.radiusx) << b(r.radiusy) << b(r.startwinkel)
              << b(r.endwinkel) << b(r.drehung) << n(r.linienstil) << n(r.stift) << n(r.farbe)
              << n(r.folie) << n(r.planteil) << r.schraffur << b(r.schraffurdrehung)
              << n(r.mitrand) << n(r.randfarbe) << n(r.texturnummer) << n(r.texturmassstab)
              << n(r.texturdrehung) << n(r.transparenz) << n(r.zweifarbig);
            break;
        }
        case otBezier: {
            const Tbezierdaten &r = bezierpool[s];
            f << b(r.x1) << b(r.y1) << b(r.x2) << b(r.y2) << b(r.x3) << b(r.y3) << b(r.x4)
              << b(r.y4) << n(r.linienstil) << n(r.stift) << n(r.farbe) << n(r.folie)
              << n(r.planteil) << r.schraffur << b(r.schraffurdrehung) << n(r.mitrand)
              << n(r.randfarbe) << n(r.texturnummer) << n(r.texturmassstab)
              << n(r.texturdrehung) << n(r.transparenz) << n(r.zweifarbig);
            break;
        }
        case otPolygon:
        case otSpline:
        case otVerlauf: {
            const Tpolygondaten &r = polygonpool[s];
            f << punkte(r) << n(r.punktanzahl) << n(r.punktanzahl2) << n(r.farbe)
              << n(r.zweitfarbe) << n(r.verlaufsart) << n(r.folie) << n(r.planteil)
              << n(r.stift) << n(r.linienstil) << r.schraffur << b(r.schraffurdrehung)
              << n(r.mitrand) << n(r.randfarbe) << n(r.texturnummer) << n(r.texturmassstab)
              << n(r.texturdrehung) << n(r.transparenz) << n(r.splineart)
              << n(r.hintergrundfarbe) << n(r.hintergrund) << n(r.linienanfang)
              << n(r.linienende) << n(r.zweifarbig);
            break;
        }
        case otBemassung: {
            const tmessdaten &r = bemassungspool[s];
            f << b(r.x1) << b(r.y1) << b(r.x2) << b(r.y2) << b(r.x3) << b(r.y3) << b(r.x4)
              << b(r.y4) << b(r.x5) << b(r.y5) << n(r.art) << n(r.farbe) << n(r.folie)
              << n(r.planteil) << r.masstext << r.toleranzoben << r.toleranzunten
              << n(r.begrenzungsart) << n(r.textposition) << r.fontname << b(r.texthoehe)
              << b(r.toleranztexthoehe) << n(r.zahlformat) << n(r.masslinienstift)
              << n(r.hilfslinienstift) << n(r.masslinienstil) << b(r.begrenzungsgroesse)
              << n(r.begrenzungsstift) << b(r.masslinienueberstand)
              << b(r.hilfslinienueberstand) << b(r.hilfslinienlaenge) << n(r.platzmangelrechts)
              << n(r.keinenullen) << n(r.masslinieausblenden) << n(r.darstellungsart);
            for (std::uint8_t o : r.optionen)
                f << n(o);
            f << r.vortext << r.nachtext << b(r.kotenbezug) << n(r.textstil) << b(r.kotengroesse)
              << n(r.bezugnichtaddieren) << n(r.texthintergrundfarbe);
            break;
        }
        case otGruppenanfang: {
            const tgruppendaten &r = gruppenpool[s];
            f << b(r.xmin) << b(r.ymin) << b(r.xmax) << b(r.ymax) << n(r.folie) << n(r.planteil)
              << r.name;
            break;
        }
        case otBitmap:
        case otPixelflaeche: {
            const tbitmapdaten &r = bitmappool[s];
            f << b(r.x1) << b(r.y1) << b(r.x2) << b(r.y2) << b(r.x3) << b(r.y3)
              << (nurpixel ? pixel(r.bild) : QString::fromLatin1(r.bild.toHex()))
              << (nurpixel ? pixel(r.maske) : QString::fromLatin1(r.maske.toHex())) << n(r.maskevorhanden) << n(r.folie) << n(r.planteil)
              << n(r.transparenterhintergrund);
            break;
        }
        case otMetafile: {
            const tmetafiledaten &r = metafilepool[s];
            f << b(r.x1) << b(r.y1) << b(r.x2) << b(r.y2) << b(r.x3) << b(r.y3)
              << QString::fromLatin1(r.bild.toHex()) << n(r.folie) << n(r.planteil);
            break;
        }
        case otText:
        case otKommentar: {
            const Tfliestextdaten &r = textpool[s];
            f << b(r.x) << b(r.y) << n(r.zeilenanzahl);
            for (int j = 1; j <= r.zeilenanzahl; ++j)
                f << r.zeilen[j] << r.stile[j];
            f << b(r.breite) << n(r.ausrichtung) << r.fontname << b(r.texthoehe)
              << b(r.gemessenebreite) << b(r.winkel) << n(r.textfarbe) << n(r.zweitfarbe)
              << n(r.stilbyte1) << n(r.stilbyte2) << n(r.stilbyte3) << n(r.zeilenabstand)
              << n(r.folie) << n(r.planteil);
            break;
        }
        default: break;
        }
        aus << f.join(QLatin1Char('|'));
    }
    return aus;
}

// The tables and settings the file carries, one line each.
inline QStringList tabellen()
{
    QStringList aus;
    aus << QStringLiteral("kopf %1 %2 %3").arg(layoutmodus).arg(blattbreite).arg(blatthoehe);
    QStringList st;
    for (int i = 1; i <= 24; ++i)
        st << b(stiftbreiten[i]);
    for (int i = 101; i <= 199; ++i)
        st << b(stiftbreiten[i]);
    aus << st.join(QLatin1Char(' '));
    aus << QStringLiteral("freihand %1 %2 %3 %4 %5").arg(freihandueberstandart).arg(b(freihandfaktor),
        b(freihandauslenkungen), b(freihandueberstand)).arg(beschleunigteanzeige);
    aus << QStringLiteral("ebenen %1 %2 %3").arg(planteilanzeige).arg(aktivesplanteil).arg(aktivefolie);
    for (int l = 1; l <= kMaxPlanteile; ++l) {
        if (planteilnamen[l].isEmpty())
            continue;
        QStringList z{planteilnamen[l], n(planteilsichtbar[l]), b(planteilmassstaebe[l]),
                      n(folienanzeige[l]), n(planteilfolien[l]), n(planteileinheit[l]),
                      n(planteilmerkmal[l]), n(planteileingeklappt[l]), n(planteilgeschuetzt[l])};
        for (int s = 1; s <= kMaxFolien; ++s)
            if (!foliennamen[l][s].isEmpty())
                z << foliennamen[l][s] + QLatin1Char(':') + n(foliensichtbar[l][s]) + QLatin1Char(':') + n(folienschutz[l][s]);
        aus << z.join(QLatin1Char('|'));
    }
    aus << QStringList{n(einheit), einheitenname, b(einheitenfaktor), b(massstab), n(toleranzplusminus),
                       n(toleranznichthoch), n(zeichentilde), n(masseinheitanzeigen), n(dezimalenglisch),
                       n(zeichenradius), n(zeichendurchmesserd), n(zeichendurchmesser), n(gradzeichen),
                       n(massbegrenzungsstift), b(masslinienueberstand), b(masshilfslinienlaenge),
                       b(masshilfslinienueberstand), b(massbegrenzungsgroesse), b(winkelsymbolgroesse),
                       n(masslinienstift), b(masstexthoehe), massfont, n(waagerechtemasszahl)}
               .join(QLatin1Char('|'));
    aus << QStringList{n(masseditfarbe), n(heftrandlinks), b(kotengroesse)}.join(QLatin1Char('|'));
    for (int v = 1; v <= kMaxAnsichten; ++v)
        if (!ansichtsnamen[v].isEmpty() || ansichten[v].zoomfaktor != 0)
            aus << QStringLiteral("ansicht ") + ansichtsnamen[v] + QLatin1Char(' ') +
                       QString::fromLatin1(ansichtbytes(ansichten[v]).toHex());
    aus << QStringLiteral("blaetter %1 %2").arg(blattanzahl).arg(aktuellesblatt);
    for (int k = 1; k <= blattanzahl; ++k)
        aus << QStringLiteral("%1 %2 %3 %4 %5").arg(blattnamen[k - 1]).arg(blattrechtecke[k].links)
                   .arg(blattrechtecke[k].oben).arg(blattrechtecke[k].breite).arg(blattrechtecke[k].hoehe);
    for (int r = 0; r <= kLetzteZeichnungszeile; ++r)
        aus << QStringLiteral("pd %1 ").arg(r) + projektdaten[r][1];
    aus << QStringList{b(nullpunktx), b(nullpunkty), b(referenzpunktx), b(referenzpunkty),
                       b(rasterwinkel), b(drehwinkel)}.join(QLatin1Char('|'));
    for (int k = 1; k <= 20; ++k) {
        QStringList z{linienstilnamen[k], n(linienstilmuster[k - 1]), b(linienstilabstand[k - 1]),
                      linienstilnamen[20 + k], n(linienstilstifte[k])};
        for (int i = 1; i <= 12; ++i)
            z << n(zd::linienstil::benutzercode(k + 11, i));
        const int r = 11 + k;
        z << b(linienstilfaktoren[2 * r - 2]) << b(linienstilfaktoren[2 * r - 1]);
        for (int i = 0; i < 12; ++i)
            z << b(linienstilabstaende[12 * (r - 1) + i]);
        aus << z.join(QLatin1Char('|'));
    }
    QStringList m;
    for (double v : feknotenwert)
        m << b(v);
    for (double v : fewerte2)
        m << b(v);
    m << n(fezustand) << n(fezustand2) << b(fetoleranz) << b(fewert);
    for (int i = 1; i <= 5; ++i)
        m << b(bqeingabewerte[i]);
    m << b(lewert1) << b(lewert2) << b(lewert3);
    aus << m.join(QLatin1Char('|'));
    for (int r = 1; r <= 20; ++r)
        aus << kommentarautoren[r][0] + QLatin1Char('|') + kommentarautoren[r][1] + QLatin1Char('|') + kommentarautoren[r][2];
    aus << QStringLiteral("texturen %1 ").arg(texturanzahl) + bildtexturnamen.join(QLatin1Char(','));
    for (const QImage &i : texturbilder)
        aus << QStringLiteral("%1x%2 %3").arg(i.width()).arg(i.height()).arg(i.pixel(1, 1), 0, 16);
    aus << QStringLiteral("schraffuren ") + bildschraffurnamen.join(QLatin1Char(','));
    return aus;
}

// An empty drawing at a zoom other than 1 and with a view offset, so that any conversion
// through surface pixels would show.
inline void leer()
{
    ebenentest::zeichnungneu();
    zoomfaktor = 0.37;
    bildversatzx = 123;
    bildversatzy = -45;
    einfuegenaktiv = 0;
    notsicherungaktiv = 0;
    systemexport = 0;
    folienexport = 0;
    kopierenaktiv = 0;
    ladenimfehlerfallabbrechen = 0;
    zeichnungsdateidienste() = {};
    texturenleeren();
    bildschraffurnamen.clear();
    for (int l = 1; l <= kMaxPlanteile; ++l) {
        planteileinheit[l] = planteilmerkmal[l] = planteileingeklappt[l] = 0;
        planteilgeschuetzt[l] = 0;
        for (int s = 1; s <= kMaxFolien; ++s)
            folienschutz[l][s] = 0;
    }
    primaerfarbe = 0;
    aktuellerstift = 1;
    aktuellerlinienstil = 1;
}

} // namespace zdztest

namespace zdztest {
// For readable differences in the test output.
inline std::vector<std::string> sv(const QStringList &l)
{
    std::vector<std::string> v;
    for (const QString &s : l)
        v.push_back(s.left(200).toStdString());
    return v;
}
} // namespace zdztest
