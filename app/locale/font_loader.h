// FontLoader: fonts by name, each loaded once and kept for the run.
//
// "Arial" is the engine's built-in font and is never looked up among the resources; any other
// name is the built-in resource "font/" + name (a .ttf, .otf or .ttc file of the asset tree).
// A loaded font is entered in the engine's font table under its name, so a text whose font is
// that name draws with it. A missing font is logged once per name; labels then keep the font
// they had, whose missing glyphs the engine takes from its fallback family.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/base/component_singleton.h"

struct Font {
  std::string name;  // the font-table name texts use
  std::string file;  // the font file
};
using FontPtr = std::shared_ptr<const Font>;

class FontLoader : public ComponentSingleton<FontLoader> {
 public:
  static constexpr std::string_view kBuiltinFontName = "Arial";

  // The cached font of the name, else a fresh load; the name is cached with its first result
  // only (a cached miss stays a miss in the cache, though each request tries the resource
  // again). `callback` is called at once with the font, which may be null.
  FontPtr LoadFont(const std::string& fontName, const std::function<void(FontPtr)>& callback = {});

  // Every name asked for, with the first result of its load.
  const std::map<std::string, FontPtr>& fonts() const { return fonts_; }

 private:
  FontPtr LoadFromResources(const std::string& fontName);
  std::map<std::string, FontPtr> fonts_;
};
