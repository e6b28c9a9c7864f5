#pragma once

#include <functional>

// Where sound cues run: each on a worker thread of its own in the game, on threads of control
// in virtual time in tests.
namespace ui {

class CueExecutor {
public:
    virtual ~CueExecutor() = default;
    // Starts the cue at once, beside the caller, and returns. A cue that cannot be started is
    // dropped without a word.
    virtual void start(std::function<void()> cue) = 0;
    // Returns once every cue started so far has finished.
    virtual void drain() = 0;
};

} // namespace ui
