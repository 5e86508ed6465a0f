#pragma once

#include <string>

#include "TouchControl.h"

namespace engine {

class Scale9Sprite;

enum class EditBoxInputMode { ANY, SINGLE_LINE };

// A text field on a nine-slice background. There is no keyboard here: a tap
// on the field marks it as being edited, and the text is set from code. A
// maximum length (in characters, 0 = none) cuts longer texts.
class EditBox : public TouchControl {
public:
    static EditBox* create(const Size& size, Scale9Sprite* background);

    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    void setMaxLength(int length);
    int getMaxLength() const { return m_maxLength; }
    void setFontColor(const Color3B& color) { m_fontColor = color; }
    const Color3B& getFontColor() const { return m_fontColor; }
    void setInputMode(EditBoxInputMode mode) { m_inputMode = mode; }
    EditBoxInputMode getInputMode() const { return m_inputMode; }
    // A tap has opened the field for typing.
    bool isEditing() const { return m_editing; }
    void endEditing() { m_editing = false; }
    Scale9Sprite* getBackground() const { return m_background; }

    std::string getDescription() const override { return "EditBox"; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

private:
    EditBox() : TouchControl(0, true) {}

    std::string m_text;
    int m_maxLength = 0;
    Color3B m_fontColor;
    EditBoxInputMode m_inputMode = EditBoxInputMode::ANY;
    bool m_editing = false;
    Scale9Sprite* m_background = nullptr;  // a child
};

}  // namespace engine
