// The answer queue of the scripted dialogs: a test queues the user's answers in advance and each
// dialog takes the next one.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace platform {

template <class Answer>
class ScriptedAnswers {
public:
    void Push(Answer answer) { queue_.push_back(std::move(answer)); }

    // The oldest answer queued, or nullopt when none is left.
    std::optional<Answer> Take()
    {
        if (queue_.empty())
            return std::nullopt;
        Answer answer = std::move(queue_.front());
        queue_.pop_front();
        return answer;
    }

    // Answers queued but not yet taken: a test that ends with some left asked too few questions.
    std::size_t Pending() const { return queue_.size(); }

private:
    std::deque<Answer> queue_;
};

}  // namespace platform
