/*
 * Prints one season as a link: the season is read from a link, a name or a file, encoded together
 * with its name, and joined to a page address.
 */
#include "app/link_command.h"

#include "app/season_source.h"
#include "app/settings_file.h"
#include "platform/dos/console.h"
#include "season/season_code.h"
#include "season/season_link.h"

namespace vlm {

int LinkCommand(const LongOptions& options) {
  if (options.operands.size() != 1) {
    ReportTextError("--link takes one season: --link SEASON [--page URL]");
    return 1;
  }
  const std::string& season = options.operands[0];
  SeasonImage image{};
  std::string name;
  // A link brings its own name, while other seasons get theirs from the argument on the next line.
  if (IsWrittenAsLink(season) ? !ReadLinkArgument(season, image, &name) : !ReadAnySeason(season, image)) return 1;
  if (!IsWrittenAsLink(season)) name = CodeNameOf(season);
  // The page from the command line, else the settings file's [share] page.
  const std::string page = options.page ? *options.page : ReadSettingsFile(SettingsFilePath()).share_page;
  // An empty --page= still counts as given, so it overrides the settings file's page.
  platform::StdoutWrite(SeasonLink(EncodeSeasonCode(image, name), page) + "\n");
  platform::StdoutClose();
  return 0;
}

}  // namespace vlm
