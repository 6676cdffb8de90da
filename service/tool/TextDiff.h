#pragma once

#include <string>

// Two texts compared line by line, in the unified form of `diff -u`: a "---" and a "+++" line
// naming them, then hunks ("@@ -first,count +first,count @@") of changed lines with three lines
// of context, "-" for a line only in the first, "+" only in the second. Equal texts give "".
// Texts too long to compare within a bounded effort show as one hunk that replaces every line.
class TextDiff {
public:
    static std::string unified(const std::string& before, const std::string& after,
                               const std::string& beforeName, const std::string& afterName);
};
