/*
 * Passes games service requests to the host through ServiceHostMethods, each as an operation
 * constant with its arguments. Requests that change something return nothing, so a caller learns
 * of no failure here; the queries return a flag or a text. Nothing is kept between calls except
 * the two text buffers behind the identity getters.
 */
#include "GameCenter.h"

#include "GameManager.h"
#include "ServiceHostMethods.h"

void GameCenter::login() {
    ServiceHostMethods::callVoid(ServiceHostMethods::GameCenterLogin);
}

void GameCenter::signIn() {
    ServiceHostMethods::callVoid(ServiceHostMethods::GameCenterSignIn);
}

void GameCenter::signOut() {
    ServiceHostMethods::callVoid(ServiceHostMethods::GameCenterSignOut);
}

bool GameCenter::isSignedIn() {
    // The game's own switch is tested first and wins over the host's answer. The other calls here
    // do not look at it, so a caller that must respect it has to ask isSignedIn first.
    if (GameManager::sharedGameManager()->isGamesServiceDisabled) {
        return false;
    }
    return ServiceHostMethods::callBool(ServiceHostMethods::GameCenterIsSignedIn);
}

// The player's address and token are never logged or traced.
const std::string& GameCenter::getUserEmailAddress() {
    // The returned reference points to storage that outlives the call. The address and the token
    // each have a buffer of their own, so fetching one leaves a reference to the other intact. A
    // caller that needs the text for longer must copy it.
    static std::string buffer;
    return ServiceHostMethods::callSecretString(buffer,
                                                ServiceHostMethods::GameCenterUserEmailAddress);
}

const std::string& GameCenter::getUserGPAuthToken() {
    static std::string buffer;
    return ServiceHostMethods::callSecretString(buffer,
                                                ServiceHostMethods::GameCenterUserAuthToken);
}

bool GameCenter::showAchievements() {
    return ServiceHostMethods::callBool(ServiceHostMethods::GameCenterShowAchievements);
}

void GameCenter::postAchievement(const std::string& achievementId, int value) {
    ServiceHostMethods::callVoid(ServiceHostMethods::GameCenterPostAchievement,
                                 {achievementId, value});
}

void GameCenter::clearAllAchievements() {
    ServiceHostMethods::callVoid(ServiceHostMethods::GameCenterClearAllAchievements);
}

bool GameCenter::showScores() {
    return ServiceHostMethods::callBool(ServiceHostMethods::GameCenterShowScores);
}

void GameCenter::postScore(const std::string& boardId, int score) {
    ServiceHostMethods::callVoid(ServiceHostMethods::GameCenterPostScore, {boardId, score});
}

void GameCenter::clearAllScores() {
    ServiceHostMethods::callVoid(ServiceHostMethods::GameCenterClearAllScores);
}

bool GameCenter::isGameInstalled(const std::string& packageName) {
    return ServiceHostMethods::callBool(ServiceHostMethods::GameCenterIsGameInstalled,
                                        {packageName});
}
