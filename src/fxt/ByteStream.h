#pragma once

#include "document/InputFile.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// A byte stream with a readable and settable position: what the game text codec reads from
// and writes to.
class ByteStream {
public:
    virtual ~ByteStream() = default;
    // Reads up to count bytes; returns how many were read (0 at the end).
    virtual std::size_t Read(char* buffer, std::size_t count) = 0;
    virtual void Write(const char* buffer, std::size_t count) = 0;
    virtual std::uint64_t Position() const = 0;
    virtual void SetPosition(std::uint64_t position) = 0;
};

// A growable stream in memory.
class MemoryStream : public ByteStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

    std::size_t Read(char* buffer, std::size_t count) override;
    void Write(const char* buffer, std::size_t count) override;
    std::uint64_t Position() const override { return position_; }
    void SetPosition(std::uint64_t position) override { position_ = position; }

    const std::string& bytes() const { return bytes_; }
    std::string takeBytes() { return std::move(bytes_); }

private:
    std::string bytes_;
    std::uint64_t position_ = 0;
};

// A file opened for reading, under the input rule of every command. Throws EFOpenError when it
// cannot be opened or read. The first bytes read are kept, so that a pipe can go back among
// them, as the game text reader does after it has looked at the head of the file.
class FileReadStream : public ByteStream {
public:
    explicit FileReadStream(const std::string& path);

    std::size_t Read(char* buffer, std::size_t count) override;
    void Write(const char* buffer, std::size_t count) override;
    std::uint64_t Position() const override { return position_; }
    void SetPosition(std::uint64_t position) override;

private:
    static constexpr std::size_t kKeptStart = std::size_t{1} << 16;
    std::string path_;
    InputFile file_;
    std::string start_;        // the first bytes of the file, as far as they have been read
    std::uint64_t fileAt_ = 0; // where the file is read next
    std::uint64_t position_ = 0;
};
