/*
 * Takes a snapshot of a text component's look, applies it to a component and compares two
 * snapshots. The text string itself is neither read nor written, so applying a look leaves the
 * wording alone. A new field has to be added to Setting, SetObject and Equals together, or it
 * would be lost or ignored in comparisons.
 */
#include "game/ui/localisation/TextLanguageSetting.h"

namespace {

// Alpha counts like the other channels, so two colours that differ only in transparency are
// different.
float SquaredDistance(const engine::Color& a, const engine::Color& b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da;
}

}  // namespace

void TextLanguageSetting::Setting(const engine::Text& text) {
  font = text.font();
  fontSize = text.fontSize();
  fontStyle = text.fontStyle();
  bestFit = text.resizeTextForBestFit();
  minSize = text.resizeTextMinSize();
  maxSize = text.resizeTextMaxSize();
  richText = text.supportRichText();
  horizontalWrapMode = text.horizontalOverflow();
  verticalWrapMode = text.verticalOverflow();
  lineSpacing = text.lineSpacing();
  textAnchor = text.alignment();
  color = text.color();
  raycastTarget = text.raycastTarget();
}

void TextLanguageSetting::SetObject(engine::Text& text) const {
  text.setFont(font);
  text.setFontSize(fontSize);
  text.setFontStyle(fontStyle);
  text.setResizeTextForBestFit(bestFit);
  text.setResizeTextMinSize(minSize);
  text.setResizeTextMaxSize(maxSize);
  text.setSupportRichText(richText);
  text.setHorizontalOverflow(horizontalWrapMode);
  text.setVerticalOverflow(verticalWrapMode);
  text.setLineSpacing(lineSpacing);
  text.setAlignment(textAnchor);
  text.setColor(color);
  text.setRaycastTarget(raycastTarget);
}

bool TextLanguageSetting::Equals(const AComponentLanguageSetting<engine::Text>& other) const {
  // The cast below does not verify the type, so another kind of setting has to be turned away
  // first.
  if (!SameKind(other)) return false;
  const auto& o = static_cast<const TextLanguageSetting&>(other);
  // The colour tolerance absorbs rounding only: a channel off by 0.000001 gives 1e-12 and passes,
  // while one off by 1/255 gives about 0.000015 and fails.
  return font == o.font && fontSize == o.fontSize && fontStyle == o.fontStyle && bestFit == o.bestFit &&
         minSize == o.minSize && maxSize == o.maxSize && richText == o.richText &&
         horizontalWrapMode == o.horizontalWrapMode && verticalWrapMode == o.verticalWrapMode &&
         textAnchor == o.textAnchor && lineSpacing == o.lineSpacing && SquaredDistance(color, o.color) < 1e-10f &&
         raycastTarget == o.raycastTarget;
}
