#pragma once

#include <vector>

#include "Ref.h"

namespace engine {

// An ordered list of engine objects that retains what it holds and releases it
// when it is removed or the array goes.
class Array : public Ref {
public:
    static Array* create();
    ~Array() override;

    size_t count() const { return m_objects.size(); }
    Ref* objectAtIndex(size_t index) const;  // null outside the range
    Ref* lastObject() const;
    bool containsObject(const Ref* object) const;
    long indexOfObject(const Ref* object) const;  // -1 when absent

    void addObject(Ref* object);
    // An index past the end appends.
    void insertObject(Ref* object, size_t index);
    void removeObjectAtIndex(size_t index);
    // Removes the first occurrence.
    void removeObject(Ref* object);
    void removeAllObjects();

    const std::vector<Ref*>& data() const { return m_objects; }

private:
    Array() = default;
    std::vector<Ref*> m_objects;
};

}  // namespace engine
