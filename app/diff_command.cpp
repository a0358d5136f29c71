// --diff A B: two seasons compared field by field, one difference a line on
// standard output; exit code 0 when equal, 1 when they differ, 2 on trouble,
// as diff has it.
#include "app/diff_command.h"

#include "app/long_options.h"
#include "app/season_source.h"
#include "platform/dos/console.h"
#include "platform/dos/io_error.h"

namespace vlm {

int DiffCommand(const LongOptions& options) {
  if (options.operands.size() != 2) {
    ReportTextError("--diff takes two seasons (names, season files or text seasons): --diff A B");
    return 2;
  }
  try {
    SeasonImage a{}, b{};
    if (!ReadAnySeason(options.operands[0], a) || !ReadAnySeason(options.operands[1], b)) return 2;
    const std::vector<std::string> lines =
        SeasonDifferences(a, b, options.verbose ? ExtraBytes::Shown : ExtraBytes::Counted);
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    platform::StdoutWrite(out);
    platform::StdoutClose();
    return lines.empty() ? 0 : 1;
  } catch (const platform::IoFailure& e) {
    // Trouble, whatever its kind: diff's exit code for it.
    platform::ConsoleWriteLine(e.Report());
    return 2;
  }
}

}  // namespace vlm
