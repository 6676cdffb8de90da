/*
 * Replaces known secrets in texts, using one process-wide list behind one mutex. The list starts
 * with the build's secret settings and grows through add; contains and apply read it, and install
 * hooks apply into the log.
 */
#include "Redaction.h"

#include <mutex>
#include <vector>

#include "VeloraSettings.h"
#include "petal/Log.h"

namespace {

struct Secrets {
    std::mutex lock;
    std::vector<std::string> texts{
        VeloraSettings::kChartboostAppSignature, VeloraSettings::kPlayHavenSecret,
        VeloraSettings::kTapjoySecretKey, VeloraSettings::kGameImplementationKey};
};

Secrets& secrets() {
    // Never deleted, so a log line written while statics are destroyed still finds the list and
    // its lock.
    static Secrets* instance = new Secrets();
    return *instance;
}

bool holds(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& secret : texts) {
        if (!secret.empty() && text.find(secret) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Redaction::install() {
    petal::setLogRedactor([](std::string line) { return apply(std::move(line)); });
}

void Redaction::add(const std::string& secret) {
    if (secret.find_first_not_of(' ') == std::string::npos) {
        return;
    }
    Secrets& known = secrets();
    std::lock_guard<std::mutex> guard(known.lock);
    if (!holds(known.texts, secret)) {
        known.texts.push_back(secret);
    }
}

bool Redaction::contains(const std::string& text) {
    Secrets& known = secrets();
    std::lock_guard<std::mutex> guard(known.lock);
    return holds(known.texts, text);
}

std::string Redaction::apply(std::string text) {
    Secrets& known = secrets();
    // apply runs for each log line and this mutex is not recursive, so code that holds it must not
    // log.
    std::lock_guard<std::mutex> guard(known.lock);
    for (const std::string& secret : known.texts) {
        // An empty entry would be found at the same place again and again, and the loop below
        // would not end.
        if (secret.empty()) {
            continue;
        }
        for (std::size_t at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at)) {
            text.replace(at, secret.size(), kMark);
        }
    }
    return text;
}
