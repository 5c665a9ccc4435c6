#pragma once
// The open dialog for drawings and plan files: beside the file list a square preview of the
// selected file, read from the bitmap stored in its header, and a button that lists the
// file's drawing information. Both read the file directly; neither loads the drawing.
#include "platform/dialoge.h"

#include <QFileDialog>
#include <QImage>
#include <QStringList>
#include <optional>

class QLabel;
class QPushButton;
class QWidget;

class TOpenPLADialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TOpenPLADialog(QWidget *parent = nullptr);

    QWidget *PicturePanel;
    QLabel *Image;            // the preview
    QLabel *PanelCaption;     // "Kein Vorschaubild", "Bild nicht gefunden"
    QPushButton *PrevievDataButton;

    // Shows the dialog with an empty name field; the chosen file and filter index.
    std::optional<zd::DateiAntwort> ausfuehren(int filterindex);
    // The selection changed: an existing file gets its preview or "Kein Vorschaubild".
    void DoSelectionChange(const QString &datei);
    // Loads the preview of the file into the image; false when it has none.
    bool vorschauladen(const QString &datei);
    // The information button: the drawing information of the selected file in a window.
    void zeichnungsinformationenzeigen();
    QString aktuelledatei() const { return m_datei; }

    // The stored preview of a drawing or plan file; nullopt when the file has none.
    static std::optional<QImage> vorschaubild(const QString &datei);
    // The lines "label: text" of the file's drawing information (fields starting with "$"
    // and empty fields left out); empty when the file has none.
    static QStringList zeichnungsinformationen(const QString &datei);

private:
    QString m_datei;
};
