#pragma once

#include <stdexcept>
#include <string>

// The program's failures. Every operation reports trouble by throwing one of these; the
// message texts are the ones the user sees in the error report.
class ETessaryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that should have been a whole number.
class EConvertError : public ETessaryError {
public:
    explicit EConvertError(const std::string& text);
};

// A file that cannot be opened for reading.
class EFOpenError : public ETessaryError {
public:
    explicit EFOpenError(const std::string& path);
};

// A file that cannot be created or replaced.
class EFCreateError : public ETessaryError {
public:
    explicit EFCreateError(const std::string& path);
};

// Why a file operation failed, in the user's words ("the disk is full"), from the system's error
// number (errno).
std::string FileErrorReason(int error);

// "path: reason" for the system's error number, as the two errors above take it.
std::string WithReason(const std::string& path, int error);
