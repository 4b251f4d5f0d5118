#pragma once
// A one-line text entry. Pressing it selects it and starts editing; while
// editing, the characters typed each frame (Input::inputString) are added,
// backspace removes the last character and return ends editing. Ending the
// edit (return, selecting something else) runs onEndEdit with the text;
// disabling the field ends it silently. Every change of the text runs
// onValueChanged. Text is UTF-8 and the
// character limit counts characters, not bytes.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable {
 public:
  // Which typed characters are taken; Password shows '*' for each one.
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

  InputField() = default;
  // Copies the settings and the text, not an edit under way.
  InputField(const InputField& other);

  const std::string& text() const { return text_; }
  // Cut to the character limit; notifies when the text changes.
  void setText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  // 0 means no limit. Lowering it cuts the current text.
  int characterLimit() const { return characterLimit_; }
  void setCharacterLimit(int limit);
  ContentType contentType() const { return contentType_; }
  void setContentType(ContentType t);
  // Shows the text (or its mask).
  Text* textComponent() const { return textComponent_.get(); }
  void setTextComponent(Text* t);
  // Shown while the text is empty.
  Graphic* placeholder() const { return placeholder_.get(); }
  void setPlaceholder(Graphic* g);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  void OnSelect() override;
  void OnDeselect() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void assign(std::string text, bool notify);
  bool accepts(const std::string& codePoint) const;
  void refreshShown();

  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace engine
