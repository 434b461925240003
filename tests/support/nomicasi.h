// Names for the rows of a parameterised test, so that a failing row in CTest says which case
// broke rather than showing its bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// A valid GoogleTest name from a case's words: letters and digits stay, each run of anything
// else becomes one '_', none at the ends ("Quota mancante" reads "Quota_mancante").
inline std::string NomeProva(std::string_view parole)
{
    std::string nome;
    bool separa = false;
    for (const char c : parole) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            separa = !nome.empty();
            continue;
        }
        if (separa)
            nome += '_';
        nome += c;
        separa = false;
    }
    return nome;
}

// Names each row by its `nome` member.
struct PerNome {
    template <class Caso>
    std::string operator()(const ::testing::TestParamInfo<Caso>& info) const
    {
        return NomeProva(info.param.nome);
    }
};

// Names each row by what `nome`, a function of the row, says of it.
template <class Nome>
auto NomeDa(Nome nome)
{
    return [nome](const auto& info) { return NomeProva(nome(info.param)); };
}
