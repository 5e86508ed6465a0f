#pragma once

#include <string>

#include "Node.h"

namespace engine {

class Texture2D;

// A node that groups sprites of one picture (drawn in one batch on a phone).
// Here it is a plain parent that remembers its picture and capacity.
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = 29);
    ~SpriteBatchNode() override;

    Texture2D* getTexture() const { return m_texture; }
    const std::string& getFile() const { return m_file; }
    unsigned getCapacity() const { return m_capacity; }

private:
    SpriteBatchNode() = default;
    std::string m_file;
    unsigned m_capacity = 0;
    Texture2D* m_texture = nullptr;  // retained, null when the picture is missing
};

}  // namespace engine
