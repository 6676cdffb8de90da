#include "GameCenter.h"

#include "GameManager.h"
#include "HostBridge.h"

void GameCenter::login() {
    HostBridge::callVoid(HostBridge::kGameCenter, "login", "()V");
}

void GameCenter::signIn() {
    HostBridge::callVoid(HostBridge::kGameCenter, "signIn", "()V");
}

void GameCenter::signOut() {
    HostBridge::callVoid(HostBridge::kGameCenter, "signOut", "()V");
}

bool GameCenter::isSignedIn() {
    if (GameManager::sharedGameManager()->isGamesServiceDisabled) {
        return false;
    }
    return HostBridge::callBool(HostBridge::kGameCenter, "isSignedIn", "()Z");
}

// The player's address and token are never logged or traced.
const std::string& GameCenter::getUserEmailAddress() {
    static std::string buffer;
    return HostBridge::callSecretString(buffer, HostBridge::kGameCenter, "getUserEmailAddress",
                                        "()Ljava/lang/String;");
}

const std::string& GameCenter::getUserGPAuthToken() {
    static std::string buffer;
    return HostBridge::callSecretString(buffer, HostBridge::kGameCenter, "getUserGPAuthToken",
                                        "()Ljava/lang/String;");
}

bool GameCenter::showAchievements() {
    return HostBridge::callBool(HostBridge::kGameCenter, "showAchievements", "()Z");
}

void GameCenter::postAchievement(const std::string& achievementId, int value) {
    HostBridge::callVoid(HostBridge::kGameCenter, "postAchievement", "(Ljava/lang/String;I)V",
                         {achievementId, value});
}

void GameCenter::clearAllAchievements() {
    HostBridge::callVoid(HostBridge::kGameCenter, "clearAllAchievements", "()V");
}

bool GameCenter::showScores() {
    return HostBridge::callBool(HostBridge::kGameCenter, "showScores", "()Z");
}

void GameCenter::postScore(const std::string& boardId, int score) {
    HostBridge::callVoid(HostBridge::kGameCenter, "postScore", "(Ljava/lang/String;I)V",
                         {boardId, score});
}

void GameCenter::clearAllScores() {
    HostBridge::callVoid(HostBridge::kGameCenter, "clearAllScores", "()V");
}

bool GameCenter::isGameInstalled(const std::string& packageName) {
    return HostBridge::callBool(HostBridge::kGameCenter, "isApplicationInstalled",
                                "(Ljava/lang/String;)Z", {packageName});
}
