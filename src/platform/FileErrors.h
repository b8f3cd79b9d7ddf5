#pragma once

#include <stdexcept>
#include <string>

// The program's failures. Every operation reports trouble by throwing an ETessaryError, whose
// message is the text the user sees in the error report. The file errors stand here because the
// system's side raises them; the program's others are in errors/Exceptions.h.
class ETessaryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
