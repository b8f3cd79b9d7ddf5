#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The control a document's text is edited in, as the document sees it: the window's script
// editor, or a plain text in the document's tests.
class DocumentText {
public:
    virtual ~DocumentText() = default;

    // The text as bytes; the view is valid until the next change.
    virtual std::string_view bytes() const = 0;
    // How many changes the text has had: the same count means the same text.
    virtual std::uint64_t changeCount() const = 0;
    // A whole new text: the undo history is emptied and the text counts as unmodified.
    virtual void setBytes(std::string_view text) = 0;
    virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;

protected:
    DocumentText() = default;
    DocumentText(const DocumentText&) = default;
    DocumentText& operator=(const DocumentText&) = default;
};

// The text as it was after one change, for work on other threads to read while typing goes on.
struct TextSnapshot {
    std::string text;
    std::uint64_t generation = 0; // the text's change count
};

using SnapshotSource = std::function<std::shared_ptr<const TextSnapshot>()>;

// The snapshot's text, kept alive by the snapshot itself: no copy.
inline std::shared_ptr<const std::string> SharedText(std::shared_ptr<const TextSnapshot> snapshot) {
    return {snapshot, &snapshot->text};
}

// Hands out one shared copy of the text per change: every reader of the same version shares it.
class TextSnapshots {
public:
    explicit TextSnapshots(const DocumentText& text) : text_(text) {}

    std::shared_ptr<const TextSnapshot> current();

private:
    const DocumentText& text_;
    std::shared_ptr<const TextSnapshot> last_;
};
