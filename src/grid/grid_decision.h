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

// On a long strip, glyphs that touch their neighbour: one piece cut in
// this many glyph windows, as long as their weight stays within the
// touching share, still explains the ink.
constexpr int64_t kGlyphsATouch = 16;
// Among this many glyph windows or more, a single window whose ink falls
// in two parts is a glyph drawn so (a double quote), not two glyphs.
constexpr int64_t kGlyphsASplit = 5;

// The score's grid is no worse than the rules' in any term but the light
// edges (which windows fitted to the ink, as the rules' are, never lose):
// where it wins clearly so, the rules' pitch is the one a blank line or
// two happened to give (rows of 13 lines at a pitch of 15 in cells of 16
// that touch, which hold the second row a line lower than the first).
bool dominates(const ScoredAxis& chosen, const ScoredAxis& rules);

// Ink that the rules' grid leaves out among or far past its windows is
// glyphs, not a title: beyond this share of the weight, that grid is at
// fault, and no safe fallback where the score's grid is close.
constexpr double kGlyphsLeftOut = 0.1;

// The rules' grid one way stands unless the score shows a fault in it:
// glyphs cut, windows that fall in two or hold a nearly blank line, or
// glyphs left out. Titles and labels set apart beside it cost more in the
// score than taken in as glyphs, so they, and placement, fault nothing.
constexpr double kFaultCost = 0.25;
bool rulesAtFault(const AxisScore& rules);

// Whether a found grid's windows run past either end of `lines`.
bool pastTheSheet(const AxisGrid& grid, int64_t lines);

GridDecision decideGrid(const std::vector<ScoredAxis>& rows, const std::vector<ScoredAxis>& columns);

// Why a grid lost, in a user's words: "a vertical pitch of 8 would cut 212
// pieces of glyph ink in two".
std::string whyItLost(const ScoredAxis& loser, bool rows);

// The rules' grid stands one way, though it runs past the sheet (`down`
// lines, `across` columns) and a grid that fits in it explains the ink
// better, if not by a clear margin: the user decides, so that way is marked
// close. True when any way is so.
bool outgrownRulesStand(GridDecision& decision, int64_t down, int64_t across);
