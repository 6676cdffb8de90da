/*
 * Builds a unified diff in three steps: both texts are split into lines, the lines are merged into
 * one list marked kept, removed or added, and that list is cut into hunks. The common start and
 * end are matched first, so the costly table covers only the part between them. Line numbers are
 * not stored in the list; unified() counts them while it walks, so it must pass each merged line
 * through its counters once and in order.
 */
#include "TextDiff.h"

#include <algorithm>
#include <vector>

namespace {

const std::size_t kContext = 3;
// Beyond this many cells the comparison table is not built.
const std::size_t kMaxTable = 4u << 20;

struct Line {
    char mark;  // ' ', '-' or '+'
    std::string text;
};

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final newline opens no extra line: "a\nb\n" and "a\nb" both give two lines, and an empty
    // text gives none.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The lines of a[begin, aEnd) and b[begin, bEnd) as kept, removed and added, by the longest
// common subsequence.
void compareMiddle(const std::vector<std::string>& a, const std::vector<std::string>& b,
                   std::size_t begin, std::size_t aEnd, std::size_t bEnd, std::vector<Line>& out) {
    const std::size_t n = aEnd - begin;
    const std::size_t m = bEnd - begin;
    // 2048 by 2048 lines is exactly the limit and still gets a table; one line more and the whole
    // range is shown as removed, then added.
    if (n * m > kMaxTable) {
        for (std::size_t i = begin; i < aEnd; ++i) {
            out.push_back({'-', a[i]});
        }
        for (std::size_t j = begin; j < bEnd; ++j) {
            out.push_back({'+', b[j]});
        }
        return;
    }
    // common[i][j]: the longest common subsequence of a's lines from i and b's from j.
    std::vector<unsigned> common((n + 1) * (m + 1), 0);
    auto at = [m, &common](std::size_t i, std::size_t j) -> unsigned& {
        return common[i * (m + 1) + j];
    };
    // Filled from the ends backwards, because each cell reads the cells after it; the extra last
    // row and column stay 0.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            at(i, j) = a[begin + i] == b[begin + j] ? at(i + 1, j + 1) + 1
                                                    : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    // On a tie the removal goes first, so a changed line shows as "-old" followed by "+new".
    while (i < n || j < m) {
        if (i < n && j < m && a[begin + i] == b[begin + j]) {
            out.push_back({' ', a[begin + i]});
            ++i;
            ++j;
        } else if (j == m || (i < n && at(i + 1, j) >= at(i, j + 1))) {
            out.push_back({'-', a[begin + i++]});
        } else {
            out.push_back({'+', b[begin + j++]});
        }
    }
}

std::vector<Line> compare(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    // The suffix may not reach into the prefix: for "x" against "x", "x" the prefix takes the only
    // line of a, which leaves 0 for the suffix.
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
        ++suffix;
    }
    std::vector<Line> lines;
    for (std::size_t i = 0; i < prefix; ++i) {
        lines.push_back({' ', a[i]});
    }
    compareMiddle(a, b, prefix, a.size() - suffix, b.size() - suffix, lines);
    for (std::size_t i = a.size() - suffix; i < a.size(); ++i) {
        lines.push_back({' ', a[i]});
    }
    return lines;
}

// "first,count" of a hunk's side; an empty side names the line before it, as diff -u does.
std::string range(std::size_t first, std::size_t count) {
    return std::to_string(count == 0 ? first - 1 : first) + "," + std::to_string(count);
}

}  // namespace

std::string TextDiff::unified(const std::string& before, const std::string& after,
                              const std::string& beforeName, const std::string& afterName) {
    const std::vector<Line> lines = compare(splitLines(before), splitLines(after));
    std::string out;
    std::size_t next = 0;  // the first line not yet in a hunk
    std::size_t aLine = 1;
    std::size_t bLine = 1;
    auto advance = [&](const Line& line) {
        aLine += line.mark != '+';
        bLine += line.mark != '-';
    };
    while (true) {
        std::size_t change = next;
        while (change < lines.size() && lines[change].mark == ' ') {
            ++change;
        }
        if (change == lines.size()) {
            break;
        }
        const std::size_t start = std::max(next, change >= kContext ? change - kContext : 0);
        for (; next < start; ++next) {
            advance(lines[next]);
        }
        // The hunk takes in every later change that fewer than twice the context lines part
        // from the one before.
        std::size_t lastChange = change;
        // A distance of 7 means six kept lines between two changes: the trailing three of one and
        // the leading three of the other would touch, so they share a hunk.
        for (std::size_t k = change + 1; k < lines.size() && k - lastChange <= 2 * kContext + 1;
             ++k) {
            if (lines[k].mark != ' ') {
                lastChange = k;
            }
        }
        const std::size_t stop = std::min(lines.size(), lastChange + 1 + kContext);
        std::size_t aCount = 0;
        std::size_t bCount = 0;
        std::string body;
        for (std::size_t k = start; k < stop; ++k) {
            aCount += lines[k].mark != '+';
            bCount += lines[k].mark != '-';
            body += lines[k].mark + lines[k].text + "\n";
        }
        out += "@@ -" + range(aLine, aCount) + " +" + range(bLine, bCount) + " @@\n" + body;
        for (; next < stop; ++next) {
            advance(lines[next]);
        }
    }
    return out.empty() ? out : "--- " + beforeName + "\n+++ " + afterName + "\n" + out;
}
