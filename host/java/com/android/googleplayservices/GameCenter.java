package com.android.googleplayservices;

import org.petal.lib.HostCallRecord;

/**
 * The host's games service as the library calls it, and its cloud-data callback. This desktop
 * edition records every call and answers with the values set on {@link HostCallRecord}.
 */
public final class GameCenter {
    private GameCenter() {}

    public static void login() {
        HostCallRecord.record("GameCenter.login");
    }

    public static void signIn() {
        HostCallRecord.record("GameCenter.signIn");
    }

    public static void signOut() {
        HostCallRecord.record("GameCenter.signOut");
    }

    public static boolean isSignedIn() {
        HostCallRecord.record("GameCenter.isSignedIn");
        return HostCallRecord.answerBool();
    }

    public static String getUserEmailAddress() {
        HostCallRecord.record("GameCenter.getUserEmailAddress");
        return HostCallRecord.answerText();
    }

    public static String getUserGPAuthToken() {
        HostCallRecord.record("GameCenter.getUserGPAuthToken");
        return HostCallRecord.answerText();
    }

    public static boolean showAchievements() {
        HostCallRecord.record("GameCenter.showAchievements");
        return HostCallRecord.answerBool();
    }

    public static void postAchievement(String a0, int a1) {
        HostCallRecord.record("GameCenter.postAchievement", a0, a1);
    }

    public static void clearAllAchievements() {
        HostCallRecord.record("GameCenter.clearAllAchievements");
    }

    public static boolean showScores() {
        HostCallRecord.record("GameCenter.showScores");
        return HostCallRecord.answerBool();
    }

    public static void postScore(String a0, int a1) {
        HostCallRecord.record("GameCenter.postScore", a0, a1);
    }

    public static void clearAllScores() {
        HostCallRecord.record("GameCenter.clearAllScores");
    }

    public static boolean isApplicationInstalled(String a0) {
        HostCallRecord.record("GameCenter.isApplicationInstalled", a0);
        return HostCallRecord.answerBool();
    }

    public static native void cloudDataReceived(int key, String data);
}
