#pragma once

#include <string>

// The host's games service: sign-in, achievements, leaderboards and the user's identity.
class GameCenter {
public:
    static void login();
    static void signIn();
    static void signOut();
    // False without asking the host while the game manager has the games service disabled.
    static bool isSignedIn();
    // Texts stay valid until the next call of the same operation; " " when the host has none.
    static const std::string& getUserEmailAddress();
    static const std::string& getUserGPAuthToken();
    static bool showAchievements();
    static void postAchievement(const std::string& achievementId, int value);
    static void clearAllAchievements();
    static bool showScores();
    static void postScore(const std::string& boardId, int score);
    static void clearAllScores();
    static bool isGameInstalled(const std::string& packageName);
};
