// Runs tasks one after another on a worker thread, which starts with the first of them.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Scheduler;

class TaskPool {
public:
    explicit TaskPool(Scheduler& scheduler);
    // Waits for the tasks that were given.
    ~TaskPool();

    // `then`, if any, is queued for the engine thread when `task` has ended.
    void run(std::function<void()> task, std::function<void()> then = {});

private:
    struct Worker;
    Scheduler& scheduler_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
