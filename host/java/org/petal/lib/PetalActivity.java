package org.petal.lib;

/** Petal's host activity: loads the game's native library and serves the engine's requests. */
public class PetalActivity {
    /** Loads the library so that its native methods bind to the host's classes. */
    public static void loadLibrary(String path) {
        System.load(path);
    }

    /**
     * Before the first surface: {@code resources} is the folder that holds Images/ (a phone's
     * unpacked assets), {@code writable} the folder of the settings and caches (the app's files
     * folder).
     */
    public static void setFolders(String resources, String writable) {
        nativeSetFolders(resources, writable);
    }

    public static void openURL(String url) {
        HostCallRecord.record("PetalActivity.openURL", url);
    }

    private static native void nativeSetFolders(String resources, String writable);
}
