// Creates and releases the platform-service managers and runs the start handshake with the Java side.
#pragma once

class TovPlugin {
public:
    static void sCreateTovPlugin();
    static void sDestroyTovPlugin();

    // Tells the Java side that start-up has ended; it answers with the ready call.
    static void sSetAosPlugin();
    static void sSetIosPlugin() {}
    static void sReadyTovPlugin();
};
