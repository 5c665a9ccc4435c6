#pragma once
// The macro's two text files (one read, one written) and the words FILEOPEN, FILEREAD,
// FILEWRITE and FILECLOSE.

// Closes whichever file is open (the end of every run).
void makrotextdateienschliessen();
void makrotextdateiworteregistrieren();
