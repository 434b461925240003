// File open and save dialogs on QFileDialog.
#pragma once

#include "platform/dialogs.h"

#include <QStringList>

#include <memory>
#include <string>

class QFileDialog;

namespace platform::qt {

// "Struttura(*.mur)|*.mur|Tutti i file(*.*)|*.*" as Qt name filters:
// "Struttura(*.mur) (*.mur)" and "Tutti i file(*.*) (*)". On Linux "*.*" would skip names
// without a point, so it becomes "*".
QStringList NameFilters(const std::string& filter);

enum class FileDialogKind { Open, Save };

// The dialog for `request`, built but not shown.
std::unique_ptr<QFileDialog> CreateFileDialog(const FileDialogRequest& request, FileDialogKind kind);

class QtFileDialogs : public FileDialogs {
public:
    std::optional<std::filesystem::path> Open(const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> Save(const FileDialogRequest& request) override;
};

}  // namespace platform::qt
