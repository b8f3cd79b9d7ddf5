// The language server's answers to requests about a document: where its numbers lead, what its
// words and fields mean, its outline, completion, renames and quick fixes.
#include "script/CommandWords.h"
#include "script/LineFields.h"
#include "script/LineNumbering.h"
#include "script/LineParts.h"
#include "script/SectionList.h"

#include "check/QuickFixes.h"
#include "fxt/DefaultCommandWords.h"
#include "fxt/TextNumbers.h"
#include "lsp/LanguageServer.h"
#include "lsp/ServerDocument.h"
#include "reference/ReferenceText.h"

#include <array>
#include <charconv>

using namespace protocol;

namespace {
// A snippet of a command entry: each placeholder a tab stop that selects it.
std::string EntrySnippet(std::string_view entry) {
    // Copies the entry and wraps each bracketed part, brackets included, as a tab stop: "[a] (b)"
    // becomes "${1:[a]} ${2:(b)}". Numbering starts at 1 because stop 0 is where a snippet leaves
    // the cursor at the end.
    std::string snippet;
    int stop = 0;
    for (std::size_t at = 0; at < entry.size();) {
        const char open = entry[at];
        const std::size_t close = open == '['   ? entry.find(']', at)
                                  : open == '(' ? entry.find(')', at)
                                                : std::string::npos;
        // Either an ordinary character or a bracket that is never closed; both are copied as they
        // are. The three characters that mean something in a snippet get a backslash, or the
        // client would read them as its syntax.
        if (close == std::string::npos) {
            if (entry[at] == '$' || entry[at] == '}' || entry[at] == '\\')
                snippet.push_back('\\');
            snippet.push_back(entry[at++]);
            continue;
        }
        snippet += "${" + std::to_string(++stop) + ":" +
                   std::string(entry.substr(at, close + 1 - at)) + "}";
        at = close + 1;
    }
    return snippet;
}
} // namespace

Json LanguageServer::definition(Document& document, const Json& params) {
    // Answers null, which the protocol takes as nothing found, both where there is no number and
    // where the number has no line in its section.
    const std::optional<NamedNumber> number = document.numberAt(params);
    if (!number || !number->declaration)
        return nullptr;
    const DeclaredLine& declared = *number->declaration;
    return {{"uri", params.at("textDocument").at("uri")},
            {"range", document.range(declared.line, declared.begin, declared.end)}};
}

Json LanguageServer::references(Document& document, const Json& params) {
    Json locations = Json::array();
    const std::optional<NamedNumber> number = document.numberAt(params);
    if (!number)
        return locations;
    const Json uri = params.at("textDocument").at("uri");
    // Counts as true when the client leaves it out, so the declaration comes first in the list
    // unless it is refused.
    const bool withDeclaration = params.value("/context/includeDeclaration"_json_pointer, true);
    if (withDeclaration && number->declaration)
        locations.push_back(
            {{"uri", uri},
             {"range", document.range(number->declaration->line, number->declaration->begin,
                                      number->declaration->end)}});
    // The search is bound to the number's section and its kind, so the same number in another
    // section, or on a line of the other kind, is not listed.
    for (const NamingField* field : FieldsNaming(*number->section, number->kind, number->number))
        locations.push_back(
            {{"uri", uri}, {"range", document.range(field->line, field->begin, field->end)}});
    return locations;
}

Json LanguageServer::highlights(Document& document, const Json& params) {
    Json marks = Json::array();
    const std::optional<NamedNumber> number = document.numberAt(params);
    if (!number)
        return marks;
    // Unlike in references(), the declaration is marked without asking, as the place that sets the
    // number; the fields naming it are marked as reads.
    if (number->declaration)
        marks.push_back(
            {{"range", document.range(number->declaration->line, number->declaration->begin,
                                      number->declaration->end)},
             {"kind", kHighlightWrite}});
    for (const NamingField* field : FieldsNaming(*number->section, number->kind, number->number))
        marks.push_back({{"range", document.range(field->line, field->begin, field->end)},
                         {"kind", kHighlightRead}});
    return marks;
}

namespace {
// Markdown's marks taken out, for a client that shows plain text: fences and code quotes.
std::string PlainTextOf(std::string text) {
    // Opening fences go first, with their line break. "```\nGO\n```" turns into "GO\n```", then
    // the second loop leaves "GO\n", and the last one takes off the line break. A closing fence
    // with text after it is already caught by the first loop. Each pass shortens the text, so the
    // loops end.
    for (std::size_t at; (at = text.find("```\n")) != std::string::npos;)
        text.erase(at, 4);
    for (std::size_t at; (at = text.find("\n```")) != std::string::npos;)
        text.erase(at + 1, 3);
    // Takes out what single code quotes are left, after the fences, whose search needs their three
    // in a row.
    std::erase(text, '`');
    while (text.ends_with('\n'))
        text.pop_back();
    return text;
}
} // namespace

Json LanguageServer::hover(Document& document, const Json& params) {
    const auto at = document.place(params);
    if (!at)
        return nullptr;
    const std::optional<PartAt> part = LinePartAt(document.line(at->first), at->second);
    if (!part)
        return nullptr;
    // Asked before the general parts, so a text number shows its text and not just the help for
    // its field. It is sent as plain text to every client, since marks inside a game's text would
    // otherwise be read as Markdown.
    if (gameText_) {
        if (const auto number =
                TextNumberFieldAt(document.line(at->first), at->second, DefaultCommandWordText())) {
            const std::string said = Text(gameText_->languages.describe(number->text));
            return {{"contents", {{"kind", "plaintext"}, {"value", said}}},
                    {"range", document.range(at->first, number->begin, number->end)}};
        }
    }
    std::string text;
    const std::optional<NamedNumber> number = NumberAt(document.index, at->first, at->second);
    // Words what is known of the number under the cursor. On a field it shows the line the field
    // leads to, in a fence; on the line's own number it counts the fields naming it, "1 field" or
    // "0 fields". A number without a line is said to be missing, and no number gives an empty
    // text.
    const auto named = [&document, &number]() -> std::string {
        if (!number)
            return {};
        const std::string name = LineName(number->kind, number->number);
        // Must come before the branch for fields, which reads the declaration's line.
        if (!number->declaration)
            return "no " + name + " in this section";
        if (number->field)
            return "names " + name + ":\n\n```\n" + Text(document.line(number->declaration->line)) +
                   "\n```";
        const std::size_t count =
            FieldsNaming(*number->section, number->kind, number->number).size();
        return name + ", named by " + std::to_string(count) + (count == 1 ? " field" : " fields");
    };
    switch (part->part) {
    case LinePart::Word:
        // A word that is no known command leaves the text empty, so the hover ends as null below.
        if (part->command) {
            text = "```\n" + std::string(EntryOf(*part->command)) + "\n```";
            const std::string description = EntryDescription(part->command->word, part->objectLine);
            if (!description.empty())
                text += "\n\n" + description;
        }
        break;
    case LinePart::Field:
        text = FieldHelp(*part);
        // Help that begins with a bracket is put in code quotes, since Markdown may take bracketed
        // words for a link.
        if (text.starts_with('['))
            text = "`" + text + "`";
        // A field that names a line gets both: what the field means, then where its number leads.
        if (number)
            text += ": " + named();
        break;
    case LinePart::Number:
        text = named();
        break;
    case LinePart::Position:
        text = "the position (x,y,z)";
        break;
    case LinePart::Flag:
        text = "1: the object stays through a RESET";
        break;
    }
    // An empty text means there is nothing to say, and null keeps the client from showing an empty
    // box.
    if (text.empty())
        return nullptr;
    // The cases above write Markdown alone; it is reduced once here, so each text has one wording
    // for both sorts of client.
    if (!client_.markdown)
        text = PlainTextOf(text);
    return {{"contents", {{"kind", client_.markdown ? "markdown" : "plaintext"}, {"value", text}}},
            {"range", document.range(at->first, part->begin, part->end)}};
}

namespace {
// JSON text written as it goes: a document's symbols are many, and a tree of JSON values of them
// would take many times the memory and time of the text.
class JsonText {
public:
    // Keeps a reference to the caller's string, which has to outlive this object. Nothing is
    // buffered here, so the string holds the whole text after every call.
    explicit JsonText(std::string& text) : text_(text) {}

    // Appends without escaping or checking: the caller answers for the commas, brackets and
    // quotes. Each method returns the object, so a whole entry can be written as one chain.
    JsonText& raw(std::string_view text) {
        text_.append(text);
        return *this;
    }
    // UTF-8 text, which Text() makes of a script's bytes, quoted and escaped.
    JsonText& string(std::string_view value) {
        constexpr std::string_view kHex = "0123456789abcdef";
        text_.push_back('"');
        for (const char c : value) {
            // Made unsigned first: where char is signed, the bytes of a UTF-8 character above 0x7F
            // are negative and would pass for control characters below.
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                text_.push_back('\\');
                text_.push_back(c);
            } else if (byte < 0x20) {
                text_.append("\\u00").push_back(kHex[byte >> 4]);
                text_.push_back(kHex[byte & 0xf]);
            } else {
                text_.push_back(c);
            }
        }
        text_.push_back('"');
        return *this;
    }
    JsonText& number(std::size_t value) {
        // The largest 64-bit number has 20 digits, so the room suffices and the error result needs
        // no test.
        std::array<char, 24> digits{};
        const auto [end, error] =
            std::to_chars(digits.data(), digits.data() + digits.size(), value);
        text_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
        return *this;
    }
    // Both members count from 0, the character in the units of the encoding agreed on, as
    // positionOf() gives them.
    JsonText& position(const LspPosition& at) {
        return raw("{\"line\":")
            .number(at.line)
            .raw(",\"character\":")
            .number(at.character)
            .raw("}");
    }
    JsonText& range(const LspPosition& start, const LspPosition& end) {
        return raw("{\"start\":").position(start).raw(",\"end\":").position(end).raw("}");
    }

private:
    std::string& text_;
};
} // namespace

// Parses what writeSymbols() wrote, for callers that want JSON values. Both ways of answering thus
// give the same content, and a change to the outline is made in one place.
Json LanguageServer::symbols(Document& document, const std::string& uri) {
    std::string text;
    writeSymbols(document, uri, text);
    return Json::parse(text);
}

// The sections with their object and action lines, as the protocol's JSON, appended to `text`;
// a client without trees of symbols takes a flat list, each line naming its section. About 220
// bytes a line are written: the room is taken at once, so the text is never copied to grow.
void LanguageServer::writeSymbols(Document& document, const std::string& uri, std::string& text) {
    constexpr std::size_t kBytesPerLine = 240;
    // One for each section and one for each of its object and action lines, the entries that can
    // be written at most.
    std::size_t declared = 0;
    for (const ScriptSection& section : document.index.sections())
        declared += section.declaredLines(LineKind::Object).size() +
                    section.declaredLines(LineKind::Action).size() + 1;
    // A section with 9 lines counts 10 entries, so 10 * 240 = 2400 bytes are reserved. A flat list
    // repeats the URI in each entry, so its length is added to each. The figure need not be exact,
    // as a longer text still grows.
    text.reserve(text.size() + declared * (kBytesPerLine + (client_.symbolTrees ? 0 : uri.size())));
    JsonText out(text);
    out.raw("[");
    bool first = true;
    // Puts the comma before each entry but the first, because a section may be skipped and the
    // loop cannot know which entry is last. In a flat list the lines are entries of the same array
    // and use it too.
    const auto next = [&out, &first] {
        if (!first)
            out.raw(",");
        first = false;
    };
    const LspDocument& lines = document.text;
    for (const ScriptSection& section : document.index.sections()) {
        // A section without a number has nothing to be named or selected by. The second test keeps
        // begin a valid line and makes sure there is a line at all, so that the subtraction of 1
        // below cannot wrap.
        if (!section.number.given() || section.begin >= lines.lineCount())
            continue;
        // The section's end is one past its last line: with an end of 12 in a text of 10 lines the
        // last is 9, counted from 0.
        const std::size_t last = std::min(section.end, lines.lineCount()) - 1;
        // The title's line may lie past the end of the text, and the name is then made without it.
        const std::size_t title = section.layout.title;
        const std::string name =
            Text(SectionName(section, document.line(section.begin),
                             title < lines.lineCount() ? document.line(title) : ""));
        const LspPosition start{section.begin, 0};
        const LspPosition end = lines.positionOf(last, document.line(last).size());
        next();
        out.raw("{\"name\":").string(name).raw(",\"kind\":").number(kSymbolNamespace);
        // In a tree the entry stays open for its children and is closed after the loop over the
        // lines; in a flat list it is finished here. The selection covers the section's number
        // alone and has to lie inside the whole range, as the protocol demands.
        if (client_.symbolTrees)
            out.raw(",\"range\":")
                .range(start, end)
                .raw(",\"selectionRange\":")
                .range(lines.positionOf(section.begin, section.number.begin),
                       lines.positionOf(section.begin, section.number.end))
                .raw(",\"children\":[");
        else
            out.raw(",\"location\":{\"uri\":")
                .string(uri)
                .raw(",\"range\":")
                .range(start, end)
                .raw("}}");
        bool firstChild = true;
        // Writes the section's object lines before its action lines, whatever their order in the
        // script.
        for (const LineKind kind : {LineKind::Object, LineKind::Action}) {
            for (const DeclaredLine& declared : section.declaredLines(kind)) {
                const std::string_view line = document.line(declared.line);
                // The line's number and its command word, such as "12 GOTO" for a line whose word
                // is GOTO; a line without a word is named by the number alone.
                std::string lineName = std::to_string(declared.number);
                if (const std::string_view word = CommandWordOfLine(line); !word.empty())
                    lineName += " " + Text(word);
                const LspPosition lineStart = lines.positionOf(declared.line, 0);
                const LspPosition lineEnd = lines.positionOf(declared.line, line.size());
                const int symbolKind = kind == LineKind::Object ? kSymbolObject : kSymbolFunction;
                if (client_.symbolTrees) {
                    // Children form an array of their own, so their commas are counted apart from
                    // those of the sections and start anew with each one.
                    if (!firstChild)
                        out.raw(",");
                    firstChild = false;
                    out.raw("{\"name\":")
                        .string(lineName)
                        .raw(kind == LineKind::Object ? ",\"detail\":\"object line\""
                                                      : ",\"detail\":\"action line\"")
                        .raw(",\"kind\":")
                        .number(static_cast<std::size_t>(symbolKind))
                        .raw(",\"range\":")
                        .range(lineStart, lineEnd)
                        .raw(",\"selectionRange\":")
                        .range(lines.positionOf(declared.line, declared.begin),
                               lines.positionOf(declared.line, declared.end))
                        .raw("}");
                } else {
                    // The line stands beside its section in the one array and not inside it, so it
                    // names the section as its container.
                    next();
                    out.raw("{\"name\":")
                        .string(lineName)
                        .raw(",\"kind\":")
                        .number(static_cast<std::size_t>(symbolKind))
                        .raw(",\"location\":{\"uri\":")
                        .string(uri)
                        .raw(",\"range\":")
                        .range(lineStart, lineEnd)
                        .raw("},\"containerName\":")
                        .string(name)
                        .raw("}");
                }
            }
        }
        // Closes the children's array and the section, also when it has no lines and the array is
        // empty.
        if (client_.symbolTrees)
            out.raw("]}");
    }
    out.raw("]");
}

Json LanguageServer::completion(Document& document, const Json& params) {
    Json items = Json::array();
    const auto at = document.place(params);
    if (!at)
        return items;
    const std::string_view line = document.line(at->first);
    // Only the text before the cursor counts, as what follows may be unfinished. The column is
    // held to the line's length, so a cursor past its end takes the whole line.
    const std::string_view before = line.substr(0, std::min(at->second, line.size()));
    // In a text number field command words make no sense, so the game text's numbers are offered
    // in their place.
    if (gameText_ && TypingTextNumber(line, at->second, DefaultCommandWordText()))
        return textNumberItems();
    // An object line whose position is written already takes the entry from its word on.
    const LineFields fields = SplitLineFields(before);
    // Looks for a written position before the cursor. If there is one, the prefix for it is taken
    // off each entry, or accepting the entry would write a second position.
    const bool positioned = TriplePlace(fields).has_value();
    // All entries are offered whatever has been typed; narrowing them down by the label is left to
    // the client. The detail shows the entry in full, even where the inserted text is shortened.
    for (const std::string_view entry : CommandEntries()) {
        std::string_view inserted = entry;
        if (positioned && inserted.starts_with(kPositionedPrefix))
            inserted.remove_prefix(kPositionedPrefix.size());
        // A client without snippets writes the entry as it stands, its fields' names to type
        // over.
        items.push_back(
            {{"label", std::string(CommandWordOf(entry))},
             {"kind", kCompletionKeyword},
             {"detail", std::string(entry)},
             {"insertTextFormat", client_.snippets ? 2 : 1},
             {"insertText", client_.snippets ? EntrySnippet(inserted) : std::string(inserted)}});
    }
    return items;
}

// Every entry of the game text in a text number field, its text beside it; the client filters
// them by the digits typed or by the words of their text.
Json LanguageServer::textNumberItems() const {
    // To be called only while gameText_ is set, as completion() makes sure: it is used here
    // without a test.
    Json items = Json::array();
    const GameTextSet& set = gameText_->languages;
    const GameTextEntries& entries = set.entries(set.shownIndex());
    for (const std::size_t k : entries.matching("")) {
        // Relies on every entry that matching() gives having its parts, as the result is taken
        // without a test.
        const EntryParts parts = *EntryPartsOf(entries.file().entries[k]);
        const std::string name = Text(parts.name);
        // Brought onto one line and held to 200, since it is shown beside the number in a list.
        const std::string text = Text(OneLineText(parts.text, 200));
        items.push_back({{"label", name},
                         {"kind", kCompletionValue},
                         {"detail", text},
                         {"filterText", name + " " + text},
                         {"insertText", name}});
    }
    return items;
}

Json LanguageServer::signatureHelp(Document& document, const Json& params) {
    const auto at = document.place(params);
    if (!at)
        return nullptr;
    const std::string_view line = document.line(at->first);
    // Finds the command and its field from the text up to the cursor. Its command is used below
    // without a test, so a result has to come with one.
    const std::optional<PartAt> field =
        FieldBeingTyped(line.substr(0, std::min(at->second, line.size())), at->second);
    if (!field)
        return nullptr;
    const std::string_view entry = EntryOf(*field->command);
    Json parameters = Json::array();
    // Asks for the fields one after another until there is none, so the list has exactly as many
    // parameters as the entry has fields.
    for (std::size_t i = 0;; ++i) {
        const auto span = EntryFieldSpan(entry, i);
        if (!span)
            break;
        // A pair of offsets marks the field inside the signature's label. They are counted in the
        // entry, so the label sent below must be the entry unchanged.
        parameters.push_back({{"label", {span->first, span->second}}});
    }
    return {{"signatures", {{{"label", std::string(entry)}, {"parameters", parameters}}}},
            {"activeSignature", 0},
            {"activeParameter", field->field}};
}

Json LanguageServer::prepareRename(const Json& id, Document& document, const Json& params) {
    const std::optional<NamedNumber> number = document.numberAt(params);
    // Refuses with a message instead of a null result, so the client can show why nothing can be
    // renamed here. A number without a line is refused as well, with its own reason.
    if (!number)
        return fail(id, kRequestFailed, "no line number here");
    if (!number->declaration)
        return fail(id, kRequestFailed,
                    "no " + LineName(number->kind, number->number) + " in this section");
    // Taken without a test below, as a number was found at this same place.
    const auto at = document.place(params);
    // With the cursor on a field the field's digits are selected, otherwise the number at the head
    // of the line itself. Either stands on the cursor's line, so that line serves for both.
    const std::size_t begin = number->field ? number->field->begin : number->declaration->begin;
    const std::size_t end = number->field ? number->field->end : number->declaration->end;
    return respond(id, {{"range", document.range(at->first, begin, end)},
                        {"placeholder", std::to_string(number->number)}});
}

Json LanguageServer::rename(const Json& id, Document& document, const Json& params) {
    const std::optional<NamedNumber> number = document.numberAt(params);
    // Tested again although prepareRename() did so, since a client need not prepare a rename
    // first.
    if (!number || !number->declaration)
        return fail(id, kRequestFailed, "no line number here to rename");
    const std::string wanted = params.at("newName");
    // The new name is handed on as the client typed it, and the plan judges it. A refused plan is
    // answered with its reason and without any edits, so a rename is made whole or not at all.
    const NumberingPlan plan =
        PlanRename(document.index, document.lines(), *number->declaration, wanted);
    if (plan.refused())
        return fail(id, kRequestFailed,
                    LineName(number->kind, number->number) + " is not renamed: " + plan.refusal);
    // The ranges all refer to the text as it is now, as the protocol has it for one set of edits.
    // The document is not changed here: the client makes the edits and reports them back as
    // changes.
    Json edits = Json::array();
    for (const NumberEdit& edit : plan.edits)
        edits.push_back({{"range", document.range(edit.line, edit.begin, edit.end)},
                         {"newText", std::to_string(edit.number)}});
    return respond(
        id, {{"changes", {{params.at("textDocument").at("uri").get<std::string>(), edits}}}});
}

// The mends of the findings on the lines of the range, each with its finding.
Json LanguageServer::codeActions(Document& document, const Json& params) {
    Json actions = Json::array();
    // Only the lines of the range count and its characters are ignored, so a cursor anywhere on a
    // line gets the fixes for it. Both ends are included.
    const std::size_t first = params.at("range").at("start").at("line");
    const std::size_t last = params.at("range").at("end").at("line");
    const std::string uri = params.at("textDocument").at("uri");
    const std::vector<std::string_view> lines = document.lines();
    // Takes the checker's own findings and not those of findingsOf(), so missing text numbers get
    // no quick fix.
    for (const Diagnostic& finding : IndexFindings(document.index)) {
        if (finding.line < first || finding.line > last)
            continue;
        const std::optional<QuickFix> fix = QuickFixFor(finding, lines, document.lineBreak());
        // A finding without a mend is passed over; the client still shows it as a diagnostic.
        if (!fix)
            continue;
        // The fix may lie on another line than its finding, so its own line makes the range. Its
        // text is script bytes, which Text() turns into the UTF-8 that JSON needs.
        const Json edit = {{"range", document.range(fix->line, fix->begin, fix->end)},
                           {"newText", Text(fix->text)}};
        // Sends the finding along in the form the diagnostics have, so that the client can tie the
        // action to the mark it shows.
        actions.push_back({{"title", fix->title},
                           {"kind", "quickfix"},
                           {"isPreferred", true},
                           {"diagnostics", {document.diagnostic(finding)}},
                           {"edit", {{"changes", {{uri, {edit}}}}}}});
    }
    return actions;
}
