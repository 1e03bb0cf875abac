// Runs a task for each of many levels on worker processes, since a process holds one game. Shows a progress bar.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/levels/play/Table.h"

namespace levels {

// Runs in a worker and answers one line, or throws.
using Task = std::function<std::string(Table& table, int level)>;
// Runs in the calling process, in the order in which the tasks end.
using Collect = std::function<void(int level, const std::string& answer)>;

// False when a task threw or crashed its worker; each such level is reported and the others go on.
bool runOnWorkers(const std::vector<int>& numbers, int workerCount, const Task& task, const Collect& collect);

}  // namespace levels
