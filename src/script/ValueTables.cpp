/*
 * Checks a number against the set of values its table allows, and gives the words for one that
 * fails. InTable and TableText each spell out the ranges, so a change to a range has to be made in
 * both.
 */
#include "script/ValueTables.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr std::int64_t kFullTurn = 1024;

// The ped types the reference page lists; 3, 14 to 20, 27 to 40 and above 46 it does not.
bool IsPedType(std::int64_t type) {
    return (type >= 0 && type <= 13 && type != 3) || (type >= 21 && type <= 26) ||
           (type >= 41 && type <= 46);
}

// The object types the reference page lists.
constexpr std::uint8_t kObjectTypes[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,  19, 21,
    22, 24, 25, 26, 27, 28, 30, 31, 33, 34, 38, 39, 40, 41, 43, 44, 45, 46, 47,  48, 49,
    50, 51, 52, 53, 54, 55, 56, 57, 59, 60, 63, 64, 65, 66, 67, 68, 69, 70, 74,  75, 77,
    78, 79, 80, 81, 84, 85, 86, 87, 88, 89, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101};
} // namespace

bool InTable(ValueTable table, std::int64_t value) {
    switch (table) {
    // A field without a table accepts every number.
    case ValueTable::None:
        return true;
    case ValueTable::PedType:
        return IsPedType(value);
    case ValueTable::PowerupType:
        return value >= 1 && value <= 15;
    case ValueTable::ObjectType:
        // The bounds spare a search for values no one-byte entry can hold. The binary search needs
        // kObjectTypes in ascending order: 21 is found, while 20 falls between 19 and 21 and is
        // refused.
        return value >= 0 && value <= 0xFF &&
               std::binary_search(std::begin(kObjectTypes), std::end(kObjectTypes), value);
    case ValueTable::Angle:
        // Both ends are allowed, so 1024 passes and 1025 does not.
        return value >= 0 && value <= kFullTurn;
    }
    return true;
}

std::string_view TableText(ValueTable table) {
    switch (table) {
    case ValueTable::PedType:
        return "none of the game's ped types (0 to 13 but 3, 21 to 26, 41 to 46)";
    case ValueTable::PowerupType:
        return "none of the game's powerup types (1 to 15)";
    case ValueTable::ObjectType:
        return "none of the game's object types";
    case ValueTable::Angle:
        return "no angle: a full turn is 1024, from 0 (south) to 1024 (south again)";
    case ValueTable::None:
        break;
    }
    return "";
}
