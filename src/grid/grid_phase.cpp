#include "grid/grid_phase.h"

#include <vector>

#include "grid/grid_candidates.h"
#include "grid/grid_decision.h"

namespace {

// A phase a line off moves every piece the same way within its cell: only
// the pieces it cuts tell the phases apart. Glyphs that touch across an
// edge of the best phase may as well be glyphs whose ink overhangs their
// cell, which no phase cuts whole: the best must cut none, and the others
// at least two, so that a stray join does not decide.
bool cutsClearlyLess(const AxisScore& best, const AxisScore& other) {
    return best.cutPieces == 0 && other.cutPieces >= 2;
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
    std::vector<ScoredAxis> phases;
    for (const int64_t shift : {-1, 0, 1}) {
        if (hidden.start + shift < 0) continue;
        AxisGrid g = phaseAt(hidden, hidden.start + shift);
        g.inkCells = inkedWindows(g, axis.ink);
        const AxisScore s = scoreAxisGrid(axis, g);
        phases.push_back({g, s, s.total(), false});
    }
    const ScoredAxis* best = nullptr;
    for (const ScoredAxis& p : phases)
        if (best == nullptr || p.score.cutCost() < best->score.cutCost()) best = &p;
    if (best == nullptr || !explainsTheInk(*best)) return hidden;
    for (const ScoredAxis& p : phases)
        if (&p != best && !cutsClearlyLess(best->score, p.score)) return hidden;
    return best->grid;
}
