// The static evaluation: PrepareEvaluation fixes the phase and both sides' attack strengths for a
// whole search and builds the dynamic piece-square tables from the static ones; EvaluatePosition adds
// four pattern terms to the incremental values, skipping those that cannot bring the score into the
// search window.
#pragma once

#include "engine/engineposition.h"

namespace orlo {

// Scores of positions that are not won by force stay strictly inside this bound, so that no static
// score is mistaken for a mate or for the search's no-value marker.
constexpr int kEvaluationBound = 899;

void PrepareEvaluation(EnginePosition& pos);
int EvaluatePosition(const EnginePosition& pos, int alpha, int beta);
// The incremental values and the tempo alone, for a search told to use no knowledge.
int MaterialEvaluation(const EnginePosition& pos);

int AdvisorShapeTerm(const EnginePosition& pos);
int PinTerm(const EnginePosition& pos);
int RookMobilityTerm(const EnginePosition& pos);
int KnightTrapTerm(const EnginePosition& pos);

// What PrepareEvaluation fixed for the running search.
struct EvaluationState {
    int phase;      // 66 with every piece on the board, down to 0
    int tempo;      // the side to move's bonus
    int redAttack;  // 10 x red's attack strength (0–8)
    int blackAttack;
    int hollowCannon[16];  // by rank index, scaled by the phase
    int smotheredKnight[16];
    int bottomCannonAgainstRed[16];  // by file, scaled by black's attack
    int bottomCannonAgainstBlack[16];
};
extern EvaluationState g_evaluation;

}  // namespace orlo
