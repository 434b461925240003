// Fixture of the material tests: the file-set fixture whose program folder also holds the
// shipped strength tables, a project material list and editors opened on it.
#pragma once

#include "ambienteprogetto.h"
#include "materials/editormateriale.h"
#include "materials/listamateriali.h"

#include <memory>
#include <string>
#include <vector>

class AmbienteMateriali : public AmbienteProgetto {
protected:
    void SetUp() override;

    // A new editor on `lista` under the code edition, loaded: for a new material, or for
    // editing `descrizione`.
    std::unique_ptr<materials::EditorMateriale> Editor(Normativa decreto);
    std::unique_ptr<materials::EditorMateriale> EditorModifica(Normativa decreto, const std::string& descrizione);

    // The archive file of the program folder with these materials, in the current layout.
    void ScriviArchivio(const char* nome, const std::vector<Cmateriale>& materiali) const;
    std::vector<std::string> NomiInArchivio(const char* nome) const;

    materials::ListaMateriali lista;
};

// A new-masonry material of the 2008 code with its name and fk.
Cmateriale MaterialeNuovo(const std::string& descr, float fk);
