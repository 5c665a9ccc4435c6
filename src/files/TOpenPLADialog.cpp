#include "files/TOpenPLADialog.h"

#include "files/dateibefehle.h"
#include "platform/cp1252.h"

#include <QDialog>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const kKeineInformationen = "Diese Datei enthält keine Zeichnungsinformationen!";

const char *const kFeldnamen[35] = {
    "Name des Auftraggebers", "Anrede", "Adresse 1", "Adresse 2", "Adresse 3", "Zusatz 1", "Zusatz 2",
    "Zusatz 3", "Bemerkung", "Name des Projektes", "Datum", "Dateiname bei der Erstellung", "Adresse 1",
    "Adresse 2", "Adresse 3", "Zusatz 1", "Zusatz 2", "Zusatz 3", "Bemerkungen", "Name des Zeichners",
    "Anrede", "Adresse 1", "Adresse 2", "Adresse 3", "Zusatz 1", "Zusatz 2", "Zusatz 3", "Bemerkungen",
    "Aktueller Dateiname", "Ebene", "Maßstab", "FreiText", "RK+ Version", "Letzte Änderung von Benutzer",
    "Letzte Änderung am",
};

// The first nine bytes: a short string "ZEI.01" or "QX1.00" (length byte and characters).
bool kopfbekannt(const QByteArray &kopf)
{
    if (kopf.size() < 9 || kopf[0] != 6)
        return false;
    const QByteArray k = kopf.mid(1, 6);
    return k == "ZEI.01" || k == "QX1.00";
}

bool vorschauendung(const QString &datei)
{
    const QString e = dateiendung(datei);
    return e == QLatin1String(".ZDZ") || e == QLatin1String(".PLA") || e == QLatin1String(".ZEI")
           || e == QLatin1String(".A11") || e == QLatin1String(".BAK");
}

// The image of a file's preview bitmap; nothing when it is stored without one.
enum class Vorschau { Keine, Fehlt, Da };
Vorschau vorschaulesen(const QString &datei, QImage *bild)
{
    if (!QFileInfo(datei).isFile() || !vorschauendung(datei))
        return Vorschau::Keine;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return Vorschau::Keine;
    if (!kopfbekannt(f.read(9)))
        return Vorschau::Keine;
    f.seek(16);
    const QByteArray n = f.read(1);
    if (n.size() != 1 || !f.seek(17 + qint64(std::uint8_t(n[0])) * 8))
        return Vorschau::Keine;
    const QByteArray ende = f.read(3);
    if (ende.size() != 3)
        return Vorschau::Keine;
    if (ende == "{|}")
        return Vorschau::Fehlt;
    f.seek(f.pos() - 3);
    const QByteArray l = f.read(4);
    if (l.size() != 4)
        return Vorschau::Keine;
    const quint32 laenge = quint32(std::uint8_t(l[0])) | quint32(std::uint8_t(l[1])) << 8
                           | quint32(std::uint8_t(l[2])) << 16 | quint32(std::uint8_t(l[3])) << 24;
    if (laenge > quint32(f.size() - f.pos()))
        return Vorschau::Keine; // cut short by the end of the file
    const QByteArray daten = f.read(qint64(laenge));
    QImage b;
    if (daten.size() != qsizetype(laenge) || !b.loadFromData(daten, "BMP"))
        return Vorschau::Keine;
    if (bild)
        *bild = b;
    return Vorschau::Da;
}

} // namespace

TOpenPLADialog::TOpenPLADialog(QWidget *parent) : QFileDialog(parent)
{
    setObjectName(QStringLiteral("OpenPLADialog1"));
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::ReadOnly, false);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setWindowTitle(QString::fromUtf8("Öffnen"));
    setNameFilters(zd::qtFilter(QString::fromUtf8(kOeffnenFilter)));
    // The type box is as wide as its longest filter, and the dialog with it.
    if (auto *typen = findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
        typen->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        typen->setMinimumWidth(typen->sizeHint().width());
    }

    PicturePanel = new QWidget(this);
    PicturePanel->setObjectName(QStringLiteral("PicturePanel"));
    PicturePanel->setFixedWidth(200);
    auto *spalte = new QVBoxLayout(PicturePanel);
    spalte->setContentsMargins(6, 6, 6, 6);
    PrevievDataButton = new QPushButton(QStringLiteral("Zeichnungsinformationen"), PicturePanel);
    PrevievDataButton->setObjectName(QStringLiteral("PrevievDataButton"));
    PrevievDataButton->setToolTip(QStringLiteral("Anzeige der Projektdaten"));
    PrevievDataButton->setFixedHeight(18 + 6);
    spalte->addWidget(PrevievDataButton);
    spalte->addSpacing(8);
    Image = new QLabel(PicturePanel);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setFixedSize(188, 188);
    Image->setScaledContents(true);
    Image->hide();
    spalte->addWidget(Image);
    PanelCaption = new QLabel(PicturePanel);
    PanelCaption->setAlignment(Qt::AlignCenter);
    spalte->addWidget(PanelCaption);
    spalte->addStretch(1);
    if (auto *raster = qobject_cast<QGridLayout *>(layout()))
        raster->addWidget(PicturePanel, 0, raster->columnCount(), raster->rowCount(), 1);

    connect(PrevievDataButton, &QPushButton::clicked, this, [this] { zeichnungsinformationenzeigen(); });
    connect(this, &QFileDialog::currentChanged, this, [this](const QString &d) { DoSelectionChange(d); });
    // A name typed into the name field counts as a selection too.
    if (auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        connect(name, &QLineEdit::textChanged, this, [this](const QString &t) {
            if (!t.isEmpty())
                DoSelectionChange(directory().absoluteFilePath(t));
        });
}

std::optional<zd::DateiAntwort> TOpenPLADialog::ausfuehren(int filterindex)
{
    Image->hide();
    PanelCaption->clear();
    m_datei.clear();
    const QStringList filter = nameFilters();
    if (filterindex >= 1 && filterindex <= filter.size())
        selectNameFilter(filter[filterindex - 1]);
    selectFile(QString());
    if (zd::formzeigen(*this) != QDialog::Accepted)
        return std::nullopt;
    const QStringList dateien = selectedFiles();
    if (dateien.isEmpty() || !QFileInfo(dateien.first()).isFile())
        return std::nullopt;
    zd::DateiAntwort a;
    a.dateien = {dateien.first()};
    a.filterIndex = int(filter.indexOf(selectedNameFilter())) + 1;
    if (a.filterIndex < 1)
        a.filterIndex = 1;
    return a;
}

void TOpenPLADialog::DoSelectionChange(const QString &datei)
{
    // A folder leaves the previous preview as it was.
    if (!QFileInfo(datei).isFile())
        return;
    m_datei = datei;
    if (vorschauladen(datei)) {
        Image->show();
        PanelCaption->clear();
    } else {
        Image->hide();
        PanelCaption->setText(QStringLiteral("Kein Vorschaubild"));
    }
}

bool TOpenPLADialog::vorschauladen(const QString &datei)
{
    QImage bild;
    switch (vorschaulesen(datei, &bild)) {
    case Vorschau::Da:
        Image->setPixmap(QPixmap::fromImage(bild));
        Image->show();
        return true;
    case Vorschau::Fehlt:
        PanelCaption->setText(QStringLiteral("Bild nicht gefunden"));
        Image->hide();
        return false;
    case Vorschau::Keine:
        break;
    }
    return false;
}

std::optional<QImage> TOpenPLADialog::vorschaubild(const QString &datei)
{
    QImage bild;
    if (vorschaulesen(datei, &bild) != Vorschau::Da)
        return std::nullopt;
    return bild;
}

QStringList TOpenPLADialog::zeichnungsinformationen(const QString &datei)
{
    QFile f(datei);
    if (!QFileInfo(datei).isFile() || !f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray d = f.readAll();
    if (!kopfbekannt(d.left(9)))
        return {};
    qsizetype p = -1;
    for (qsizetype i = 0; i + 3 < d.size(); ++i) {
        if (d[i] != '{')
            continue;
        if (d[i + 1] == '|' && d[i + 2] == '}' && d[i + 3] == 'p') {
            p = i + 4;
            break;
        }
        i += 3; // the search goes on after the four bytes read
    }
    if (p < 0)
        return {};
    QStringList zeilen;
    for (int k = 0; k < 35; ++k) {
        if (p + 2 > d.size())
            break;
        const int laenge = std::uint8_t(d[p]) | std::uint8_t(d[p + 1]) << 8;
        p += 2;
        if (laenge == 0)
            continue;
        const QString text = zd::cp1252ToString(d.mid(p, laenge));
        p += laenge;
        if (!text.isEmpty() && !text.startsWith(QLatin1Char('$')))
            zeilen << QString::fromUtf8(kFeldnamen[k]) + QStringLiteral(": ") + text;
    }
    return zeilen;
}

void TOpenPLADialog::zeichnungsinformationenzeigen()
{
    const QString datei = m_datei.isEmpty() ? selectedFiles().value(0) : m_datei;
    if (!QFileInfo(datei).isFile())
        return;
    const QStringList zeilen = zeichnungsinformationen(datei);
    if (zeilen.isEmpty()) {
        zd::meldung(QString::fromUtf8(kKeineInformationen));
        return;
    }
    QDialog fenster(this, Qt::Tool);
    fenster.setObjectName(QStringLiteral("PreviewForm"));
    fenster.setWindowTitle(QStringLiteral("Zeichnungsinformationen"));
    fenster.resize(400, 240);
    auto *memo = new QPlainTextEdit(&fenster);
    memo->setReadOnly(true);
    memo->setPlainText(zeilen.join(QLatin1Char('\n')));
    auto *l = new QVBoxLayout(&fenster);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(memo);
    zd::formzeigen(fenster); // Esc closes a dialog
}
