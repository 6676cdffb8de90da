/*
 * Wraps a std::string in an autoreleased object, with printf-style creation and conversions that
 * parse the text afresh on each call.
 */
#include "petal/String.h"

#include <strings.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace petal {

String* String::create(const std::string& text) {
    return createAutoreleased<String>(text);
}

String* String::createWithFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // Measuring uses up a va_list, so the first pass works on a copy and the second on the
    // original. For "%d" with 42 the length is 2 and the buffer 3, the extra byte being the
    // terminator; a zero or negative length gives empty text.
    va_list copy;
    va_copy(copy, arguments);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(arguments);
    return create(text);
}

bool String::init(const std::string& text) {
    text_ = text;
    return true;
}

int String::intValue() const {
    // Takes the leading number and ignores what follows: "12px" gives 12, "px" gives 0.
    return static_cast<int>(std::strtol(text_.c_str(), nullptr, 10));
}

unsigned String::uintValue() const {
    return static_cast<unsigned>(std::strtoul(text_.c_str(), nullptr, 10));
}

float String::floatValue() const {
    return std::strtof(text_.c_str(), nullptr);
}

double String::doubleValue() const {
    return std::strtod(text_.c_str(), nullptr);
}

bool String::boolValue() const {
    const char* text = text_.c_str();
    // Only these spellings are false; "00" and "off" count as true.
    return !(text_.empty() || text_ == "0" || strcasecmp(text, "false") == 0 ||
             strcasecmp(text, "no") == 0);
}

bool String::isEqual(const String* other) const {
    return other && other->text_ == text_;
}

}  // namespace petal
