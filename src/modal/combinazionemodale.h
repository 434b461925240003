// Combination of modal values over the modes of a direction: the square root of the sum of
// the squares, the only rule the program knows (Csisma::Modale = 0).
#pragma once

namespace Analisi {

// Refuses with PassoRifiutato a combination switch other than 0.
void ControllaCombinazioneModale();

// Squares formed in double precision, their sum held in single precision after every term.
class SommaQuadrati {
public:
    void Aggiungi(double valore) { somma_ = static_cast<float>(somma_ + valore * valore); }
    // The square root, in double precision, of the sum so far.
    double Radice() const;

private:
    float somma_ = 0;
};

}  // namespace Analisi
