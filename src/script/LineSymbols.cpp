/*
 * Answers what number stands at a place and which fields name a line, by reading a ScriptIndex or
 * one of its sections. The pointers it returns lead into those sections, so they hold only until
 * the sections change or go.
 */
#include "script/LineSymbols.h"

std::optional<NamedNumber> NumberAt(const ScriptIndex& index, std::size_t line,
                                    std::size_t column) {
    if (const NamingField* field = index.namingFieldAt(line, column))
        return NamedNumber{index.sectionOf(line), field->names(), field->number,
                           index.definitionOf(*field), field};
    const DeclaredLine* declared = index.declarationOn(line);
    if (declared && column >= declared->begin && column <= declared->end)
        return NamedNumber{index.sectionOf(line), declared->kind, declared->number, declared,
                           nullptr};
    return std::nullopt;
}

std::vector<const NamingField*> FieldsNaming(const ScriptSection& section, LineKind kind,
                                             std::int64_t number) {
    std::vector<const NamingField*> fields;
    for (const NamingField& field : section.naming) {
        if (field.number == number && field.names() == kind)
            fields.push_back(&field);
    }
    return fields;
}

std::string KindName(LineKind kind) {
    return kind == LineKind::Object ? "object" : "action";
}

std::string LineName(LineKind kind, std::int64_t number) {
    return KindName(kind) + " line " + std::to_string(number);
}
