#pragma once

#include <QByteArray>
#include <QString>

// The two reference documents the program shows: 8-bit HTML files kept among the program's
// resources, each in the character set its head declares.
QByteArray MissionTemplateDocument(); // "MTD.DOC", windows-1250
QByteArray PedRemapsDocument();       // "Ped remaps"

// The text of an 8-bit HTML document in the character set its head declares ("charset=..."),
// or one character a byte when it declares none the program knows.
QString DecodedDocument(const QByteArray& bytes);
