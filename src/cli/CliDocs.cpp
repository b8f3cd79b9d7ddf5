/*
 * Builds the roff manual pages of the tool and of the checker's rules, and the bash completion
 * script, as strings from the command table and the rule table. The manual pages are fixed roff
 * text around one entry for each command or rule; table texts pass through Roff first, and the
 * font escapes are put around the result. The completion script is fixed bash with two gaps,
 * filled with the command names and with one case branch for each command. Nothing is written to a
 * file here: each public function returns its whole document.
 */
#include "cli/CliDocs.h"

#include "script/CheckRules.h"

#include "cli/CommandTable.h"

#include <regex>

namespace {
// Text for roff: a backslash is escaped, a hyphen is a minus sign (as in options), and a line
// cannot begin with a control character.
std::string Roff(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\\')
            escaped += "\\e";
        else if (c == '-')
            escaped += "\\-";
        else
            escaped += c;
        // The zero-width \& keeps a dot or an apostrophe at the start of the next line from being
        // read as a roff request.
        if (c == '\n')
            escaped += "\\&";
    }
    // The first line needs the same guard, as callers may put the text at the start of a line:
    // ".a", a line feed and "-b" become "\&.a", a line feed and "\&\-b".
    return "\\&" + escaped;
}

// Roff for a sentence that names files: each name with a dot (mission.ini) in italics and never
// hyphenated.
std::string RoffNamingFiles(std::string_view text) {
    // Letters are needed on both sides of the dot, so the full stop before a space is not taken
    // for a file name.
    static const std::regex fileName("([A-Za-z]+\\.[A-Za-z]+)");
    // The text is escaped first and the font escapes are added after; the other way round Roff
    // would escape their backslashes and print them.
    return std::regex_replace(Roff(text), fileName, "\\fI\\%$1\\fR");
}

// Table texts start in lower case and have no full stop, since the usage text prints them as they
// are; the manual pages turn "print the sections" into "Print the sections." here. Only the
// letters a to z are raised, and another first character stays.
std::string Sentence(std::string_view text) {
    std::string sentence(text);
    if (!sentence.empty() && sentence.front() >= 'a' && sentence.front() <= 'z')
        sentence.front() = static_cast<char>(sentence.front() - 'a' + 'A');
    return sentence + ".";
}

std::string RoffWord(const CliWord& word) {
    return "\\fI" + Roff(word.name) + "\\fR";
}

// Gives the bold name and, unless it is a flag, its value in italics: \fB\&\-\-only\fR
// \fI\&LIST\fR.
std::string RoffOption(const CliOption& option) {
    std::string text = "\\fB" + Roff(option.name) + "\\fR";
    if (!option.isFlag())
        text += " " + RoffWord(option.value);
    return text;
}

// Follows the same order and brackets as CliCommand::form, with fonts added. The synopsis and the
// command's own entry both use it, so the two cannot differ.
std::string RoffForm(const CliCommand& command) {
    std::string form = "\\fBtessary\\-cli " + Roff(command.name) + "\\fR";
    for (const CliWord& argument : command.arguments)
        form += " " + RoffWord(argument);
    for (const CliOption& option : command.options)
        form += " [" + RoffOption(option) + "]";
    return form;
}

std::string ExitStatusLine(const CliCommand& command) {
    std::string line = "Exit status:";
    for (std::size_t i = 0; i < command.exitStatuses.size(); ++i) {
        const CliExitStatus& exit = command.exitStatuses[i];
        // Statuses are joined by semicolons on one line, as in "Exit status: 0 success; 1 an
        // error.", with the numbers in bold.
        line += (i == 0 ? " \\fB" : "; \\fB") + std::to_string(exit.status) + "\\fR " +
                Roff(exit.meaning);
    }
    return line + ".\n";
}

// After .TP the next line is the tag and the lines below it are the indented body, so the form
// must stay on a single line.
std::string CommandEntry(const CliCommand& command) {
    std::string entry = ".TP\n" + RoffForm(command) + "\n" + Roff(Sentence(command.effect)) + "\n";
    if (!command.options.empty()) {
        // .RS moves the options' own .TP entries in under the command. After .RE, .IP starts an
        // indented paragraph again, so that the exit statuses stand in the command's body and not
        // in the last option's.
        entry += ".RS\n";
        for (const CliOption& option : command.options)
            entry += ".TP\n" + RoffOption(option) + "\n" + Roff(Sentence(option.effect)) + "\n";
        entry += ".RE\n.IP\n";
    } else {
        entry += ".IP\n";
    }
    return entry + ExitStatusLine(command);
}

// This is finished roff and must not pass through Roff. In a raw string a closing parenthesis
// followed by a double quote would end the text.
constexpr std::string_view kManDescription = R"(.SH DESCRIPTION
\fBtessary\-cli\fR applies the rules of the mission script editor \fBtessary\fR(1) without a
window, for scripts and batch checks.
A mission script, \fI\%mission.ini\fR, keeps its author's \fB//\fR comments in a comments
file beside it, line for line; the commands that read a script read both, as the editor opens
them.
.PP
Files are read and written byte for byte, and every line printed ends with a line feed.
An input file is read up to 1 GiB.
Options may stand anywhere after the command; \fB\-\-\fR ends them, so that a later word such
as \fB\-1\fR or \fB\-\-\fR is an argument.
A save replaces only regular files, keeps a symbolic link, the mode, owner and group, and
refuses a read\-only file.
.SH COMMANDS
)";

constexpr std::string_view kManEnd = R"(.SH OPTIONS
.TP
.BR \-\-help ", " \-h
Print the usage of every command on standard output and exit with status 0.
.TP
.BR \-\-version ", " \-v
Print the version on standard output and exit with status 0.
.SH EXIT STATUS
\fB0\fR on success, \fB1\fR on an error (one line \fBtessary\-cli:\fR \fImessage\fR on standard
error), \fB2\fR on a usage error (the message and the usage on standard error).
\fBcheck\fR also tells its findings and unreadable files apart, as its entry says.
.SH EXAMPLES
.EX
tessary\-cli check mission.ini \-\-fxt english.fxt
tessary\-cli map mission.ini 3 map.bmp \-\-only cars,peds
.EE
.SH SEE ALSO
\fBtessary\fR(1)
)";
} // namespace

// The date and the version go into quoted .TH arguments as given, without Roff's escapes, so a
// double quote in either would end its argument early.
std::string CliManPage(std::string_view version, std::string_view date) {
    std::string page = ".TH TESSARY\\-CLI 1 \"" + std::string(date) + "\" \"Tessary " +
                       std::string(version) + "\" \"User Commands\"\n";
    // Left-aligned: a command's form keeps single spaces between its words when it wraps.
    page += ".ad l\n";
    page += ".SH NAME\ntessary\\-cli \\- the mission script editor's rules without a window\n";
    page += ".SH SYNOPSIS\n";
    // Without .br roff would fill the forms together into one paragraph.
    for (const CliCommand& command : CliCommands())
        page += RoffForm(command) + "\n.br\n";
    page += "\\fBtessary\\-cli \\-\\-help\\fR | \\fB\\-\\-version\\fR\n";
    page += kManDescription;
    // The description ends with the COMMANDS heading, so this paragraph opens that section, ahead
    // of the entries.
    page += ".PP\n" + RoffNamingFiles(TESSARY_COMMENTS_FILE) + "\n";
    for (const CliCommand& command : CliCommands())
        page += CommandEntry(command);
    return page + std::string(kManEnd);
}

namespace {
// Gives the word that _tessary_cli_reply branches on. A choice passes its own name, such as "a|b",
// which the script knows by its bar and splits into the words to offer; "text" offers nothing.
std::string CompletionKind(const CliWord& word) {
    switch (word.kind) {
    case WordKind::File:
        return "file";
    case WordKind::Choice:
        return word.name;
    case WordKind::Text:
        break;
    }
    return "text";
}

// One case of the completion function: the kind of each argument, and each option with the
// kind of its value (nothing for a flag).
std::string CompletionCase(const CliCommand& command) {
    std::string arguments;
    for (const CliWord& argument : command.arguments)
        arguments += (arguments.empty() ? "" : " ") + CompletionKind(argument);
    std::string options;
    for (const CliOption& option : command.options) {
        options += (options.empty() ? "" : " ") + option.name + "=";
        if (!option.isFlag())
            options += CompletionKind(option.value);
    }
    // Gives, for example, fxt-encode) arguments='file' options='--like=file' ;; and the script
    // splits both lists at spaces inside single quotes, so names may hold neither a space nor a
    // single quote.
    return "    " + command.name + ") arguments='" + arguments + "' options='" + options + "' ;;\n";
}

// Ends inside an open single quote, which the command names fill and kCompletionMiddle closes.
constexpr std::string_view kCompletionStart = R"(# bash completion for tessary-cli
# shellcheck shell=bash

# Replies with the words of a kind that start with the current word: file names, one of the
# texts of a choice (separated by '|'), or nothing for a free text.
_tessary_cli_reply()
{
    local kind=$1 cur=$2
    case $kind in
    file)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        ;;
    *'|'*) mapfile -t COMPREPLY < <(compgen -W "${kind//|/ }" -- "$cur") ;;
    *) COMPREPLY=() ;;
    esac
}

_tessary_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    if ((COMP_CWORD == 1)); then
        mapfile -t COMPREPLY < <(compgen -W ')";

// Opens the case statement that the branches from CompletionCase fill and kCompletionEnd closes,
// so the three texts work only in this order.
constexpr std::string_view kCompletionMiddle = R"( --help --version' -- "$cur")
        return
    fi
    local arguments options
    case ${COMP_WORDS[1]} in
)";

// Counts the arguments before the current word, skipping options and their values, to find
// what the current word is.
constexpr std::string_view kCompletionEnd = R"(    *) return ;;
    esac
    local i option word ended='' count=0 value_kind=''
    for ((i = 2; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -n $ended || $word != --* ]]; then
            ((++count))
        elif [[ $word == -- ]]; then
            ended=1
        else
            for option in $options; do
                if [[ ${option%%=*} == "$word" && -n ${option#*=} ]] && ((++i == COMP_CWORD)); then
                    value_kind=${option#*=}
                fi
            done
        fi
    done
    if [[ -n $value_kind ]]; then
        _tessary_cli_reply "$value_kind" "$cur"
    elif [[ -z $ended && $cur == --* ]]; then
        local names='--'
        for option in $options; do names+=" ${option%%=*}"; done
        mapfile -t COMPREPLY < <(compgen -W "$names" -- "$cur")
    else
        local kinds
        read -ra kinds <<<"$arguments"
        _tessary_cli_reply "${kinds[count]:-text}" "$cur"
    fi
}

complete -F _tessary_cli tessary-cli
)";
} // namespace

// With the cursor after "fxt-encode --like old.fxt ", the finished script steps over --like and
// its value, counts no argument and so offers the first kind, file names. With the cursor on the
// value itself, value_kind is set and decides.
std::string CliBashCompletion() {
    std::string names;
    std::string cases;
    for (const CliCommand& command : CliCommands()) {
        names += (names.empty() ? "" : " ") + command.name;
        cases += CompletionCase(command);
    }
    return std::string(kCompletionStart) + names + std::string(kCompletionMiddle) + cases +
           std::string(kCompletionEnd);
}

namespace {
// Roff for a text with `code` marked as Markdown marks it: the code in bold.
std::string RoffMarked(std::string_view text) {
    std::string roff;
    bool code = false;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t mark = rest.find('`');
        const std::string_view part = rest.substr(0, mark);
        // Each part is escaped by itself so that the font changes between parts stay roff. Empty
        // parts, as before a mark that opens the text, add nothing.
        if (!part.empty())
            roff += (code ? "\\fB" : "") + Roff(part) + (code ? "\\fR" : "");
        if (mark == std::string_view::npos)
            break;
        code = !code;
        rest.remove_prefix(mark + 1);
    }
    return roff;
}

// An example's lines, as they stand in the script, indented.
std::string RoffExample(std::string_view lines) {
    if (lines.empty())
        return ".RS 4\n(no line)\n.RE\n";
    // .EX turns filling off, so the script lines keep their breaks and spacing.
    std::string roff = ".RS 4\n.EX\n";
    for (const ExampleLine& line : ExampleLines(lines)) {
        // A byte order mark cannot be seen in print, so its name stands in italics before the
        // line.
        if (line.byteOrderMark)
            roff += "\\fI" + Roff(kByteOrderMarkName) + "\\fR ";
        roff += Roff(line.text) + "\n";
    }
    return roff + ".EE\n.RE\n";
}

constexpr std::string_view kRulesDescription = R"(.SH DESCRIPTION
\fBtessary\-cli check\fR and the window's live check report what they find in a mission script
as findings of these rules, each with its name in brackets. An \fBerror\fR is what the game
refuses or what cannot mean anything, a \fBwarning\fR what is legal but most likely wrong, and a
\fBnote\fR tells of lines the game never runs. A comment \fB// tessary: ignore\fR \fIRULE\fR[,\fIRULE\fR]
silences those rules on its line, and on a section's header line in the whole section;
\fBcheck \-\-disable\fR \fIRULES\fR leaves their findings out.
.PP
Each rule's example stands in a small section that is otherwise well formed.
.SH RULES
)";
} // namespace

std::string RulesManPage(std::string_view version, std::string_view date) {
    std::string page = ".TH TESSARY\\-RULES 7 \"" + std::string(date) + "\" \"Tessary " +
                       std::string(version) + "\" \"Tessary\"\n.ad l\n";
    page += ".SH NAME\ntessary\\-rules \\- what the mission script checker finds\n";
    page += kRulesDescription;
    for (const CheckRule& rule : CheckRules()) {
        // Sentence runs before the marks are resolved, so a description that opens with a backtick
        // keeps the case of its code.
        page += ".TP\n\\fB" + Roff(rule.name) + "\\fR (" + Roff(rule.severity) + ")\n" +
                RoffMarked(Sentence(rule.description)) + "\n";
        // This .RS holds the whole example under its rule and is closed by the .RE after the
        // mended lines; the blocks from RoffExample open and close their own.
        page += ".RS\n.PP\nFor example, " + Roff(ExamplePlaceName(rule.example.place)) + ":\n";
        page += RoffExample(rule.example.slip) + ".PP\nmended:\n" + RoffExample(rule.example.mend) +
                ".RE\n";
    }
    return page + ".SH SEE ALSO\n.BR tessary (1),\n.BR tessary\\-cli (1)\n";
}
