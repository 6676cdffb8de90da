/*
 * Reads an XML property list into a tree of values and answers typed lookups on its top-level
 * dictionary. loadFromFile fetches the bytes and passes them to loadFromString, which parses the
 * XML and lets ValueReader build the tree. Values that cannot be read are left out, while
 * malformed XML, a wrong top level or too much nesting fails the whole load and leaves an empty
 * dictionary. Lookups do not report errors: a missing key or a value of an unsuitable type returns
 * the caller's fallback.
 */
#include "petal/PropertyList.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

#include "petal/FileUtils.h"
#include "petal/Log.h"

namespace petal {

namespace {

// Accepts the text only if all of it, apart from surrounding blanks, is one finite number. "12px",
// blank text, "nan" and "1e999" are refused, and out is then left as it was.
bool parseNumber(const std::string& text, double& out) {
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') {
        ++begin;
    }
    if (*begin == '\0') {
        return false;
    }
    char* end = nullptr;
    double value = std::strtod(begin, &end);
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') {
        ++end;
    }
    if (*end != '\0' || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

// Reads the values under a top-level dictionary, refusing nesting deeper than
// `PropertyList::kMaxDepth`: the reader recurses once per level, and a file of nothing but nested
// arrays would otherwise overflow the stack.
class ValueReader {
public:
    // Pairs each key with the element after it. Key and value are appended together, so keys and
    // items keep matching indices; a value that cannot be read drops its key as well.
    bool readDictionary(const pugi::xml_node& element, PropertyList::Value& out) {
        if (!enter()) {
            return false;
        }
        out.type = PropertyList::Type::Dictionary;
        for (pugi::xml_node child = element.first_child(); child && !tooDeep_;
             child = child.next_sibling()) {
            if (child.type() != pugi::node_element || std::string(child.name()) != "key") {
                continue;
            }
            pugi::xml_node valueElement = child.next_sibling();
            // Text lying between a key and its value is passed over.
            while (valueElement && valueElement.type() != pugi::node_element) {
                valueElement = valueElement.next_sibling();
            }
            // A key directly followed by another key has no value. Skipping only the first lets
            // the loop reach the second as a key in its own right.
            if (!valueElement || std::string(valueElement.name()) == "key") {
                continue;
            }
            PropertyList::Value value;
            if (readValue(valueElement, value)) {
                out.keys.emplace_back(child.child_value());
                out.items.push_back(std::move(value));
            }
            // Moves onto the value, used or not, so that the loop's step continues after it.
            child = valueElement;
        }
        return leave();
    }

    bool tooDeep() const { return tooDeep_; }

private:
    bool enter() {
        // The top-level dictionary takes the first level. A refused entry does not raise the
        // depth, so its caller returns without calling leave.
        if (depth_ == PropertyList::kMaxDepth) {
            tooDeep_ = true;
            return false;
        }
        ++depth_;
        return true;
    }

    bool leave() {
        --depth_;
        // Once the limit has been hit, the enclosing levels fail as well, which carries the
        // refusal up to the top.
        return !tooDeep_;
    }

    bool readArray(const pugi::xml_node& element, PropertyList::Value& out) {
        if (!enter()) {
            return false;
        }
        out.type = PropertyList::Type::Array;
        for (pugi::xml_node child = element.first_child(); child && !tooDeep_;
             child = child.next_sibling()) {
            PropertyList::Value value;
            // Unreadable elements are dropped without a placeholder, so the items after them move
            // to lower indices.
            if (child.type() == pugi::node_element && readValue(child, value)) {
                out.items.push_back(std::move(value));
            }
        }
        return leave();
    }

    bool readValue(const pugi::xml_node& element, PropertyList::Value& out) {
        const std::string name = element.name();
        if (name == "dict") {
            return readDictionary(element, out);
        }
        if (name == "array") {
            return readArray(element, out);
        }
        // Dates and data are kept as their raw text, not converted.
        if (name == "string" || name == "date" || name == "data") {
            out.type = PropertyList::Type::String;
            out.text = element.child_value();
        } else if (name == "real" || name == "integer") {
            out.type = PropertyList::Type::Number;
            if (!parseNumber(element.child_value(), out.number)) {
                return false;
            }
        } else if (name == "true" || name == "false") {
            out.type = PropertyList::Type::Boolean;
            out.boolean = name == "true";
            // Also stored as a number so that asNumber can treat booleans and numbers alike.
            out.number = out.boolean ? 1 : 0;
        } else {
            return false;
        }
        return true;
    }

    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

// Searches in file order, so the first of several equal keys wins.
const PropertyList::Value* PropertyList::Value::find(const std::string& key) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) {
            return &items[i];
        }
    }
    return nullptr;
}

bool PropertyList::Value::asNumber(double& out) const {
    switch (type) {
        case Type::Number:
        case Type::Boolean:
            out = number;
            return true;
        // Text counts as a number when parseNumber accepts all of it, so a string "12.5" works in
        // floatForKey.
        case Type::String:
            return parseNumber(text, out);
        default:
            return false;
    }
}

bool PropertyList::loadFromFile(const std::string& path) {
    bool readable = false;
    std::vector<std::uint8_t> bytes = FileUtils::sharedFileUtils()->getFileData(path, readable);
    if (!readable) {
        // Repeats the reset done by loadFromString, which is not reached on this path, so values
        // from an earlier load do not linger.
        root_ = Value{Type::Dictionary};
        loaded_ = false;
        error_ = "cannot read the file";
        logWarn("PropertyList: %s: %s", path.c_str(), error_.c_str());
        return false;
    }
    if (!loadFromString(std::string(bytes.begin(), bytes.end()))) {
        logWarn("PropertyList: %s: %s", path.c_str(), error_.c_str());
        return false;
    }
    return true;
}

bool PropertyList::loadFromString(const std::string& xml) {
    // Old contents go first, so after a failure lookups give fallbacks instead of values from the
    // previous list.
    root_ = Value{Type::Dictionary};
    loaded_ = false;
    error_.clear();

    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        error_ = std::string("malformed XML: ") + result.description() + " at offset " +
                 std::to_string(result.offset);
        return false;
    }
    pugi::xml_node top = document.document_element();
    // The plist wrapper is optional; a document whose root is the dictionary itself is accepted
    // too.
    if (top && std::string(top.name()) == "plist") {
        top =
            top.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    }
    if (!top || std::string(top.name()) != "dict") {
        error_ = "the top level is not a dictionary";
        return false;
    }
    ValueReader reader;
    if (!reader.readDictionary(top, root_) && reader.tooDeep()) {
        // Discards the part read before the limit was hit, so a refused list is not left half
        // filled.
        root_ = Value{Type::Dictionary};
        error_ = "values nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    loaded_ = true;
    return true;
}

double PropertyList::numberForKey(const std::string& key, double fallback) const {
    const Value* value = root_.find(key);
    double number = 0;
    return value != nullptr && value->asNumber(number) ? number : fallback;
}

float PropertyList::floatForKey(const std::string& key, float fallback) const {
    return static_cast<float>(numberForKey(key, fallback));
}

int PropertyList::intForKey(const std::string& key, int fallback) const {
    double number = numberForKey(key, fallback);
    // Checked before the cast, because converting a double outside the int range is undefined. The
    // two limits themselves also give the fallback. Fractions are cut toward zero: 3.9 becomes 3
    // and -3.9 becomes -3.
    if (number >= 2147483647.0 || number <= -2147483648.0) {
        return fallback;
    }
    return static_cast<int>(number);
}

bool PropertyList::boolForKey(const std::string& key, bool fallback) const {
    // A number other than 0 is true, including one held as text. The string "true" is not a
    // number, so it gives the fallback.
    return numberForKey(key, fallback ? 1 : 0) != 0;
}

std::string PropertyList::stringForKey(const std::string& key, const std::string& fallback) const {
    const Value* value = root_.find(key);
    // Numbers and booleans are not turned into text; they give the fallback.
    return value != nullptr && value->type == Type::String ? value->text : fallback;
}

}  // namespace petal
