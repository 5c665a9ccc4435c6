#include "symbols/TZeichnungsstatistik.h"

#include "core/objektliste.h"
#include "core/undo.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

struct Kategorie {
    const char *name;
    std::uint8_t typ1, typ2;
};

constexpr Kategorie kKategorien[kStatistikzeilen] = {
    {"Bemaßungen", otBemassung, otBemassung},     {"Bézierkurven", otBezier, otBezier},
    {"Bitmaps", otBitmap, otBitmap},              {"Bögen", otBogen, otBogen},
    {"Füllungen", otPixelflaeche, otPixelflaeche}, {"Gruppenobjekte", otGruppenanfang, otGruppenende},
    {"Linien", otLinie, otLinie},                 {"Metafiles", otMetafile, otMetafile},
    {"Polygone", otPolygon, otPolygon},           {"Splines", otSpline, otSpline},
    {"Textobjekte", otText, otText},              {"Verläufe", otVerlauf, otVerlauf},
    {"Wandobjekte", otWandachse, otWandlinie},
};

int kategorie(std::uint8_t typ)
{
    for (int i = 0; i < kStatistikzeilen; ++i)
        if (typ == kKategorien[i].typ1 || typ == kKategorien[i].typ2)
            return i;
    return -1;
}

} // namespace

const char *statistikkategorie(int zeile) { return kKategorien[zeile].name; }

Zeichnungsstatistik zeichnungsstatistikzaehlen()
{
    Zeichnungsstatistik s;
    for (std::int32_t p = 1; p <= objektanzahl; ++p) {
        const int k = kategorie(getobjekttyp(p));
        if (k < 0)
            continue;
        const std::int8_t schritt = geterzeugungsschritt(p);
        ++s.anzahl[size_t(k)][schritt >= 1 && schritt <= aktuellerundoschritt ? 0 : 1];
    }
    return s;
}

TZeichnungsstatistik::TZeichnungsstatistik(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Zeichnungsstatistik"));
    setWindowTitle(QStringLiteral("Zeichnungsstatistik"));
    auto *spalte = new QVBoxLayout(this);
    m_anzeige = new QTableWidget(kStatistikzeilen + 2, 4, this);
    m_anzeige->setObjectName(QStringLiteral("anzeige"));
    m_anzeige->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_anzeige->horizontalHeader()->hide();
    m_anzeige->verticalHeader()->hide();
    spalte->addWidget(m_anzeige);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    spalte->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TZeichnungsstatistik::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TZeichnungsstatistik::FormShow()
{
    const Zeichnungsstatistik s = zeichnungsstatistikzaehlen();
    auto setzen = [this](int z, int c, const QString &t) { m_anzeige->setItem(z, c, new QTableWidgetItem(t)); };
    setzen(0, 0, QString());
    setzen(0, 1, QStringLiteral("Zeichnung"));
    setzen(0, 2, QStringLiteral("Undo-/Redospeicher"));
    setzen(0, 3, QStringLiteral("Gesamt"));
    int summe[2] = {0, 0};
    for (int i = 0; i < kStatistikzeilen; ++i) {
        const auto &a = s.anzahl[size_t(i)];
        setzen(i + 1, 0, QString::fromUtf8(kKategorien[i].name));
        setzen(i + 1, 1, QString::number(a[0]));
        setzen(i + 1, 2, QString::number(a[1]));
        setzen(i + 1, 3, QString::number(a[0] + a[1]));
        summe[0] += a[0];
        summe[1] += a[1];
    }
    setzen(kStatistikzeilen + 1, 0, QStringLiteral("Gesamt"));
    setzen(kStatistikzeilen + 1, 1, QString::number(summe[0]));
    setzen(kStatistikzeilen + 1, 2, QString::number(summe[1]));
    setzen(kStatistikzeilen + 1, 3, QString::number(summe[0] + summe[1]));
    m_anzeige->resizeColumnsToContents();
    // All fifteen rows at once, without a scroll bar.
    const int rand = 2 * m_anzeige->frameWidth();
    m_anzeige->setMinimumSize(m_anzeige->horizontalHeader()->length() + rand, m_anzeige->verticalHeader()->length() + rand);
}
