package com.corvalinth;

import java.util.List;

/**
 * The bridge between the game and the services of a Java application. The ids of the commands and callbacks, and their
 * arguments, are listed in Classes/core/Bridge.h.
 */
public final class CallJava {
    /** Hears the game's commands, on the engine thread. It answers, now or later, through the native methods. */
    public interface Services {
        void command(int id, List<Object> arguments);
    }

    private static volatile Services services = (id, arguments) -> {};

    static {
        System.loadLibrary("corvalinth");
    }

    private CallJava() {}

    public static void setServices(Services newServices) {
        services = newServices;
    }

    // Callbacks. Any thread may call at any time; the game handles them in order at its next frame.

    public static native void nativeCppInt1(int id, int a);

    public static native void nativeCppInt2(int id, int a, int b);

    public static native void nativeCppChar1(int id, String text);

    public static native void nativeCppChar2(int id, String a, String b);

    // Commands. The game looks these up by name and skips the call when one is missing.

    static void CallJavaVoid(int id) {
        services.command(id, List.of());
    }

    static void CallJavaInt1(int id, int a) {
        services.command(id, List.of(a));
    }

    static void CallJavaChar1(int id, String text) {
        services.command(id, List.of(text));
    }

    static void CallJavaChar1Int2(int id, String text, int a, int b) {
        services.command(id, List.of(text, a, b));
    }

    static void CallJavaChar3(int id, String a, String b, String c) {
        services.command(id, List.of(a, b, c));
    }
}
