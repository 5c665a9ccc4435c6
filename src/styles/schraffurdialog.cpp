#include "styles/schraffurdialog.h"

// The hatch dialog with its pattern list is not built yet: it offers no names.
QStringList schraffurdialognamen() { return {}; }
QString schraffurdialogaktuell() { return {}; }
