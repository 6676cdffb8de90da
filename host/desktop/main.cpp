/*
 * Parses the command line and runs the host, whose result is the exit status. A parse error
 * returns 2 with the usage on stderr, even when version or help was also asked for.
 */
#include <cstdio>
#include <string>

#include "DesktopHost.h"
#include "HostOptions.h"
#include "VeloraSettings.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "velora: %s\n%s", error.c_str(), hostUsage().c_str());
        return 2;
    }
    if (options.version) {
        std::printf("velora %s\n", VeloraSettings::kBuildVersion);
        return 0;
    }
    if (options.help) {
        std::fputs(hostUsage().c_str(), stdout);
        return 0;
    }
    DesktopHost host(std::move(options));
    return host.run();
}
