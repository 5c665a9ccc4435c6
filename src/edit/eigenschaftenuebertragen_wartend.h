#pragma once
// Taking up an object's properties and giving them to the selection ("Eigenschaften
// übertragen"). Stand-ins until the property replacement is built: nothing is taken up and
// nothing changes.

// Takes up the properties of the object at objektposition.
void eigenschaftenaufnehmen();
// Gives the properties taken up last to the selected objects.
void eigenschaftenuebertragen();
