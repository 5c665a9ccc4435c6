#pragma once
// Messages, input dialogs, the function-key test and the cursor queries of the macro language.

void makroabfragenregistrieren();
// Starts noting function keys for GETFKEY (the main window calls it once).
void makrotastenverfolgen();
