// The engine console's lines while the object lives, without their line
// ends.
#pragma once

#include <string>
#include <vector>

#include "engine/core/console.h"

// Installs its own console handler and puts the previous one back at the end of its life. The
// lines are shared by all captures, and a new capture clears them, so two should not be alive
// together.
class ConsoleCapture {
public:
    ConsoleCapture() : iOld(Vezaziz::ConsoleCallbackFunction(Collect)) { Lines().clear(); }
    ~ConsoleCapture() { Vezaziz::ConsoleCallbackFunction(iOld); }
    // A copy would restore the old handler a second time.
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // Static because the handler is a plain function with no object to write to.
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    bool Has(const std::string& text) const
    {
        for (const std::string& line : Lines())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    int Count(const std::string& text) const
    {
        // Counts matching lines, so a text found twice in one line counts once.
        int n = 0;
        for (const std::string& line : Lines())
            n += line.find(text) != std::string::npos;
        return n;
    }
    void Clear() { Lines().clear(); }

private:
    static void Collect(char const* line)
    {
        std::string text(line);
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        Lines().push_back(text);
    }

    Vezaziz::ConsoleHandler iOld;
};
