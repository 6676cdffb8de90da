#pragma once

#include <string>

// The one place that knows what must never be written down: the secret build-time settings (the
// game-implementation key among them) from the start, and what becomes secret at run time (the
// games-service token, the player's e-mail address). Every engine log line, and so every
// standard-error and trace line, passes through apply once install has run. Safe from any
// thread.
class Redaction {
public:
    static constexpr const char* kMark = "<redacted>";

    // Routes every engine log line through apply.
    static void install();
    // From now on `secret` is redacted; blank texts are ignored.
    static void add(const std::string& secret);
    static bool contains(const std::string& text);
    // `text` with every known secret replaced by "<redacted>".
    static std::string apply(std::string text);
};
