// One door for files: every file the program reads or writes outside the DOS
// services (a text season, a replay script, a picture, a screenshot) goes
// through the same file layer, UTF-8 inside and wide at the Windows edge, so
// that a folder named in any language works on every system.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/dos/input_file.h"
#include "platform/dos/output_file.h"
#include "platform/headless/script.h"
#include "platform/module/screenshot_file.h"
#include "platform/png/png_reader.h"
#include "platform/png/png_writer.h"
#include "support/test_support.h"

namespace vlm::platform {
namespace {

// The UTF-8 bytes of a path, as the program holds its paths.
std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

// "Grüße, Ελλάδα, 日本" as UTF-8, spelled out so that no source encoding matters.
const std::string Folder =
    "Gr\xC3\xBC\xC3\x9F"
    "e \xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 \xE6\x97\xA5\xE6\x9C\xAC";

struct Case {
  const char* what;
  // Uses the file layer on `folder` (UTF-8, made already); true when it worked.
  std::function<bool(const std::string& folder)> works;
};

const std::vector<std::uint32_t> Picture = {0xFF102030u, 0xFFFFFFFFu, 0xFF000000u, 0xFFC08040u};

const Case Cases[] = {
    {"a text season read",
     [](const std::string& folder) {
       test::WriteBytes(test::FsPath(folder + "/season.toml"), {'x', '=', '1'});
       std::string content, error;
       return ReadInputFile(folder + "/season.toml", 100, content, error) == InputRead::Whole && content == "x=1";
     }},
    {"a replay script read",
     [](const std::string& folder) {
       const std::string text = "click 10 20\n";
       test::WriteBytes(test::FsPath(folder + "/run.script"), std::vector<std::uint8_t>(text.begin(), text.end()));
       const ParsedScript parsed = ParseScriptFile(folder + "/run.script");
       return !parsed.error && parsed.script.steps.size() == 1;
     }},
    {"a picture written and read back",
     [](const std::string& folder) {
       if (!WritePng(folder + "/shot.png", Picture.data(), 2, 2)) return false;
       const auto read = ReadPng(folder + "/shot.png");
       return read && read->width == 2 && read->argb == Picture;
     }},
    {"a screenshot written into a folder made for it",
     [](const std::string& folder) {
       const std::vector<std::uint8_t> png = {1, 2, 3};
       const auto path = WriteScreenshotFile(folder + "/B\xC3\xADlder", png, nullptr);
       return path && test::ReadBytes(test::FsPath(*path)) == png;
     }},
    {"a file written whole",
     [](const std::string& folder) {
       const std::vector<std::uint8_t> bytes = {7, 8, 9};
       std::string content;
       return WriteOutputFile(folder + "/out.bin", bytes) == 0 && ReadFileToEnd(folder + "/out.bin", content) == 0 &&
              content == "\x07\x08\x09";
     }},
};

TEST(OneDoor, EveryFileOpensInAFolderWithANameBeyondAscii) {
  for (const Case& c : Cases) {
    test::TempDir dir;
    const std::string folder = Utf8(dir.path()) + "/" + Folder;
    std::filesystem::create_directory(test::FsPath(folder));
    EXPECT_TRUE(c.works(folder)) << c.what;
  }
}

TEST(OneDoor, ReadingSaysWhyItCannot) {
  test::TempDir dir;
  std::string content, error;
  EXPECT_EQ(ReadInputFile(Utf8(dir / "missing.toml"), 100, content, error), InputRead::Failed);
  EXPECT_EQ(error, "No such file or directory");
  std::string script_text;
  EXPECT_EQ(ReadFileToEnd(Utf8(dir / "missing"), script_text), ENOENT);
  EXPECT_EQ(ParseScriptFile(Utf8(dir / "missing")).error->message, "cannot read the script " + Utf8(dir / "missing"));
  EXPECT_FALSE(ReadPng(Utf8(dir / "missing.png")).has_value());
}

TEST(OneDoor, AnOutputFileIsEmptiedOrLeftAloneAsAsked) {
  test::TempDir dir;
  const std::string path = Utf8(dir / "out.bin");
  test::WriteBytes(dir / "out.bin", {1, 2, 3, 4});
  EXPECT_EQ(WriteOutputFile(path, std::vector<std::uint8_t>{5}, os::Existing::Refused), EEXIST);
  EXPECT_EQ(test::ReadBytes(dir / "out.bin"), (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(WriteOutputFile(path, std::vector<std::uint8_t>{5}), 0);
  EXPECT_EQ(test::ReadBytes(dir / "out.bin"), (std::vector<std::uint8_t>{5}));
  EXPECT_EQ(WriteOutputFile(Utf8(dir / "no/such/folder/x"), std::vector<std::uint8_t>{5}), ENOENT);
}

}  // namespace
}  // namespace vlm::platform
