/*
 * Plays whole matches for each pairing of strategy and difficulty and sums them up as a text
 * table. PlayBalanceCell builds a fresh engine, lets Autoplay drive it until it asks to quit, and
 * folds what it recorded into a cell through BalanceCell::Add. BalanceTable then formats the
 * finished cells. The match state is static and shared by the whole process, so cells must run one
 * after another, with a reset before and after each.
 */
#include "app/balance.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "game/core/configs.h"
#include "game/core/game_manager.h"
#include "game/core/loading.h"
#include "game/match/score_helper.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/product.h"

namespace app {
namespace {

// Every frame is given this fixed step, so round lengths don't depend on how fast the machine runs
// the loop.
constexpr float kFrame = 1.0f / 60.0f;

// Gives 0 when nothing was counted, so an empty cell prints zeros instead of dividing by zero.
double Ratio(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

// The match state that outlives an engine, as a new process would find it.
void ResetMatchStatics() {
    game::ScoreHelper::OnReset();
    game::GameManager::IsPause = false;
    game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = false;
    game::GameManager::ResetCountShowRate();
    game::Loading::NextScene = game::Configs::MenuScene;
}

// A data folder of its own for one cell, removed afterwards.
struct ScratchDir {
    explicit ScratchDir(uint64_t seed) {
        std::random_device entropy;
        // The random part keeps two runs with the same seed out of each other's folder. It goes
        // into the name only, not into the matches.
        path = std::filesystem::temp_directory_path() /
               ("hh-balance-" + std::to_string(seed) + "-" + std::to_string(entropy()));
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() {
        // With an error code remove_all reports a failed removal instead of throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// Seed 1 with strategy value 2 and difficulty value 1 gives 1000003 + 32 + 1 = 1000036. Pairs stay
// distinct while difficulty values are below 16. The hero and the match count don't enter, so
// changing them keeps the seed.
uint64_t CellSeed(uint64_t seed, Strategy strategy, game::ComputerMode difficulty) {
    return seed * 1000003u + static_cast<uint64_t>(strategy) * 16u + static_cast<uint64_t>(difficulty);
}

// "heroes/p03_avatar" reads p03.
std::string HeroLabel(const std::string& avatar) {
    const size_t slash = avatar.rfind('/');
    std::string label = slash == std::string::npos ? avatar : avatar.substr(slash + 1);
    // Cuts at the first underscore after the last slash; a name left empty becomes "?".
    if (const size_t cut = label.find('_'); cut != std::string::npos) label.resize(cut);
    return label.empty() ? "?" : label;
}

}  // namespace

void BalanceCell::Add(const std::vector<Autoplay::Result>& results, const std::vector<Autoplay::Point>& points,
                      const std::vector<double>& roundSeconds) {
    // A match cut short (stuck) scored points but has no result: its points stay out, so the
    // free-point share is of the finished matches' points alone.
    size_t finishedPoints = 0;
    for (const Autoplay::Result& r : results) {
        // Results of 5:3 and 5:4 make 17 points. A stuck match ends the run, so its points come
        // last and the first 17 are those of the finished matches.
        finishedPoints += static_cast<size_t>(r.blue + r.red);
        ++matches;
        const bool won = r.blue > r.red;
        wins += won ? 1 : 0;
        humanPoints += r.blue;
        Tally& hero = byHero[HeroLabel(r.blueAvatar)];
        ++hero.matches;
        hero.wins += won ? 1 : 0;
    }
    for (size_t i = 0; i < std::min(points.size(), finishedPoints); ++i)
        if (points[i].blueScored && !points[i].loserWasHit) ++freePoints;
    // Not trimmed like the points: rounds scored in a stuck match count towards the median and the
    // longest round.
    rounds.insert(rounds.end(), roundSeconds.begin(), roundSeconds.end());
}

double BalanceCell::WinRate() const { return Ratio(wins, matches); }
double BalanceCell::PointsPerMatch() const { return Ratio(humanPoints, matches); }
// A share of the human's own points, not of all points played.
double BalanceCell::FreePointShare() const { return Ratio(freePoints, humanPoints); }
double BalanceCell::LongestRound() const {
    return rounds.empty() ? 0 : *std::max_element(rounds.begin(), rounds.end());
}

double BalanceCell::MedianRound() const {
    if (rounds.empty()) return 0;
    std::vector<double> sorted = rounds;
    std::sort(sorted.begin(), sorted.end());
    const size_t mid = sorted.size() / 2;
    // An even count averages the middle two: 1, 2, 3 and 10 give 2.5. This differs from
    // Autoplay::RoundSummary, which picks one entry.
    return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

BalanceCell PlayBalanceCell(Strategy strategy, game::ComputerMode difficulty, int matches, uint64_t seed,
                            std::optional<game::EntityType> hero) {
    const uint64_t cellSeed = CellSeed(seed, strategy, difficulty);
    BalanceCell cell;
    cell.strategy = strategy;
    cell.difficulty = difficulty;
    // Declared outside the engine's block, so the folder is removed only after the engine and its
    // services are gone.
    ScratchDir dir(cellSeed);
    ResetMatchStatics();
    {
        engine::Services services = engine::MakeTestServices(dir.path.string(), cellSeed);
        engine::Engine engine(services);
        game::UseGameArt(engine);
        game::RegisterGameScenes(engine);
        engine.LoadSceneImmediately(game::Configs::Loading);
        std::FILE* sink = std::tmpfile();
        {
            // The inner block ends Autoplay before its output file is closed and before the engine
            // it refers to is destroyed.
            Autoplay autoplay(engine, AutoplayMode::P1, matches, cellSeed, sink);
            autoplay.SetStrategy(strategy);
            autoplay.HoldDifficulty(difficulty);
            if (hero) autoplay.PlayAs(*hero);
            autoplay.Install();
            // Autoplay quits when its matches are done or one of them is stuck.
            while (!engine.QuitRequested()) engine.Frame(kFrame);
            cell.stuck = autoplay.Stuck();
            // Must be read inside this block, as the lists belong to autoplay.
            cell.Add(autoplay.Results(), autoplay.Points(), autoplay.RoundSeconds());
        }
        if (sink) std::fclose(sink);
    }
    ResetMatchStatics();
    return cell;
}

std::vector<BalanceCell> PlayBalance(const BalancePlan& plan) {
    std::vector<BalanceCell> cells;
    for (Strategy strategy : plan.strategies)
        for (game::ComputerMode difficulty : plan.difficulties)
            cells.push_back(PlayBalanceCell(strategy, difficulty, plan.matches, plan.seed, plan.hero));
    return cells;
}

std::string BalanceTable(const std::vector<BalanceCell>& cells) {
    std::string out =
        "strategy difficulty matches  win%  points/match  median-round-s  longest-round-s  free-points%\n";
    char line[200];
    // Ordered maps, so heroes print by name and difficulties by value, whatever the order of the
    // cells.
    std::map<std::string, std::map<game::ComputerMode, BalanceCell::Tally>> heroes;
    for (const BalanceCell& c : cells) {
        std::snprintf(line, sizeof line, "%-8s %-10s %7d %5.1f %13.2f %15.1f %16.1f %13.1f%s\n",
                      StrategyName(c.strategy), DifficultyName(c.difficulty), c.matches, 100 * c.WinRate(),
                      c.PointsPerMatch(), c.MedianRound(), c.LongestRound(), 100 * c.FreePointShare(),
                      c.stuck ? "  (a match stuck)" : "");
        out += line;
        if (c.strategy != Strategy::Bot) continue;
        for (const auto& [hero, tally] : c.byHero) {
            // Adds up, so several bot cells of one difficulty share a single figure.
            BalanceCell::Tally& sum = heroes[hero][c.difficulty];
            sum.matches += tally.matches;
            sum.wins += tally.wins;
        }
    }
    if (heroes.empty()) return out;
    out += "bot win% by the human's hero (matches):\n";
    for (const auto& [hero, byDifficulty] : heroes) {
        out += hero;
        for (const auto& [difficulty, tally] : byDifficulty) {
            // 3 wins in 4 matches print as 75.0 (4).
            std::snprintf(line, sizeof line, "  %s %5.1f (%d)", DifficultyName(difficulty),
                          100 * Ratio(tally.wins, tally.matches), tally.matches);
            out += line;
        }
        out += "\n";
    }
    return out;
}

}  // namespace app
