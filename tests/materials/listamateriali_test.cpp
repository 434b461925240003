// The project material list without its window: rows, active material, delete, write-back,
// renames and the archive update on "Chiudi".
#include "ambientemateriali.h"
#include "casaduepiani.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "platform/pannellistato.h"

#include <gtest/gtest.h>

using platform::Button;

namespace {

const std::string Mattoni = "Mattoni pieni fbk 20 - M10";
const std::string Blocchi = "Blocchi semipieni fbk 10 - M5";

class Lista : public AmbienteMateriali {
protected:
    void SetUp() override
    {
        AmbienteMateriali::SetUp();
        CostruisciCasaDuePiani();
        globals::MaterialeAttivo = Mattoni;
        lista.Carica();
    }

    int Riga(const std::string& nome) const { return lista.IndiceDi(nome); }

    int PannelliCon(const std::string& nome) const
    {
        int n = 0;
        for (const auto& quota : *globals::QuoteEdificio)
            for (const auto& pannello : *quota->Muro)
                n += pannello->mat == nome;
        return n;
    }

    std::string BarraMateriale() { return piattaforma.statusBar.Text(steelgenerale::PannelloMateriale).value_or("-"); }

    // A material of the list's own, no panel uses it.
    void AggiungiLibero(const std::string& nome) { lista.AggiungiRiga(materials::RigaDi(MaterialeNuovo(nome, 4))); }
};

TEST_F(Lista, UnaRigaPerMaterialeConLeColonneDelRecord)
{
    ASSERT_EQ(lista.NumeroRighe(), 2);
    const auto& riga = lista.Riga(Riga(Blocchi));
    EXPECT_EQ(riga[1], "Laterizio");
    EXPECT_EQ(riga[4], "45");
    EXPECT_EQ(riga[8], "2.5");
    EXPECT_EQ(riga[23], "NTC");
    EXPECT_EQ(lista.Etichetta(), Mattoni);
}

TEST_F(Lista, LaScritturaRiportaIValoriDelleRighe)
{
    const auto prima = *globals::MaterialiEdificio->Item(1);
    lista.Seleziona(0);
    EXPECT_EQ(lista.PreparaModifica(), prima.descr);
    EXPECT_EQ(piattaforma.mousePointer.History(),
              (std::vector<platform::Pointer>{platform::Pointer::Hourglass, platform::Pointer::Default}));
    const auto dopo = *globals::MaterialiEdificio->Item(1);
    EXPECT_EQ(materials::RigaDi(dopo), materials::RigaDi(prima));
    EXPECT_EQ(dopo.fdSlu, prima.fdSlu);
}

TEST_F(Lista, LaScritturaArrotondaGliInteriAlPari)
{
    auto riga = lista.Riga(Riga(Blocchi));
    riga[4] = "12.5";
    riga[10] = "13.5";
    lista.RiscriviRiga(Riga(Blocchi), riga);
    lista.Seleziona(0);
    lista.PreparaModifica();
    const Cmateriale& scritto = *globals::MaterialiEdificio->Item(Riga(Blocchi) + 1);
    EXPECT_EQ(scritto.PercFori, 12);
    EXPECT_EQ(scritto.LivelloConoscenza, 14);
}

TEST_F(Lista, UnMaterialeUsatoNonSiElimina)
{
    lista.Seleziona(Riga(Blocchi));
    lista.Elimina();
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].title, "Attenzione ");
    EXPECT_EQ(lista.NumeroRighe(), 2);
}

TEST_F(Lista, EliminareLAttivoLoTogieAncheDallaBarra)
{
    AggiungiLibero("Libero");
    lista.Seleziona(Riga("Libero"));
    lista.Attiva();
    EXPECT_EQ(globals::MaterialeAttivo, "Libero");
    piattaforma.messageBoxes.Answer(Button::Yes);
    lista.Elimina();
    ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back().text, "Sei sicuro di voler cancellare il Materiale Libero ?");
    EXPECT_EQ(lista.NumeroRighe(), 2);
    EXPECT_EQ(globals::MaterialeAttivo, "");
    EXPECT_EQ(lista.Etichetta(), "Nessun Materiale Attivo");
    EXPECT_EQ(BarraMateriale(), steelgenerale::TestoNessunMateriale);
}

TEST_F(Lista, NoAllaDomandaLasciaLaRiga)
{
    AggiungiLibero("Libero");
    lista.Seleziona(Riga("Libero"));
    piattaforma.messageBoxes.Answer(Button::No);
    lista.Elimina();
    EXPECT_EQ(lista.NumeroRighe(), 3);
}

TEST_F(Lista, AnnullaRipristinaIlMaterialeAttivo)
{
    lista.Seleziona(Riga(Blocchi));
    lista.Attiva();
    EXPECT_EQ(globals::MaterialeAttivo, Blocchi);
    EXPECT_EQ(BarraMateriale(), "Blocchi_semipieni_fbk_10_-_M5");
    lista.Annulla();
    EXPECT_EQ(globals::MaterialeAttivo, Mattoni);
    EXPECT_EQ(BarraMateriale(), "Mattoni_pieni_fbk_20_-_M10");
}

TEST_F(Lista, UnNomeNuovoPassaAiPannelliEAllAttivo)
{
    const int usati = PannelliCon(Mattoni);
    ASSERT_GT(usati, 0);
    auto riga = lista.Riga(Riga(Mattoni));
    riga[0] = "Mattoni pieni";
    lista.RiscriviRiga(Riga(Mattoni), riga);
    lista.Seleziona(Riga(Blocchi));
    lista.Elimina();  // the renamed row's old name still counts as used
    lista.Chiudi({});
    EXPECT_EQ(PannelliCon(Mattoni), 0);
    EXPECT_EQ(PannelliCon("Mattoni pieni"), usati);
    EXPECT_EQ(globals::MaterialeAttivo, "Mattoni pieni");
    std::vector<std::string> nomi;
    for (const auto& m : *globals::MaterialiEdificio)
        nomi.push_back(m->descr);
    EXPECT_EQ(nomi, (std::vector<std::string>{"Mattoni pieni", Blocchi}));
}

TEST_F(Lista, DopoAnnullaIPannelliTengonoIlNome)
{
    auto riga = lista.Riga(Riga(Mattoni));
    riga[0] = "Mattoni pieni";
    lista.RiscriviRiga(Riga(Mattoni), riga);
    lista.Annulla();
    EXPECT_GT(PannelliCon(Mattoni), 0);
    EXPECT_EQ(globals::MaterialeAttivo, Mattoni);
}

TEST_F(Lista, ChiudiAggiornaLArchivioELeListe)
{
    AggiungiLibero("Libero");
    bool aggiornate = false;
    lista.Chiudi([&] { aggiornate = true; });
    EXPECT_TRUE(aggiornate);
    EXPECT_EQ(globals::MaterialiEdificio->Count(), 3);
    const auto nomi = NomiInArchivio("MatArch2008.txt");
    EXPECT_NE(std::find(nomi.begin(), nomi.end(), "Libero"), nomi.end());
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
}

TEST_F(Lista, ChiudiSenzaAttivoAvvisa)
{
    globals::MaterialeAttivo.clear();
    lista.Carica();
    lista.Chiudi({});
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].title, "Messaggio importante");
}

TEST_F(Lista, SenzaSelezioneIComandiNonFannoNulla)
{
    lista.Attiva();
    lista.Elimina();
    EXPECT_EQ(lista.PreparaModifica(), std::nullopt);
    EXPECT_EQ(lista.NumeroRighe(), 2);
    EXPECT_EQ(globals::MaterialeAttivo, Mattoni);
}

}  // namespace
