#pragma once

#include <QString>

#include <string_view>

// The reference page's own text for an entry: the description under its template, for the
// word's object line ("(X,Y,Z) CAR ...") or its action line; empty when the page has none.
QString EntryDescription(std::string_view word, bool objectLine);
