/*
 * Keeps a line of whole-season states with one marked current, where undo and redo only move the
 * mark. Recording cuts off the states after the mark, appends the new one and marks it. Both moves
 * return pointers into the stored states, good only until Start or Record drops that state.
 */
#include "editor/history.h"

#include <utility>

namespace vlm {

bool SameSeasonData(const Season& a, const Season& b) {
  // A save packs the options and custom colours into their records first, so
  // compare packed copies: a save alone is never a change.
  Season packed_a = a;
  Season packed_b = b;
  PackSeason(packed_a);
  PackSeason(packed_b);
  packed_a.CurrentTeam = packed_b.CurrentTeam;
  return packed_a == packed_b;
}

void SeasonHistory::Start(const Season& season, std::size_t label) {
  states_.clear();
  states_.push_back({season, season.CurrentTeam, {}, {}, label});
  current_ = 0;
}

bool SeasonHistory::Differs(const Season& season) const {
  return states_.empty() || !SameSeasonData(states_[current_].season, season);
}

bool SeasonHistory::Record(const Season& season, int team, PictureFixes before, PictureFixes after, std::size_t label) {
  if (states_.empty()) {
    Start(season, label);
    return false;
  }
  if (!Differs(season)) return false;
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(current_ + 1), states_.end());
  states_.push_back({season, static_cast<std::int16_t>(team), std::move(before), std::move(after), label});
  // The deque holds the starting state plus the steps, so 1001 states make 1000 steps; past that
  // the oldest goes and the next becomes the furthest undo can reach.
  if (states_.size() > UndoSteps + 1) states_.pop_front();
  current_ = states_.size() - 1;
  return true;
}

// The season and label come from the state gone to, but the team and fixes from the state being
// left, which holds the change being undone.
SeasonHistory::Step SeasonHistory::Undo() {
  if (!CanUndo()) return {};
  const State& undone = states_[current_];
  --current_;
  return {&states_[current_].season, undone.team, &undone.before, states_[current_].label};
}

SeasonHistory::Step SeasonHistory::Redo() {
  if (!CanRedo()) return {};
  ++current_;
  const State& redone = states_[current_];
  return {&redone.season, redone.team, &redone.after, redone.label};
}

std::size_t SeasonHistory::Bytes() const {
  std::size_t bytes = states_.size() * sizeof(State);
  for (const State& state : states_) bytes += (state.before.capacity() + state.after.capacity()) * sizeof(PixelFix);
  return bytes;
}

}  // namespace vlm
