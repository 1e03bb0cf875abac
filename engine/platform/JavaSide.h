// The seam to the application's Java half. This base class has no methods, so every call is skipped.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

using JavaArgument = std::variant<int, float, std::string>;

class JavaSide {
public:
    virtual ~JavaSide() = default;

    // Calls a static void method of the bridge class; `signature` is its JNI signature, such as "(II)V".
    // Texts are UTF-8. A method that does not exist is skipped.
    virtual void callStatic(const char* /*method*/, const char* /*signature*/,
                            const std::vector<JavaArgument>& /*arguments*/) {}

    // Once a frame with the real, unscaled frame time, for a side that has no thread of its own.
    virtual void update(float /*seconds*/) {}
};

}  // namespace engine
