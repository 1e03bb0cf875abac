#pragma once

#include <memory>

// The one instance of T, made on first use and freed by Release.
template <class T>
class Singleton {
public:
    static T& Get() {
        if (!t) t = std::make_unique<T>();
        return *t;
    }
    static void Release() { t.reset(); }

private:
    static inline std::unique_ptr<T> t;
};
