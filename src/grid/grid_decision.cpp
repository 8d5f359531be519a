#include "grid/grid_decision.h"

#include <algorithm>
#include <cmath>

namespace {

// How many of each direction's best candidates are paired with the other's.
constexpr size_t kPaired = 4;

struct Pair {
    const ScoredAxis* rows = nullptr;
    const ScoredAxis* columns = nullptr;
    double cost = 0;
};

Pair pairOf(const ScoredAxis& rows, const ScoredAxis& columns) {
    return {&rows, &columns, rows.cost + columns.cost + priorCost(rows.grid, columns.grid)};
}

const ScoredAxis* fromRulesOf(const std::vector<ScoredAxis>& list) {
    for (const ScoredAxis& s : list)
        if (s.fromRules) return &s;
    return nullptr;
}

// The best few, and the finder's own grid; or only that one, when `fixed`.
std::vector<const ScoredAxis*> contenders(const std::vector<ScoredAxis>& list, bool fixed) {
    const ScoredAxis* rules = fromRulesOf(list);
    if (fixed && rules != nullptr) return {rules};
    std::vector<const ScoredAxis*> all;
    for (const ScoredAxis& s : list) all.push_back(&s);
    std::stable_sort(all.begin(), all.end(), [](const ScoredAxis* a, const ScoredAxis* b) { return a->cost < b->cost; });
    if (all.size() > kPaired) all.resize(kPaired);
    if (rules != nullptr && std::find(all.begin(), all.end(), rules) == all.end()) all.push_back(rules);
    return all;
}

// Two grids of one direction write the same when their windows take the
// same pitch and as many of them hold ink, or as many hold a glyph: a
// window that holds only the edges of pieces its neighbours cut (one line
// of a glyph, a cell early) adds none.
bool writesAlike(const ScoredAxis& a, const ScoredAxis& b) {
    return a.grid.pitch == b.grid.pitch &&
           (a.grid.inkCells == b.grid.inkCells || a.score.glyphWindows == b.score.glyphWindows);
}

Pair bestPair(const std::vector<const ScoredAxis*>& rows, const std::vector<const ScoredAxis*>& columns) {
    Pair best;
    for (const ScoredAxis* r : rows)
        for (const ScoredAxis* c : columns) {
            const Pair p = pairOf(*r, *c);
            if (best.rows == nullptr || p.cost < best.cost) best = p;
        }
    return best;
}

void keepCloser(RunnerUp& runnerUp, const ScoredAxis& axis, double margin) {
    if (runnerUp.found && margin >= runnerUp.margin) return;
    runnerUp = {true, axis, margin};
}

void noteRunnersUp(GridDecision& d, const Pair& chosen, const std::vector<const ScoredAxis*>& rows,
                   const std::vector<const ScoredAxis*>& columns) {
    for (const ScoredAxis* r : rows)
        for (const ScoredAxis* c : columns) {
            const double margin = pairOf(*r, *c).cost - chosen.cost;
            if (!writesAlike(*r, *chosen.rows)) keepCloser(d.rowsRunnerUp, *r, margin);
            if (!writesAlike(*c, *chosen.columns)) keepCloser(d.columnsRunnerUp, *c, margin);
        }
}

std::string percentOf(double share) { return std::to_string(static_cast<int64_t>(std::lround(100 * share))) + " %"; }

}  // namespace

std::vector<ScoredAxis> scoreCandidates(const ScoreAxis& axis, const std::vector<AxisCandidate>& candidates) {
    std::vector<ScoredAxis> scored;
    for (const AxisCandidate& c : candidates) {
        const AxisScore s = scoreAxisGrid(axis, c.grid);
        scored.push_back({c.grid, s, s.total(), c.fromRules});
    }
    return scored;
}

bool explainsTheInk(const ScoredAxis& s) {
    // A glyph here and there: a share of the weight, or on a small sheet,
    // where one pair that touches weighs more, two pieces at most; on a
    // long strip, a piece in kGlyphsATouch glyph windows. The cut share
    // alone would let windows too wide pass, as they cut fewer edges.
    const bool fewCut = s.score.cut < 0.05 ||
                        (s.score.cut < kTouchingShare &&
                         (s.score.cutPieces <= 2 || kGlyphsATouch * s.score.cutPieces <= s.score.glyphWindows));
    // A glyph of two marks side by side (a double quote) falls in two
    // parts in its window: one such window among a few is that glyph.
    const bool fewSplit = s.score.splitShare < 0.1 || (s.score.splitWindows == 1 && s.score.glyphWindows >= kGlyphsASplit);
    return s.grid.inkCells >= 2 && fewCut && fewSplit && s.score.outside < 0.1;
}

GridDecision decideGrid(const std::vector<ScoredAxis>& rows, const std::vector<ScoredAxis>& columns) {
    GridDecision d;
    if (rows.empty() || columns.empty()) return d;
    // Every pairing competes with the rules' own grid (in the directions
    // where they found one), which stands unless beaten clearly.
    const std::vector<const ScoredAxis*> rowList = contenders(rows, false), columnList = contenders(columns, false);
    Pair chosen = bestPair(rowList, columnList);
    const Pair rules = bestPair(contenders(rows, true), contenders(columns, true));
    if (rules.cost - chosen.cost <= kClearMargin) chosen = rules;
    d.rows = *chosen.rows;
    d.columns = *chosen.columns;
    d.rowsOverruled = !chosen.rows->fromRules;
    d.columnsOverruled = !chosen.columns->fromRules;
    noteRunnersUp(d, chosen, rowList, columnList);
    d.rowsClose = d.rowsOverruled && d.rowsRunnerUp.found && d.rowsRunnerUp.margin <= kClearMargin;
    d.columnsClose = d.columnsOverruled && d.columnsRunnerUp.found && d.columnsRunnerUp.margin <= kClearMargin;
    return d;
}

std::string whyItLost(const ScoredAxis& loser, bool rows) {
    const AxisGrid& g = loser.grid;
    const AxisScore& s = loser.score;
    const std::string grid = std::to_string(g.count) + (rows ? " row" : " column") + (g.count == 1 ? "" : "s") + " at a " +
                             (rows ? "vertical" : "horizontal") + " pitch of " + std::to_string(g.pitch);
    const double terms[] = {s.cutCost(),           kOutsideWeight * s.outside,     kSplitWeight * s.split,
                            kEdgeWeight * s.edges, kPlacementWeight * s.placement, kInnerGapWeight * s.innerGap,
                            kRepeatWeight * s.repeat};
    const size_t worst = static_cast<size_t>(std::max_element(std::begin(terms), std::end(terms)) - std::begin(terms));
    if (terms[worst] <= 0) return grid + " would explain the sheet nearly as well";
    switch (worst) {
        case 0:
            return grid + " would cut " + std::to_string(s.cutPieces) +
                   (s.cutPieces == 1 ? " piece" : " pieces") + " of glyph ink in two";
        case 1: return grid + " would leave " + percentOf(s.outside) + " of the glyph ink outside its windows";
        case 2:
            return grid + " would put two glyphs, or the halves of one, in " + std::to_string(s.splitWindows) +
                   (s.splitWindows == 1 ? " window" : " windows");
        case 3: return grid + " would run its cell edges through the glyphs";
        case 4: return grid + " would place the glyphs unalike in their cells";
        case 5:
            return grid + " would hold two " + (rows ? "glyph rows" : "glyphs side by side") +
                   " that touch in each window";
        default: return grid + " would hold glyph rows alike, one above the other, in each window";
    }
}

bool dominates(const ScoredAxis& chosen, const ScoredAxis& rules) {
    const AxisScore &a = chosen.score, &b = rules.score;
    return a.cut <= b.cut && a.outside <= b.outside && a.leftOut <= b.leftOut && a.split <= b.split &&
           a.innerGap <= b.innerGap && a.repeat <= b.repeat && a.placement <= b.placement;
}

bool rulesAtFault(const AxisScore& s) {
    return s.cutCost() + kSplitWeight * s.split + kInnerGapWeight * s.innerGap >= kFaultCost ||
           s.leftOut >= kGlyphsLeftOut;
}

bool pastTheSheet(const AxisGrid& g, int64_t lines) {
    return g.found && (g.start < 0 || g.end() > lines);
}

bool outgrownRulesStand(GridDecision& d, int64_t down, int64_t across) {
    bool any = false;
    for (const bool rows : {true, false}) {
        const ScoredAxis& kept = rows ? d.rows : d.columns;
        const RunnerUp& rival = rows ? d.rowsRunnerUp : d.columnsRunnerUp;
        const int64_t lines = rows ? down : across;
        if (!kept.fromRules || !rival.found || rival.margin >= 0 || !pastTheSheet(kept.grid, lines) ||
            pastTheSheet(rival.axis.grid, lines) || !explainsTheInk(rival.axis))
            continue;
        (rows ? d.rowsClose : d.columnsClose) = true;
        any = true;
    }
    return any;
}
