#pragma once

#include <string>
#include <vector>

// A configuration document read exactly as the game reads it (the client's own parser), with
// every problem at its place in the document. Errors make a part unusable (the game would fall
// back to its cache for it); warnings are things the game reads but quietly ignores or cannot
// use.
class DocumentCheck {
public:
    struct Network {
        std::string name;
        int id = 0;  // the mediation's network id, 0 when the name is unknown
        int index = 0;
        int priority = 0;
        std::string type;
    };
    struct Placement {
        std::string tag;
        std::vector<Network> networks;
    };
    struct Game {
        std::string name;
        int priority = 0;
        std::string package;
        std::string icon;
        std::string market;
        std::string key;
        bool iconSaved = false;  // false: the name cannot be a file name, no icon is fetched
    };

    static DocumentCheck read(const std::string& text);

    bool usable() const { return errors.empty(); }
    // The whole report, as the command line prints it.
    std::string report() const;

    std::string mode;  // "true", "false", or "not set"
    std::vector<Placement> placements;
    std::vector<Game> games;  // in the order the game shows them
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    void checkWhatWasRead();
};
