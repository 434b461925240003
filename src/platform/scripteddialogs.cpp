/*
 * Each scripted dialog records its call first and then takes one answer from its queue, so the
 * record is complete even when no answer was queued. Open and Save meet in Respond, which also
 * completes the file name. The answers pass through TakeOrCancel.
 */
#include "platform/scripteddialogs.h"

namespace platform {

namespace {

// The cancelled dialogs and the dialogs without a queued answer give the same nullopt.
template <class Answer>
std::optional<Answer> TakeOrCancel(ScriptedAnswers<std::optional<Answer>>& answers)
{
    // Take returns an optional inside an optional: the outer one is empty when the queue is, the
    // inner one when a cancel was queued. value_or flattens the two.
    return answers.Take().value_or(std::nullopt);
}

}  // namespace

std::optional<std::filesystem::path> ScriptedFileDialogs::Open(const FileDialogRequest& request)
{
    return Respond(FileDialogCall::Kind::Open, request);
}

std::optional<std::filesystem::path> ScriptedFileDialogs::Save(const FileDialogRequest& request)
{
    return Respond(FileDialogCall::Kind::Save, request);
}

std::optional<std::filesystem::path> ScriptedFileDialogs::Respond(FileDialogCall::Kind kind,
                                                                  const FileDialogRequest& request)
{
    calls_.push_back({kind, request});
    std::optional<std::filesystem::path> chosen = TakeOrCancel(answers_);
    // The extension is held without its dot: with "txt", "report" becomes "report.txt" and
    // "report.dat" stays as typed.
    if (chosen && !chosen->has_extension() && !request.defaultExtension.empty())
        *chosen += "." + request.defaultExtension;
    return chosen;
}

std::optional<int32_t> ScriptedColourDialog::Choose(int32_t initial)
{
    initialColours_.push_back(initial);
    return TakeOrCancel(answers_);
}

std::optional<std::string> ScriptedInputBoxes::Ask(const std::string& prompt, const std::string& title,
                                                   const std::string& initialText)
{
    calls_.push_back({prompt, title, initialText});
    return TakeOrCancel(answers_);
}

}  // namespace platform
