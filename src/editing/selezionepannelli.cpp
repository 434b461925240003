/*
 * Builds the lists from which panels are picked and sets their Sel flags from the picks. An entry
 * is plain text: VociSelezione writes it and Corrisponde later matches it against each panel or
 * its storey. The panel list works by position instead, so RigheListaMuri and
 * SelezionaRigaListaMuri must walk storeys and panels in the same order. Only ApplicaSelezione
 * redraws the scene; after the other two selecting functions that is left to the caller.
 */
#include "editing/selezionepannelli.h"

#include "model/globals.h"
#include "model/materiali.h"
#include "model/quote.h"
#include "textio/numbers.h"
#include "view3d/schermovista.h"

#include <algorithm>

namespace editing {

namespace {

using textio::IntegerToText;

// Levels and thicknesses are compared as numbers read from the start of the entry, materials as
// exact text. The level comes from the storey, so one level entry matches every panel of that
// storey.
bool Corrisponde(CriterioSelezione criterio, const std::string& voce, const Cquota& quota, const Cpannello& pannello)
{
    switch (criterio) {
    case CriterioSelezione::Quota:
        return textio::LeadingNumber(voce) == quota.Quota;
    case CriterioSelezione::Materiale:
        return voce == pannello.mat;
    case CriterioSelezione::Spessore:
        return textio::LeadingNumber(voce) == pannello.spessore;
    }
    return false;
}

}  // namespace

std::string NomeCriterio(CriterioSelezione criterio)
{
    switch (criterio) {
    case CriterioSelezione::Quota:
        return "QUOTA";
    case CriterioSelezione::Materiale:
        return "MATERIALE";
    case CriterioSelezione::Spessore:
        return "SPESSORE";
    }
    return {};
}

std::vector<std::string> VociSelezione(CriterioSelezione criterio)
{
    std::vector<std::string> voci;
    // Materials come from the project's list, whether or not a panel uses them.
    if (criterio == CriterioSelezione::Materiale) {
        for (const auto& materiale : globals::Required(globals::MaterialiEdificio))
            voci.push_back(materiale->descr);
        return voci;
    }
    for (const auto& quota : globals::Required(globals::QuoteEdificio)) {
        if (criterio == CriterioSelezione::Quota) {
            voci.push_back(IntegerToText(quota->Quota));
            continue;
        }
        // Thicknesses are gathered across all storeys and added only when new: panels of 30, 25,
        // 30 give "30", "25".
        for (const auto& pannello : *quota->Muro) {
            const std::string voce = IntegerToText(pannello->spessore);
            if (std::find(voci.begin(), voci.end(), voce) == voci.end())
                voci.push_back(voce);
        }
    }
    return voci;
}

// Several entries add up, since a panel needs to match only one of them. Panels that match none
// keep their flag, so successive calls can extend or reduce a selection.
void ApplicaSelezione(CriterioSelezione criterio, const std::vector<std::string>& scelte, bool seleziona)
{
    for (const std::string& voce : scelte)
        for (const auto& quota : globals::Required(globals::QuoteEdificio))
            for (const auto& pannello : *quota->Muro)
                if (Corrisponde(criterio, voce, *quota, *pannello))
                    pannello->Sel = seleziona;
    OpenGL::DisegnaScena();
}

// Stops at the first panel with the key and leaves the flags of the others as they are.
bool SelezionaPannelloPerChiave(const std::string& chiave)
{
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            if (pannello->IDCHIAVE == chiave) {
                pannello->Sel = true;
                return true;
            }
    return false;
}

std::vector<std::vector<std::string>> RigheListaMuri()
{
    std::vector<std::vector<std::string>> righe;
    // Counts storeys from 1, including those without panels, so the number remains the storey's
    // position in the model.
    int32_t posizione = 0;
    for (const auto& quota : globals::Required(globals::QuoteEdificio)) {
        ++posizione;
        for (const auto& p : *quota->Muro)
            righe.push_back({IntegerToText(posizione), IntegerToText(quota->Quota), p->IDCHIAVE, p->ini, p->fin,
                             IntegerToText(p->spessore), p->mat, textio::SingleToText(p->Lunghezza()),
                             IntegerToText(p->dX)});
    }
    return righe;
}

void SelezionaRigaListaMuri(int riga)
{
    // Running index over all storeys: with 3 panels on the first storey and 2 on the second, row 3
    // is the first panel of the second. A negative row or one past the end selects nothing.
    int n = 0;
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            if (n++ == riga)
                pannello->Sel = true;
}

}  // namespace editing
