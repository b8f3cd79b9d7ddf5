#include "cli/SectionRun.h"

#include "check/ScriptChecker.h"
#include "document/CommentMerge.h"
#include "document/FileChunks.h"

#include <optional>
#include <utility>

std::string_view SectionRun::ownText() const {
    const std::string_view all(*text);
    if (lineCount == lines.size())
        return all;
    return all.substr(0, static_cast<std::size_t>(lines[lineCount].data() - all.data()));
}

namespace {
// Views of the lines of text that start at `starts`, each without its LF.
std::vector<std::string_view> LineViews(const std::string& text,
                                        const std::vector<std::size_t>& starts) {
    std::vector<std::string_view> lines;
    lines.reserve(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        lines.emplace_back(text.data() + starts[i], end - 1 - starts[i]);
    }
    return lines;
}

// Gathers merged lines into runs, counts the numbered sections of each run as it ends, and keeps
// the run that holds the wanted one.
class RunFinder {
public:
    explicit RunFinder(std::size_t wanted) : wanted_(wanted) {}

    bool done() const { return found_.has_value(); }
    std::size_t counted() const { return counted_; }
    SectionRun takeRun() { return std::move(*found_); }

    // The merge stops once the run is found: the run's text never moves under its views.
    void append(std::string_view piece) { text_ += piece; }
    void push_back(char lineFeed) {
        const std::size_t start = lineStart_;
        text_.push_back(lineFeed);
        lineStart_ = text_.size();
        starts_.push_back(start);
        const std::string_view line(text_.data() + start, lineStart_ - 1 - start);
        if (starts_.size() > 1 && line.find('[') != std::string_view::npos && StartsSection(line))
            endRun(true);
    }
    void finish() {
        if (!done() && !starts_.empty())
            endRun(false);
    }

private:
    // The run's lines end here; with headerFollows, its last line is the next run's header.
    void endRun(bool headerFollows) {
        const std::size_t lineCount = starts_.size() - (headerFollows ? 1 : 0);
        std::vector<std::size_t> begins;
        AddNumberedSectionBegins(LineViews(text_, starts_), 0, lineCount, begins);
        if (wanted_ > 0 && counted_ + begins.size() >= wanted_) {
            SectionRun run{firstLine_,
                           lineCount,
                           std::make_unique<std::string>(std::move(text_)),
                           {},
                           begins[wanted_ - counted_ - 1]};
            run.lines = LineViews(*run.text, starts_);
            found_ = std::move(run);
            return;
        }
        counted_ += begins.size();
        firstLine_ += lineCount;
        text_.erase(0, headerFollows ? starts_.back() : text_.size());
        starts_.assign(headerFollows ? 1 : 0, 0);
        lineStart_ = text_.size();
    }

    std::size_t wanted_;
    std::size_t counted_ = 0;   // the numbered sections of the runs before this one
    std::size_t firstLine_ = 0; // where this run starts
    std::string text_;
    std::vector<std::size_t> starts_; // where each line of the run starts in text_
    std::size_t lineStart_ = 0;       // where the line being merged starts
    std::optional<SectionRun> found_;
};

// Writes the merged lines, in pieces, with the run's lines replaced by the run edited.
class RunEditor {
public:
    RunEditor(const SectionRun& run, const std::vector<NumberEdit>& edits,
              const std::function<void(std::string_view)>& write)
        : run_(run), edits_(edits), write_(write) {}
    RunEditor(const RunEditor&) = delete;
    RunEditor& operator=(const RunEditor&) = delete;
    ~RunEditor() { flush(); }

    void append(std::string_view piece) {
        writeRunIfDue();
        if (!inRun())
            piece_ += piece;
    }
    void push_back(char lineFeed) {
        writeRunIfDue();
        if (!inRun())
            piece_ += lineFeed;
        ++line_;
        if (piece_.size() >= kPieceSize)
            flush();
    }

private:
    bool inRun() const {
        return line_ >= run_.firstLine && line_ < run_.firstLine + run_.lineCount;
    }
    void writeRunIfDue() {
        if (written_ || line_ != run_.firstLine)
            return;
        written_ = true;
        flush();
        WriteWithNumberEdits(run_.ownText(), run_.lines, edits_, write_);
    }
    void flush() {
        if (!piece_.empty())
            write_(piece_);
        piece_.clear();
    }

    static constexpr std::size_t kPieceSize = std::size_t{1} << 16;
    const SectionRun& run_;
    const std::vector<NumberEdit>& edits_;
    const std::function<void(std::string_view)>& write_;
    std::size_t line_ = 0;
    bool written_ = false;
    std::string piece_;
};
} // namespace

std::variant<SectionRun, std::size_t> FindSectionRun(const ScriptPaths& files, std::size_t n) {
    RunFinder finder(n);
    MergeScriptFiles(files, finder);
    finder.finish();
    if (!finder.done())
        return finder.counted();
    return finder.takeRun();
}

void WriteWithRunEdited(const ScriptPaths& files, const SectionRun& run,
                        const std::vector<NumberEdit>& edits,
                        const std::function<void(std::string_view)>& write) {
    RunEditor editor(run, edits, write);
    MergeScriptFiles(files, editor);
}
