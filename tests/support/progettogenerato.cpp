/*
 * Fills the global model with a building whose size comes from three counts, using fixed formulas
 * so that equal arguments give equal projects. Material, nodes, load set, load cases and condition
 * go in first, then the storeys with panels that refer to them by name or number. The second
 * builder runs the first and then overwrites texts and a few numbers, an order it needs because
 * the first one resets the model.
 */
#include "progettogenerato.h"

#include "datiedificio.h"
#include "model/carichi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/setcarichi.h"
#include "model/sisma.h"

#include <string>

void CostruisciProgettoGenerato(int quote, int pannelliPerQuota, int carichiPerPannello)
{
    globals::InizializzaModello();
    globals::TitoloOpera = "Edificio generato";
    AggiungiMattoniPieni("Muratura A");
    // One node more than the panels, since panel p runs from node p to p + 1. Y climbs by 12.5 and
    // falls back every seven nodes: n = 6 gives 75, n = 7 gives 0.
    for (int n = 0; n <= pannelliPerQuota; ++n)
        globals::NodiEdificio->Add(350.0f * n, 12.5f * (n % 7), 0, true, false, "", 0);
    globals::ElencoSetCarico->Add("Set generato");
    // Eight cases, matching the `c % 8 + 1` that picks one for each applied load below.
    for (int k = 0; k < 8; ++k)
        globals::CarichiBase->Add("Carico " + std::to_string(k + 1), 3, 300 + k, 0, 300 + k, 1, 2.5f, 1, 1,
                                  static_cast<int16_t>(k));
    globals::CondizioniCarico->Add("SLU", 1.3f, 1.5f, 1.5f, 1.5f, 0, 0, 0, 0, "STU", "SLU");
    for (int q = 1; q <= quote; ++q) {
        Cquota& quota = PianoOgni300(q);
        for (int p = 1; p <= pannelliPerQuota; ++p) {
            // Panels 3, 6, 9 and so on get an opening; the others pass zero for its measures.
            const bool buco = p % 3 == 0;
            Cpannello& pannello = *quota.Muro->Add(std::to_string(p), std::to_string(p + 1), 30, "Muratura A",
                                                   buco, buco ? 100 : 0, buco ? 90 : 0, buco ? 120 : 0,
                                                   buco ? 140 : 0, false, true, 0, 0, 0, 0, 0, q == 1 ? 60 : 0);
            // Loads cycle through the cases with a value that grows by one: c = 0 goes to case 1
            // with -1 and 175.5, c = 9 to case 2 with +1 and 184.5.
            for (int c = 0; c < carichiPerPannello; ++c)
                pannello.Carico(static_cast<int16_t>(c % 8 + 1))
                    ->Add(std::to_string(c % 8 + 1), 0, c % 2 ? 1.0f : -1.0f, 0, 0, 175.5f + c);
        }
    }
}

void CostruisciProgettoDistinto(int quote, int pannelliPerQuota, int carichiPerPannello, const std::string& nome)
{
    CostruisciProgettoGenerato(quote, pannelliPerQuota, carichiPerPannello);
    globals::TitoloOpera = nome;
    globals::ParametriSismici->Comune = nome;
    globals::SpessoreAttivo = static_cast<int16_t>(nome.size());
    globals::MaterialiEdificio->Item(1)->fk = static_cast<float>(nome.size());
    for (const auto& carico : *globals::CarichiBase)
        carico->descr = nome;
    for (const auto& set : *globals::ElencoSetCarico)
        set->descr = nome;
    for (const auto& condizione : *globals::CondizioniCarico)
        condizione->descr = nome;
}
