/*
 * Converts file paths between byte strings and QString without losing a byte, and puts questions
 * about such paths to the standard library. FromCorePath walks the bytes with ValidSequenceLength,
 * decoding whole valid runs and escaping what lies between them; CorePath finds the escapes with
 * IsEscapedByte and turns them back. The path queries share SystemPathOf, which goes through
 * CorePath, so an escaped name is asked about by its original bytes.
 */
#include "adapters/CoreText.h"

#include "platform/Paths.h"

#include <filesystem>

namespace {
constexpr char16_t kEscapeBase = 0xDC00;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at the start of bytes; 0 when it is not one (a stray
// byte, a cut sequence, an overlong form, a surrogate or a code point past U+10FFFF).
std::size_t ValidSequenceLength(std::string_view bytes) {
    // Plain char may be signed, and a byte such as 0xC3 would then compare as negative in the
    // range tests below.
    const auto at = [&bytes](std::size_t i) {
        return static_cast<unsigned char>(bytes[i]);
    };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    // The size is tested before at(1) is read, so a sequence cut off after its lead byte is not
    // read past its end.
    if (length == 0 || bytes.size() < length || at(1) < low || at(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(at(i)))
            return 0;
    }
    return length;
}

bool IsEscapedByte(const QString& path, qsizetype i) {
    const char16_t unit = path[i].unicode();
    // A low surrogate after a high one is half of a real character: U+1F480 is D83D DC80, and its
    // second unit must not become the byte 0x80.
    const bool pairedLow = i > 0 && path[i - 1].isHighSurrogate();
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF && !pairedLow;
}
} // namespace

QString FromCorePath(std::string_view path) {
    QString decoded;
    std::size_t runStart = 0;
    const auto flushRun = [&](std::size_t end) {
        decoded +=
            QString::fromUtf8(path.data() + runStart, static_cast<qsizetype>(end - runStart));
    };
    for (std::size_t at = 0; at < path.size();) {
        if (const std::size_t length = ValidSequenceLength(path.substr(at)); length > 0) {
            at += length;
            continue;
        }
        // For the bytes 'a', 0xFF, 'b' this decodes "a", adds U+DCFF and starts the next run at
        // 'b'.
        flushRun(at);
        decoded += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(path[at])));
        runStart = ++at;
    }
    flushRun(path.size());
    return decoded;
}

std::string CorePath(const QString& path) {
    std::string bytes;
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype end) {
        bytes += path.mid(runStart, end - runStart).toUtf8().toStdString();
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!IsEscapedByte(path, i))
            continue;
        flushRun(i);
        bytes += static_cast<char>(path[i].unicode() - kEscapeBase);
        runStart = i + 1;
    }
    flushRun(path.size());
    return bytes;
}

namespace {
// The path as the standard library's file system functions take it.
std::filesystem::path SystemPathOf(const QString& path) {
    return NativePath(CorePath(path));
}
} // namespace

bool IsExistingPath(const QString& path) {
    std::error_code ec;
    // With an error code the call does not throw; a path that cannot be examined counts as
    // missing.
    return std::filesystem::exists(SystemPathOf(path), ec);
}

bool IsRegularFilePath(const QString& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(SystemPathOf(path), ec);
}

bool IsFolderPath(const QString& path) {
    std::error_code ec;
    return std::filesystem::is_directory(SystemPathOf(path), ec);
}

QString FolderOfPath(const QString& path) {
    const auto folder = SystemPathOf(path).parent_path();
    return folder.empty() ? QStringLiteral(".") : FromCorePath(PathText(folder));
}

QString AbsoluteFilePath(const QString& path) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(SystemPathOf(path), ec);
    // The steps are removed from the text alone, so "link/.." disappears without the link being
    // followed. On an error the path comes back as it was given.
    return ec ? path : FromCorePath(PathText(absolute.lexically_normal()));
}

bool IsSameFilePath(const QString& first, const QString& second) {
    std::error_code firstError, secondError;
    // Resolves links in the part of the path that exists and only tidies the rest, so files not
    // yet made can be compared.
    const auto firstPath = std::filesystem::weakly_canonical(SystemPathOf(first), firstError);
    const auto secondPath = std::filesystem::weakly_canonical(SystemPathOf(second), secondError);
    return !firstError && !secondError && firstPath == secondPath;
}
