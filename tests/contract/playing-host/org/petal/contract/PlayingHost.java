package org.petal.contract;

import com.kiwoapps.AdNetworks.AdsHandler;
import org.petal.lib.PetalActivity;
import org.petal.lib.PetalInput;
import org.petal.lib.PetalLifecycle;
import org.petal.lib.PetalRenderer;

/**
 * A host that plays the game knowing only the host classes and the library's natives, as a
 * phone's activity and GL renderer would: it names its folders, creates and sizes the surface,
 * draws frames on a fixed step of 1/60 s, touches in surface pixels (given here as fractions of
 * the surface), sends keys, pauses and resumes, and answers for an ad network from a worker
 * thread.
 */
public final class PlayingHost {
    private static final float STEP = 1f / 60;
    private static int width;
    private static int height;

    private PlayingHost() {}

    public static void start(String resources, String writable, int surfaceWidth,
                             int surfaceHeight) {
        width = surfaceWidth;
        height = surfaceHeight;
        PetalActivity.setFolders(resources, writable);
        PetalRenderer.setFixedStep(STEP);
        PetalRenderer.onSurfaceCreated(width, height);
        PetalRenderer.onSurfaceChanged(width, height);
        PetalRenderer.drawFrame();
    }

    /** Frames for as long as the given seconds of play. */
    public static void play(float seconds) {
        for (int frame = 0; frame < Math.round(seconds / STEP); frame++) {
            PetalRenderer.drawFrame();
        }
    }

    public static void tap(float x, float y) {
        PetalInput.touchDown(1, x * width, y * height);
        PetalRenderer.drawFrame();
        PetalInput.touchUp(1, x * width, y * height);
        PetalRenderer.drawFrame();
    }

    /** One finger down at the first point, moved through the others a frame apart, then up. */
    public static void rub(float[] xs, float[] ys) {
        PetalInput.touchDown(1, xs[0] * width, ys[0] * height);
        PetalRenderer.drawFrame();
        for (int i = 1; i < xs.length; i++) {
            PetalInput.touchMove(new int[] {1}, new float[] {xs[i] * width},
                                 new float[] {ys[i] * height});
            PetalRenderer.drawFrame();
        }
        int last = xs.length - 1;
        PetalInput.touchUp(1, xs[last] * width, ys[last] * height);
        PetalRenderer.drawFrame();
    }

    public static boolean key(int code) {
        return PetalInput.key(code);
    }

    public static void pause() {
        PetalLifecycle.pause();
    }

    public static void resume() {
        PetalLifecycle.resume();
    }

    /** An ad network's "ready", sent from a thread of the host's own, which has ended on return. */
    public static void interstitialReadyFromWorker(int network, String placement)
            throws InterruptedException {
        Thread worker = new Thread(() -> AdsHandler.interstitialReady(network, placement));
        worker.start();
        worker.join();
    }

    public static int[] frame() {
        return PetalRenderer.readFrame();
    }
}
