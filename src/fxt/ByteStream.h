#pragma once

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

// A file opened for reading. Throws EFOpenError when it cannot be opened or read.
class FileReadStream : public ByteStream {
public:
    explicit FileReadStream(const std::string& path);

    std::size_t Read(char* buffer, std::size_t count) override;
    void Write(const char* buffer, std::size_t count) override;
    std::uint64_t Position() const override { return position_; }
    void SetPosition(std::uint64_t position) override;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::string path_;
    std::unique_ptr<std::FILE, Closer> file_;
    std::uint64_t position_ = 0;
};
