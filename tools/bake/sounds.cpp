/*
 * Turns tables of rows into one job for each name that ends in `.mp3`. All tables are read before
 * any sound is worked out, so a row may use one that stands later or in another table.
 * `Rows::sound` reads a row clause by clause, follows its references and gathers the text of
 * everything it draws on as the recipe. The layers hold functions that make audio, so nothing is
 * heard or mixed until a job runs.
 */
#include "bake/sounds.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "bake/files.h"
#include "bake/mix.h"

namespace bake {
namespace {

// Commas separate the names and semicolons the clauses. The table's path is kept because tunes are
// found relative to it.
struct Row {
    fs::path table;
    std::string place;
    Words names;
    Words clauses;
};

std::vector<Row> readTable(const fs::path& table, Plan& plan) {
    std::vector<Row> rows;
    std::istringstream lines(readFile(table));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string place = fmt::format("{}:{}", table.string(), ++number);
        if (trimmed(line).empty() || trimmed(line).starts_with('#')) continue;
        // A line that starts with a blank adds clauses to the row above: `drip: sine 1 440` and
        // then an indented `level 3dB` make one row of two clauses.
        const bool continues = line.starts_with(' ') || line.starts_with('\t');
        const size_t colon = line.find(':');
        // A continuation needs a row above it, and any other line needs a colon. Only the first
        // colon divides, so clauses may hold more.
        if (continues ? rows.empty() : colon == std::string::npos) {
            plan.errors.push_back(place + ": a row starts with its names and a colon");
            continue;
        }
        if (!continues) rows.push_back({table, place, split(line.substr(0, colon), ','), {}});
        for (const std::string& clause : split(continues ? line : line.substr(colon + 1), ';')) {
            rows.back().clauses.push_back(clause);
        }
    }
    return rows;
}

/// A clause of a row, read word by word from the left.
class Clause {
public:
    explicit Clause(const std::string& text) : left(text) {}

    std::string peek() const { return left.substr(0, left.find(' ')); }
    const std::string& rest() const { return left; }
    // A level such as `3dB` also passes, so callers that accept both must check the ending.
    bool atTime() const { return !left.empty() && (std::isdigit(left[0]) || left[0] == '.'); }

    std::string word() {
        const std::string first = peek();
        if (first.empty()) fail("a clause ends too early");
        left = trimmed(left.substr(first.size()));
        return first;
    }

    // Reads the word only if it matches; otherwise the clause is left as it was for the next test.
    bool take(const std::string& keyword) { return peek() == keyword && !word().empty(); }

    double number(const std::string& unit = "") {
        const std::string text = word();
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // What follows the digits must be exactly the unit: for "dB", `3dB` passes, while `3` and
        // `3s` fail.
        if (end == text.c_str() || end != unit) fail("expected a number like 3{}, not \"{}\"", unit, text);
        // Only numbers with a unit may be negative, so levels can go below zero but times and
        // counts cannot.
        if (value < 0 && unit.empty()) fail("{} is negative", text);
        return value;
    }

private:
    std::string left;
};

/// A line of ABC notes as a tune in which a plain note lasts a tenth of a second.
std::string jingle(const std::string& program, const std::string& notes) {
    // At 150 quarters a minute a quarter lasts 0.4 seconds and a sixteenth 0.1. The closing rest
    // of 1.6 seconds gives the last note time to ring out.
    return fmt::format("X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI program {}\n{} z16\n", program, notes);
}

/// The rows of all tables, by name.
class Rows {
public:
    void add(const std::string& name, const Row& row) {
        const auto [first, isNew] = rows.emplace(name, row);
        if (!isNew) fail("already defined at {}", first->second.place);
    }

    /// `users` are the rows that are waiting for this one.
    Sound sound(const std::string& name, std::set<std::string> users = {}) const {
        if (!rows.contains(name)) fail("no row is called \"{}\"", name);
        // `users` is passed by value, so it holds only the path down to this row. Two layers may
        // use the same row, but a row that leads back to itself is caught.
        if (!users.insert(name).second) fail("\"{}\" is made from itself", name);
        const Row& row = rows.at(name);
        Sound result;
        for (const std::string& text : row.clauses) {
            Clause clause(text);
            if (clause.take("same")) {
                // `same` replaces the whole result, layers, loop and level, and would discard
                // earlier clauses. The recipe is empty only before the first clause. Later clauses
                // add layers to the copy or override its loop and level.
                if (!result.recipe.empty()) fail("\"same\" must come first");
                result = sound(clause.rest(), users);
            } else if (clause.take("loop")) {
                result.loopSeconds = clause.number();
            } else if (clause.take("level")) {
                result.decibels = clause.number("dB");
            } else {
                result.layers.push_back(layer(clause, row, users, result.recipe));
            }
            result.recipe += text + '\n';
        }
        if (result.layers.empty()) fail("the row has no layer");
        return result;
    }

private:
    /// Adds the text of any other row or tune that the layer draws on, and the voice that speaks, to `recipe`.
    Layer layer(Clause& clause, const Row& row, const std::set<std::string>& users, std::string& recipe) const {
        Layer result;
        // A layer is read in a fixed order: when it plays, its level, then its source. `at 0 0.5 1
        // -6dB use drip` plays `drip` three times with a peak of -6 dB.
        if (clause.take("at")) {
            result.hits = {{.time = clause.number()}};
            while (clause.atTime() && !clause.peek().ends_with("dB")) result.hits.push_back({.time = clause.number()});
        } else if (clause.take("scatter")) {
            const int count = static_cast<int>(clause.number());
            result.hits = scatter(count, clause.number());
        }
        if (clause.peek().ends_with("dB")) result.decibels = clause.number("dB");

        if (clause.take("use")) {
            const Sound used = sound(clause.rest(), users);
            recipe += used.recipe;
            // The used row is mixed in full, loop or trimming included. Its own `level` makes no
            // difference here, because `mix` scales each layer by its peak.
            result.source = [used] { return mix(used); };
        } else if (clause.take("tune")) {
            const std::string abc = readFile(row.table.parent_path() / clause.rest());
            // The clause only names the file, so the tune itself must go into the recipe for an
            // edit to be noticed.
            recipe += abc;
            result.source = [abc] { return perform(abc); };
        } else if (clause.take("notes")) {
            const std::string program = clause.word();
            // The notes stand in the clause, which `sound` adds to the recipe anyway.
            result.source = [abc = jingle(program, clause.rest())] { return perform(abc); };
        } else if (clause.take("say")) {
            recipe += kVoiceSettings + '\n' + kVoiceEffects + '\n';
            result.source = [text = clause.rest()] { return speak(text); };
        } else {
            result.source = wave(clause);
        }
        return result;
    }

    static std::function<Samples()> wave(Clause& clause) {
        static const std::set<std::string> kTones = {"sine", "triangle", "square", "sawtooth"};
        static const std::set<std::string> kNoises = {"whitenoise", "pinknoise", "brownnoise"};
        const std::string kind = clause.word();
        // This is the last choice, so a misspelt keyword of any kind ends up here.
        if (!kTones.contains(kind) && !kNoises.contains(kind)) fail("unknown word \"{}\"", kind);
        const double seconds = clause.number();
        if (seconds == 0) fail("a {} needs a length", kind);
        // `sine 0.5 440 decay` gives half a second at frequency "440" with the effect `decay`; for
        // a noise, the effects follow the length directly.
        const std::string frequency = kTones.contains(kind) ? clause.word() : "";
        // Captures copies, since the clause is gone when the function is called.
        return [=, effects = split(clause.rest(), ' ')] { return synthesize(kind, seconds, frequency, effects); };
    }

    std::map<std::string, Row> rows;
};

}  // namespace

void planSounds(const fs::path& folder, Plan& plan) {
    Rows rows;
    std::vector<Job> outputs;
    for (const fs::path& table : filesIn(folder, ".txt")) {
        for (const Row& row : readTable(table, plan)) {
            for (const std::string& name : row.names) {
                plan.attempt(row.place + ": " + name, [&] {
                    // Throws for a name already taken, before an output is noted, so a duplicate
                    // makes no second job.
                    rows.add(name, row);
                    // Other names are only building blocks for rows that refer to them.
                    if (name.ends_with(".mp3")) outputs.push_back({name, row.place, {}, {}});
                });
            }
        }
    }
    for (Job& job : outputs) {
        plan.attempt(job.origin + ": " + job.name, [&] {
            const Sound sound = rows.sound(job.name);
            job.recipe = sound.recipe;
            // Holds the sound itself and not `rows`, which no longer exists when the job runs.
            job.make = [sound](const fs::path& file) { writeMp3(mix(sound), file); };
            plan.jobs.push_back(job);
        });
    }
}

}  // namespace bake
