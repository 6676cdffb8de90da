#pragma once

#include <string>
#include <vector>

namespace petal {

// An XML property list (the `<plist><dict>…</dict></plist>` format), read with pugixml.
//
// Values: <string>, <real>, <integer>, <true/>, <false/>, nested <dict> and <array>; <date> and
// <data> are kept as their text. The top level must be a dictionary. A file that is not
// well-formed XML, whose top level is not a dictionary or whose values nest deeper than
// `kMaxDepth` dictionaries and arrays fails to load (logged, and the list is left empty); inside
// a dictionary a key without a value, or a value of an unknown element, is skipped. Typed look-ups
// return the caller's fallback for a missing key or an unusable value; numbers written as <string>
// (as some editors do) read as numbers.
class PropertyList {
public:
    enum class Type { String, Number, Boolean, Dictionary, Array };
    // Dictionaries and arrays inside one another, the top-level dictionary included.
    static constexpr int kMaxDepth = 64;

    struct Value {
        Value() = default;
        explicit Value(Type valueType) : type(valueType) {}

        Type type = Type::String;
        std::string text;  // String (and date/data text)
        double number = 0;
        bool boolean = false;
        std::vector<std::string> keys;  // Dictionary: keys[i] names items[i]
        std::vector<Value> items;       // Dictionary and Array

        const Value* find(const std::string& key) const;
        // Number, numeric String or Boolean as a number; false when it is none of these.
        bool asNumber(double& out) const;
    };

    // Loads a file (relative paths through FileUtils). False, logged, on a missing or bad file.
    bool loadFromFile(const std::string& path);
    // Parses XML text. False on bad input; `getError()` tells why.
    bool loadFromString(const std::string& xml);

    bool isLoaded() const { return loaded_; }
    const std::string& getError() const { return error_; }
    const Value& getRoot() const { return root_; }

    bool hasKey(const std::string& key) const { return root_.find(key) != nullptr; }
    const Value* valueForKey(const std::string& key) const { return root_.find(key); }
    double numberForKey(const std::string& key, double fallback) const;
    float floatForKey(const std::string& key, float fallback) const;
    int intForKey(const std::string& key, int fallback) const;
    bool boolForKey(const std::string& key, bool fallback) const;
    std::string stringForKey(const std::string& key, const std::string& fallback) const;

private:
    Value root_{Type::Dictionary};
    std::string error_;
    bool loaded_ = false;
};

}  // namespace petal
