package com.corvalinth;

import java.io.IOException;
import java.nio.file.Path;

/**
 * The running game, drawn offscreen. It runs once in a process. The thread that makes it is the engine thread, and the
 * only one that may use it.
 */
public final class Game implements AutoCloseable {
    /** In the order of the game's scene types. */
    public enum Scene { NONE, INTRO, TITLE, MAP, LEVEL }

    private final Thread engineThread = Thread.currentThread();
    private long handle;

    static {
        System.loadLibrary("corvalinth");
    }

    /** Starts the game on a surface of that many pixels. The locale is a device's, such as "de" or "zh_TW". */
    public Game(Path packageFolder, Path dataFolder, int width, int height, String locale) {
        handle = nativeStart(packageFolder.toString(), dataFolder.toString(), width, height, locale);
    }

    /** Steps and draws one frame; false once the player has quit. */
    public boolean frame(float seconds) {
        return nativeFrame(checkedHandle(), seconds);
    }

    public void setForeground(boolean foreground) {
        nativeSetForeground(checkedHandle(), foreground);
    }

    /** In design units from the bottom left; the screen is 320 wide. */
    public void tap(float x, float y) {
        nativeTap(checkedHandle(), x, y);
    }

    public Scene scene() {
        checkedHandle();
        return Scene.values()[nativeScene()];
    }

    /** The cloud copy that the game has received and not yet applied, as JSON; null when there is none. */
    public String cloudCopy() {
        checkedHandle();
        return nativeCloudCopy();
    }

    public void saveScreen(Path png) throws IOException {
        if (!nativeSaveScreen(checkedHandle(), png.toString())) throw new IOException("cannot write " + png);
    }

    /** Ends the game once its saves are written. */
    @Override
    public void close() {
        if (handle != 0) nativeEnd(checkedHandle());
        handle = 0;
    }

    private long checkedHandle() {
        if (Thread.currentThread() != engineThread) throw new IllegalStateException("not on the engine thread");
        if (handle == 0) throw new IllegalStateException("the game is closed");
        return handle;
    }

    private static native long nativeStart(String packageFolder, String dataFolder, int width, int height, String locale);

    private static native void nativeEnd(long game);

    private static native boolean nativeFrame(long game, float seconds);

    private static native void nativeSetForeground(long game, boolean foreground);

    private static native void nativeTap(long game, float x, float y);

    private static native boolean nativeSaveScreen(long game, String file);

    private static native int nativeScene();

    private static native String nativeCloudCopy();
}
