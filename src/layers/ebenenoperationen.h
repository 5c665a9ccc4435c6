#pragma once
// The main window's operations on the layer and sub-layer tables: activate, create, delete,
// swap, show and hide, and the layer-move mode. Each ends with the refresh of the layer
// controls (ebenenanzeigeaktualisieren).
#include <QString>
#include <cstdint>
#include <functional>

// Makes layer n active; with a selection the activation dialog decides whether it follows.
void Planteilaktivierenklick(int n);
// Makes sub-layer s of the active layer active; a selection may follow after a question.
void folieaktivierenKlick(int s);
// "&Neue Ebene..." and "&Neue Unterebene...": the first free slot, through the new dialogs.
void NeuerPlanteil1Click();
void NeueFolie1Click();
// Deleting the active layer (sub-layer); fragen: the command came from its menu item or button.
// Removes its objects for good, also those kept for undo and redo.
void AktuellenPlanteillschen1Click(bool fragen);
void AktuelleFolielschen1Click(bool fragen);
// The layer manager's up and down buttons.
void ebenetauschen(int a, int b);
void unterebenetauschen(int a, int b);
// "Aktuelle Ebene &verschieben" and "Aktuelle Unterebene &verschieben".
void AktuellenPlanteilverschieben1Click();
void N52Click();
void NchsterPlanteil1Click();
void VorherigerPlanteil1Click();
// The display buttons (0, 1, 2) and the two "Sichtbarkeit wechseln" commands.
void planteilanzeigesetzen(int modus);
void folienanzeigesetzen(int modus);
void Sichtbarkeitwechseln2Click();
void Sichtbarkeitwechseln1Click();
// "Alle Ebenen und Unterebenen sichtbar".
void AllesichtbarClick();
// "Aktuelle &Ebene zeigen".
void AllesZeigen1Click();

// What the layer-activation dialog answers.
struct Planteilaktivierungsantwort {
    std::uint8_t modus = 2;      // objekttransfermodus
    bool duplizieren = false;    // "Objekte duplizieren und nur die Duplikate übertragen"
    bool skalieren = false;      // "Objekte auf neuen Ebenenmaßstab skalieren"
};

// Installed by app/ebenenbefehle.cpp (`ebenenbefehlsanzeigeanbinden`); the defaults ask
// nothing and leave the window as it is.
struct Ebenenbefehlsanzeige {
    std::function<bool(const QString &)> frage = [](const QString &) { return false; }; // Yes/No; true for Yes
    std::function<Planteilaktivierungsantwort()> aktivierungsdialog = [] { return Planteilaktivierungsantwort{}; };
    // The new-layer (new-sub-layer) dialog, preset with the name; it creates the slot itself.
    std::function<void(int, const QString &)> neuerplanteildialog = [](int, const QString &) {};
    std::function<void(int, const QString &)> neuefoliedialog = [](int, const QString &) {};
    std::function<void(int, int)> fadenkreuzzeichnen = [](int, int) {}; // XOR crosshair at a surface pixel
    std::function<void()> waendeverschneiden = [] {};
    // Tool values kept at their real size when the active scale changes from s0 to s1 (the
    // construction distances and the scale factor of the tools; the visible option panels).
    std::function<void(double s0, double s1)> massstabgewechselt = [](double, double) {};
    std::function<void()> anzeigeknoepfe = [] {};     // the display buttons follow the modes
    std::function<void()> teilverschiebenaus = [] {}; // partial move off, plain move glyph
    std::function<void()> blatteinpassen = [] {};
    std::function<void()> planteileinpassen = [] {};  // fit the view to the active layer
};
extern Ebenenbefehlsanzeige ebenenbefehlsanzeige;
/// "Alle Ebenen und Unterebenen sichtbar" is ticked: "&Sichtbare Ebenen..." and "&Sichtbare Unterebenen..." are disabled
extern bool sichtbareebenenbefehleaktiv;
