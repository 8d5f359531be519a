#include "grid/grid_phase.h"

#include <vector>

#include "grid/grid_candidates.h"
#include "grid/grid_decision.h"

// A phase a line off moves every piece the same way within its cell: only
// the pieces it cuts tell the phases apart. Glyphs that touch across an
// edge of the best phase may as well be glyphs whose ink overhangs their
// cell, which no phase cuts whole: the best must cut none, and the others
// at least two, so that a stray join does not decide.
bool cutsClearlyFewer(int64_t best, int64_t other) { return best == 0 && other >= 2; }

bool explainsNoWorse(const AxisScore& shifted, const AxisScore& chosen) {
    return shifted.cut <= chosen.cut && shifted.outside <= chosen.outside && shifted.splitShare <= chosen.splitShare;
}

namespace {

// A phase scored, with the pieces it cuts that tell it from the others.
struct Phase {
    ScoredAxis scored;
    int64_t cut = 0;
};

// `everyCut`: every piece cut counts, however long (where the margin hid
// the phase from the rules, ink that overhangs its cells must keep the
// grid refused); else only the pieces a window could hold whole, as the
// longer ones are cut by every phase (glyphs joined across cells).
Phase scoredPhase(const ScoreAxis& axis, const AxisGrid& grid, int64_t start, bool everyCut) {
    AxisGrid g = phaseAt(grid, start);
    g.inkCells = inkedWindows(g, axis.ink);
    const AxisScore s = scoreAxisGrid(axis, g);
    return {{g, s, s.total(), false}, everyCut ? s.cutPieces : piecesCutWithin(axis, g, g.size)};
}

// The phase among `phases` that cuts the fewest pieces.
const Phase* fewestCut(const std::vector<Phase>& phases) {
    const Phase* best = nullptr;
    for (const Phase& p : phases)
        if (best == nullptr || p.cut < best->cut ||
            (p.cut == best->cut && p.scored.score.cutCost() < best->scored.score.cutCost()))
            best = &p;
    return best;
}

}  // namespace

AxisGrid phaseAt(const AxisGrid& hidden, int64_t start) {
    AxisGrid g = hidden;
    g.found = true;
    g.phaseHidden = false;
    g.failure.clear();
    g.start = start;
    return g;
}

AxisGrid settleHiddenPhase(const ScoreAxis& axis, const AxisGrid& hidden, const AxisGiven& given) {
    if (!hidden.phaseHidden) return hidden;
    if (given.startGiven) {
        AxisGrid g = phaseAt(hidden, given.start);
        g.inkCells = inkedWindows(g, axis.ink);
        return g;
    }
    std::vector<Phase> phases;
    for (const int64_t shift : {-1, 0, 1})
        if (hidden.start + shift >= 0) phases.push_back(scoredPhase(axis, hidden, hidden.start + shift, true));
    const Phase* best = fewestCut(phases);
    if (best == nullptr || !explainsTheInk(best->scored)) return hidden;
    for (const Phase& p : phases)
        if (&p != best && !cutsClearlyFewer(best->cut, p.cut)) return hidden;
    return best->scored.grid;
}

AxisGrid settleCutPhase(const ScoreAxis& axis, const AxisGrid& grid, const AxisGiven& given) {
    if (!grid.found || grid.phaseHidden || grid.size != grid.pitch || given.startGiven) return grid;
    const Phase chosen = scoredPhase(axis, grid, grid.start, false);
    std::vector<Phase> shifted;
    for (const int64_t shift : {-1, 1}) shifted.push_back(scoredPhase(axis, grid, grid.start + shift, false));
    const Phase* best = fewestCut(shifted);
    if (!explainsNoWorse(best->scored.score, chosen.scored.score) || !cutsClearlyFewer(best->cut, chosen.cut))
        return grid;
    return best->scored.grid;
}
