#pragma once
// Fills the executor's word table with every group of words; the program and the tests call it
// once before the first run.
void makroworteregistrieren();

// The groups.
void makrosteuerworteregistrieren();
void makrorunfileregistrieren();
void makrotextdateiworteregistrieren();
void makroabfragenregistrieren();
