#pragma once

class QGroupBox;

// Draws the group's frame through the middle of its title, the title breaking the line near the
// top-left corner, as the program's designed group boxes look.
void PutTitleOnFrame(QGroupBox* group);
