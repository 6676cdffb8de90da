#pragma once

#include <string>

// The games service as the desktop host plays it: signed in as one e-mail address with a token
// made up for the run (so that the token can be seen to stay out of logs and traces), or not
// signed in at all.
class DesktopGamesService {
public:
    explicit DesktopGamesService(std::string email);

    // Answers isSignedIn, getUserEmailAddress and getUserGPAuthToken for the game.
    void registerMethods();
    const std::string& token() const { return token_; }

private:
    std::string email_;
    std::string token_;
};
