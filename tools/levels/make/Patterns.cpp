/*
 * Reads text files of named nine-by-nine drawings. A line of names is followed by nine rows in
 * which the patterns stand side by side, and each file is parsed once, at the first call for it.
 */
#include "tools/levels/make/Patterns.h"

#include <sstream>

#include "tools/levels/format/Layout.h"
#include "tools/pack/frame/Error.h"
#include "tools/pack/frame/Files.h"

namespace levels {
namespace {

std::vector<Pattern> readPatterns(const std::string& name) {
    const std::string file = CORVALINTH_SOURCE_DIR "/tools/levels/patterns/" + name;
    std::istringstream text(pack::readFile(file));
    std::vector<Pattern> patterns;
    for (std::string line; std::getline(text, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        const size_t first = patterns.size();
        std::istringstream names(line);
        for (std::string word; names >> word;) patterns.push_back({word});
        // The top row comes first in the file, while row 0 is the board's foot.
        for (int y = kBoardSize - 1; y >= 0; --y) {
            for (size_t index = first; index < patterns.size(); ++index) {
                for (int x = 0; x < kBoardSize; ++x) text >> patterns[index].marks[cellAt(x, y)];
            }
            // Reading a mark skips spaces and line ends, so a short row would quietly borrow from
            // the next. The check catches that, and it needs a line end after the last row too.
            if (text.peek() != '\n') throw pack::Error({file}, "these need nine rows of nine marks each: " + line);
        }
    }
    return patterns;
}

}  // namespace

const std::vector<Pattern>& shapes() {
    static const std::vector<Pattern> patterns = readPatterns("shapes.txt");
    return patterns;
}

const std::vector<Pattern>& motifs() {
    static const std::vector<Pattern> patterns = readPatterns("motifs.txt");
    return patterns;
}

}  // namespace levels
