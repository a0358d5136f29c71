// The editor's options for one run: --fullscreen, --window WxH and
// --scale sharp|integer|smooth (also written --window=WxH, --scale=MODE).
// They are never remembered; the settings file holds what stays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/module/window_settings.h"

namespace vlm {

struct EditorOptions {
  bool fullscreen = false;
  std::optional<int> width, height;  // both or neither
  std::optional<platform::Scaling> scaling;
};

// Takes the editor's options out of `args` (argument 0 stays). Returns the
// message for a malformed one ("--window wants WIDTHxHEIGHT, ...").
std::optional<std::string> TakeEditorOptions(std::vector<std::string>& args, EditorOptions& options);

// The settings the window opens with: the stored ones with this run's options.
platform::WindowSettings ApplyEditorOptions(const platform::WindowSettings& stored, const EditorOptions& options);

// What is written back: the window as it ended, except where an option of this
// run set something the user then left alone (that stays as stored).
platform::WindowSettings SettingsToKeep(const platform::WindowSettings& stored, const platform::WindowSettings& opened,
                                        const platform::WindowSettings& ended, const EditorOptions& options);

}  // namespace vlm
