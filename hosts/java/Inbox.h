// Calls from Java's threads on their way to the engine thread. Java may call at any time: what comes before the game
// has started waits here, in order, and what comes after its end is dropped.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

class Inbox {
public:
    // The process's one inbox. It is never freed, because Java's threads may still call while the process exits.
    static Inbox& get();

    // From any thread.
    void post(std::function<void()> call);

    // On the engine thread.
    void deliver();
    void close();

private:
    std::vector<std::function<void()>> take();

    std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
    bool closed_ = false;
};
