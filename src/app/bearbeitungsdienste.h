#pragma once
// Connects the editing module to the main window: its on-demand forms, its dialogs and
// questions, and the store's call of the mirror. The main window calls it once at start-up.

void bearbeitungsdiensteanbinden();
