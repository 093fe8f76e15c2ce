/*
 * Turns the text of a plan into a list of steps, stopping at the first line it cannot read.
 * ReadPlan walks the lines and passes each one that is neither blank nor a comment to ReadStep,
 * which cuts off the limit, settles the kind and name, then checks how many numbers are left
 * against what that kind allows.
 */
#include "tests/tools/route/route_plan.h"

#include <sstream>

namespace route {

namespace {

struct Form {
    const char* word;
    Step::Kind kind;
    // 0 or 1, since ReadStep takes a single word as the name.
    int names;  // words before the numbers
    int least, most;  // numbers
};

constexpr Form kForms[] = {
    {"wait", Step::wait, 0, 1, 1},     {"tap", Step::tap, 1, 0, 1},     {"click", Step::click, 0, 2, 2},
    {"walk", Step::walk, 0, 2, 3},     {"run", Step::run, 0, 2, 3},     {"meet", Step::meet, 1, 0, 1},   {"face", Step::face, 1, 0, 0},
    {"turn", Step::turn, 0, 2, 2},     {"choose", Step::choose, 0, 3, 3}, {"leave", Step::leave, 0, 0, 0}, {"take", Step::take, 1, 0, 0},
    {"mark", Step::mark, 1, 0, 0},     {"end", Step::end, 0, 0, 0},     {"wander", Step::wander, 0, 2, 2},
};

// The eof test refuses a word with something left after its number: "4x" yields 4 but stops at the
// x.
bool ReadNumber(const std::string& word, float& value)
{
    std::istringstream number(word);
    return static_cast<bool>(number >> value) && number.eof();
}

bool ReadStep(const std::string& line, Step& step)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    // The limit is cut off first so that its number is not counted among the step's own. In "walk
    // 1 2 within" the word is not second to last, so it stays, is taken as a third number and
    // fails in ReadNumber.
    const bool limited = words.size() >= 3 && words[words.size() - 2] == "within";
    if (limited) {
        float within = 0.0f;
        if (!ReadNumber(words.back(), within) || within < 1.0f)
            return false;
        step.within = static_cast<long>(within);
        words.resize(words.size() - 2);
    }
    if (words.empty())
        return false;
    std::size_t next = 1;
    int least = 0, most = 0;
    if (words[0] == "until") {
        step.kind = Step::until;
        if (words.size() < 2)
            return false;
        const std::string& what = words[1];
        const bool counted = what == "sequence" || what == "episode" || what == "mission";
        if (what == "decor" || what == "var" || what == "has" || what == "lacks") {
            if (words.size() < 3)
                return false;
            step.name = what + " " + words[2];
            next = 3;
        } else if (counted || what == "free" || what == "subjects" || what == "play" || what == "still") {
            step.name = what;
            next = 2;
        } else {
            return false;
        }
        // The conditional applies to the whole "or": one number for a counted condition or a var,
        // none for the others.
        least = most = counted || what == "var" ? 1 : 0;
    } else {
        const Form* form = nullptr;
        for (const Form& f : kForms)
            if (words[0] == f.word)
                form = &f;
        if (form == nullptr)
            return false;
        step.kind = form->kind;
        if (form->names > 0) {
            if (words.size() < 2)
                return false;
            step.name = words[1];
            next = 2;
        }
        least = form->least;
        most = form->most;
    }
    const int numbers = static_cast<int>(words.size() - next);
    if (numbers < least || numbers > most)
        return false;
    for (std::size_t i = next; i < words.size(); ++i) {
        float v = 0.0f;
        if (!ReadNumber(words[i], v))
            return false;
        step.values.push_back(v);
    }
    // A wander lasts its frames.
    if (step.kind == Step::wander && (step.values[0] < 0.0f || step.values[1] < 1.0f))
        return false;
    if (step.kind == Step::wander && !limited)
        step.within = static_cast<long>(step.values[1]);
    return true;
}

} // namespace

bool ReadPlan(std::istream& in, std::vector<Step>& steps, std::string& error)
{
    steps.clear();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without this a line holding only a carriage return would not pass for blank and would be
        // refused as a step.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        Step step;
        step.line = number;
        step.text = line.substr(start);
        if (!ReadStep(line, step)) {
            // The steps read before the bad line stay in the list.
            error = "line " + std::to_string(number) + ": " + line;
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

} // namespace route
