/*
 * Takes the editor's options out of the command line, lays them over the stored window settings
 * for one run, and afterwards works out what to store. An empty optional or a false flag means the
 * option was not given, which is how the later steps tell this run's values from the stored ones.
 * SettingsToKeep needs the result of ApplyEditorOptions as `opened`, since it finds the user's own
 * changes by comparing against it.
 */
#include "app/editor_options.h"

#include <charconv>

namespace vlm {

namespace {

using platform::WindowSettings;

std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so the end must be reached too:
  // "12a" reads 12 but is refused.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<std::string> ReadWindowSize(const std::string& text, EditorOptions& options) {
  // Split at the first x: "1280x960" gives 1280 and 960, while "1x2x3" leaves "2x3", which Number
  // refuses.
  const auto x = text.find_first_of("xX");
  const auto width = x == std::string::npos ? std::nullopt : Number(std::string_view(text).substr(0, x));
  const auto height = x == std::string::npos ? std::nullopt : Number(std::string_view(text).substr(x + 1));
  if (!width || !height || *width < platform::MinimumWindowWidth || *height < platform::MinimumWindowHeight ||
      *width > platform::LargestWindowSide || *height > platform::LargestWindowSide) {
    return "--window wants WIDTHxHEIGHT, at least 320x240 (e.g. --window 1280x960), not '" + text + "'";
  }
  options.width = *width;
  options.height = *height;
  return std::nullopt;
}

std::optional<std::string> ReadScaling(const std::string& text, EditorOptions& options) {
  const auto scaling = platform::ScalingNamed(text);
  if (!scaling) return "--scale wants sharp, integer or smooth, not '" + text + "'";
  options.scaling = *scaling;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TakeEditorOptions(std::vector<std::string>& args, EditorOptions& options) {
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (i == 0 || arg.compare(0, 2, "--") != 0) {
      rest.push_back(arg);
      continue;
    }
    const auto equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (name == "--fullscreen" && equals == std::string::npos) {
      options.fullscreen = true;
      continue;
    }
    if (name != "--window" && name != "--scale") {
      rest.push_back(arg);
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is the value whatever it looks like, and stepping over it keeps it out
      // of `rest`.
      value = args[++i];
    } else {
      return name + " wants a value";
    }
    if (auto error = name == "--window" ? ReadWindowSize(value, options) : ReadScaling(value, options)) return error;
  }
  // Only reached without an error: after a malformed option `args` is still whole, though
  // `options` may hold what came before it.
  args = std::move(rest);
  return std::nullopt;
}

WindowSettings ApplyEditorOptions(const WindowSettings& stored, const EditorOptions& options) {
  WindowSettings opened = stored;
  if (options.width) {
    opened.geometry.width = *options.width;
    opened.geometry.height = *options.height;
    opened.geometry.fullscreen = false;  // a size asked for is a window's
  }
  // Comes after the size, so --fullscreen wins when both are given and the size stays in the
  // geometry.
  if (options.fullscreen) opened.geometry.fullscreen = true;
  if (options.scaling) opened.scaling = *options.scaling;
  return opened;
}

WindowSettings SettingsToKeep(const WindowSettings& stored, const WindowSettings& opened, const WindowSettings& ended,
                              const EditorOptions& options) {
  WindowSettings kept = ended;
  const platform::WindowGeometry& was = opened.geometry;
  platform::WindowGeometry& now = kept.geometry;
  // Still as it was opened means the user did not switch it, so the option's effect is not stored.
  if ((options.fullscreen || options.width) && now.fullscreen == was.fullscreen) {
    now.fullscreen = stored.geometry.fullscreen;
  }
  // Width and height count as one: with 640x480 stored and 1280x960 asked for, ending at 1280x960
  // keeps 640x480, but ending at 1280x900 keeps 1280x900.
  if (options.width && now.width == was.width && now.height == was.height) {
    now.width = stored.geometry.width;
    now.height = stored.geometry.height;
  }
  kept.scaling = stored.scaling;
  return kept;
}

}  // namespace vlm
