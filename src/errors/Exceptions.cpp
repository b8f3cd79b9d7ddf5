#include "errors/Exceptions.h"

EConvertError::EConvertError(const std::string& text)
    : ETessaryError("'" + text + "' is not a valid integer value") {}

EFOpenError::EFOpenError(const std::string& path) : ETessaryError("Cannot open file " + path) {}

EFCreateError::EFCreateError(const std::string& path)
    : ETessaryError("Cannot create file " + path) {}
