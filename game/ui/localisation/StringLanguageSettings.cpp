/*
 * Renders a text from a cached pattern: UpdateText looks the key up, optionally upper-cases it,
 * formats the arguments in and hands the result to the text component. The setters store their
 * input and then call UpdateText, except SetText, which fills the cache and shows it directly. The
 * cache holds the pattern and not the formatted result, so new arguments or another language can
 * be rendered at any time.
 */
#include "game/ui/localisation/StringLanguageSettings.h"

#include <cstdint>
#include <locale>

#include "engine/core/Log.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/LanguageUtils.h"

using engine::FormatArg;

namespace {

// The engine's formatter takes its arguments as a braced list; screens give
// a handful at most.
constexpr size_t kMaxArguments = 10;

// The length of a braced list is fixed at compile time, so each argument count needs its own case.
// Raising kMaxArguments means adding cases too, since the default passes exactly ten.
std::string FormatWith(engine::Culture culture, const std::string& pattern, const std::vector<FormatArg>& a) {
  size_t n = a.size();
  if (n > kMaxArguments) {
    engine::Debug::LogError("StringLanguageSettings: only the first " + std::to_string(kMaxArguments) +
                            " format arguments are used");
    n = kMaxArguments;
  }
  switch (n) {
    case 0: return engine::Format(culture, pattern, {});
    case 1: return engine::Format(culture, pattern, {a[0]});
    case 2: return engine::Format(culture, pattern, {a[0], a[1]});
    case 3: return engine::Format(culture, pattern, {a[0], a[1], a[2]});
    case 4: return engine::Format(culture, pattern, {a[0], a[1], a[2], a[3]});
    case 5: return engine::Format(culture, pattern, {a[0], a[1], a[2], a[3], a[4]});
    case 6: return engine::Format(culture, pattern, {a[0], a[1], a[2], a[3], a[4], a[5]});
    case 7: return engine::Format(culture, pattern, {a[0], a[1], a[2], a[3], a[4], a[5], a[6]});
    case 8: return engine::Format(culture, pattern, {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]});
    case 9: return engine::Format(culture, pattern, {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]});
    default:
      return engine::Format(culture, pattern, {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]});
  }
}

std::string ReplaceLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The bounds test lets a lone backslash at the end of the text be copied as it is. Otherwise
    // the pair is consumed together: the four characters of "A\nB" become three.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// UTF-8 <-> code points, so that upper-casing works on every alphabet of the
// tables (accented Latin, Cyrillic).
std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    // The lead byte's top bits give the sequence length and its low bits start the code point. For
    // the bytes C3 A9, C3 gives length 2 and the value 3, and A9 adds 0x29, making 0xE9 (é).
    auto c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0;
    size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 0x6) {
      cp = c & 0x1F;
      len = 2;
    } else if ((c >> 4) == 0xE) {
      cp = c & 0x0F;
      len = 3;
    } else if ((c >> 3) == 0x1E) {
      cp = c & 0x07;
      len = 4;
    } else {
      // A byte that cannot start a sequence becomes one replacement character, and decoding goes
      // on at the next byte.
      out += U'\uFFFD';
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text yields one replacement character and ends the
    // decoding, so the loop below never reads past the string.
    if (i + len > s.size()) {
      out += U'\uFFFD';
      break;
    }
    bool valid = true;
    for (size_t k = 1; k < len; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 0x2) valid = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out += valid ? cp : U'\uFFFD';
    // After a bad continuation byte only the lead byte is skipped, so a valid character right
    // behind it is still decoded.
    i += valid ? len : 1;
  }
  return out;
}

// The reverse of DecodeUtf8: 0xE9 falls below 0x800 and becomes 0xC0|3 and 0x80|0x29, the bytes C3
// A9.
std::string EncodeUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

const std::locale& UnicodeLocale() {
  // Built once on first use and kept for the whole run, so the returned reference stays valid. A
  // system without this locale makes the constructor throw, hence the fallback.
  static const std::locale locale = [] {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::exception&) {
      return std::locale::classic();  // ASCII letters only
    }
  }();
  return locale;
}

}  // namespace

std::string StringLanguageSettings::ToUpper(const std::string& text) {
  const auto& ctype = std::use_facet<std::ctype<wchar_t>>(UnicodeLocale());
  std::u32string cps = DecodeUtf8(text);
  // The mapping is one code point to one, so a letter whose upper case needs two, such as ß, is
  // left unchanged.
  for (char32_t& cp : cps) cp = static_cast<char32_t>(ctype.toupper(static_cast<wchar_t>(cp)));
  return EncodeUtf8(cps);
}

void StringLanguageSettings::Start() {
  TextLanguageSettings::Start();
  SetObject(LanguageSettings::currenLanguage());
  // With an empty key and nothing cached, the render above returned without touching the
  // component, so the authored text is still there to be taken as the pattern for later arguments.
  if (m_idString.empty()) {
    if (engine::Text* text = component(); text && !text->text().empty()) m_cachedLanguageValue = text->text();
  }
}

void StringLanguageSettings::SetObject(SystemLanguage language) {
  // The language passed in selects the look only. UpdateText asks LanguageSettings for the text
  // and the culture, so the current language has to be switched before this call.
  TextLanguageSettings::SetObject(language);
  UpdateText();
}

void StringLanguageSettings::SetIdString(std::string idString) {
  // Arguments set earlier stay in place and are formatted into the new key's text.
  m_idString = std::move(idString);
  UpdateText();
}

void StringLanguageSettings::SetIdString(std::string idString, std::vector<FormatArg> arguments) {
  m_idString = std::move(idString);
  values = std::move(arguments);
  UpdateText();
}

void StringLanguageSettings::SetAttribute(std::vector<FormatArg> arguments) {
  values = std::move(arguments);
  UpdateText();
}

void StringLanguageSettings::SetText(const std::string& newText) {
  // m_idString is not cleared, so while it holds a key the next UpdateText puts the looked-up text
  // back.
  m_cachedLanguageValue = ReplaceLineBreaks(newText);
  if (engine::Text* text = TakeOwnComponent()) text->setText(m_cachedLanguageValue);
}

void StringLanguageSettings::UpdateText() {
  if (!m_idString.empty()) m_cachedLanguageValue = LanguageSettings::GetString(m_idString);
  if (m_forceUpper) m_cachedLanguageValue = ToUpper(m_cachedLanguageValue);
  // Nothing to show leaves the component's text as it is instead of blanking it.
  if (m_cachedLanguageValue.empty()) return;
  std::string result = m_cachedLanguageValue;
  // Only the local copy is formatted. With "Lap {0}" cached, the argument 3 shows "Lap 3" and a
  // later 4 still finds the placeholder. Arguments also keep their own case, because upper-casing
  // came before.
  if (values) result = FormatWith(LanguageUtils::CultureOf(LanguageSettings::currenLanguage()), result, *values);
  if (engine::Text* text = TakeOwnComponent()) text->setText(ReplaceLineBreaks(result));
}
