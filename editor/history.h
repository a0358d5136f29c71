// The undo history of an editing session: the whole season after every
// change, the team that each change was made on, and how the team view looked
// just before and just after it. A season is a few kilobytes, so whole copies
// are both the simplest and an exact record: UndoSteps of them stay well
// under 4 MB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "editor/team_picture.h"
#include "season/season.h"

namespace vlm {

inline constexpr std::size_t UndoSteps = 1000;

// Whether two seasons hold the same data: what a save would write, and the
// colours the colour editor goes back to. The shown team does not count, nor
// the option records as they stood before packing.
bool SameSeasonData(const Season& a, const Season& b);

class SeasonHistory {
 public:
  // Forgets every step; `season` is the state to go back to. Each state
  // carries a label of the caller's (the session's: which file it is).
  void Start(const Season& season, std::size_t label = 0);
  // Whether `season` differs in its data from the current state.
  bool Differs(const Season& season) const;
  // The current state: what an undo would go back from.
  const Season& Current() const { return states_.at(current_).season; }
  // Takes `season` as a new step made on `team` when its data differ from the
  // current state, dropping the steps that could have been redone; the oldest
  // step goes when there are UndoSteps. `before` and `after` are the team
  // view's fixes just before and after the change. Returns whether it took a step.
  bool Record(const Season& season, int team, PictureFixes before = {}, PictureFixes after = {}, std::size_t label = 0);

  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ + 1 < states_.size(); }

  struct Step {
    const Season* season = nullptr;       // the season to restore, null when there is no step
    int team = 1;                         // the team the undone or redone change was made on
    const PictureFixes* fixes = nullptr;  // the team view as it was then
    std::size_t label = 0;                // the label of the state gone to
  };
  Step Undo();
  Step Redo();

  std::size_t Steps() const { return states_.empty() ? 0 : states_.size() - 1; }
  // The memory the stored states take.
  std::size_t Bytes() const;

 private:
  struct State {
    Season season;
    std::int16_t team = 1;       // the team the change leading here was made on
    PictureFixes before, after;  // the team view just before and after that change
    std::size_t label = 0;
  };
  std::deque<State> states_;
  std::size_t current_ = 0;
};

}  // namespace vlm
