#pragma once

class QWidget;

// For the start-up benchmark: when TESSARY_STARTUP_PROBE holds the steady clock's time of the
// program's launch in nanoseconds, the window's first paint prints "first paint after N ms" on
// standard error and ends the program. Without it, nothing happens.
void InstallStartupProbe(QWidget* window);
