// Where each result table opens: the top left corner of its client area, in twips, or where the
// window system places a new window.
#include "cartellarisultati.h"

#include "results/tabelle.h"

#include <optional>

namespace {

using namespace risultati;

// Builds the result tables one by one over an opened modal project and compares the position each
// carries with a fixed list. A row without coordinates expects the table to carry no position at
// all, which differs from a position of 0, 0.
class PosizioniTabelle : public CartellaRisultati {};

TEST_F(PosizioniTabelle, OgniTabellaAlSuoPosto)
{
    struct Caso {
        FinestraTabella finestra;
        std::optional<Posizione> posizione;
    };
    // A twip is 1/1440 of an inch, so at 96 dpi 15 twips make a pixel: 3795, 4035 is pixel 253,
    // 269.
    const Caso casi[] = {
        {FinestraTabella::DatiMuratura, Posizione{3795, 4035}},
        {FinestraTabella::FStaticaTesta, Posizione{4920, 3675}},
        {FinestraTabella::FStaticaMezzeria, Posizione{5355, 3750}},
        {FinestraTabella::FStaticaPiede, Posizione{5355, 3555}},
        {FinestraTabella::VerFlessione, Posizione{2295, 2955}},
        {FinestraTabella::VerPressoFlessione, Posizione{3795, 3675}},
        {FinestraTabella::TensFonStatica, Posizione{5160, 3690}},
        {FinestraTabella::ForzeDiPiano, Posizione{5070, 1560}},
        {FinestraTabella::Baricentri, Posizione{4770, 4140}},
        {FinestraTabella::VerSismaOrto, Posizione{2565, 2685}},
        {FinestraTabella::VerSismaStatico, Posizione{3120, 2115}},
        {FinestraTabella::TensFonSismica, Posizione{4560, 3975}},
        {FinestraTabella::VerSLD, std::nullopt},
        {FinestraTabella::SpostSLU, std::nullopt},
        {FinestraTabella::SpostSettiSLU, std::nullopt},
        {FinestraTabella::DeformataSLU, std::nullopt},
        {FinestraTabella::ParModale, Posizione{4380, 2580}},
        {FinestraTabella::VerSismaModale, std::nullopt},
        {FinestraTabella::RegElevazione, std::nullopt},
    };
    // The project is opened before the loop because CreaTabella builds whole tables, not just
    // their positions.
    Apri("modale");
    // The check does not stop the loop, so one run reports each wrong table by its enum number.
    for (const Caso& c : casi)
        EXPECT_EQ(CreaTabella(c.finestra).posizione, c.posizione) << static_cast<int>(c.finestra);
}

}  // namespace
