/*
 * Keeps the places jumped from in two stacks, back and forward, each place held by an editor
 * marker so that its line moves along as the text is edited. Entries enter through hold() and
 * leave through release(), which keeps markers and entries in step; clear() drops them all
 * together.
 */
#include "navigation/PlaceHistory.h"

#include <Qsci/qsciscintilla.h>

PlaceHistory::PlaceHistory(QsciScintilla* editor) : editor_(editor) {
    editor_->markerDefine(QsciScintilla::Invisible, kMarker);
    for (int margin = 0; margin < editor_->margins(); ++margin)
        editor_->setMarginMarkerMask(margin, editor_->marginMarkerMask(margin) & ~(1 << kMarker));
}

void PlaceHistory::leave(Place from) {
    // A new jump ends the way forward. Each marker is released first, as clearing the deque alone
    // would leave it in the editor.
    for (const Entry& entry : forward_)
        release(entry);
    forward_.clear();
    back_.push_back(hold(from));
    if (back_.size() > kMostPlaces) {
        release(back_.front());
        back_.pop_front();
    }
}

std::optional<PlaceHistory::Place> PlaceHistory::back(Place here) {
    return step(back_, forward_, here);
}

std::optional<PlaceHistory::Place> PlaceHistory::forward(Place here) {
    return step(forward_, back_, here);
}

// Places whose marker is gone are dropped on the way. `here` is held only once a place is found,
// so a failed step adds nothing to `to`. Going back from C with A and B behind returns B and
// leaves C ahead; one goes out for each that comes in, so no limit is needed here.
std::optional<PlaceHistory::Place> PlaceHistory::step(std::deque<Entry>& from,
                                                      std::deque<Entry>& to, Place here) {
    while (!from.empty()) {
        const Entry entry = from.back();
        from.pop_back();
        if (const std::optional<Place> place = release(entry)) {
            to.push_back(hold(here));
            return place;
        }
    }
    return std::nullopt;
}

void PlaceHistory::clear() {
    editor_->markerDeleteAll(kMarker);
    back_.clear();
    forward_.clear();
}

PlaceHistory::Entry PlaceHistory::hold(Place place) {
    return {editor_->markerAdd(static_cast<int>(place.line), kMarker), place.column};
}

// The place the marker holds now; nothing when its marker has gone with a text replaced whole.
std::optional<PlaceHistory::Place> PlaceHistory::release(Entry entry) {
    // The line has to be asked for before the handle is deleted.
    const int line = editor_->markerLine(entry.handle);
    editor_->markerDeleteHandle(entry.handle);
    if (line < 0)
        return std::nullopt;
    return Place{static_cast<std::size_t>(line), entry.column};
}
