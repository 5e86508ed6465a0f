#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Objects handed over with autorelease(); clear() releases each once. The
// director clears the pool at the end of every frame.
//
// Threads: main thread only.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void addObject(Ref* object);
    // Releases every object added so far; objects autoreleased while it runs
    // (by destructors) are released too.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return m_objects.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> m_objects;
};

}  // namespace engine
