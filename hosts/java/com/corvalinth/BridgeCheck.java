package com.corvalinth;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import java.util.function.BooleanSupplier;
import javax.imageio.ImageIO;

/**
 * Plays the Java side of a first run: shakes hands, reaches the map and exchanges cloud saves. It leaves map.png in the
 * output folder, and throws when the game does not do its part.
 *
 * <pre>java -Djava.library.path=build/lib -cp build/lib/corvalinth.jar com.corvalinth.BridgeCheck build/package OUT</pre>
 */
public final class BridgeCheck {
    private static final int COMMAND_START = 0;
    private static final int COMMAND_READY_ACKNOWLEDGED = 1;
    private static final int COMMAND_CANCEL_NOTIFICATION = 3;
    private static final int COMMAND_FETCH_ACHIEVEMENTS = 43;
    private static final int COMMAND_SAVE_CLOUD = 50;

    private static final int CALLBACK_READY = 1;
    private static final int CALLBACK_AD_EVENT = 2;
    private static final int CALLBACK_SIGNED_IN = 21;
    private static final int CALLBACK_CLOUD_LOADED = 24;
    private static final int CALLBACK_CLOUD_SAVED = 26;

    private static final int WIDTH = 320;
    private static final int HEIGHT = 480;
    private static final int FRAMES_PER_SECOND = 20;
    private static final int PATIENCE_SECONDS = 10;
    private static final int FEWEST_COLOURS_OF_A_PICTURE = 1000;
    private static final float CLOUD_BUTTON_X = 160;
    private static final float CLOUD_BUTTON_Y = 136;

    private final Map<Integer, List<Object>> commands = new HashMap<>();
    private Game game;

    private BridgeCheck() {}

    public static void main(String[] arguments) throws IOException {
        if (arguments.length != 2) throw new IllegalArgumentException("usage: BridgeCheck PACKAGE OUTPUT");
        new BridgeCheck().run(Path.of(arguments[0]), Files.createDirectories(Path.of(arguments[1])));
        System.out.println("The bridge works.");
    }

    private void run(Path packageFolder, Path output) throws IOException {
        Path data = Files.createTempDirectory(output, "data-");
        CallJava.setServices(this::hear);
        onAnotherThread(() -> CallJava.nativeCppInt1(CALLBACK_SIGNED_IN, 0));

        try (Game started = new Game(packageFolder, data, WIDTH, HEIGHT, "en")) {
            game = started;
            shakeHands();
            require(commands.containsKey(COMMAND_FETCH_ACHIEVEMENTS), "a sign-in before the start is kept");
            reachMap(output.resolve("map.png"));
            exchangeCloudSaves();
        }

        require(Files.exists(data.resolve("data.jenc")), "the player record is written");
        onAnotherThread(BridgeCheck::callAfterTheEnd);
    }

    private void hear(int id, List<Object> arguments) {
        commands.put(id, arguments);
        if (id == COMMAND_CANCEL_NOTIFICATION) throw new UnsupportedOperationException("on purpose: the game goes on");
    }

    private void shakeHands() {
        require(List.of("", 1, 1).equals(commands.get(COMMAND_START)), "start-up ends with the start command");
        playFor(2);
        require(game.scene() == Game.Scene.INTRO, "the intro waits for the ready call");
        onAnotherThread(() -> CallJava.nativeCppInt1(CALLBACK_READY, 0));
        playUntil(() -> commands.containsKey(COMMAND_READY_ACKNOWLEDGED), "the ready call is acknowledged");
    }

    private void reachMap(Path picture) throws IOException {
        game.setForeground(false);
        playFor(2);
        require(game.scene() == Game.Scene.INTRO, "the game stands still in the background");
        game.setForeground(true);
        playUntil(() -> game.scene() == Game.Scene.MAP, "the map is reached");
        playFor(2);

        game.saveScreen(picture);
        BufferedImage image = ImageIO.read(picture.toFile());
        long colours = Arrays.stream(image.getRGB(0, 0, WIDTH, HEIGHT, null, 0, WIDTH)).distinct().count();
        require(colours >= FEWEST_COLOURS_OF_A_PICTURE, "the map is drawn");
    }

    private void exchangeCloudSaves() {
        loadFromCloud(null);
        require("null".equals(game.cloudCopy()), "a null text is read as an empty one");

        // The game decodes the escaped fish itself, so the two come back alike only if both directions speak real UTF-8.
        loadFromCloud("{\"diver\":\"é한𠮷🐠\\ud83d\\udc20\"}");
        require("{\"diver\":\"é한𠮷🐠🐠\"}".equals(game.cloudCopy()), "a text comes back as it went");

        // A loaded copy opens the cloud popup, whose button stores the record.
        game.tap(CLOUD_BUTTON_X, CLOUD_BUTTON_Y);
        playUntil(() -> commands.containsKey(COMMAND_SAVE_CLOUD), "the record is sent to the cloud");
        String record = (String) commands.get(COMMAND_SAVE_CLOUD).get(0);
        onAnotherThread(() -> CallJava.nativeCppInt1(CALLBACK_CLOUD_SAVED, 0));
        loadFromCloud(record);
        require(record.contains("\"level_state\"") && record.equals(game.cloudCopy()), "the record comes back");
    }

    private void loadFromCloud(String text) {
        onAnotherThread(() -> CallJava.nativeCppChar1(CALLBACK_CLOUD_LOADED, text));
        playFor(1);
    }

    private static void callAfterTheEnd() {
        CallJava.nativeCppInt1(CALLBACK_READY, 0);
        CallJava.nativeCppInt2(CALLBACK_AD_EVENT, 0, 0);
        CallJava.nativeCppChar1(CALLBACK_CLOUD_LOADED, "{}");
        CallJava.nativeCppChar2(0, "text", null);
    }

    private void playFor(int seconds) {
        for (int i = 0; i < seconds * FRAMES_PER_SECOND; i++) frame();
    }

    private void playUntil(BooleanSupplier done, String what) {
        for (int i = 0; i < PATIENCE_SECONDS * FRAMES_PER_SECOND && !done.getAsBoolean(); i++) frame();
        require(done.getAsBoolean(), what);
    }

    private void frame() {
        require(game.frame(1f / FRAMES_PER_SECOND), "the game keeps running");
    }

    private static void onAnotherThread(Runnable call) {
        CompletableFuture.runAsync(call).join();
    }

    private static void require(boolean holds, String what) {
        if (!holds) throw new AssertionError("expected that " + what);
    }
}
