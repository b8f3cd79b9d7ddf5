/*
 * Copies the text only when its change count has moved; earlier snapshots live on with their
 * holders.
 */
#include "document/DocumentText.h"

std::shared_ptr<const TextSnapshot> TextSnapshots::current() {
    const std::uint64_t generation = text_.changeCount();
    if (!last_ || last_->generation != generation)
        last_ = std::make_shared<const TextSnapshot>(
            TextSnapshot{std::string(text_.bytes()), generation});
    return last_;
}
