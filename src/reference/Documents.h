#pragma once

#include <QByteArray>

// The two reference documents the program shows: 8-bit HTML files kept among the program's
// resources, each in the character set its head declares.
QByteArray MissionTemplateDocument(); // "MTD.DOC", windows-1250
QByteArray PedRemapsDocument();       // "Ped remaps"
