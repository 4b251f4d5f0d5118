/*
 * Edits a line of text from typed characters and keeps the shown text and placeholder in step.
 * While focused, Update passes each character through accepts to assign, which alone changes text_
 * after construction: it cuts, stores, refreshes, then notifies. Focus begins in
 * ActivateInputField and ends in DeactivateInputField, or silently in OnDisable. Listeners may end
 * the edit while Update is still working through a frame's input.
 */
#include "engine/ui/InputField.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Splits UTF-8 into code points; malformed bytes are dropped so a cut never
// leaves half a character behind.
std::vector<std::string> splitUtf8(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0x41 is 1, 0xC3 is 2, 0xE2 is 3, 0xF0 is 4. A stray
    // continuation byte such as 0x80 gives 0.
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    bool ok = len > 0 && i + len <= s.size();
    for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (!ok) {
      // Skips one byte, not len, so an intact character after a broken one survives: 0xE2 0x41
      // yields "A".
      ++i;
      continue;
    }
    out.push_back(s.substr(i, len));
    i += len;
  }
  return out;
}

std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += p;
  return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiAlnum(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

InputField::InputField(const InputField& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

void InputField::assign(std::string text, bool notify) {
  auto parts = splitUtf8(text);
  if (characterLimit_ > 0 && parts.size() > static_cast<size_t>(characterLimit_))
    parts.resize(static_cast<size_t>(characterLimit_));
  text = join(parts);
  // Compared after the cut: with limit 3 and text "abc", assigning "abcd" changes nothing and
  // notifies nobody.
  if (text == text_) {
    refreshShown();
    return;
  }
  text_ = std::move(text);
  refreshShown();
  // Last, so listeners find the field already updated.
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::setText(const std::string& text) { assign(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { assign(text, false); }

void InputField::setCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Applies the new limit to the current text and notifies only if that cut something.
  assign(text_, true);
}

void InputField::setContentType(ContentType t) {
  contentType_ = t;
  // Existing text is not filtered by the new type; only typed characters are.
  refreshShown();
}

void InputField::setTextComponent(Text* t) {
  textComponent_ = t;
  refreshShown();
}

void InputField::setPlaceholder(Graphic* g) {
  placeholder_ = g;
  refreshShown();
}

bool InputField::accepts(const std::string& cp) const {
  if (cp.size() == 1 && static_cast<unsigned char>(cp[0]) < 0x20) return false;  // control characters
  const char c = cp[0];
  switch (contentType_) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::Alphanumeric:
      return cp.size() == 1 && isAsciiAlnum(c);
    case ContentType::IntegerNumber:
      if (cp.size() != 1) return false;
      // Typing appends, so empty text means the minus would come first; after "5" it is refused.
      return isDigit(c) || (c == '-' && text_.empty());
    case ContentType::DecimalNumber:
      if (cp.size() != 1) return false;
      if (c == '.') return text_.find('.') == std::string::npos;
      return isDigit(c) || (c == '-' && text_.empty());
  }
  return false;
}

void InputField::ActivateInputField() {
  if (focused_ || !IsActive() || !IsInteractable()) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the notice, so a listener that moves the selection does not trigger onEndEdit
  // twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  DeactivateInputField();
  Selectable::OnDeselect();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  refreshShown();
}

void InputField::OnDisable() {
  // Ends the edit without a notice: disabling also happens while screens and
  // the world are torn down, when listeners may already be gone.
  focused_ = false;
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  const std::string typed = Input::inputString();
  if (typed.empty()) return;
  for (const std::string& cp : splitUtf8(typed)) {
    if (!focused_) break;
    if (cp == "\b") {
      // Split so that backspace removes a whole character, even one of several bytes.
      auto parts = splitUtf8(text_);
      if (!parts.empty()) {
        parts.pop_back();
        assign(join(parts), true);
      }
    } else if (cp == "\n" || cp == "\r") {
      // Ends the edit first, so the OnDeselect that follows finds no focus and does not report
      // again.
      DeactivateInputField();
      if (EventSystem::current().currentSelectedGameObject() == gameObject())
        EventSystem::current().SetSelectedGameObject(nullptr);
    } else if (accepts(cp)) {
      // Skips only this character, so a backspace later in the same input still works.
      if (characterLimit_ > 0 && splitUtf8(text_).size() >= static_cast<size_t>(characterLimit_)) continue;
      assign(text_ + cp, true);
    }
  }
}

void InputField::refreshShown() {
  if (Text* t = textComponent_.get()) {
    if (contentType_ == ContentType::Password) {
      // One asterisk per character, not per byte.
      t->setText(std::string(splitUtf8(text_).size(), '*'));
    } else {
      t->setText(text_);
    }
  }
  if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

}  // namespace engine
