/*
 * Builds an Aho-Corasick automaton from the patterns and runs texts through it. The constructor
 * turns the patterns into a trie held in flat arrays, then adds failure links, which need the
 * finished trie. A scan marks the nodes it visits, and a pass afterwards extends the marks along
 * the failure links. Only after that pass does found() answer for patterns that end inside longer
 * ones. Marks stay from one scan to the next.
 */
#include "text/PatternSearch.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace {
constexpr std::size_t kProgressBytes = std::size_t{1} << 20;
} // namespace

const PatternSearch::FoldTable& PatternSearch::ExactBytes() {
    static const FoldTable identity = [] {
        FoldTable table{};
        for (int c = 0; c < 256; ++c)
            table[c] = static_cast<unsigned char>(c);
        return table;
    }();
    return identity;
}

PatternSearch::PatternSearch(const std::vector<std::string_view>& patterns, const FoldTable& fold)
    : fold_(fold) {
    buildTrie(patterns);
    linkFailures();
    reached_.assign(failure_.size(), false);
}

void PatternSearch::buildTrie(const std::vector<std::string_view>& patterns) {
    // Patterns with a common beginning share nodes: "AB" and "AC" give A = 1, B = 2, C = 3 below
    // root 0. Equal patterns share their end node.
    std::unordered_map<std::uint64_t, Node> edges; // (node << 8 | byte) -> node
    Node nodes = 1;
    for (std::string_view pattern : patterns) {
        Node node = kRoot;
        for (char c : pattern) {
            const unsigned char byte = fold_[static_cast<unsigned char>(c)];
            const auto [edge, added] =
                edges.try_emplace((static_cast<std::uint64_t>(node) << 8) | byte, nodes);
            nodes += added ? 1 : 0;
            node = edge->second;
        }
        patternEnds_.push_back(node);
    }
    std::vector<std::tuple<Node, unsigned char, Node>> sorted;
    sorted.reserve(edges.size());
    for (const auto& [key, target] : edges)
        sorted.emplace_back(static_cast<Node>(key >> 8), static_cast<unsigned char>(key), target);
    edges = {};
    // Sorting puts each node's edges side by side and in byte order, which the binary search in
    // child() relies on.
    std::sort(sorted.begin(), sorted.end());
    // Edges are counted one place up and then summed. For "AB" and "AC" the counts 0 1 2 0 0
    // become 0 1 3 3 3, so node 1 owns edges 1 and 2.
    edgeStart_.assign(nodes + 1, 0);
    for (const auto& [from, byte, target] : sorted)
        ++edgeStart_[from + 1];
    std::partial_sum(edgeStart_.begin(), edgeStart_.end(), edgeStart_.begin());
    for (const auto& [from, byte, target] : sorted) {
        edgeByte_.push_back(byte);
        edgeTarget_.push_back(target);
    }
    for (int c = 0; c < 256; ++c)
        rootNext_[c] = child(kRoot, static_cast<unsigned char>(c));
}

PatternSearch::Node PatternSearch::child(Node node, unsigned char c) const {
    const auto first = edgeByte_.begin() + edgeStart_[node];
    const auto last = edgeByte_.begin() + edgeStart_[node + 1];
    const auto at = std::lower_bound(first, last, c);
    // The root can stand for "no edge" because no edge leads to it: new nodes are numbered from 1.
    return at != last && *at == c ? edgeTarget_[at - edgeByte_.begin()] : kRoot;
}

PatternSearch::Node PatternSearch::next(Node node, unsigned char c) const {
    for (;;) {
        if (node == kRoot)
            return rootNext_[c];
        if (const Node target = child(node, c); target != kRoot)
            return target;
        // A failure link leads to a shorter string, so the loop ends at the root at the latest.
        node = failure_[node];
    }
}

void PatternSearch::linkFailures() {
    failure_.assign(edgeStart_.size() - 1, kRoot);
    breadthOrder_.reserve(failure_.size());
    breadthOrder_.push_back(kRoot);
    // The order list is also the queue: it grows while it is walked, so shallower nodes have their
    // links before deeper ones need them.
    for (std::size_t visited = 0; visited < breadthOrder_.size(); ++visited) {
        const Node node = breadthOrder_[visited];
        for (std::uint32_t edge = edgeStart_[node]; edge < edgeStart_[node + 1]; ++edge) {
            const Node target = edgeTarget_[edge];
            // Children of the root must link to the root. next() would return the child itself,
            // and a link to itself would never end.
            failure_[target] = node == kRoot ? kRoot : next(failure_[node], edgeByte_[edge]);
            breadthOrder_.push_back(target);
        }
    }
}

void PatternSearch::scan(std::string_view text,
                         const std::function<void(std::size_t done)>& progress) {
    // The node carries over from block to block, so a match across a block boundary is found, but
    // none spans two calls.
    Node node = kRoot;
    for (std::size_t start = 0; start < text.size(); start += kProgressBytes) {
        const std::size_t end = std::min(text.size(), start + kProgressBytes);
        for (std::size_t at = start; at < end; ++at) {
            node = next(node, fold_[static_cast<unsigned char>(text[at])]);
            reached_[node] = true;
        }
        if (progress)
            progress(end);
    }
    markSuffixesReached();
}

// A text reaching a node holds every string on the node's chain of failure links too.
void PatternSearch::markSuffixesReached() {
    // Deepest first, a node is handled before the shorter one it links to, so one pass covers
    // whole chains: reaching "SHE" marks "HE", then "E" if it is a node.
    for (auto node = breadthOrder_.rbegin(); node != breadthOrder_.rend(); ++node) {
        if (reached_[*node])
            reached_[failure_[*node]] = true;
    }
}

bool PatternSearch::found(std::size_t pattern) const {
    const Node end = patternEnds_[pattern];
    // The root can be marked as reached, so without the first test an empty pattern could count as
    // found.
    return end != kRoot && reached_[end];
}
