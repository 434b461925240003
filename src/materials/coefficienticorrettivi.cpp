/*
 * Keeps the table as constant text, built on the first call and handed out by reference, so
 * callers share one copy that lives until the program ends. Headings and rows are two separate
 * lists tied only by position.
 */
#include "materials/coefficienticorrettivi.h"

namespace materials {

// The position of a heading is the index into `coefficienti` of each row, so both must be
// reordered together. "Ricorsi o listature" is index 1, which gives 1.3 for the first row.
const std::array<std::string, 5>& MiglioramentiMuratura()
{
    static const std::array<std::string, 5> colonne{"Malta buona", "Ricorsi o listature", "Connessione trasversale",
                                                    "Iniezioni di malta", "Intonaco armato"};
    return colonne;
}

// The coefficients are text because some are a dash: soft stone has "-" at index 1. A caller must
// test for it before reading a number.
const std::vector<RigaCoefficienti>& CoefficientiCorrettivi()
{
    static const std::vector<RigaCoefficienti> righe{
        {"Muratura in pietrame disordinata (ciottoli, pietre erratiche e irregolari)", {"1.5", "1.3", "1.5", "2", "2.5"}},
        {"Muratura a conci sbozzati, con paramento di limitato spessore e nucleo interno", {"1.4", "1.2", "1.5", "1.7", "2"}},
        {"Muratura in pietre a spacco con buona tessitura", {"1.3", "1.1", "1.3", "1.5", "1.5"}},
        {"Muratura a conci di pietra tenera (tufo, calcarenite, ecc.)", {"1.5", "-", "1.5", "1.7", "2"}},
        {"Muratura a blocchi lapidei squadrati", {"1.2", "-", "1.2", "1.2", "1.2"}},
        {"Muratura in mattoni pieni e malta di calce", {"1.5", "-", "1.3", "1.5", "1.5"}},
        {"Muratura in mattoni semipieni con malta cementizia (es.: doppio UNI)", {"1.3", "-", "-", "-", "1.3"}},
        {"Muratura in blocchi laterizi forati, con giunti verticali a secco (perc. foratura <45%)",
         {"1.3", "-", "-", "-", "1.3"}},
        {"Muratura in blocchi di calcestruzzo (perc. foratura tra 45% e 65%)", {"1.3", "-", "-", "-", "1.3"}},
        {"Muratura in blocchi di calcestruzzo semipieni", {"1.3", "-", "-", "-", "1.3"}}};
    return righe;
}

}  // namespace materials
