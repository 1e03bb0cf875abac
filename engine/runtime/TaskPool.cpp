/*
 * Keeps one worker thread that takes tasks from a queue in order and posts each follow-up to the
 * scheduler. The mutex guards the queue only, and is not held while a task runs, so run() need not
 * wait for one.
 */
#include "engine/runtime/TaskPool.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/runtime/Scheduler.h"

namespace engine {

struct TaskPool::Worker {
    void work(std::stop_token stop) {
        std::unique_lock lock(mutex);
        // After a stop request the wait still returns true while tasks remain, so the queue is
        // emptied before the thread ends.
        while (wake.wait(lock, stop, [this] { return !tasks.empty(); })) {
            const std::function<void()> task = std::move(tasks.front());
            tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> tasks;
    // Declared last: it starts after the members it uses exist, and is joined before they are
    // destroyed.
    std::jthread thread{[this](std::stop_token stop) { work(std::move(stop)); }};
};

TaskPool::TaskPool(Scheduler& scheduler) : scheduler_(scheduler) {}

TaskPool::~TaskPool() = default;

void TaskPool::run(std::function<void()> task, std::function<void()> then) {
    if (!worker_) worker_ = std::make_unique<Worker>();
    const std::lock_guard lock(worker_->mutex);
    worker_->tasks.emplace_back([this, task = std::move(task), then = std::move(then)]() mutable {
        task();
        if (then) scheduler_.post(std::move(then));
    });
    worker_->wake.notify_one();
}

}  // namespace engine
