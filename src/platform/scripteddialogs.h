// Test doubles of the file, colour and input dialogs: each records how it was opened and answers
// from a queue. With no answer queued a dialog is cancelled.
#pragma once

#include "platform/dialogs.h"
#include "platform/scriptedanswers.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FileDialogCall {
    enum class Kind { Open, Save };
    Kind kind;
    FileDialogRequest request;
};

// Open and save dialogs share one queue, taken in the order the dialogs appear.
class ScriptedFileDialogs : public FileDialogs {
public:
    // The name the user types; as the real dialog does, one without an extension gets the
    // request's default extension.
    void Answer(const std::filesystem::path& typed) { answers_.Push(typed); }
    void Cancel() { answers_.Push(std::nullopt); }

    std::optional<std::filesystem::path> Open(const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> Save(const FileDialogRequest& request) override;

    const std::vector<FileDialogCall>& Calls() const { return calls_; }
    std::size_t PendingAnswers() const { return answers_.Pending(); }

private:
    std::optional<std::filesystem::path> Respond(FileDialogCall::Kind kind, const FileDialogRequest& request);

    ScriptedAnswers<std::optional<std::filesystem::path>> answers_;
    std::vector<FileDialogCall> calls_;
};

class ScriptedColourDialog : public ColourDialog {
public:
    void Answer(int32_t colour) { answers_.Push(colour); }
    void Cancel() { answers_.Push(std::nullopt); }

    std::optional<int32_t> Choose(int32_t initial) override;

    // The preselected colour of every dialog shown.
    const std::vector<int32_t>& InitialColours() const { return initialColours_; }
    std::size_t PendingAnswers() const { return answers_.Pending(); }

private:
    ScriptedAnswers<std::optional<int32_t>> answers_;
    std::vector<int32_t> initialColours_;
};

struct InputBoxCall {
    std::string prompt;
    std::string title;
    std::string initialText;

    bool operator==(const InputBoxCall&) const = default;
};

class ScriptedInputBoxes : public InputBoxes {
public:
    void Answer(const std::string& text) { answers_.Push(text); }
    void Cancel() { answers_.Push(std::nullopt); }

    std::optional<std::string> Ask(const std::string& prompt, const std::string& title,
                                   const std::string& initialText) override;

    const std::vector<InputBoxCall>& Calls() const { return calls_; }
    std::size_t PendingAnswers() const { return answers_.Pending(); }

private:
    ScriptedAnswers<std::optional<std::string>> answers_;
    std::vector<InputBoxCall> calls_;
};

}  // namespace platform
