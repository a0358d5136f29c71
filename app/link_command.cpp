#include "app/link_command.h"

#include <string_view>

#include "app/season_source.h"
#include "app/settings_file.h"
#include "platform/dos/console.h"
#include "platform/os/os_paths.h"
#include "season/paths.h"
#include "season/season_code.h"
#include "season/season_link.h"
#include "season/season_name.h"

namespace vlm {

std::string CodeNameOf(const std::string& argument) {
  if (argument == "-" || IsBuiltInSeasonName(argument) || IsWrittenAsLink(argument)) return {};
  std::string name = argument.substr(platform::os::FolderPartLength(argument));
  for (const std::string_view extension : {".vlm", ".toml", ".json"}) {
    if (name.size() > extension.size() && EndsWithInAnyCase(name, extension)) {
      name.resize(name.size() - extension.size());
      break;
    }
  }
  return name;
}

int LinkCommand(const LongOptions& options) {
  if (options.operands.size() != 1) {
    ReportTextError("--link takes one season: --link SEASON [--page URL]");
    return 1;
  }
  const std::string& season = options.operands[0];
  SeasonImage image{};
  std::string name;
  if (IsWrittenAsLink(season) ? !ReadLinkArgument(season, image, &name) : !ReadAnySeason(season, image)) return 1;
  if (!IsWrittenAsLink(season)) name = CodeNameOf(season);
  // The page from the command line, else the settings file's [share] page.
  const std::string page = options.page ? *options.page : ReadSettingsFile(SettingsFilePath()).share_page;
  platform::StdoutWrite(SeasonLink(EncodeSeasonCode(image, name), page) + "\n");
  platform::StdoutClose();
  return 0;
}

}  // namespace vlm
