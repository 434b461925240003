// The standard dialogs: file open and save, colour, input box. Each returns nullopt when the
// user cancels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct FileDialogRequest {
    std::string title;
    // Pairs of description and patterns, all joined by "|", the first pair shown first:
    // "Struttura(*.mur)|*.mur|Tutti i file(*.*)|*.*".
    std::string filter;
    std::filesystem::path initialFolder;
    std::string initialFile;  // a name or a whole path; may be a pattern such as "*.mur"
    // Without the point; the dialog appends it to a name typed without an extension.
    std::string defaultExtension;

    bool operator==(const FileDialogRequest&) const = default;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Open asks for an existing file; save asks before overwriting one.
    virtual std::optional<std::filesystem::path> Open(const FileDialogRequest& request) = 0;
    virtual std::optional<std::filesystem::path> Save(const FileDialogRequest& request) = 0;
};

class ColourDialog {
public:
    virtual ~ColourDialog() = default;
    // Colours as &HBBGGRR: red in the low byte, blue in the third. `initial` is preselected.
    virtual std::optional<int32_t> Choose(int32_t initial) = 0;
};

class InputBoxes {
public:
    virtual ~InputBoxes() = default;
    // One line of text; `initialText` is proposed in the box.
    virtual std::optional<std::string> Ask(const std::string& prompt, const std::string& title,
                                           const std::string& initialText) = 0;
};

}  // namespace platform
