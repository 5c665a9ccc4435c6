#pragma once
// Qt's own dialogs (file, colour, font, printer dialogs and standard buttons) speak German
// through Qt's translations of its base library.
class QTranslator;

namespace zd {

// Gives Qt's widgets the German locale (dates, file types), loads Qt's German translations
// into the translator and installs it; false when they are not on this machine (the dialogs'
// texts then stay in English).
bool qtuebersetzungenladen(QTranslator &uebersetzer);

} // namespace zd
