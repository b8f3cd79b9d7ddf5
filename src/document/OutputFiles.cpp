/*
 * Sorts a command's outputs by what their paths lead to, then writes regular files first, pipes
 * and devices next, standard output last. The sorting loop finishes before the first write, so a
 * folder anywhere in the list stops the command with nothing changed.
 */
#include "document/OutputFiles.h"

#include "errors/Exceptions.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <memory>

namespace {
constexpr std::string_view kStandardOutput = "-";

void RefuseSharedTargets(const std::vector<FileContent>& outputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (std::size_t k = i + 1; k < outputs.size(); ++k) {
            if (IsSameFile(outputs[i].path, outputs[k].path))
                throw ETessaryError(outputs[k].path + ": it is named for two outputs (" +
                                    outputs[i].path + "); nothing was written");
        }
    }
}
} // namespace

void WriteIntoSpecialFile(const std::string& path, std::string_view bytes) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenFile(path, "w"), &std::fclose);
    // fwrite may only fill the buffer, so the flush is what brings a write error to light here;
    // the deleter drops fclose's result.
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fflush(file.get()) != 0)
        throw EFCreateError(path);
}

void WriteOutputFiles(const std::vector<FileContent>& outputs, std::ostream& out) {
    RefuseSharedTargets(outputs);
    std::vector<FileContent> replaced;
    // The pointers here and in printed refer into outputs, which outlives them; replaced holds
    // copies because ReplaceFiles is handed one list of contents.
    std::vector<std::pair<std::string, const FileContent*>> special; // target, output
    std::vector<const FileContent*> printed;
    for (const FileContent& output : outputs) {
        if (output.path == kStandardOutput) {
            printed.push_back(&output);
            continue;
        }
        const std::string target = SaveTargetOf(output.path);
        const std::optional<FileStatus> status = StatusOf(target);
        if (status && status->kind == FileStatus::Kind::Folder)
            throw EFCreateError(output.path + ": not a regular file");
        // A path without a status, such as a file yet to be created, falls through to the replaced
        // ones.
        if (status && status->kind == FileStatus::Kind::Other)
            special.emplace_back(target, &output);
        else
            replaced.push_back(output);
    }
    ReplaceFiles(replaced);
    std::string written;
    for (const FileContent& file : replaced)
        written += (written.empty() ? "" : ", ") + file.path;
    for (const auto& [target, output] : special) {
        try {
            WriteIntoSpecialFile(target, output->bytes);
        } catch (const ETessaryError& error) {
            throw ETessaryError(std::string(error.what()) +
                                (written.empty() ? "" : "; written already: " + written));
        }
        // Added only after the write succeeded: with a.txt replaced, pipe p written and pipe q
        // failing, the error ends in "; written already: a.txt, p".
        written += (written.empty() ? "" : ", ") + output->path;
    }
    for (const FileContent* output : printed)
        out.write(output->bytes.data(), static_cast<std::streamsize>(output->bytes.size()));
}
