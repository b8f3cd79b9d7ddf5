#include "script/CommandTemplates.h"

#include "script/CommandWords.h"

#include "text/ByteText.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
constexpr std::size_t kActionFields = 5;
static_assert(kCommandEntryCount < 0xFF, "a template's id is one byte");

struct PlaceholderMeaning {
    std::string_view name;
    FieldKind kind;
    ObjectFamily names = ObjectFamily::Any;
    NoLine none = NoLine::Never;
};

// Placeholders whose value names something: a text, or a line, as the reference page describes
// each command. In the game's own script every object placeholder of an action names an existing
// object line, so a missing one is an error; an [obj num], [target], [goal], [trig] and the like
// may name any kind of object line.
constexpr PlaceholderMeaning kNamingPlaceholders[] = {
    {"[brief]", FieldKind::TextNumber},
    {"[succ]", FieldKind::Jump},
    {"[fail]", FieldKind::Jump},
    {"[line]", FieldKind::ActionLine},
    {"[kickstart]", FieldKind::ActionLine},
    {"[briefing]", FieldKind::ActionLine},
    {"[car]", FieldKind::ObjectLine, ObjectFamily::Car},
    {"[car num]", FieldKind::ObjectLine, ObjectFamily::Car},
    {"[car_num]", FieldKind::ObjectLine, ObjectFamily::Car},
    {"[futurecar]", FieldKind::ObjectLine, ObjectFamily::Car},
    {"[ped]", FieldKind::ObjectLine, ObjectFamily::Ped},
    {"[ped num]", FieldKind::ObjectLine, ObjectFamily::Ped},
    {"[ped_num]", FieldKind::ObjectLine, ObjectFamily::Ped},
    {"[futureped]", FieldKind::ObjectLine, ObjectFamily::Ped},
    {"[door]", FieldKind::ObjectLine, ObjectFamily::Door},
    {"[counter]", FieldKind::ObjectLine, ObjectFamily::Counter},
    {"[phone]", FieldKind::ObjectLine, ObjectFamily::Phone},
    {"[powerup]", FieldKind::ObjectLine, ObjectFamily::Powerup},
    {"[obj num]", FieldKind::ObjectLine},
    {"[obj_num]", FieldKind::ObjectLine},
    {"[target]", FieldKind::ObjectLine},
    {"[goal]", FieldKind::ObjectLine},
    {"[door num]", FieldKind::ObjectLine, ObjectFamily::Door},
    {"[car one]", FieldKind::ObjectLine, ObjectFamily::Car},
    {"[car two]", FieldKind::ObjectLine, ObjectFamily::Car},
    {"[first car]", FieldKind::ObjectLine, ObjectFamily::Car},
    {"[car line]", FieldKind::ObjectLine, ObjectFamily::Car},
    {"[criminal]", FieldKind::ObjectLine, ObjectFamily::Car},
    {"[vehicle]", FieldKind::ObjectLine, ObjectFamily::Car},
    {"[pednum]", FieldKind::ObjectLine, ObjectFamily::Ped},
    {"[player]", FieldKind::ObjectLine, ObjectFamily::Ped},
    {"[dummy ped]", FieldKind::ObjectLine, ObjectFamily::Ped},
    {"[killer]", FieldKind::ObjectLine, ObjectFamily::Ped, NoLine::ZeroOrBelow},
    {"[powerup def]", FieldKind::ObjectLine, ObjectFamily::Powerup},
    {"[car_to_kill]", FieldKind::ObjectLine, ObjectFamily::Any, NoLine::MinusOne},
    {"[trig]", FieldKind::ObjectLine},
    {"[trigger]", FieldKind::ObjectLine},
    {"[trigger line]", FieldKind::ObjectLine},
    {"[crane]", FieldKind::ObjectLine},
    {"[point]", FieldKind::ObjectLine},
    {"[loc]", FieldKind::ObjectLine},
    {"[location]", FieldKind::ObjectLine},
    {"[object]", FieldKind::ObjectLine},
    {"[dest]", FieldKind::ObjectLine},
    {"[drop point]", FieldKind::ObjectLine},
    {"[dummy]", FieldKind::ObjectLine},
    {"[train]", FieldKind::ObjectLine},
    {"[gta demand]", FieldKind::ObjectLine},
    {"[block def]", FieldKind::ObjectLine},
    {"[face def]", FieldKind::ObjectLine},
    {"[phone num]", FieldKind::ObjectLine},
    {"[first checkpoint]", FieldKind::ObjectLine},
    {"[next checkpoint]", FieldKind::ObjectLine},
    {"[startmodel]", FieldKind::ActionLine},
    {"[start line]", FieldKind::ActionLine},
    {"[mphone line]", FieldKind::ActionLine},
};

// Placeholders whose meaning depends on the word: [weapon] is a weapon number to PED_WEAPON and a
// POWERUP line to STOP_FRENZY; [obj] is a FUTURE line to MAKEOBJ and a kind of object elsewhere.
struct WordPlaceholder {
    std::string_view word;
    PlaceholderMeaning meaning;
};
constexpr WordPlaceholder kWordPlaceholders[] = {
    {"STOP_FRENZY", {"[weapon]", FieldKind::ObjectLine, ObjectFamily::Powerup}},
    {"MAKEOBJ", {"[obj]", FieldKind::ObjectLine}},
};

// Where the completion entry is not what the game reads.
struct Override {
    std::string_view word;
    bool object;
    std::string_view fields;
};
constexpr Override kOverrides[] = {
    // The scripts put the line of the MPHONE action here, not a telephone's.
    {"MPHONES", true, "[mphone line] [radius]"},
    // Not documented: what its first field names is a guess.
    {"DUMMY_DRIVE_ON", false, "[car?] [succ] 0 0 [score]"},
    // The documentation's second SPECIFIC_DOOR entry, most likely this word's object form.
    {"SPECIFIC_DOOR_BOMB", true, "[face] [type] [interior] [car num?]"},
};

// Words whose object lines are written with more than one number of fields.
struct FieldRange {
    std::string_view word;
    std::size_t min;
    std::size_t max;
};
constexpr FieldRange kFieldRanges[] = {
    {"PED", 3, 4},           // [enemy] only for the types that act on another ped
    {"SPECIFIC_DOOR", 4, 5}, // the bomb-car door has no [remap]
    {"SPECIFIC_DOOR_BOMB", 4, 5},
    {"CARSTUCK_TRIG", 2, 3},   // undocumented; may take a range like CARDESTROY_TRIG
    {"ALT_DAMAGE_TRIG", 2, 3}, // undocumented; may lack the [type] of the completion entry
};

// The one object whose missing object line is a known load error ("a driver ped with no car");
// other object lines that name no object line are only reported as likely wrong.
constexpr std::string_view kObjectsWhoseReferencesMustExist[] = {"DRIVER"};

struct WordFamily {
    std::string_view word;
    ObjectFamily family;
};
constexpr WordFamily kFamilies[] = {
    {"CAR", ObjectFamily::Car},
    {"PARKED", ObjectFamily::Car},
    {"PARKED_PIXELS", ObjectFamily::Car},
    {"STOPPED", ObjectFamily::Car},
    {"HELLS", ObjectFamily::Car},
    {"DRIVER_PARK", ObjectFamily::Car},
    {"FUTURECAR", ObjectFamily::Car},
    {"CARBOMB", ObjectFamily::Car},
    {"PED", ObjectFamily::Ped},
    {"FUTUREPED", ObjectFamily::Ped},
    {"PLAYER", ObjectFamily::Ped},
    {"DRIVER", ObjectFamily::Ped},
    {"DOOR", ObjectFamily::Door},
    {"MODEL_DOOR", ObjectFamily::Door},
    {"SPECIFIC_DOOR", ObjectFamily::Door},
    {"BARRIER", ObjectFamily::Door},
    {"BASIC_BARRIER", ObjectFamily::Door},
    {"MODEL_BARRIER", ObjectFamily::Door},
    {"SPECIFIC_BARR", ObjectFamily::Door},
    {"TELEPHONE", ObjectFamily::Phone},
    {"COUNTER", ObjectFamily::Counter},
    {"MISSION_COUNTER", ObjectFamily::Counter},
    {"SECRET_MISSION_COUNTER", ObjectFamily::Counter},
    {"POWERUP", ObjectFamily::Powerup},
    {"TARGET", ObjectFamily::Target},
};

// The fields whose value comes from a table the reference page gives whole; every [angle] too.
struct TableField {
    std::string_view word;
    bool object;
    std::string_view placeholder;
    ValueTable table;
};
constexpr TableField kTableFields[] = {
    {"PED", true, "[type]", ValueTable::PedType},
    {"FUTUREPED", true, "[type]", ValueTable::PedType},
    {"CHANGE_PED_TYPE", false, "[new type]", ValueTable::PedType},
    {"POWERUP", true, "[type]", ValueTable::PowerupType},
    {"OBJECT", true, "[type]", ValueTable::ObjectType},
    {"FUTURE", true, "[type]", ValueTable::ObjectType},
};

// Words placed in pixels; DUMMY is usually in blocks but also holds the data of pixel words.
constexpr std::string_view kPixelWords[] = {
    "OBJECT", "PED",       "TARGET", "PARKED_PIXELS", "CHOPPER_ENDPOINT",
    "FUTURE", "FUTUREPED", "CRANE",  "DUMMY"};

FieldTemplate FieldOf(std::string_view word, std::string_view placeholder) {
    for (const WordPlaceholder& known : kWordPlaceholders) {
        if (known.word == word && known.meaning.name == placeholder)
            return {known.meaning.kind, known.meaning.names, placeholder, true, known.meaning.none};
    }
    for (const PlaceholderMeaning& known : kNamingPlaceholders) {
        if (known.name == placeholder)
            return {known.kind, known.names, placeholder, true, known.none};
    }
    return {FieldKind::Number, ObjectFamily::Any, placeholder};
}

// The fields of an entry's text after its word: "[a b]" or a fixed value each, up to a remark
// in round brackets ("(unsupported !)").
std::vector<std::string_view> FieldTexts(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        if (text[at] == '(')
            break;
        const std::size_t end = text[at] == '[' ? std::min(text.find(']', at), text.size() - 1) + 1
                                                : text.find(' ', at);
        fields.push_back(text.substr(at, end - at));
        at = end;
    }
    return fields;
}

LineTemplate TemplateOf(std::string_view word, std::string_view fieldText, bool object) {
    LineTemplate line;
    line.allowed = true;
    const std::vector<std::string_view> texts = FieldTexts(fieldText);
    if (texts.empty() && !object) {
        // Undocumented actions: five plain fields, as every action line has.
        line.minFields = line.maxFields = kActionFields;
        return line;
    }
    line.minFields = line.maxFields = texts.size();
    for (std::size_t i = 0; i < texts.size() && i < kMaxTemplateFields; ++i)
        line.fields[i] = FieldOf(word, texts[i]);
    return line;
}

// The templates by word in an open-addressed table: a lookup is made for every line of a script,
// and the words are few and short.
class WordTable {
public:
    void insert(const CommandTemplate* command) {
        std::size_t slot = Hash(command->word) & kMask;
        while (slots_[slot].command)
            slot = (slot + 1) & kMask;
        slots_[slot] = {command->word, command};
    }

    const CommandTemplate* find(std::string_view word) const {
        if (word.empty())
            return nullptr;
        for (std::size_t slot = Hash(word) & kMask; slots_[slot].command;
             slot = (slot + 1) & kMask) {
            if (Same(slots_[slot].word, word))
                return slots_[slot].command;
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kSlots = 1024; // a power of two, well above the word count
    static constexpr std::size_t kMask = kSlots - 1;

    static std::size_t Hash(std::string_view word) { return ShortWordHash(word); }

    // A plain loop: the words are a few bytes long, shorter than a library call's set-up.
    static bool Same(std::string_view a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    struct Slot {
        std::string_view word; // beside the template, so a lookup reads one place
        const CommandTemplate* command = nullptr;
    };
    std::array<Slot, kSlots> slots_{};
};

class TemplateTable {
public:
    TemplateTable() {
        for (std::string_view entry : CommandEntries()) {
            if (!entry.empty())
                add(entry);
        }
        for (const Override& override : kOverrides)
            (override.object ? find(override.word).object : find(override.word).action) =
                TemplateOf(override.word, override.fields, override.object);
        for (auto& [word, command] : templates_) {
            const bool mustExist = std::find(std::begin(kObjectsWhoseReferencesMustExist),
                                             std::end(kObjectsWhoseReferencesMustExist),
                                             word) != std::end(kObjectsWhoseReferencesMustExist);
            for (FieldTemplate& field : command.object.fields)
                field.mustExist = mustExist;
        }
        for (const FieldRange& range : kFieldRanges) {
            find(range.word).object.minFields = range.min;
            find(range.word).object.maxFields = range.max;
        }
        for (const WordFamily& family : kFamilies)
            find(family.word).family = family.family;
        for (const TableField& field : kTableFields)
            fieldNamed(field.object ? find(field.word).object : find(field.word).action,
                       field.placeholder)
                .table = field.table;
        for (auto& [word, command] : templates_) {
            for (FieldTemplate& field : command.object.fields) {
                if (field.name == "[angle]")
                    field.table = ValueTable::Angle;
            }
            for (LineTemplate* form : {&command.object, &command.action})
                form->tables = std::any_of(
                    form->fields.begin(), form->fields.end(),
                    [](const FieldTemplate& field) { return field.table != ValueTable::None; });
        }
        for (std::string_view word : kPixelWords)
            find(word).coordinates = CoordinateKind::Pixels;
        for (auto& [word, command] : templates_) {
            command.id = static_cast<std::uint8_t>(byId_.size());
            byId_.push_back(&command);
            byWord_.insert(&command);
            byUpperWord_.emplace(UpperAscii(word), &command);
        }
    }

    const CommandTemplate& byId(std::uint8_t id) const { return *byId_.at(id); }

    const CommandTemplate* exact(std::string_view word) const { return byWord_.find(word); }

    const CommandTemplate* noCase(std::string_view word) const {
        const auto found = byUpperWord_.find(UpperAscii(word));
        return found == byUpperWord_.end() ? nullptr : found->second;
    }

private:
    void add(std::string_view entry) {
        const bool positioned = entry.starts_with(kPositionedPrefix);
        const std::string_view word = CommandWordOf(entry);
        const std::string_view fields = entry.substr(entry.find(word) + word.size());
        CommandTemplate& command = find(word);
        command.word = word;
        (positioned ? command.object : command.action) = TemplateOf(word, fields, positioned);
    }

    CommandTemplate& find(std::string_view word) { return templates_[word]; }

    static FieldTemplate& fieldNamed(LineTemplate& form, std::string_view placeholder) {
        return *std::find_if(
            form.fields.begin(), form.fields.end(),
            [placeholder](const FieldTemplate& field) { return field.name == placeholder; });
    }

    std::unordered_map<std::string_view, CommandTemplate> templates_; // node-based: stable
    WordTable byWord_;
    std::vector<const CommandTemplate*> byId_;
    std::unordered_map<std::string, const CommandTemplate*> byUpperWord_;
};

const TemplateTable& Templates() {
    static const TemplateTable table;
    return table;
}
} // namespace

std::vector<std::string_view> WordsOfTemplateRules() {
    std::vector<std::string_view> words;
    for (const Override& override : kOverrides)
        words.push_back(override.word);
    for (const FieldRange& range : kFieldRanges)
        words.push_back(range.word);
    words.insert(words.end(), std::begin(kObjectsWhoseReferencesMustExist),
                 std::end(kObjectsWhoseReferencesMustExist));
    for (const WordFamily& family : kFamilies)
        words.push_back(family.word);
    for (const WordPlaceholder& placeholder : kWordPlaceholders)
        words.push_back(placeholder.word);
    for (const TableField& field : kTableFields)
        words.push_back(field.word);
    words.insert(words.end(), std::begin(kPixelWords), std::end(kPixelWords));
    return words;
}

const CommandTemplate& CommandTemplateById(std::uint8_t id) {
    return Templates().byId(id);
}

const CommandTemplate* FindCommandTemplate(std::string_view word) {
    return Templates().exact(word);
}

const CommandTemplate* FindCommandTemplateNoCase(std::string_view word) {
    return Templates().noCase(word);
}

std::string_view FamilyName(ObjectFamily family) {
    switch (family) {
    case ObjectFamily::Car:
        return "a car";
    case ObjectFamily::Ped:
        return "a ped";
    case ObjectFamily::Door:
        return "a door or barrier";
    case ObjectFamily::Phone:
        return "a telephone";
    case ObjectFamily::Counter:
        return "a counter";
    case ObjectFamily::Powerup:
        return "a powerup";
    case ObjectFamily::Target:
        return "a target";
    case ObjectFamily::Any:
        break;
    }
    return "an object";
}
