package org.petal.lib;

/** Petal's host life cycle: the application goes to the background and comes back. */
public final class PetalLifecycle {
    private PetalLifecycle() {}

    public static void pause() {
        nativePause();
    }

    public static void resume() {
        nativeResume();
    }

    private static native void nativePause();

    private static native void nativeResume();
}
