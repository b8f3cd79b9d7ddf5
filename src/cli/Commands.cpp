/*
 * Holds the table of tessary-cli's commands with many of the functions behind them, and runs a
 * command line against it. RunCliCommand answers the general help and version, finds the command's
 * word with CommandPlace, parses the other words by the option names in the table, checks the
 * number of arguments and calls the entry's run function. Commands print to the stream they are
 * given or write files, and exceptions pass through to the caller. Parsing, usage, help, the
 * manual page and completion all read the same table, so a changed entry changes them together.
 */
#include "cli/Commands.h"

#include "analysis/DebugMap.h"
#include "analysis/MapPoints.h"
#include "analysis/SectionSummary.h"
#include "bitmap/BitmapFile.h"
#include "check/ScriptChecker.h"
#include "city/CityFiles.h"
#include "city/CityPicture.h"
#include "city/CityTiles.h"
#include "city/StyleFile.h"
#include "cli/CheckCommand.h"
#include "cli/CityCommand.h"
#include "cli/CliArgs.h"
#include "cli/CommandTable.h"
#include "cli/GameTextCommand.h"
#include "cli/LspCommand.h"
#include "cli/NumberingCommands.h"
#include "cli/ScriptInput.h"
#include "cli/StyleCommand.h"
#include "document/BackgroundWriter.h"
#include "document/FileBytes.h"
#include "document/FileChunks.h"
#include "document/FileNames.h"
#include "document/OutputFiles.h"
#include "document/ScriptFiles.h"
#include "editor/CompletionEntries.h"
#include "errors/Exceptions.h"
#include "fxt/BrokenReferences.h"
#include "fxt/DefaultCommandWords.h"
#include "fxt/FXTConv.h"
#include "fxt/GameTextFile.h"
#include "generators/Generators.h"
#include "platform/Paths.h"
#include "platform/ReplaceFiles.h"
#include "text/ByteText.h"
#include "text/ProgramNotice.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace {
// Unformatted output by length: zero bytes go out like others, and the stream's width and fill
// have no effect.
void WriteBytes(std::ostream& out, std::string_view bytes) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every line gets its line feed, the last one too; an empty list prints nothing.
void WriteLines(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        out.put('\n');
    }
}

// Takes the merged text piece by piece and passes each on at once, where the commands below that
// need to look at the whole text ask for it as one string.
void Merge(const CliArgs& args, std::ostream& out) {
    const ScriptBytes bytes = ReadScript(args.positional[0]);
    MergeComments(bytes.mission, bytes.commentsText(),
                  [&out](std::string_view piece) { WriteBytes(out, piece); });
}

void Split(const CliArgs& args, std::ostream&) {
    const std::string& text = args.positional[0];
    const std::string& mission = args.positional[1];
    RefuseOverwritingInputs(mission, {text});
    // Saving also concerns the comments file, whose name comes from the mission's, so that name
    // must not be TEXT either. Both checks come before TEXT is read and anything is saved.
    RefuseOverwritingInputs(CommentsFileName(mission), {text});
    ScriptFiles().Save(mission, ReadFileBytes(text));
}

void Sections(const CliArgs& args, std::ostream& out) {
    const ScriptBytes bytes = ReadScript(args.positional[0]);
    const std::string text = MergeComments(bytes.mission, bytes.commentsText());
    // The lines are views into text, so text must stay alive and unchanged until the last section
    // is printed.
    const std::vector<std::string_view> lines = FileLineViews(text);
    const ScriptIndex index = IndexScript(lines);
    for (const ListedSection& listed : ListSections(index, lines))
        out << listed.name << '\n';
}

void Complete(const CliArgs& args, std::ostream& out) {
    std::vector<std::string> kept;
    // The filter yields indexes into CommandEntries, not texts.
    for (std::size_t i : FilterCompletionEntries(args.positional[0]))
        kept.emplace_back(CommandEntries()[i]);
    WriteLines(out, kept);
}

// Read and written a mebibyte at a time, as cat does, so that the system's calls, not the decoder,
// are few (the text is the same whatever the block size).
// The next block is decoded while the last one is written.
void FxtDecode(const CliArgs& args, std::ostream& out) {
    constexpr std::size_t kDecodeBlock = std::size_t{1} << 20;
    FileReadStream source(args.positional[0]);
    // The writer calls back with blocks to print, so only its callback touches out while the
    // decoder runs.
    BackgroundWriter writer([&out](std::string_view block) { WriteBytes(out, block); });
    DecodeFXTStream(
        source, [&writer](std::string_view block) { writer.write(block); }, kDecodeBlock);
    // Comes after the decoder's last block, as a block may still be on its way to out until then.
    writer.finish();
}

void FxtEncode(const CliArgs& args, std::ostream& out) {
    const std::string text = ReadFileBytes(args.positional[0]);
    const std::optional<std::string> likePath = args.option("--like");
    if (!likePath) {
        // Without --like the plain codec decides how the bytes are stored, and no other file is
        // read.
        WriteBytes(out, EncodeFXT(text));
        return;
    }
    const GameTextFile like = GameTextFile::Read(ReadFileBytes(*likePath));
    // The old file serves twice: its variant sets how the bytes are stored, and the pointer lets
    // its entries be kept whole where TEXT has them unchanged.
    WriteBytes(out, GameTextFile::FromText(text, like.variant, &like).write());
}

void BrokenRefs(const CliArgs& args, std::ostream& out) {
    const ScriptBytes bytes = ReadScript(args.positional[0]);
    const std::string script = MergeComments(bytes.mission, bytes.commentsText());
    FileReadStream fxtFile(args.positional[1]);
    const std::string fxt = DecodeFXTStream(fxtFile);
    const std::optional<std::string> commandsFile = args.option("--commands");
    // The words of --commands replace the default list and are not added to it.
    const std::string commands =
        commandsFile ? ReadFileBytes(*commandsFile) : DefaultCommandWordText();
    WriteLines(out, FindBrokenReferences(FileLineViews(script), commands, fxt));
}

void Summary(const CliArgs& args, std::ostream& out) {
    const ChosenSection section = ChooseSection(args);
    WriteLines(
        out, SummaryLines(section.listed.name, SummariseSection(section.section(), section.lines)));
}

// No list ticks every category, while a list ticks only what it names, so an empty list ticks
// none. A name given twice has the effect of one.
MapCategorySet CategoriesFrom(const std::optional<std::string>& list) {
    MapCategorySet ticked{};
    if (!list) {
        ticked.fill(true);
        return ticked;
    }
    for (std::string_view rest = *list; !rest.empty();) {
        const std::string_view name = rest.substr(0, rest.find(','));
        // Drops the name and its comma; min covers the last name, which has none. For "cars,peds"
        // it drops 5 characters, then min(3, 5) = 3, which ends the loop.
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
        const auto& looks = MapCategoryLooks();
        const auto found =
            std::find_if(looks.begin(), looks.end(),
                         [name](const MapCategoryLook& look) { return look.caption == name; });
        if (found == looks.end())
            throw UsageError("unknown map category " + std::string(name));
        // The place of a name in MapCategoryLooks is its place in the set, so the two must keep
        // the same order.
        ticked[static_cast<std::size_t>(found - looks.begin())] = true;
    }
    return ticked;
}

// The section over the city drawn from its style's tiles, the cars as the style's sprites.
PixelBuffer MapOnTiles(const CliArgs& args, const ChosenSection& section,
                       const MapCategorySet& ticked) {
    const std::optional<std::string> city = args.option("--city");
    if (!city || args.option("--background") || args.option("--lines"))
        throw UsageError("--style draws over the city's tiles: it takes --city, and neither "
                         "--background nor --lines");
    // Read without a test: Map calls this function only when --style is given.
    const std::string stylePath = *args.option("--style");
    const std::string styleName(FileNamePart(stylePath));
    const CityMap map = ReadCityMap(*city);
    const StyleFile style = StyleFile::Read(ReadFileBytes(stylePath), styleName);
    CheckStyleFitsMap(map, style, styleName);
    const int scale = TileScaleOf(args.option("--scale"));
    const BlockArea area = TileAreaOf(args.option("--area"));
    PixelBuffer picture(area.width * scale, area.height * scale);
    // The tiles go first because the section is drawn over them. Both calls take the same scale
    // and the same pixel offset; if they differed, objects would stand on the wrong blocks.
    DrawCityTiles(picture, map, style, scale, area.x * scale, area.y * scale);
    DrawDebugMapOnTiles(picture, section.lines, section.section(), ticked, style, scale,
                        area.x * scale, area.y * scale);
    return picture;
}

// Draws in one of two ways: with --style over the city's tiles, in MapOnTiles, and otherwise over
// a bitmap, the plain city or white. In both, the options and paths are checked first and the
// files are written last.
void Map(const CliArgs& args, std::ostream& out) {
    const std::string& mission = args.positional[0];
    if ((args.option("--scale") || args.option("--area")) && !args.option("--style"))
        throw UsageError("--scale and --area draw the style's tiles: they need --style");
    if (args.option("--style")) {
        // The output may replace neither the script, its comments file, the city nor the style; a
        // missing --city stands as an empty path until MapOnTiles refuses it.
        for (const std::string& input :
             {mission, CommentsFileName(mission), args.option("--city").value_or(""),
              *args.option("--style")})
            RefuseOverwritingInputs(args.positional[2], {input});
        const ChosenSection section = ChooseSection(args);
        const PixelBuffer picture =
            MapOnTiles(args, section, CategoriesFrom(args.option("--only")));
        WriteOutputFiles({{args.positional[2], EncodeBitmapFile(picture, args.positional[2])}},
                         out);
        return;
    }
    const std::optional<std::string> linesPath = args.option("--lines");
    const std::string background = args.option("--background").value_or("");
    // Here there may be two outputs, and both are held against all the inputs, the background
    // included.
    for (const std::string& output : {args.positional[2], linesPath.value_or("")})
        RefuseOverwritingInputs(output, {mission, CommentsFileName(mission), background,
                                         args.option("--city").value_or("")});
    const ChosenSection section = ChooseSection(args);
    const MapCategorySet ticked = CategoriesFrom(args.option("--only"));
    std::string unreadable;
    // An unreadable background does not stop the command: a picture comes back all the same, the
    // reason goes to standard error, and the status is still 0.
    PixelBuffer picture = DebugMapBackground(background, &unreadable);
    if (!unreadable.empty())
        std::cerr << "tessary-cli: warning: the background " << background
                  << " cannot be read, the map is drawn on white: " << unreadable << "\n";
    // A background bitmap wins over the city, as in the window.
    if (const std::optional<std::string> city = args.option("--city"); city && background.empty())
        DrawCity(picture, ReadCityMap(*city));
    MapLineTable drawnBy;
    // The table of drawing lines is handed over only for --lines, and must outlive this call
    // because its text is made from it below.
    DrawDebugMap(picture, section.lines, section.section(), ticked, linesPath ? &drawnBy : nullptr);
    std::vector<FileContent> outputs{
        {args.positional[2], EncodeBitmapFile(picture, args.positional[2])}};
    if (linesPath)
        outputs.push_back({*linesPath, DrawnLinesText(drawnBy)});
    WriteOutputFiles(outputs, out);
}

// Unlike CategoriesFrom this keeps empty items: "1,,3" gives "1", "" and "3", and an empty text
// gives one empty item. Only a missing option falls back to the shipped list.
std::vector<std::string> ListOption(const std::optional<std::string>& list,
                                    std::vector<std::string> shipped) {
    if (!list)
        return shipped;
    std::vector<std::string> items;
    for (std::string_view rest = *list;;) {
        const std::size_t comma = rest.find(',');
        items.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            return items;
        rest.remove_prefix(comma + 1);
    }
}

// The three titles are printed even over an empty box, so a reader can always split the output at
// them.
void WriteOutput(std::ostream& out, const GeneratorOutput& output) {
    WriteLines(out, {"[objects]"});
    WriteLines(out, output.objects);
    WriteLines(out, {"[actions]"});
    WriteLines(out, output.actions);
    WriteLines(out, {"[actions 2]"});
    WriteLines(out, output.actions2);
}

// The most powerups that the presses of one command may draw for.
constexpr std::int64_t kMaxPowerupDraws = 10'000'000;

void Powerups(const CliArgs& args, std::ostream& out) {
    // A default request, made only to supply the shipped contents and amounts for options that are
    // not given.
    const PowerupRequest shipped;
    PowerupRequest request{FieldPosition(args.positional[0]),
                           FieldPosition(args.positional[1]),
                           FieldPosition(args.positional[2]),
                           FieldPosition(args.positional[3]),
                           ListOption(args.option("--contents"), shipped.contents),
                           ListOption(args.option("--amounts"), shipped.amounts)};
    const std::int32_t presses = FieldValue(args.option("--press").value_or("1"));
    if (presses < 1)
        throw UsageError("--press counts from 1");
    // The product is taken in 64 bits, since 100,000 presses of 100,000 powerups would be
    // 10,000,000,000, more than 32 bits hold. 1,000 presses of 10,000 reach the limit exactly and
    // pass. The check must stay ahead of the loop, whose length it bounds.
    if (static_cast<std::int64_t>(presses) * request.count > kMaxPowerupDraws)
        throw ETessaryError("--press " + std::to_string(presses) + " with " +
                            std::to_string(request.count) + " powerups draws more than " +
                            std::to_string(kMaxPowerupDraws) + " times");
    // The earlier presses only draw, as pressing the button again after an error goes on.
    RandomSource random;
    // Runs one time less than the presses asked for: --press 3 draws twice here, and
    // GeneratePowerups is the third. All must share the one random source, because each press goes
    // on from where the last left it.
    for (std::int32_t press = 1; press < presses; ++press)
        DrawPowerupPress(request, random);
    GeneratorOutput output = InitialGeneratorOutput();
    GeneratePowerups(request, random, output);
    WriteOutput(out, output);
}

void Explosions(const CliArgs& args, std::ostream& out) {
    const auto& p = args.positional;
    // The first six fields go to the generator as text; only the two starting line numbers are
    // converted here.
    const ExplosionRequest request{p[0],
                                   p[1],
                                   p[2],
                                   p[3],
                                   p[4],
                                   p[5],
                                   FieldPosition(p[6]),
                                   FieldPosition(p[7]),
                                   args.option("--explode").has_value()};
    GeneratorOutput output = InitialGeneratorOutput();
    GenerateExplosions(request, output);
    WriteOutput(out, output);
}

// A command that prints its output and succeeds, or throws.
template <void (*Run)(const CliArgs&, std::ostream&)>
int Succeeds(const CliArgs& args, std::ostream& out) {
    // The function is a template argument, so each command gets a plain function of the type that
    // CliCommand::run holds. Status 0 is the only one returned; a failure leaves as an exception.
    Run(args, out);
    return 0;
}

// Shared by the table's entries, which copy it, as they do the words below, when CliCommands first
// runs. That call must come after this file's globals are initialised, so not from another file's
// global initialiser.
const std::vector<CliExitStatus> kUsualExitStatuses = {
    {0, "success"},
    {1, "an error, with its message on standard error"},
    {2, "a usage error"},
};

const CliWord kMission{"MISSION", WordKind::File};
const CliWord kFxt{"FXT", WordKind::File};
const CliWord kText{"TEXT", WordKind::File};
const CliWord kSectionNumber{"N"};
} // namespace

const std::vector<CliCommand>& CliCommands() {
    // Built once, on the first call, and never changed, so references and pointers to its entries
    // stay valid while the program runs. The order of the entries is also their order in the usage
    // text, the manual page and completion.
    static const std::vector<CliCommand> commands = {
        {"merge",
         {kMission},
         {},
         "print the text that opening MISSION in the editor gives: its lines with their comments "
         "from the comments file beside it",
         kUsualExitStatuses,
         Succeeds<Merge>},
        {"split",
         {kText, kMission},
         {},
         "save the lines of TEXT as MISSION and its comments file, as the editor saves",
         kUsualExitStatuses,
         Succeeds<Split>},
        {"sections",
         {kMission},
         {},
         "print the sections of MISSION as the editor's section list names them, \"[n] title\"",
         kUsualExitStatuses,
         Succeeds<Sections>},
        {"complete",
         {{"PREFIX"}},
         {},
         "print the command entries of the editor's completion list that start with PREFIX",
         kUsualExitStatuses,
         Succeeds<Complete>},
        {"fxt-decode",
         {kFxt},
         {},
         "print the decoded text of the game text file FXT",
         kUsualExitStatuses,
         Succeeds<FxtDecode>},
        {"fxt-encode",
         {kText},
         {{"--like",
           {"FXT", WordKind::File},
           "store the bytes as FXT stores them (its byte offset, header base and escapes; the "
           "game's own files differ from the codec's) and keep whole those entries of FXT that "
           "hold line breaks, where TEXT has them unchanged: fxt-decode, then fxt-encode --like "
           "the same file, gives the file back byte for byte"}},
         "print the game text file that encodes TEXT, one entry a line",
         kUsualExitStatuses,
         Succeeds<FxtEncode>},
        {"broken-refs",
         {kMission, kFxt},
         {{"--commands",
           {"FILE", WordKind::File},
           "the words of FILE replace the default list of command words"}},
         "print the script lines whose text number the game text file FXT lacks",
         kUsualExitStatuses,
         Succeeds<BrokenRefs>},
        CheckCommand(),
        {"summary",
         {kMission, kSectionNumber},
         {},
         "print the section information of the N-th section (from 1): five lines",
         kUsualExitStatuses,
         Succeeds<Summary>},
        {"map",
         {kMission, kSectionNumber, {"OUT", WordKind::File}},
         {{"--background",
           {"BMP", WordKind::File},
           "draw over this bitmap; one that cannot be loaded leaves the map white"},
          {"--only",
           {"LIST"},
           "draw only these kinds of object, comma-separated: some of shops, objects, powerups, "
           "cars, peds, triggers"},
          {"--lines",
           {"FILE", WordKind::File},
           "also write to FILE a line \"x y L\" for every drawn pixel, row by row from the top, "
           "where L is the file line (from 1) that drew it last"},
          {"--city",
           {"CMP", WordKind::File},
           "draw over the city of the game's map file CMP (a background bitmap wins)"},
          {"--style",
           {"G24", WordKind::File},
           "with --city, draw over the city as the game does, from the tiles of its style file "
           "G24, each car line whose model the style has as the style's sprite of that car "
           "turned to the line's angle"},
          {"--scale", {"N"}, "with --style, N pixels a block, 1 to 64 (1 unless given)"},
          {"--area", {"X,Y,W,H"}, "with --style, only the W x H blocks from block (X, Y)"}},
         "draw the debug map of the N-th section (from 1) into OUT as a 24-bit bitmap",
         kUsualExitStatuses,
         Succeeds<Map>},
        CityCommand(),
        GameTextCommand(),
        StyleCommand(),
        RenumberCommand(),
        FlowCommand(),
        LspCommand(),
        {"powerups",
         {{"N"}, {"O"}, {"A"}, {"B"}},
         {{"--press", {"K"}, "print what the K-th press gives (default 1)"},
          {"--contents", {"LIST"}, "comma-separated contents in place of 1,2,3,4"},
          {"--amounts", {"LIST"}, "comma-separated amounts in place of 99,22,88"}},
         "print the powerup generator's three output boxes, each after its title ([objects], "
         "[actions], [actions 2]) for N powerups, numbering object lines from O, action lines "
         "from A and start-up lines from B",
         kUsualExitStatuses,
         Succeeds<Powerups>},
        {"explosions",
         {{"LEFT"}, {"TOP"}, {"RIGHT"}, {"BOTTOM"}, {"Z0"}, {"Z1"}, {"O"}, {"A"}},
         {{"--explode", {}, "write EXPLODE lines in place of EXPL_NO_FIRE"}},
         "print the explosion generator's three output boxes for the area and heights given, "
         "numbering from object line O and action line A",
         kUsualExitStatuses,
         Succeeds<Explosions>},
    };
    return commands;
}

// Puts every option in brackets after the arguments, a flag without a value: "fxt-encode TEXT
// [--like FXT]".
std::string CliCommand::form() const {
    std::string text = name;
    for (const CliWord& argument : arguments)
        text.append(" ").append(argument.name);
    for (const CliOption& option : options) {
        text.append(" [").append(option.name);
        if (!option.isFlag())
            text.append(" ").append(option.value.name);
        text.append("]");
    }
    return text;
}

std::string CliUsage() {
    std::string usage;
    // Only the first line gets the "usage: " label; the others get seven spaces, its width, so
    // that the forms line up.
    for (const CliCommand& command : CliCommands())
        usage.append(usage.empty() ? "usage: " : "       ")
            .append("tessary-cli ")
            .append(command.form())
            .append("\n");
    return usage + "       tessary-cli --help | --version\n";
}

namespace {
std::pair<std::set<std::string>, std::set<std::string>> OptionNames(const CliCommand& command) {
    // --help is put in for every command without standing in the table, so that the parser accepts
    // it as a flag.
    std::set<std::string> valueOptions, flags{"--help"};
    for (const CliOption& option : command.options)
        (option.isFlag() ? flags : valueOptions).insert(option.name);
    return {valueOptions, flags};
}

// Where the command's name stands: the first word that names a command and that only options of
// that command, with their values, stand before ("--format json check m.ini").
std::optional<std::size_t> CommandPlace(const std::vector<std::string>& words) {
    for (std::size_t at = 0; at < words.size(); ++at) {
        // A word that names no command is passed over for now, as it may be the value of an
        // option; the parse below judges it once a command is found.
        const CliCommand* command = FindCliCommand(words[at]);
        if (!command)
            continue;
        const auto [valueOptions, flags] = OptionNames(*command);
        try {
            // Parses the words before the command as if they were its own. For "--format json
            // check m.ini" these are --format and json, which leave no positional word, so the
            // place is 2. For "foo merge", foo is left over and there is no place.
            if (ParseCliArgs({words.begin(), words.begin() + static_cast<std::ptrdiff_t>(at)},
                             valueOptions, flags)
                    .positional.empty())
                return at;
        } catch (const UsageError&) {
        }
        // Only the first word that names a command is tried. A UsageError from the parse ends here
        // as well, so that RunCliCommand reports the missing or unknown command instead.
        return std::nullopt;
    }
    return std::nullopt;
}

// A command's own usage, from the table: its form, what it does, its options and statuses.
std::string CommandHelp(const CliCommand& command) {
    std::string help = "usage: tessary-cli " + command.form() + "\n\n" + command.effect + "\n";
    // The headings for options and exit statuses appear only when there is something to list under
    // them.
    if (!command.options.empty())
        help += "\noptions:\n";
    for (const CliOption& option : command.options)
        help += "  " + option.name + (option.isFlag() ? "" : " " + option.value.name) + "\n      " +
                option.effect + "\n";
    if (!command.exitStatuses.empty())
        help += "\nexit status:\n";
    for (const CliExitStatus& status : command.exitStatuses)
        help += "  " + std::to_string(status.status) + "  " + status.meaning + "\n";
    return help;
}
} // namespace

// Needs the exact name; a shortened one finds nothing. The pointer leads into the table and is not
// the caller's to free.
const CliCommand* FindCliCommand(std::string_view name) {
    const auto& commands = CliCommands();
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [name](const CliCommand& known) { return known.name == name; });
    return found == commands.end() ? nullptr : &*found;
}

// Returns the status of the command that ran, or 0 for help and version. Words that fit no form
// throw UsageError before any command has started.
int RunCliCommand(const std::vector<std::string>& words, std::ostream& out) {
    if (words.empty())
        throw UsageError("no command given");
    // These count only as the first word. A later --help belongs to the command and is answered
    // with CommandHelp below.
    if (words[0] == "--help" || words[0] == "-h") {
        out << CliUsage() << "\n" TESSARY_COMMENTS_FILE "\n";
        return 0;
    }
    if (words[0] == "--version" || words[0] == "-v") {
        out << "tessary-cli " TESSARY_VERSION "\n" << kProgramNotice << "\n";
        return 0;
    }
    const std::optional<std::size_t> place = CommandPlace(words);
    if (!place) {
        // Names the first word that does not look like an option, so "foo merge" reports foo and
        // not merge. With options alone there is no such word, and the message says that no
        // command was given.
        const auto named = std::find_if(words.begin(), words.end(), [](const std::string& word) {
            return !word.starts_with("-");
        });
        throw UsageError(named == words.end() ? "no command given" : "unknown command " + *named);
    }
    // The pointer cannot be null, because CommandPlace returns only the place of a word that
    // FindCliCommand knows.
    const CliCommand& command = *FindCliCommand(words[*place]);
    // Takes the command's word out and joins what stood on either side, so options before and
    // after it are parsed as one list: "--format json check m.ini" leaves --format, json and
    // m.ini.
    std::vector<std::string> rest(words.begin(),
                                  words.begin() + static_cast<std::ptrdiff_t>(*place));
    rest.insert(rest.end(), words.begin() + static_cast<std::ptrdiff_t>(*place) + 1, words.end());
    // After "--" a --help is an argument, so the search stops there. Help is answered before
    // parsing and counting, so it also works when the arguments are missing.
    const auto dashes = std::find(rest.begin(), rest.end(), "--");
    if (std::find(rest.begin(), dashes, "--help") != dashes) {
        out << CommandHelp(command);
        return 0;
    }
    const auto [valueOptions, flags] = OptionNames(command);
    const CliArgs args = ParseCliArgs(rest, valueOptions, flags);
    // Looks for a given option that does the whole job by itself; with it the command must have no
    // arguments at all.
    const auto alone = std::find_if(command.options.begin(), command.options.end(),
                                    [&args](const CliOption& option) {
                                        return option.standsAlone && args.option(option.name);
                                    });
    const std::size_t arguments = alone == command.options.end() ? command.arguments.size() : 0;
    // A repeating last argument lifts only the upper limit; the lower one stays, and neither
    // loosening holds beside an option that stands alone.
    const bool more = command.lastRepeats && alone == command.options.end();
    // The commands index args.positional without testing its size, so this count has to pass
    // before run is called. The map command, with three arguments, is refused with two or with
    // four.
    if (args.positional.size() < arguments || (args.positional.size() > arguments && !more))
        throw UsageError(
            alone != command.options.end()
                ? command.name + " takes no arguments with " + alone->name
            : more ? command.name + " takes " + std::to_string(arguments) + " or more arguments"
                   : command.name + " takes " + std::to_string(arguments) + " arguments");
    return command.run(args, out);
}
