package org.petal.lib;

/**
 * Petal's host renderer: the host's rendering thread (a phone's GL thread) tells the library its
 * surface was created or changed and asks it for each frame.
 */
public final class PetalRenderer {
    private PetalRenderer() {}

    /** Each time the surface is created (the first time starts the game), size in pixels. */
    public static void onSurfaceCreated(int width, int height) {
        nativeInit(width, height);
    }

    /** The surface has a new size in pixels. */
    public static void onSurfaceChanged(int width, int height) {
        nativeSurfaceChanged(width, height);
    }

    /** One frame: the game advances by the real time since the last frame, or the fixed step. */
    public static void drawFrame() {
        nativeDrawFrame();
    }

    /** Seconds each frame advances by, for tests; 0 is the real clock. */
    public static void setFixedStep(float seconds) {
        nativeSetFixedStep(seconds);
    }

    /**
     * The frame last drawn, read back (for checks): width, height, then one 0xAARRGGBB pixel per
     * element, rows from the top; {0, 0} before a surface.
     */
    public static int[] readFrame() {
        return nativeReadFrame();
    }

    private static native void nativeInit(int width, int height);

    private static native void nativeSurfaceChanged(int width, int height);

    private static native void nativeDrawFrame();

    private static native void nativeSetFixedStep(float seconds);

    private static native int[] nativeReadFrame();
}
