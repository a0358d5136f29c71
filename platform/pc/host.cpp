/*
 * Holds what a host hands in until the program takes it. Dropped files and texts queue in order of
 * arrival, while a close request and a game request have one slot each. Announcements and text
 * entry go the other way, straight through to the host if one is set.
 */
#include "platform/pc/host.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

namespace vlm::platform {

namespace {
Host* current_host = nullptr;
bool close_requested = false;
CloseGuard close_guard = nullptr;
std::deque<std::string> dropped_files;
std::deque<std::string> dropped_texts;
// Taking a file from the queue leaves its mark here, so IsDroppedCopy still answers true when the
// file is saved later.
std::set<std::string> dropped_copies;
std::optional<GameReadRequest> game_read;
Speaker speaker = nullptr;
}  // namespace

void Announce(const std::string& words) {
  if (current_host != nullptr) current_host->Announce(words);
  if (speaker != nullptr) speaker(words);
}

void SetSpeaker(Speaker s) { speaker = s; }

void TextEntry(bool taking) {
  if (current_host != nullptr) current_host->TextEntry(taking);
}

void RequestClose() { close_requested = true; }

bool TakeCloseRequest() {
  const bool requested = close_requested;
  close_requested = false;
  return requested;
}

void SetCloseGuard(CloseGuard guard) { close_guard = guard; }

void EndIfCloseRequested() {
  // A consenting guard leaves the request set, so it is asked again on each call until
  // TakeCloseRequest clears it.
  if (!close_requested || (close_guard != nullptr && close_guard())) return;
  // Cleared before the throw, or the next poll after a catch would throw again.
  close_requested = false;
  throw WindowClosed();
}

void NoteDroppedCopy(const char* path) {
  if (path != nullptr) dropped_copies.emplace(path);
}

bool IsDroppedCopy(const std::string& path) { return dropped_copies.count(path) != 0; }

void FileDropped(const char* path) {
  if (path != nullptr) dropped_files.emplace_back(path);
}

std::optional<std::string> TakeDroppedFile() {
  if (dropped_files.empty()) return std::nullopt;
  std::string path = std::move(dropped_files.front());
  dropped_files.pop_front();
  return path;
}

// The pointer refers into the queue: later drops leave it valid, taking that file does not.
const std::string* NextDroppedFile() { return dropped_files.empty() ? nullptr : &dropped_files.front(); }

std::optional<std::string> TakeDroppedFileIf(bool (*wanted)(const std::string& path)) {
  const auto found = std::find_if(dropped_files.begin(), dropped_files.end(), wanted);
  if (found == dropped_files.end()) return std::nullopt;
  std::string path = std::move(*found);
  // The rest keep their order: with a, b, c waiting and b wanted, a and c remain.
  dropped_files.erase(found);
  return path;
}

void TextDropped(const char* text) {
  if (text != nullptr) dropped_texts.emplace_back(text);
}

std::optional<std::string> TakeDroppedText() {
  if (dropped_texts.empty()) return std::nullopt;
  std::string text = std::move(dropped_texts.front());
  dropped_texts.pop_front();
  return text;
}

void GameReadRequested(const char* exe, const char* names) {
  if (exe != nullptr && names != nullptr) game_read = GameReadRequest{exe, names};
}

std::optional<GameReadRequest> TakeGameReadRequest() { return std::exchange(game_read, std::nullopt); }

void SetHost(Host* host) { current_host = host; }
Host* CurrentHost() { return current_host; }

}  // namespace vlm::platform
