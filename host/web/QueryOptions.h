#pragma once

#include <string>
#include <vector>

// The desktop host's command line from a page's query string: "?size=450x975&gate-link-outs"
// is "--size 450x975 --gate-link-outs". Names and values are percent-decoded ('+' is a space).
// A script named without a slash ("script=demo") is one packaged with the page, in
// `scriptFolder` as NAME.script; a leading '?' is optional; empty parts are skipped.
std::vector<std::string> hostArgumentsFromQuery(const std::string& query,
                                                const std::string& scriptFolder);
