#include "exchange/Tdxfoptionen.h"

#include "core/globals.h"
#include "exchange/austausch.h"
#include "files/einstellungsgruppen.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tdxfoptionen::Tdxfoptionen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dxfoptionen"));
    setWindowTitle(QStringLiteral("Im- und Export"));
    auto *import = new QGroupBox(QStringLiteral("DXF-Import"), this);
    NeueEbenen = new QRadioButton(QStringLiteral("Jede Ebene der Datei auf eine neue Ebene"), import);
    NeueEbenen->setObjectName(QStringLiteral("NeueEbenen"));
    AktiveEbene = new QRadioButton(QStringLiteral("Alles auf die aktive Ebene"), import);
    AktiveEbene->setObjectName(QStringLiteral("AktiveEbene"));
    auto *il = new QVBoxLayout(import);
    il->addWidget(NeueEbenen);
    il->addWidget(AktiveEbene);

    auto *export_ = new QGroupBox(QStringLiteral("DXF-Export"), this);
    Schraffuren = new QCheckBox(QStringLiteral("Gefüllte Flächen als Schraffur"), export_);
    Schraffuren->setObjectName(QStringLiteral("Schraffuren"));
    Hilfslinien = new QCheckBox(QStringLiteral("Hilfslinien"), export_);
    Hilfslinien->setObjectName(QStringLiteral("Hilfslinien"));
    Unsichtbare = new QCheckBox(QStringLiteral("Unsichtbare Ebenen"), export_);
    Unsichtbare->setObjectName(QStringLiteral("Unsichtbare"));
    auto *el = new QVBoxLayout(export_);
    el->addWidget(Schraffuren);
    el->addWidget(Hilfslinien);
    el->addWidget(Unsichtbare);

    auto *ablage = new QGroupBox(QStringLiteral("Export in die Zwischenablage"), this);
    ablage->setObjectName(QStringLiteral("RadioGroup1"));
    auto *al = new QVBoxLayout(ablage);
    const char *arten[] = {"Zeichnungsdaten", "Metafile", "Bitmap"};
    for (int i = 0; i < 3; ++i) {
        Zwischenablage[i] = new QRadioButton(QString::fromLatin1(arten[i]), ablage);
        Zwischenablage[i]->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        al->addWidget(Zwischenablage[i]);
    }

    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(import);
    l->addWidget(export_);
    l->addWidget(ablage);
    l->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &Tdxfoptionen::uebernehmen);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void Tdxfoptionen::showEvent(QShowEvent *e)
{
    clipboardoptionenladen();
    NeueEbenen->setChecked(dxfneueebenen != 0);
    AktiveEbene->setChecked(dxfneueebenen == 0);
    Schraffuren->setChecked(dxfschraffur != 0);
    Hilfslinien->setChecked(dxfhilfslinien != 0);
    Unsichtbare->setChecked(dxfunsichtbar != 0);
    Zwischenablage[std::clamp<int>(clipboardexport, 0, 2)]->setChecked(true);
    QDialog::showEvent(e);
}

void Tdxfoptionen::uebernehmen()
{
    dxfneueebenen = NeueEbenen->isChecked() ? 1 : 0;
    dxfschraffur = Schraffuren->isChecked() ? 1 : 0;
    dxfhilfslinien = Hilfslinien->isChecked() ? 1 : 0;
    dxfunsichtbar = Unsichtbare->isChecked() ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        if (Zwischenablage[i]->isChecked())
            clipboardexport = std::uint8_t(i);
    TSpeicherOptionen r;
    speicheroptionenladen(r);
    r.dxfschraffur = dxfschraffur;
    r.dxfhilfslinien = dxfhilfslinien;
    r.dxfunsichtbar = dxfunsichtbar;
    speicheroptionenspeichern(r);
    clipboardoptionenspeichern();
    accept();
}
