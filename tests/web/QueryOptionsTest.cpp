/*
 * Checks, case by case, how a web page's query string turns into command line arguments for the
 * host.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QueryOptions.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(QueryOptionsTest, QueryStringsBecomeTheDesktopHostsCommandLine) {
    struct Case {
        std::string query;
        Arguments expected;
    };
    // Each name gains "--" and its value follows as a separate argument, while a name without "="
    // stands alone. A bare script name such as "demo" expands to "/app/scripts/demo.script", but a
    // full path or an empty value is kept. The empty piece in "&&" adds nothing.
    const std::vector<Case> cases = {
        {"", {}},
        {"?", {}},
        {"?size=450x975&gate-link-outs&script=demo",
         {"--size", "450x975", "--gate-link-outs", "--script", "/app/scripts/demo.script"}},
        {"script=/tests/x.script&&offline", {"--script", "/tests/x.script", "--offline"}},
        {"config-url=http%3A%2F%2F127.0.0.1%3A8080&ads=heyzap%3Dfills%2Cadmob%3Dfails",
         {"--config-url", "http://127.0.0.1:8080", "--ads", "heyzap=fills,admob=fails"}},
        {"signed-in=kid+one%40example.com", {"--signed-in", "kid one@example.com"}},
        // Malformed escapes stay as they stand; an empty value is still a value.
        {"data-dir=%zz%4&gate-seed=", {"--data-dir", "%zz%4", "--gate-seed", ""}},
        {"script=", {"--script", ""}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(hostArgumentsFromQuery(each.query, "/app/scripts"), each.expected) << each.query;
    }
}

}  // namespace
