#pragma once

#include <string>

#include "Widget.h"

namespace engine {

// A number drawn from a character-map picture: each character is one cell of
// the map, so the rendered width is the length of the text times the cell
// width.
class NumberLabel : public Widget {
public:
    static NumberLabel* create();

    void setProperty(const std::string& value, const std::string& charMapFile, float itemWidth,
                     float itemHeight, const std::string& startChar);
    void setStringValue(const std::string& value);
    const std::string& getStringValue() const { return m_value; }
    const std::string& getCharMapFile() const { return m_charMap; }

    std::string getDescription() const override { return "LabelAtlas"; }

protected:
    NumberLabel();
    Size getRendererSize() const override;

private:
    std::string m_value;
    std::string m_charMap;
    std::string m_startChar;
    float m_itemWidth = 0;
    float m_itemHeight = 0;
};

}  // namespace engine
