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
