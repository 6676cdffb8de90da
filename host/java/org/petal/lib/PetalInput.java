package org.petal.lib;

/**
 * Petal's host input: fingers in surface pixels from the top-left, and the back and menu keys.
 * Call on the rendering thread; input from another thread waits for the next frame.
 */
public final class PetalInput {
    /** Android's key codes of the keys the game hears. */
    public static final int KEY_BACK = 4;
    public static final int KEY_MENU = 82;

    private PetalInput() {}

    public static void touchDown(int id, float x, float y) {
        nativeTouchDown(id, x, y);
    }

    public static void touchMove(int[] ids, float[] xs, float[] ys) {
        nativeTouchMove(ids, xs, ys);
    }

    public static void touchUp(int id, float x, float y) {
        nativeTouchUp(id, x, y);
    }

    public static void touchCancel(int[] ids, float[] xs, float[] ys) {
        nativeTouchCancel(ids, xs, ys);
    }

    /** Back ({@link #KEY_BACK}) or menu ({@link #KEY_MENU}); true when the game used it. */
    public static boolean key(int code) {
        return nativeKey(code);
    }

    private static native void nativeTouchDown(int id, float x, float y);

    private static native void nativeTouchMove(int[] ids, float[] xs, float[] ys);

    private static native void nativeTouchUp(int id, float x, float y);

    private static native void nativeTouchCancel(int[] ids, float[] xs, float[] ys);

    private static native boolean nativeKey(int code);
}
