// The DXF viewer: one drawing with its menu and toolbar of view commands, shown modally on
// each plan the generator writes; its placement and toolbar layout kept in the settings.
#pragma once

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QMainWindow;

namespace plans {

class TavolaDxf;

class FrmVediDxf : public QDialog {
public:
    // The commands of the menu and the toolbar.
    static constexpr int32_t ZoomEstendi = 1021;
    static constexpr int32_t ZoomFinestra = 1024;
    static constexpr int32_t Pan = 1033;
    static constexpr int32_t ZoomPiu = 1025;
    static constexpr int32_t ZoomMeno = 1026;
    static constexpr int32_t ZoomPrecedente = 1027;
    static constexpr int32_t Help = 1029;
    static constexpr int32_t Esci = 1031;

    // Placement from the settings, the stored toolbar layout, the drawing `NomeFile` loaded
    // (a file that cannot be read is named in a box) and fitted; opens maximised.
    explicit FrmVediDxf(const std::string& NomeFile, QWidget* parent = nullptr);

    // The pictures of the viewer's commands.
    static std::vector<std::string> Immagini();

    // Runs command `id`; other identifiers do nothing, errors are ignored.
    void Comando(int32_t id);
    TavolaDxf& Tavola() const { return *tavola_; }

    // Stores the toolbar layout and, unless minimised, the placement.
    void done(int risultato) override;

private:
    void CreaComandi();

    std::string NomeFile;
    QMainWindow* barre_ = nullptr;
    TavolaDxf* tavola_ = nullptr;
};

}  // namespace plans
