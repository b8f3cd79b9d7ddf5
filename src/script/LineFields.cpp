#include "script/LineFields.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// What a byte means to the splitter. The end-of-file byte some old editors leave after the last
// line reads as a space.
enum ByteClass : unsigned char { Plain, Bracket, Space, LineBreak, Slash, Brace };

constexpr std::array<ByteClass, 256> kByteClasses = [] {
    std::array<ByteClass, 256> classes{};
    for (const char c : {' ', '\t', '\x1a'})
        classes[static_cast<unsigned char>(c)] = Space;
    for (const char c : {'\r', '\n'})
        classes[static_cast<unsigned char>(c)] = LineBreak;
    classes['/'] = Slash;
    classes['{'] = Brace;
    for (const char c : {'(', ')', '}'})
        classes[static_cast<unsigned char>(c)] = Bracket;
    return classes;
}();

ByteClass ClassOf(char c) {
    return kByteClasses[static_cast<unsigned char>(c)];
}

bool IsLineBreak(char c) {
    return ClassOf(c) == LineBreak;
}

std::size_t LineEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && !IsLineBreak(text[at]))
        ++at;
    return at;
}

// After a line that ends at `end`: past its CR LF, LF or lone CR.
std::size_t NextLineStart(std::string_view text, std::size_t end) {
    if (end >= text.size())
        return text.size();
    const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return crLf ? end + 2 : end + 1;
}

// Where the "//" comment starts in [at, end), or end.
std::size_t CommentStart(std::string_view text, std::size_t at, std::size_t end) {
    return std::min(text.substr(at, end - at).find("//"), end - at) + at;
}

// Where a triple that starts at p ends: after its ")" when one comes on the line before any other
// bracket, brace or comment; nullptr otherwise.
const char* TripleEnd(const char* p, const char* end) {
    for (++p; p < end; ++p) {
        const ByteClass type = ClassOf(*p);
        if (type == Bracket)
            return *p == ')' ? p + 1 : nullptr;
        if (type == LineBreak || type == Brace || (type == Slash && p + 1 < end && p[1] == '/'))
            return nullptr;
    }
    return nullptr;
}

// Where a field that starts at p ends: a triple at its ")", every other field at a space, a
// "{", a "//" or the end of the line.
const char* FieldEnd(const char* p, const char* end) {
    if (*p == '(') {
        if (const char* tripleEnd = TripleEnd(p, end))
            return tripleEnd;
    }
    for (++p; p < end; ++p) {
        const ByteClass type = ClassOf(*p);
        if (type > Bracket && (type != Slash || (p + 1 < end && p[1] == '/')))
            break;
    }
    return p;
}

// The rest of a line from a "{": a brace comment, or one that never closes on the line. Returns
// where splitting goes on, or nullptr when the line ends here. The search for "}" stops where
// splitting goes on, so a line of many brace comments is walked once.
const char* SkipBraceComment(std::string_view text, std::size_t at, std::size_t from,
                             LineFields& split) {
    const char* const end = text.data() + text.size();
    for (const char* p = text.data() + at + 1; p < end && !IsLineBreak(*p); ++p) {
        if (*p == '}')
            return p + 1;
        if (*p == '/' && p + 1 < end && p[1] == '/')
            break;
    }
    const std::size_t lineEnd = LineEnd(text, at);
    split.unclosedBrace = at - from;
    split.width = CommentStart(text, at, lineEnd) - from;
    return nullptr;
}
// The field [first, last) of the line that starts at line; whether it is a number is not looked at.
Field FieldAt(const char* line, const char* first, const char* last) {
    return {{first, static_cast<std::size_t>(last - first)},
            static_cast<std::size_t>(first - line),
            static_cast<std::size_t>(last - line),
            false};
}
} // namespace

#if defined(__SSE2__)
constexpr std::size_t kBlock = 64;

// Bit i stands for byte i of the 64 bytes at p.
struct BlockMasks {
    std::uint64_t digit = 0;
    std::uint64_t space = 0;
    std::uint64_t lineBreak = 0;
    std::uint64_t special = 0; // "{", "}" and "/": brace and line comments
};

// Classifies 16 bytes at a time, and stops after the chunk that holds the first line break: most
// lines are shorter than 32 bytes.
BlockMasks ClassifyBlock(const char* p) {
    const auto same = [](__m128i bytes, char c) {
        return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c));
    };
    const auto bits = [](__m128i mask) {
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(mask)));
    };
    BlockMasks masks;
    for (std::size_t i = 0; i < kBlock && masks.lineBreak == 0; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i space =
            _mm_or_si128(_mm_or_si128(same(bytes, ' '), same(bytes, '\t')), same(bytes, '\x1a'));
        const __m128i lineBreak = _mm_or_si128(same(bytes, '\n'), same(bytes, '\r'));
        const __m128i special =
            _mm_or_si128(_mm_or_si128(same(bytes, '{'), same(bytes, '}')), same(bytes, '/'));
        const __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('0' - 1)),
                                            _mm_cmplt_epi8(bytes, _mm_set1_epi8('9' + 1)));
        masks.digit |= bits(digit) << i;
        masks.space |= bits(space) << i;
        masks.lineBreak |= bits(lineBreak) << i;
        masks.special |= bits(special) << i;
    }
    return masks;
}

// Whether a field the fast split found is one the byte-wise split finds too: a field that starts
// with "(" must be a triple whose only other bracket is its closing ")".
bool SplitsAlike(std::string_view field) {
    if (field.front() != '(')
        return true;
    std::size_t i = 1;
    while (i < field.size() && field[i] != '(' && field[i] != ')')
        ++i;
    return i == field.size() - 1 && field[i] == ')';
}

// Whether the field [begin, end) of the masked bytes is an optional sign and 1 to 18 digits.
bool IsWholeNumber(const BlockMasks& masks, std::string_view field, std::size_t begin) {
    constexpr std::size_t kMaxDigits = 18;
    const bool signed_ = field.front() == '-' || field.front() == '+';
    const std::size_t digits = field.size() - (signed_ ? 1 : 0);
    if (digits == 0 || digits > kMaxDigits)
        return false;
    const std::uint64_t wanted = ((std::uint64_t{1} << digits) - 1) << (signed_ ? 1 : 0);
    return ((masks.digit >> begin) & wanted) == wanted;
}

// Splits a line of at most 63 bytes without comments from the masks of its bytes, a few steps a
// field instead of a few a byte. False when the line is not such a line; the byte-wise split then
// sets every field again.
bool SplitShortLine(std::string_view text, std::size_t from, LineFields& split, std::size_t& next) {
    if (text.size() - from < kBlock)
        return false;
    const BlockMasks masks = ClassifyBlock(text.data() + from);
    if (masks.lineBreak == 0)
        return false;
    const auto length = static_cast<unsigned>(__builtin_ctzll(masks.lineBreak));
    const std::uint64_t inLine = (std::uint64_t{1} << length) - 1;
    if (masks.special & inLine)
        return false;
    const std::uint64_t field = ~masks.space & inLine;
    std::uint64_t starts = field & ~(field << 1);
    std::uint64_t ends = field & ~(field >> 1);
    const char* const line = text.data() + from;
    std::size_t count = 0;
    for (; starts != 0; starts &= starts - 1, ends &= ends - 1, ++count) {
        if (count == LineFields::kKept)
            return false;
        const auto begin = static_cast<std::size_t>(__builtin_ctzll(starts));
        const auto end = static_cast<std::size_t>(__builtin_ctzll(ends)) + 1;
        Field& field = split.fields[count];
        field.text = std::string_view(line + begin, end - begin);
        field.begin = begin;
        field.end = end;
        field.wholeNumber = IsWholeNumber(masks, field.text, begin);
        if (!SplitsAlike(field.text))
            return false;
    }
    split.count = count;
    split.last = count > 0 ? split.fields[count - 1] : Field{};
    split.width = length;
    split.unclosedBrace.reset();
    next = NextLineStart(text, from + length);
    return true;
}
#endif

// The hot loop of checking a long file: it walks each byte once, with pointers held in locals
// (the bytes could alias the fields written, so the fields are written as they are found).
std::size_t SplitNextLine(std::string_view text, std::size_t from, LineFields& split) {
#if defined(__SSE2__)
    if (std::size_t next = 0; SplitShortLine(text, from, split, next))
        return next;
#endif
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin + from;
    std::size_t count = 0;
    const char* lastBegin = p;
    const char* lastEnd = p;
    split.unclosedBrace.reset();
    for (;;) {
        while (p < end && ClassOf(*p) == Space)
            ++p;
        if (p == end)
            break;
        const ByteClass type = ClassOf(*p);
        if (type == LineBreak || (type == Slash && p + 1 < end && p[1] == '/'))
            break;
        if (type == Brace) {
            const std::size_t at = static_cast<std::size_t>(p - begin);
            p = SkipBraceComment(text, at, from, split);
            if (!p) {
                split.count = count;
                if (count > 0)
                    split.last = FieldAt(begin + from, lastBegin, lastEnd);
                return NextLineStart(text, LineEnd(text, at));
            }
            continue;
        }
        const char* fieldEnd = FieldEnd(p, end);
        if (count < LineFields::kKept)
            split.fields[count] = FieldAt(begin + from, p, fieldEnd);
        ++count;
        lastBegin = p;
        lastEnd = fieldEnd;
        p = fieldEnd;
    }
    const auto at = static_cast<std::size_t>(p - begin);
    split.count = count;
    split.last = FieldAt(begin + from, lastBegin, lastEnd);
    split.width = at - from;
    const bool atLineEnd = p == end || IsLineBreak(*p);
    return NextLineStart(text, atLineEnd ? at : LineEnd(text, at));
}

LineFields SplitLineFields(std::string_view line) {
    LineFields split;
    SplitNextLine(line, 0, split);
    return split;
}

namespace {
// A whole number after optional spaces and before the separator `end`, from p on; p moves past
// the separator. Nothing when there is no such number.
std::optional<std::int64_t> TripleNumber(const char*& p, const char* last, char end) {
    constexpr int kMaxDigits = 18;
    while (p < last && ClassOf(*p) == Space)
        ++p;
    const bool negative = p < last && *p == '-';
    if (p < last && (*p == '-' || *p == '+'))
        ++p;
    std::int64_t value = 0;
    int digits = 0;
    for (; p < last && *p >= '0' && *p <= '9'; ++p, ++digits) {
        if (digits == kMaxDigits)
            return std::nullopt; // more would not fit
        value = value * 10 + (*p - '0');
    }
    while (p < last && ClassOf(*p) == Space)
        ++p;
    if (digits == 0 || p == last || *p != end)
        return std::nullopt;
    ++p;
    return negative ? -value : value;
}
// The common form, "(12,34,4)": digits only, at most nine a number, so that each fits 32 bits.
// False for every other text between the brackets, which the general reading takes.
bool ReadPlainTriple(std::string_view text, Triple& triple) {
    constexpr std::ptrdiff_t kMostDigits = 9;
    const char* p = text.data() + 1;
    const char* const end = text.data() + text.size() - 1; // the ")"
    std::array<std::int64_t, 3> values{};
    for (std::size_t k = 0; k < values.size(); ++k) {
        const char* const start = p;
        for (; p < end && static_cast<unsigned char>(*p - '0') < 10; ++p) {
            if (p - start == kMostDigits)
                return false;
            values[k] = values[k] * 10 + (*p - '0');
        }
        if (p == start)
            return false;
        if (k + 1 < values.size() && (p == end || *p++ != ','))
            return false;
    }
    if (p != end)
        return false;
    triple = {values[0], values[1], values[2]};
    return true;
}

} // namespace

std::optional<Triple> ParseTriple(std::string_view text) {
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        return std::nullopt;
    if (Triple plain; ReadPlainTriple(text, plain))
        return plain;
    const char* p = text.data() + 1;
    const char* const last = text.data() + text.size();
    const auto x = TripleNumber(p, last, ',');
    const auto y = x ? TripleNumber(p, last, ',') : std::nullopt;
    const auto z = y ? TripleNumber(p, last, ')') : std::nullopt;
    if (!z || p != last)
        return std::nullopt;
    const auto fits = [](std::int64_t value) {
        return value >= INT32_MIN && value <= INT32_MAX;
    };
    if (!fits(*x) || !fits(*y) || !fits(*z))
        return std::nullopt;
    return Triple{*x, *y, *z};
}
