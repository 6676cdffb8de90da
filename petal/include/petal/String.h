#pragma once

#include <string>

#include "petal/Ref.h"

namespace petal {

// A reference-counted text. The number readers parse a leading number as strtol/strtod do and
// give 0 when there is none; boolValue is false for "", "0", "false" and "no".
class String : public Ref {
public:
    static String* create(const std::string& text);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    bool init(const std::string& text);

    const char* getCString() const { return text_.c_str(); }
    const std::string& getString() const { return text_; }
    std::size_t length() const { return text_.size(); }
    int intValue() const;
    unsigned uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;
    bool isEqual(const String* other) const;

private:
    std::string text_;
};

}  // namespace petal
