/*
 * Collects calls under a mutex and runs them on the thread that calls deliver.
 */
#include "hosts/java/Inbox.h"

#include <utility>

Inbox& Inbox::get() {
    static Inbox* const inbox = new Inbox;
    return *inbox;
}

void Inbox::post(std::function<void()> call) {
    const std::lock_guard lock(mutex_);
    if (!closed_) calls_.push_back(std::move(call));
}

void Inbox::deliver() {
    // The calls run with the mutex released, so one may post another without a deadlock; that one
    // waits for the next deliver.
    for (const auto& call : take()) call();
}

void Inbox::close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    calls_.clear();
}

std::vector<std::function<void()>> Inbox::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(calls_, {});
}
