// The combination coefficients of six action types that the form "Coefficienti
// contemporaneità" offers; no command opens it.
#pragma once

#include <array>

namespace carichi {

struct AzioneContemporaneita {
    const char* testo;
    float psi0;
    float psi1;
    float psi2;
};

inline constexpr std::array<AzioneContemporaneita, 6> AzioniContemporaneita = {{
    {"Carichi variabili nei fabbricati per abitazioni ed uffici", 0.7f, 0.5f, 0.3f},
    {"Negozi, uffici aperti, al pubblico ed autorimesse", 0.7f, 0.7f, 0.6f},
    {"Magazzini, depositi", 1.0f, 0.9f, 0.8f},
    {"Variazioni termiche", 0.6f, 0.5f, 0.0f},
    {"Vento", 0.6f, 0.2f, 0.0f},
    {"Neve", 0.6f, 0.3f, 0.1f},
}};

}  // namespace carichi
