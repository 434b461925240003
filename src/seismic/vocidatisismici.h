// The items of the seismic-parameters dialog's lists, in order: a position is the stored value.
#pragma once

#include <array>
#include <string_view>

namespace Analisi {

// The number printed in a text is one more than its position: "1 - Opere provvisorie" stands at
// position 0. The size is written out, so a text added without raising it does not compile, and
// one removed without lowering it leaves an empty entry at the end.
inline constexpr std::array<std::string_view, 3> VociVitaNominale = {
    "1 - Opere provvisorie VN <=10 anni", "2 - Opere ordinarie VN >= 50 anni",
    "3 - Grandi opere VN >=100 anni"};
inline constexpr std::array<std::string_view, 4> VociClasseUso = {
    "I - Costruzione con presenza occasionale di persone",
    "II - Costruzione ordinarie, Industrie non pericolose, Ponti secondari",
    "III - Costruzione con grande affollamento, Infratrutture Importanti",
    "IV - Costruzione ed infrastrutture strategiche"};
inline constexpr std::array<std::string_view, 2> VociEdificio = {"Edificio Nuovo", "Edificio Esistente"};
// These texts carry no number or letter of their own, so their order alone ties them to the stored
// value.
inline constexpr std::array<std::string_view, 5> VociDestinazione = {
    "Abitazioni, Uffici", "Uffici aperti al pubblico, Scuole, Negozi, Autorimesse",
    "Tetti e coperture con neve", "Magazzini, Archivi, Scale", "Vento"};
// Runs the opposite way to VociClasseUso: the most important building comes first, at position 0.
inline constexpr std::array<std::string_view, 3> VociImportanza = {
    "Categoria I - Edificio Fondamentale", "Categoria II - Edificio Importante",
    "Categoria III - Edificio Ordinario"};
// Position 0 is the regular building, so a stored 1 means not regular, here and in
// VociRegolaritaAltezza.
inline constexpr std::array<std::string_view, 2> VociRegolaritaPianta = {
    "Edifici Regolari in Pianta", "Edifici non Regolari in Pianta"};
inline constexpr std::array<std::string_view, 2> VociRegolaritaAltezza = {
    "Edifici Regolari in Altezza", "Edifici non Regolari in Altezza"};
inline constexpr std::array<std::string_view, 2> VociAlfa = {
    "Edifici in muratura ordinaria ad un piano", "Edifici in muratura ordinaria a due o più piani"};
// Letters A to E stand at positions 0 to 4.
inline constexpr std::array<std::string_view, 5> VociSuolo = {
    "A - Ammassi rocciosi affioranti o terreni molto rigidi",
    "B - Rocce tenere, terreni a grana grossa molto addensati",
    "C - Depositi di terreni a grana grossa mediamente addensati",
    "D - Depositi di terreni a grana grossa scarsamente addensati",
    "E - Terreni dei sottosuoli di tipo C o D per spessore non superiore a 20 m"};
inline constexpr std::array<std::string_view, 4> VociTopografia = {
    "T1 - Superficie pianeggiante, pendii e rilievi isolati con i<= 15°", "T2 - Pendii con i>15°",
    "T3 - Rilievi, larghezza in cresta molto minore che alla base 15°<=i<= 30°",
    "T4 - Rilievi, larghezza in cresta molto minore che alla base i>30°"};
// Zone n stands at position n - 1, and ag falls by 0.10 g from one zone to the next.
inline constexpr std::array<std::string_view, 4> VociZona = {
    "Zona 1 - Accelerazione orizzontale ag = 0.35*g", "Zona 2 - Accelerazione orizzontale ag = 0.25*g",
    "Zona 3 - Accelerazione orizzontale ag = 0.15*g", "Zona 4 - Accelerazione orizzontale ag = 0.05*g"};
// The positions match the values VerificaSLD chooses by: 0 no seismic check, 1 linear static, 2
// modal.
inline constexpr std::array<std::string_view, 3> VociVerifica = {
    "Analisi statica", "Analisi sismica statica lineare", "Analisi sismica dinamica modale"};

}  // namespace Analisi
