#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// Which of many patterns occur in a text, answered in one pass over the text whatever the number
// and the length of the patterns (an Aho-Corasick automaton). Bytes are compared after a fold,
// the same for patterns and text, so a table that folds letter case gives a search without
// regard to case.
class PatternSearch {
public:
    using FoldTable = std::array<unsigned char, 256>;

    // The identity: bytes compared as they are.
    static const FoldTable& ExactBytes();

    // Patterns get their numbers in the order given; an empty pattern occurs nowhere.
    PatternSearch(const std::vector<std::string_view>& patterns, const FoldTable& fold);

    // Looks for every pattern in text; progress, when given, is told how many bytes of the text
    // are done, about every MiB, and may throw to stop the search.
    void scan(std::string_view text, const std::function<void(std::size_t done)>& progress = {});

    // Whether the pattern numbered so occurs in some text scanned so far.
    bool found(std::size_t pattern) const;

private:
    using Node = std::uint32_t;
    static constexpr Node kRoot = 0;

    Node child(Node node, unsigned char c) const;
    Node next(Node node, unsigned char c) const;
    void buildTrie(const std::vector<std::string_view>& patterns);
    void linkFailures();
    void markSuffixesReached();

    FoldTable fold_;
    std::vector<Node> patternEnds_;        // the node where each pattern ends; kRoot: none
    std::vector<std::uint32_t> edgeStart_; // edges of node n: [edgeStart_[n], edgeStart_[n + 1])
    std::vector<unsigned char> edgeByte_;  // sorted by byte within a node
    std::vector<Node> edgeTarget_;
    std::array<Node, 256> rootNext_{};
    std::vector<Node> failure_;      // the node of the longest proper suffix that is in the trie
    std::vector<Node> breadthOrder_; // every node, parents before children
    std::vector<char> reached_;
};
