// Where the archives live: beside the program while that folder can be written, else in the
// user's data folder, seeded from the shipped archives.
#include "ambienteprogetto.h"
#include "projectfiles/cartellaarchivi.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class CartellaArchivi : public AmbienteProgetto {};

TEST_F(CartellaArchivi, QuellaDelProgrammaSeSiPuoScrivere)
{
    EXPECT_EQ(materials::CartellaArchivi(), cartellaArchivi);
    EXPECT_FALSE(fs::exists(cartella / "utente"));
    // The probe leaves nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(cartellaArchivi), fs::directory_iterator()), 2);
}

TEST_F(CartellaArchivi, AltrimentiQuellaDellUtente)
{
    // Files/Materiale cannot be a folder where a file named Files stands.
    const fs::path programma = cartella / "sola-lettura";
    fs::create_directories(programma);
    ScriviByte(programma / "Files", "");
    piattaforma.folders.programFolder = programma;
    EXPECT_EQ(materials::CartellaArchivi(), cartella / "utente" / "Materiale");
    EXPECT_TRUE(fs::is_directory(cartella / "utente" / "Materiale"));
}

TEST_F(CartellaArchivi, LaCartellaDellUtenteRiceveGliArchiviCheLeMancano)
{
    const fs::path utente = cartella / "utente" / "Materiale";
    fs::create_directories(utente);
    ScriviByte(utente / "MatArchGen2008.txt", "del\r\n");
    materials::PreparaCartellaUtente(cartellaArchivi, utente);
    EXPECT_EQ(LeggiByte(utente / "MatArch2008.txt"), LeggiByte(cartellaArchivi / "MatArch2008.txt"));
    EXPECT_EQ(LeggiByte(utente / "MatArchGen2008.txt"), "del\r\n");
    EXPECT_FALSE(fs::exists(utente / "MatArch.txt"));
}

TEST_F(CartellaArchivi, UnaCartellaInesistenteNonSiScrive)
{
    EXPECT_FALSE(materials::CartellaScrivibile(cartella / "non-esiste"));
    EXPECT_TRUE(materials::CartellaScrivibile(cartella));
}

TEST(CartellaArchiviSenzaPiattaforma, NessunaCartella)
{
    EXPECT_EQ(materials::CartellaArchivi(), std::nullopt);
}

}  // namespace
