/*
 * Spreads levels over forked processes, each with its own table, and gathers the answers in the
 * parent. A level number goes out over a socket pair and one message comes back, its first byte
 * telling success from failure. A worker that succeeds is given the next level; one that fails or
 * dies is stopped, and a fresh one takes its place while levels remain. Closing the parent's end
 * of the socket is the signal to quit, so no stray copy of that end may stay open.
 */
#include "tools/levels/play/Workers.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace levels {
namespace {

constexpr char kDone = '+', kFailed = '-';  // the first byte of an answer
constexpr size_t kLongestAnswer = 1024;
constexpr unsigned kLongestTaskSeconds = 600;
constexpr int kBarWidth = 40;

struct Worker {
    pid_t process = 0;
    int socket = -1;
    int level = 0;
};

// Ends when the socket closes, which is also how an interrupted run lets its workers tidy up.
void serve(int socket, const Task& task) {
    // Ctrl-C in a terminal reaches the workers too. Ignoring it lets them go on until the socket
    // closes, and then destroy their table.
    std::signal(SIGINT, SIG_IGN);
    static_cast<void>(std::freopen("/dev/null", "w", stderr));  // the game's log
    Table table;
    for (int level; recv(socket, &level, sizeof level, 0) == sizeof level;) {
        // Each call replaces the previous alarm. When it runs out, SIGALRM kills the process, and
        // the parent sees a worker that died without an answer.
        alarm(kLongestTaskSeconds);
        std::string answer;
        try {
            answer = kDone + task(table, level);
        } catch (const std::exception& error) {
            answer = kFailed + std::string(error.what());
        }
        send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
        if (answer.front() == kFailed) return;  // the game may be in any state
    }
}

Worker startWorker(const Task& task, const std::vector<Worker>& others) {
    int ends[2];
    // Output still buffered at the fork would exist in both processes and could be written twice.
    std::fflush(nullptr);
    const pid_t process = socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) == 0 ? fork() : -1;
    if (process < 0) throw std::runtime_error(std::string("cannot start a worker: ") + std::strerror(errno));
    if (process == 0) {
        close(ends[0]);
        // The child inherits the parent's ends for the other workers. While it held them, closing
        // one in the parent would not end that worker's recv, and stopWorker would wait on it
        // forever.
        for (const Worker& other : others) close(other.socket);
        serve(ends[1], task);
        _exit(EXIT_SUCCESS);
    }
    close(ends[1]);
    return {process, ends[0]};
}

// Answers how the worker ended.
std::string stopWorker(const Worker& worker) {
    // Must come before waitpid, since an idle worker leaves its loop only when the socket closes.
    // The folder is removed here as well because a killed worker runs no destructor.
    close(worker.socket);
    int status = 0;
    waitpid(worker.process, &status, 0);
    std::filesystem::remove_all(Table::folderOf(worker.process));
    return WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "exit";
}

size_t waitForAnswer(const std::vector<Worker>& workers) {
    std::vector<pollfd> sockets;
    for (const Worker& worker : workers) sockets.push_back({worker.socket, POLLIN, 0});
    // Tries again when a signal interrupts the wait. A dead worker's socket also reports an event,
    // so a crash ends the wait like an answer does.
    while (poll(sockets.data(), sockets.size(), -1) <= 0) {
    }
    return std::ranges::find_if(sockets, &pollfd::revents) - sockets.begin();
}

void showProgress(size_t done, size_t total) {
    if (!isatty(STDERR_FILENO)) return;
    // Rounded down: 3 of 8 levels fill 15 of the 40 places.
    const std::string bar(kBarWidth * done / total, '#');
    std::fprintf(stderr, "[%-*s] %zu/%zu%c", kBarWidth, bar.c_str(), done, total, done == total ? '\n' : '\r');
}

void hideProgress() {
    if (isatty(STDERR_FILENO)) std::fputs("\033[K", stderr);
}

}  // namespace

bool runOnWorkers(const std::vector<int>& numbers, int workerCount, const Task& task, const Collect& collect) {
    std::vector<Worker> busy;
    size_t started = 0;
    const auto assign = [&](Worker worker) {
        worker.level = numbers[started++];
        send(worker.socket, &worker.level, sizeof worker.level, MSG_NOSIGNAL);
        busy.push_back(worker);
    };
    bool allDone = true;
    // Failed levels count as done too, so the loop ends once every level has been answered or
    // given up.
    for (size_t done = 0; done < numbers.size(); showProgress(++done, numbers.size())) {
        while (started < numbers.size() && std::ssize(busy) < workerCount) assign(startWorker(task, busy));
        const size_t index = waitForAnswer(busy);
        const Worker worker = busy[index];
        busy.erase(busy.begin() + static_cast<std::ptrdiff_t>(index));

        std::string answer(kLongestAnswer, '\0');
        // A closed connection or an error leaves the answer empty, which means that the worker
        // died before it could reply.
        answer.resize(std::max<ssize_t>(recv(worker.socket, answer.data(), answer.size(), 0), 0));
        hideProgress();
        if (answer.starts_with(kDone)) {
            collect(worker.level, answer.substr(1));
            if (started < numbers.size()) {
                assign(worker);
            } else {
                stopWorker(worker);
            }
        } else {
            const std::string end = stopWorker(worker);
            std::fprintf(stderr, "Level %d failed: %s\n", worker.level, answer.empty() ? end.c_str() : &answer[1]);
            allDone = false;
        }
    }
    return allDone;
}

}  // namespace levels
