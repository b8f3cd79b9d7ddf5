/*
 * Compares PatternSearch, which looks for many patterns at once, with a plain std::search for each
 * pattern. The random test builds texts and patterns, scans each text in two pieces through one
 * search object, and then asks for each pattern by its index. A second test covers the progress
 * callback, which can end a scan by throwing.
 */
#include "text/PatternSearch.h"

#include "text/ByteText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {
// The fold table maps both bytes before they are compared, so one function serves the exact and
// the caseless search. std::search finds an empty pattern at the start of a text, hence the guard:
// an empty pattern counts as not found.
bool Occurs(std::string_view text, std::string_view pattern, const PatternSearch::FoldTable& fold) {
    const auto equal = [&fold](char a, char b) {
        // Without the cast, a byte such as 0xE9 would be a negative index where char is signed.
        return fold[static_cast<unsigned char>(a)] == fold[static_cast<unsigned char>(b)];
    };
    return !pattern.empty() && std::search(text.begin(), text.end(), pattern.begin(), pattern.end(),
                                           equal) != text.end();
}

// Random texts of a few letters, random patterns, many of them pieces of the text, some sharing
// prefixes and suffixes: the answers must be those of a plain search, exact and without case.
TEST(PatternSearch, answersAsAPlainSearch) {
    // The fixed seed gives the same number sequence on each run, so a failure can be repeated.
    std::mt19937 random(11);
    const std::string alphabet = "aAb1]][ \xe9\xc9";
    const auto randomText = [&](std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        return text;
    };
    int found = 0;
    for (const auto* fold : {&PatternSearch::ExactBytes(), &kLatin1FoldTable}) {
        for (int round = 0; round < 200; ++round) {
            const std::string text = randomText(random() % 200);
            std::vector<std::string> patterns;
            for (int k = 0; k < 40; ++k) {
                std::string pattern = randomText(random() % 6);
                // Even-numbered patterns are cut from the text. The length is capped at end + 1 so
                // that the start cannot fall below zero: with end = 2, at most 3 bytes are taken,
                // from index 0.
                if (k % 2 == 0 && text.size() > 4) {
                    const std::size_t end = random() % text.size();
                    const std::size_t length = std::min<std::size_t>(end + 1, 1 + random() % 8);
                    pattern = text.substr(end + 1 - length, length);
                }
                patterns.push_back(pattern);
            }
            PatternSearch search({patterns.begin(), patterns.end()}, *fold);
            // Results add up over the scans, but a pattern lying across the cut is not expected to
            // be found.
            search.scan(text.substr(0, text.size() / 2));
            search.scan(text.substr(text.size() / 2)); // found in either piece
            for (std::size_t k = 0; k < patterns.size(); ++k) {
                const bool expected = Occurs(text.substr(0, text.size() / 2), patterns[k], *fold) ||
                                      Occurs(text.substr(text.size() / 2), patterns[k], *fold);
                found += expected;
                ASSERT_EQ(search.found(k), expected)
                    << "'" << patterns[k] << "' in '" << text << "'";
            }
        }
    }
    EXPECT_GT(found, 2000); // both answers are well represented among the 16000 patterns
    EXPECT_LT(found, 14000);
}

// The text is 2.5 MiB long, so the callback runs at 1 MiB, at 2 MiB and once more at the end.
TEST(PatternSearch, progressIsToldEachMiBAndMayStopTheSearch) {
    const std::string text((std::size_t{5} << 20) / 2, 'a');
    PatternSearch search({"b"}, PatternSearch::ExactBytes());
    std::vector<std::size_t> seen;
    search.scan(text, [&seen](std::size_t done) { seen.push_back(done); });
    EXPECT_EQ(seen, (std::vector<std::size_t>{1 << 20, 2 << 20, text.size()}));
    EXPECT_THROW(search.scan(text, [](std::size_t) { throw std::runtime_error("stop"); }),
                 std::runtime_error);
}
} // namespace
