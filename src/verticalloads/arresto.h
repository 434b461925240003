// How a vertical-load step stops on input it cannot compute: a critical box that names the
// storey, the panel and the pier, after which the step reports that it did not complete. The
// positions also name where a step of any engine met a value it cannot compute.
#pragma once

#include <cstdint>
#include <string>

namespace Analisi {

// Title of the stops for input the model does not forbid but the analysis cannot use.
inline constexpr const char* TitoloVerificaInput = "Verifica input";

// "Quota <i>  IDPannello <key>  Maschio <k>"; without the pier when k is 0, without the
// panel too when the key is empty. Positions are 1-based.
std::string Posizione(int32_t quota, const std::string& idPannello = {}, int32_t maschio = 0);

// "Quota <i>  Setto <j>", j the wall's position in the storey's list.
std::string PosizioneSetto(int32_t quota, int32_t setto);

// The reason, a line break, then the position.
std::string TestoArresto(const std::string& motivo, const std::string& posizione);

// Critical icon, OK button only.
void MostraArresto(const std::string& titolo, const std::string& testo);

}  // namespace Analisi
