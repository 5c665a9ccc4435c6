#include "edit/bearbeitungshaken.h"

Bearbeitungshaken bearbeitungshaken;
