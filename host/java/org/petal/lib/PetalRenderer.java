package org.petal.lib;

/** Petal's host renderer: tells the library each time the rendering surface is created. */
public final class PetalRenderer {
    private PetalRenderer() {}

    public static void onSurfaceCreated(int width, int height) {
        nativeInit(width, height);
    }

    private static native void nativeInit(int w, int h);
}
