package com.corvalinth;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Stands before the real bridge class and lacks all its commands but one. The game skips the others. */
public final class CallJava {
    private static final int COMMAND_START = 0;
    private static final int CALLBACK_READY = 1;
    private static final int MOST_FRAMES = 100;

    private CallJava() {}

    static native void nativeCppInt1(int id, int a);

    static void CallJavaChar1Int2(int id, String text, int a, int b) {
        if (id == COMMAND_START) nativeCppInt1(CALLBACK_READY, 0);
    }

    public static void main(String[] arguments) throws IOException {
        Path data = Files.createTempDirectory(Files.createDirectories(Path.of(arguments[1])), "data-");
        try (Game game = new Game(Path.of(arguments[0]), data, 320, 480, "en")) {
            for (int i = 0; i < MOST_FRAMES && game.scene() != Game.Scene.MAP; i++) game.frame(0.1f);
            if (game.scene() != Game.Scene.MAP) throw new AssertionError("the map was not reached");
        }
    }
}
