#pragma once

#include <cstdint>
#include <string_view>

// The tables of values the reference page gives whole, for the fields that take a value from
// one: a value outside its table is legal to write but names nothing the game has.
enum class ValueTable : std::uint8_t {
    None,
    PedType,     // PED, FUTUREPED [type], CHANGE_PED_TYPE [new type]
    PowerupType, // POWERUP [type]
    ObjectType,  // OBJECT, FUTURE [type]
    Angle,       // every [angle]: a full turn is 1024
};

bool InTable(ValueTable table, std::int64_t value);

// "ped types (0 to 13 but 3, 21 to 26, 41 to 46)": what the table holds, for a message.
std::string_view TableText(ValueTable table);
