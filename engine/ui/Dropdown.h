#pragma once
// A pick list: options with a text and an image, the chosen one shown in the
// caption. Pressing the dropdown opens a list of the options under it (above
// it when there is no room below), scrolling when there are more than
// maxVisibleItems; picking one sets the value and closes the list, and
// pressing anywhere else closes it.
//
// Setting value clamps it to the options; when it changes the caption is
// refreshed and onValueChanged runs. Game code may write the caption text
// afterwards to show something else; RefreshShownValue puts the option back.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    SpritePtr image;
    OptionData() = default;
    OptionData(std::string t, SpritePtr i = nullptr) : text(std::move(t)), image(std::move(i)) {}
  };

  Dropdown() = default;
  // Copies the settings and options, not an open list.
  Dropdown(const Dropdown& other);

  const std::vector<OptionData>& options() const { return options_; }
  void setOptions(std::vector<OptionData> options);
  // Removes every option; the value becomes 0 without a notice.
  void ClearOptions();
  void AddOptions(const std::vector<OptionData>& options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<SpritePtr>& images);

  int value() const { return value_; }
  void setValue(int v);
  void SetValueWithoutNotify(int v);

  Text* captionText() const { return captionText_.get(); }
  void setCaptionText(Text* t);
  Image* captionImage() const { return captionImage_.get(); }
  void setCaptionImage(Image* i);
  // Writes the chosen option into the caption text and image.
  void RefreshShownValue();

  // Height of one row of the open list, in canvas units (0: the dropdown's
  // own height).
  float itemHeight = 0.0f;
  int maxVisibleItems = 6;

  UiEvent<int> onValueChanged;

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  void set(int v, bool notify);
  void pick(int index);

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<Text> captionText_;
  Ref<Image> captionImage_;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine
