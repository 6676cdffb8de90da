// Runs the contract tests of the library this executable is linked with.
extern "C" int veloraContractTests(int argc, char** argv);

// The JVM handles its own faults with signals; the sanitizers must let it. The sanitizer reads
// this from the executable.
extern "C" __attribute__((used)) const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}

int main(int argc, char** argv) {
    return veloraContractTests(argc, argv);
}
