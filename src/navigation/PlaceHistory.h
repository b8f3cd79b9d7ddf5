#pragma once

#include <cstddef>
#include <deque>
#include <optional>

class QsciScintilla;

// The places of the script the caret jumped from, to go back and forward through as a web
// browser does. Each place is held by an invisible marker on its line, so it follows the line
// through edits above it; a place whose line was deleted goes with the line that took its place.
class PlaceHistory {
public:
    static constexpr int kMarker = 12; // markers 0 to 11 are the bookmarks' and the problems'
    static constexpr std::size_t kMostPlaces = 100;

    struct Place {
        std::size_t line = 0;
        std::size_t column = 0;
    };

    explicit PlaceHistory(QsciScintilla* editor);

    // Before a jump: the place jumped from. The places that were forward are forgotten.
    void leave(Place from);
    // The place to go back to from `here`, which becomes the next place forward; nothing at the
    // start of the history.
    std::optional<Place> back(Place here);
    std::optional<Place> forward(Place here);
    // A new text: no place of the old one is kept.
    void clear();

private:
    struct Entry {
        int handle = -1; // the marker's
        std::size_t column = 0;
    };

    Entry hold(Place place);
    std::optional<Place> release(Entry entry);
    std::optional<Place> step(std::deque<Entry>& from, std::deque<Entry>& to, Place here);

    QsciScintilla* editor_;
    std::deque<Entry> back_;    // the newest last
    std::deque<Entry> forward_; // the nearest last
};
