/*
 * Turns a query string into command-line arguments in a single pass: it cuts at each '&', splits a
 * part at its first '=', and only then decodes both halves. Escaped separators such as "%26" or
 * "%3D" therefore stay part of a name or value.
 */
#include "QueryOptions.h"

#include <cctype>

namespace {

// Gives 0 to 15, or -1 for anything but a hex digit. The cast to unsigned char matters because
// tolower is undefined for negative values other than EOF.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// A malformed escape stays as it stands.
std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A; "%4" at the end of the text is too short
            // and is copied as it is.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> hostArgumentsFromQuery(const std::string& query,
                                                const std::string& scriptFolder) {
    std::vector<std::string> arguments;
    std::size_t start = !query.empty() && query[0] == '?' ? 1 : 0;
    // A start equal to the size gives one last empty part, which is skipped; the step past the end
    // then stops the loop.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        const std::string part = query.substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;
        const std::size_t equals = part.find('=');
        const std::string name = percentDecoded(part.substr(0, equals));
        arguments.push_back("--" + name);
        // A name without '=' becomes a lone flag, while "name=" still adds an empty value as its
        // own argument.
        if (equals == std::string::npos)
            continue;
        std::string value = percentDecoded(part.substr(equals + 1));
        if (name == "script" && !value.empty() && value.find('/') == std::string::npos)
            value = scriptFolder + "/" + value + ".script";
        arguments.push_back(value);
    }
    return arguments;
}
