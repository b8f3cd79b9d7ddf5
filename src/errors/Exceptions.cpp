/*
 * Builds the conversion error's message, with the rejected text in quotes.
 */
#include "errors/Exceptions.h"

EConvertError::EConvertError(const std::string& text)
    : ETessaryError("'" + text + "' is not a valid integer value") {}
