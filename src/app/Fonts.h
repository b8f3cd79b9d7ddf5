#pragma once

// Makes Tahoma and Marlett available when the desktop has them (Debian fonts-wine), and sets
// the program's font: Tahoma, 11 pixels high, or the desktop's sans font where it is missing.
void LoadProgramFonts();
