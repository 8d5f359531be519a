#pragma once

#include <string>
#include <vector>

#include "grid/grid_candidates.h"
#include "grid/grid_score.h"

// Which grid a sheet has, from its scored candidates. The finder's rules
// give one grid; the score overrules them only by a clear margin, and a
// grid they could not find is taken from the score only when it wins by a
// clear margin over every grid that writes something else.

struct ScoredAxis {
    AxisGrid grid;
    AxisScore score;
    double cost = 0;  // score.total()
    bool fromRules = false;
};

std::vector<ScoredAxis> scoreCandidates(const ScoreAxis& axis, const std::vector<AxisCandidate>& candidates);

// The cost by which the best grid must beat another that writes something
// else before it is taken without asking.
constexpr double kClearMargin = 0.1;

// The best grid whose windows one way write something else than the
// chosen grid's, and its cost above the chosen grid's (both directions,
// with the priors).
struct RunnerUp {
    bool found = false;
    ScoredAxis axis;
    double margin = 0;
};

struct GridDecision {
    ScoredAxis rows, columns;  // grid.found false: none
    bool rowsOverruled = false, columnsOverruled = false;  // the score chose against the rules
    RunnerUp rowsRunnerUp, columnsRunnerUp;
    // The score chose against the rules one way, but not by a clear margin
    // over another grid that way: the user must say.
    bool rowsClose = false, columnsClose = false;
};

// Whether a grid explains nearly all the ink by itself. The score takes a
// grid against the rules (or where they found none) only then: between
// grids that all cut glyphs (given values that do), the rules' grid is the
// one the report explains. A glyph here and there cut is glyphs that
// touch. A single window explains nothing: all the ink in one cell is what
// the finder refuses as glyphs that touch.
bool explainsTheInk(const ScoredAxis& s);

GridDecision decideGrid(const std::vector<ScoredAxis>& rows, const std::vector<ScoredAxis>& columns);

// Why a grid lost, in a user's words: "a vertical pitch of 8 would cut 212
// pieces of glyph ink in two".
std::string whyItLost(const ScoredAxis& loser, bool rows);
