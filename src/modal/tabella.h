// The arrays of the modal analysis: a vector or a matrix of numbers, indexed from 1, that
// knows its shape. Every access is bounds-checked, so a building larger than the storage
// sized for it fails loudly instead of writing past the end.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Analisi {

template <class T>
class Tabella {
public:
    // An empty vector.
    Tabella() = default;

    // A vector of n elements (a column of n rows), every element 0.
    static Tabella Vettore(int32_t n) { return Tabella(1, n, 1); }
    // A matrix of `righe` x `colonne`, every element 0.
    static Tabella Matrice(int32_t righe, int32_t colonne) { return Tabella(2, righe, colonne); }

    int Rango() const { return rango_; }
    int32_t Righe() const { return righe_; }
    int32_t Colonne() const { return colonne_; }

    // Element i of a vector, or (i, 1) of a matrix of one column.
    T& operator()(int32_t i) { return valori_[Indice(i, 1)]; }
    const T& operator()(int32_t i) const { return valori_[Indice(i, 1)]; }
    T& operator()(int32_t i, int32_t j) { return valori_[Indice(i, j)]; }
    const T& operator()(int32_t i, int32_t j) const { return valori_[Indice(i, j)]; }

    // The elements row by row.
    const std::vector<T>& Valori() const { return valori_; }
    std::vector<T>& Valori() { return valori_; }

private:
    Tabella(int rango, int32_t righe, int32_t colonne)
        : rango_(rango), righe_(righe), colonne_(colonne),
          valori_(Dimensione(righe, colonne), T{})
    {
    }

    static std::size_t Dimensione(int32_t righe, int32_t colonne)
    {
        if (righe < 0 || colonne < 0)
            throw std::invalid_argument("Tabella: dimensione negativa");
        return static_cast<std::size_t>(righe) * static_cast<std::size_t>(colonne);
    }

    std::size_t Indice(int32_t i, int32_t j) const
    {
        if (i < 1 || i > righe_ || j < 1 || j > colonne_)
            throw std::out_of_range("Tabella: elemento (" + std::to_string(i) + ", " +
                                    std::to_string(j) + ") fuori di " + std::to_string(righe_) +
                                    " x " + std::to_string(colonne_));
        return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(colonne_) +
               static_cast<std::size_t>(j - 1);
    }

    int rango_ = 1;
    int32_t righe_ = 0;
    int32_t colonne_ = 1;
    std::vector<T> valori_;
};

using TabellaS = Tabella<float>;   // Single
using TabellaD = Tabella<double>;  // Double

}  // namespace Analisi
