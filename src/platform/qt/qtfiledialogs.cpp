#include "platform/qt/qtfiledialogs.h"

#include "platform/qt/qttext.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>

#include <stdexcept>
#include <string>

namespace platform::qt {

namespace {

bool IsPattern(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// Qt's list `elenco` of the dialog named by its caption `didascalia`, as a screen reader names a
// list here; Qt leaves it without, and the reader reads the entry it shows. A Qt whose dialog
// lacks either is one this program was not built for.
void NominaElenco(QFileDialog& dialog, const char* didascalia, const char* elenco)
{
    auto* etichetta = dialog.findChild<QLabel*>(QString::fromLatin1(didascalia));
    auto* lista = dialog.findChild<QComboBox*>(QString::fromLatin1(elenco));
    if (!etichetta || !lista)
        throw std::logic_error(std::string("Il dialogo dei file di Qt non ha ") + didascalia + " e " + elenco);
    etichetta->setBuddy(lista);
}

std::optional<std::filesystem::path> Run(const FileDialogRequest& request, FileDialogKind kind)
{
    auto dialog = CreateFileDialog(request, kind);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog->selectedFiles().front().toStdString());
}

}  // namespace

QStringList NameFilters(const std::string& filter)
{
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (patterns == QStringLiteral("*.*"))
            patterns = QStringLiteral("*");
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

std::unique_ptr<QFileDialog> CreateFileDialog(const FileDialogRequest& request, FileDialogKind kind)
{
    auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow(), ToQString(request.title));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The list of file types shows each one as the program names it, its patterns already in it.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(kind == FileDialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(kind == FileDialogKind::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilters(NameFilters(request.filter));
    dialog->setDefaultSuffix(ToQString(request.defaultExtension));
    NominaElenco(*dialog, "lookInLabel", "lookInCombo");
    NominaElenco(*dialog, "fileTypeLabel", "fileTypeCombo");

    std::filesystem::path folder = request.initialFolder;
    if (!request.initialFile.empty() && !IsPattern(request.initialFile)) {
        const std::filesystem::path initial(request.initialFile);
        if (initial.has_parent_path())
            folder = initial.parent_path();
        dialog->selectFile(ToQString(initial.filename().string()));
    }
    if (!folder.empty())
        dialog->setDirectory(ToQString(folder.string()));
    return dialog;
}

std::optional<std::filesystem::path> QtFileDialogs::Open(const FileDialogRequest& request)
{
    return Run(request, FileDialogKind::Open);
}

std::optional<std::filesystem::path> QtFileDialogs::Save(const FileDialogRequest& request)
{
    return Run(request, FileDialogKind::Save);
}

}  // namespace platform::qt
