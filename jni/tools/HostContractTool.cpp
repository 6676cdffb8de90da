// velora-host-contract [FILE]: writes the host contract document (to FILE, else to standard
// output).

#include <cstdio>
#include <fstream>
#include <iostream>

#include "HostContract.h"

int main(int argc, char** argv) {
    const std::string document = HostContract::document();
    if (argc < 2) {
        std::cout << document;
        return 0;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << document;
    if (!file.flush()) {
        std::fprintf(stderr, "velora-host-contract: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
