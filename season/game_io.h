// Moving a season between the program and game.exe. The part of the game file
// that holds every position of the selected layout (its first few hundred
// KB, however large the file) is read into memory and changed there; it is
// written back with the rest of the file copied through a temporary file, so
// a failure never leaves a half-patched game and memory does not grow with
// the file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/dos/replacement_file.h"
#include "season/names_file.h"
#include "season/season.h"
#include "tables/game_layouts.h"

namespace vlm {

// An in-memory copy of the start of a game file. Every position the layout
// names lies inside a recognised file; an access past its end is a fatal I/O
// error.
struct GameImage {
  std::string path;
  std::vector<std::uint8_t> bytes;
};

// Where the positions of `layout` end: the bytes a GameImage holds.
std::size_t GameImageBytes(const GameLayoutOffsets& layout);

GameImage LoadGameImage(const std::string& path, const GameLayoutOffsets& layout);

void ReadBytesAt(const GameImage& game, std::int32_t offset, std::span<std::uint8_t> destination);
void WriteBytesAt(GameImage& game, std::int32_t offset, std::span<const std::uint8_t> source);
std::uint16_t ReadWordAt(const GameImage& game, std::int32_t offset);  // low byte first
void WriteWordAt(GameImage& game, std::int32_t offset, std::uint16_t value);
std::uint8_t ReadByteAt(const GameImage& game, std::int32_t offset);
void WriteByteAt(GameImage& game, std::int32_t offset, std::uint8_t value);

// Written after the 36 helmet colour sets.
inline constexpr std::array<std::uint8_t, 8> HelmetClosingBlock = {0x00, 0x41, 0x02, 0xB2, 0x08, 0x0F, 0x00, 0xB0};

// (hp - 716) * 22 + 16384, modulo 65536.
std::uint16_t PlayersHorsepowerWord(std::int16_t players_horsepower);
// Round((word - 16384, as signed 16-bit) / 22) + 716.
std::int16_t PlayersHorsepowerFromWord(std::uint16_t word);
// Grip 1: JNS +3; MOV AX,4000h. Any other v: NOP; ADD AX,(v - 1) * 100.
std::array<std::uint8_t, 5> GripPatch(std::int16_t grip);
// 1 for an operand of 4000h, otherwise Round(operand / 100 + 1).
std::int16_t GripFromOperand(std::uint16_t operand);

// Puts the season into the game image: colours, horsepower, helmet colours,
// ratings, car numbers, custom colours and options, with the player team in
// the game's first team slot. Refreshes CarNumbers 1..36; otherwise the season
// is left as it was.
void WriteSeasonIntoImage(Season& season, const GameLayoutOffsets& layout, GameImage& game);

// Rebuilds Teams 1..20 and Drivers 1..40 from the names and the game image.
// UnpackSeason is not run.
void ReadSeasonFromImage(Season& season, const NamesFileContents& names, const GameImage& game,
                         const GameLayoutOffsets& layout);

// The season file the reader writes: record t holds Teams[t] and the drivers
// its car numbers lead to (0 and numbers above 40 lead to the blank record);
// record 20's second driver is always Drivers[40], which holds the custom colours.
SeasonImage MakeRebuiltSeasonImage(const Season& season);

// game.exe with the season written into it (WriteSeasonIntoImage), whole in
// its replacement file beside `path`, for the caller to put in place.
// `source`, where given, is the game file the new one is made from (a kept original) instead of `path` itself.
platform::ReplacementFile GameFileWithSeason(Season& season, const GameLayoutOffsets& layout, const std::string& path,
                                             const std::string& source = {});

// The commands' forms: TheSeason, GameLayout, GamePath, NamesPath and SeasonPath.
void WriteSeasonToGame();
// The new game.exe of WriteSeasonToGame, written whole beside the old one
// but not yet put in place (Commit, or CommitBoth with the names file).
platform::ReplacementFile PrepareGameReplacement();
void ReadSeasonFromGame();

}  // namespace vlm
