package org.petal.lib;

/** Petal's host activity: loads the game's native library and serves the engine's requests. */
public class PetalActivity {
    /** Loads the library so that its native methods bind to the host's classes. */
    public static void loadLibrary(String path) {
        System.load(path);
    }

    public static void openURL(String url) {
        HostCallRecord.record("PetalActivity.openURL", url);
    }
}
