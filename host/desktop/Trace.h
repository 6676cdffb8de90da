#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The host's trace file: one line for every host call the library makes ("call …", with
// "-> no method" when the host lacks it), every host callback ("callback …"), every line the
// library logs ("log …") and every entry the host calls ("entry …"). Texts holding a secret
// setting or personal data are redacted (Redaction). Lines are written through at once, so a crash
// keeps them.
class Trace {
public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // Opens (truncates) `path` and hooks the bridge, the callbacks and the log; false when the
    // file cannot be written.
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    void write(const std::string& kind, const std::string& text);

    // `text` with every secret and personal text replaced by "<redacted>".
    static std::string redact(std::string text);

private:
    void close();

    std::FILE* file_ = nullptr;
};
