#pragma once

#include "platform/FileErrors.h"

#include <string>

// A text that should have been a whole number.
class EConvertError : public ETessaryError {
public:
    explicit EConvertError(const std::string& text);
};
