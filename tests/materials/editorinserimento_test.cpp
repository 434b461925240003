// The editor's reset, data check and the row it writes into the project material list.
#include "ambientemateriali.h"
#include "model/globals.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

using materials::Casella;
using materials::Elenco;

namespace {

// The tests start from an editor that is ready to insert and then spoil or change one thing, so a
// refusal can be traced to that change. Insertions land in the list of the fixture, which outlives
// the editors.
class Inserimento : public AmbienteMateriali {
protected:
    // A 2008 clay masonry of fbk 10 with M10, every enabled box filled.
    std::unique_ptr<materials::EditorMateriale> Laterizio(const std::string& nome)
    {
        auto editor = Editor(Normativa::NTC2008);
        editor->DigitaElenco(Elenco::CmbM6, nome);
        // Position 2 in the mortar list is M10.
        editor->Scegli(Elenco::CmbM4, 2);
        const std::pair<Casella, const char*> caselle[] = {{Casella::TxtM2, "10"}, {Casella::TxtM3, "300"},
                                                           {Casella::TxtM4, "6"},  {Casella::TxtM5, "10"},
                                                           {Casella::TxtM6, "2"},  {Casella::TxtM10, "18"}};
        for (const auto& [casella, testo] : caselle)
            editor->Digita(casella, testo);
        return editor;
    }

    // The texts of the boxes shown so far in the test, oldest first. They accumulate over several
    // editors.
    std::vector<std::string> Testi()
    {
        std::vector<std::string> testi;
        for (const auto& box : piattaforma.messageBoxes.Shown())
            testi.push_back(box.text);
        return testi;
    }
};

TEST_F(Inserimento, ValoriIniziali2005E2008)
{
    // The 2005 editor is checked in full before the second one is opened, because opening it
    // changes the global edition that both share.
    auto dm2005 = Editor(Normativa::NTC2005);
    // The two resistance factors, 2 and 1.2, can be edited under the 2005 code. Under the 2008
    // code the same boxes are disabled and the first is empty.
    EXPECT_EQ(dm2005->Stato(Casella::TxtM14).testo, "2");
    EXPECT_TRUE(dm2005->Stato(Casella::TxtM14).abilitata);
    EXPECT_EQ(dm2005->Stato(Casella::TxtM16).testo, "1.2");
    EXPECT_FALSE(dm2005->Stato(Elenco::CmbMalta).abilitato);
    EXPECT_FALSE(dm2005->Stato(Elenco::CmbEsecuzione).abilitato);
    EXPECT_EQ(dm2005->Stato(Casella::TxtGammaTens).testo, "2");
    EXPECT_EQ(dm2005->Stato(Casella::TxtM13).testo, "2");
    // No fk has been derived yet, so both strengths start at 0.
    EXPECT_EQ(dm2005->Stato(Casella::TxtM15).testo, "0");
    EXPECT_EQ(dm2005->Stato(Casella::TxtM17).testo, "0");
    EXPECT_FALSE(dm2005->Stato(Elenco::CmbM3).abilitato);
    EXPECT_EQ(dm2005->Stato(Elenco::CmbM4).voci, (std::vector<std::string>{"M2,5", "M5", "M10", "M15"}));
    EXPECT_EQ(dm2005->TestoOpzioneNuova(), "Muratura Nuova - D.M. del 14 Settembre 2005");

    auto dm2008 = Editor(Normativa::NTC2008);
    EXPECT_EQ(dm2008->Stato(Casella::TxtM14).testo, "");
    EXPECT_FALSE(dm2008->Stato(Casella::TxtM14).abilitata);
    EXPECT_FALSE(dm2008->Stato(Casella::TxtM16).abilitata);
    EXPECT_TRUE(dm2008->Stato(Elenco::CmbMalta).abilitato);
    EXPECT_TRUE(dm2008->Stato(Elenco::CmbEsecuzione).abilitato);
    // The 2008 code divides fk by 4.2 for the allowable stresses, where the 2005 editor starts
    // with 2.
    EXPECT_EQ(dm2008->Stato(Casella::TxtGammaTens).testo, "4.2");
    EXPECT_EQ(dm2008->Stato(Casella::TxtM13).testo, "2");
    EXPECT_EQ(dm2008->Stato(Elenco::CmbM4).testo, "M2,5");
    // Until a name is typed the name box holds the prompt.
    EXPECT_EQ(dm2008->Stato(Elenco::CmbM6).testo, materials::PromptNome);
    EXPECT_TRUE(dm2008->VerificheAbilitate());
    EXPECT_FALSE(dm2008->CoefficientiAbilitati());
}

TEST_F(Inserimento, EsistenteEPoiNuovaRipristinaIValoriENonIlNome)
{
    auto editor = Editor(Normativa::NTC2008);
    editor->DigitaElenco(Elenco::CmbM6, "Muro vecchio");
    editor->ScegliMuraturaEsistente();
    EXPECT_EQ(editor->Stato(Elenco::CmbM1).voci.size(), 11u);
    EXPECT_EQ(editor->Stato(Elenco::CmbCategoria).voci, std::vector<std::string>{"Categoria II"});
    // Existing masonry has no mortar class, so the list has no choice rather than its first entry.
    EXPECT_EQ(editor->Stato(Elenco::CmbM4).scelta, -1);
    EXPECT_FALSE(editor->Stato(Casella::TxtM5).abilitata);
    EXPECT_TRUE(editor->Stato(Casella::TxtM18).abilitata);
    EXPECT_TRUE(editor->CoefficientiAbilitati());
    EXPECT_FALSE(editor->VerificheAbilitate());
    editor->ScegliMuraturaNuova();
    EXPECT_EQ(editor->Stato(Elenco::CmbM1).voci, (std::vector<std::string>{"Laterizio", "Calcestruzzo", "Pietra Naturale"}));
    // Going back to new masonry clears fk and restores the divisor 4.2, but the typed name must
    // survive both switches.
    EXPECT_EQ(editor->Stato(Casella::TxtM8).testo, "");
    EXPECT_EQ(editor->Stato(Casella::TxtGammaTens).testo, "4.2");
    EXPECT_EQ(editor->Stato(Elenco::CmbM6).testo, "Muro vecchio");
}

TEST_F(Inserimento, UnaMuraturaNuovaDiventaUnaRigaDellElenco)
{
    // The spaces around the name are there on purpose: the row must hold it trimmed.
    auto editor = Laterizio("  Muro A ");
    ASSERT_TRUE(editor->Inserisci()) << ::testing::PrintToString(Testi());
    ASSERT_EQ(lista.NumeroRighe(), 1);
    // The derived columns follow from fk 5.30: moduli 5.30 x 1000 = 5300 and 5.30 x 400 = 2120,
    // strengths 5.30 / 4.2 = 1.26 and 5.30 / 2 = 2.65. The two zeros after γM are the resistance
    // factors, which the 2008 code does not use and the row writes as 0, not as empty text.
    const materials::RigaMateriale attesa{
        "Muro A", "Laterizio", "Pieno", "Verticale", "10", "300", "6", "10", "2", "M10", "1", "1.35", "1", "5.30",
        "0.20", "18", "5300", "2120", "2", "0", "0", "1.26", "2.65", "NTC", "Categoria I", "A prestazione garantita",
        "1 - Personale qualificato"};
    EXPECT_EQ(lista.Riga(0), attesa);
}

TEST_F(Inserimento, UnaMuraturaEsistenteSiScriveConOPCM)
{
    auto editor = Editor(Normativa::NTC2008);
    editor->DigitaElenco(Elenco::CmbM6, "Muro vecchio");
    editor->ScegliMuraturaEsistente();
    // Position 1 is knowledge level 2, which brings the confidence factor to 1.2. Everything else
    // stays as the switch to existing masonry set it.
    editor->Scegli(Elenco::CmbM5, 1);
    ASSERT_TRUE(editor->Inserisci());
    const auto& riga = lista.Riga(0);
    EXPECT_EQ(riga[1], "Pietrame disordinato (ciottoli, pietre)");
    // Boxes that do not apply to existing masonry are written as 0.
    EXPECT_EQ(riga[4], "0");
    EXPECT_EQ(riga[10], "2");
    EXPECT_EQ(riga[11], "1.2");
    EXPECT_EQ(riga[22], "0.83");
    EXPECT_EQ(riga[23], "O.P.C.M.");
}

// One refused input: a name for the material, one box to overwrite and the expected reaction. A
// null message means that the editor shows no box and only marks the field. The last member names
// the test case, while the first is the name typed into the editor.
struct CasoRifiuto {
    const char* nome;
    Casella casella;
    const char* testo;
    const char* messaggio;
    std::optional<materials::Controllo> fuoco;
    const char* caso = "";
};

class Rifiuti : public Inserimento, public ::testing::WithParamInterface<CasoRifiuto> {};

TEST_P(Rifiuti, LaCasellaDiventaRossaEIlMaterialeNonEntra)
{
    const CasoRifiuto& c = GetParam();
    auto editor = Laterizio(c.nome);
    // This overwrites one box of a valid material. The cases about the name type the valid 10
    // again, so that the name is the only fault.
    editor->Digita(c.casella, c.testo);
    EXPECT_FALSE(editor->Inserisci());
    EXPECT_EQ(lista.NumeroRighe(), 0);
    // The null check has to come first, because a std::string cannot be built from a null pointer.
    EXPECT_EQ(Testi(), c.messaggio ? std::vector<std::string>{c.messaggio} : std::vector<std::string>{});
    EXPECT_EQ(editor->Fuoco(), c.fuoco);
    // The focus may be on a box or on a list. Only a box has the flag read here, so the cases that
    // end on the name list skip it.
    if (c.fuoco && std::holds_alternative<Casella>(*c.fuoco)) {
        EXPECT_TRUE(editor->Stato(std::get<Casella>(*c.fuoco)).rossa);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Rifiuti,
    ::testing::Values(
        CasoRifiuto{"   ", Casella::TxtM2, "10", "Inserire la descrizione del materiale.", Elenco::CmbM6,
                    "DescrizioneVuota"},
        CasoRifiuto{"Muro \"A\"", Casella::TxtM2, "10",
                    "La descrizione del materiale non può contenere le virgolette (\").", Elenco::CmbM6,
                    "DescrizioneConVirgolette"},
        CasoRifiuto{"Muro", Casella::TxtM2, "", nullptr, Casella::TxtM2, "M2Vuota"},
        CasoRifiuto{"Muro", Casella::TxtM3, ".", nullptr, Casella::TxtM3, "M3SoloPunto"},
        CasoRifiuto{"Muro", Casella::TxtM5, "45", "La resistenza caratteristica fbk deve essere compresa tra 2 e 40 N/mm2.",
                    Casella::TxtM5, "FbkOltre40"},
        CasoRifiuto{"Muro", Casella::TxtGammaTens, "0",
                    "Il coefficiente di sicurezza delle tensioni ammissibili deve essere un numero maggiore di zero.",
                    Casella::TxtGammaTens, "GammaTensioniZero"}),
    NomeDa([](const CasoRifiuto& c) { return c.caso; }));

TEST_F(Inserimento, SenzaResistenzeDiProgettoUnMessaggio)
{
    auto editor = Laterizio("Muro");
    // Factors that round to 0 leave both design strengths without a quotient.
    editor->Digita(Casella::TxtGammaTens, "0.001");
    editor->Digita(Casella::TxtM13, "0.001");
    // Makes sure that the strength is really blank before the insertion. The factor 0.001 is above
    // zero, so it passes the check that refuses a plain 0, and the insertion stops at the missing
    // strengths instead.
    ASSERT_EQ(editor->Stato(Casella::TxtM17).testo, "");
    EXPECT_FALSE(editor->Inserisci());
    EXPECT_EQ(Testi(), std::vector<std::string>{"Resistenze di progetto non calcolate: controllare fk e i coefficienti di sicurezza."});
    EXPECT_EQ(lista.NumeroRighe(), 0);
}

TEST_F(Inserimento, M25OltreFbk30NonEntra)
{
    auto editor = Laterizio("Muro");
    editor->Scegli(Elenco::CmbM4, 0);
    // 35 lies inside the general range of 2 to 40, so the refusal can come only from the lower
    // limit of 30 that M2,5 sets.
    editor->Digita(Casella::TxtM5, "35");
    EXPECT_FALSE(editor->Inserisci());
    EXPECT_EQ(Testi(), std::vector<std::string>{"Con la malta M2,5 la resistenza caratteristica fbk non può superare 30 N/mm2."});
    EXPECT_TRUE(editor->Stato(Casella::TxtM5).rossa);
}

// fbk at the top of the table of fk with the mortar class chosen: the top enters, past it the box
// refuses.
struct CasoFbkMassimo {
    // Position in the mortar list: 0 is M2,5 and 2 is M10.
    int posizioneMalta;
    const char* fbk;
    // The returned value, the row count and the red mark are all checked against this one flag.
    bool entra;
    const char* caso;
};

class FbkMassimo : public Inserimento, public ::testing::WithParamInterface<CasoFbkMassimo> {};

TEST_P(FbkMassimo, EntraFinoAllaCimaDellaTabella)
{
    const CasoFbkMassimo& c = GetParam();
    auto editor = Laterizio("Muro");
    // The class is chosen before fbk is typed, since the highest fbk allowed depends on it.
    editor->Scegli(Elenco::CmbM4, c.posizioneMalta);
    editor->Digita(Casella::TxtM5, c.fbk);
    EXPECT_EQ(editor->Inserisci(), c.entra) << ::testing::PrintToString(Testi());
    EXPECT_EQ(lista.NumeroRighe(), c.entra ? 1 : 0);
    EXPECT_EQ(editor->Stato(Casella::TxtM5).rossa, !c.entra);
    if (!c.entra) {
        // The text is fixed to M2,5 because that is the mortar of the one refused case. A refused
        // case with another mortar would need its own message.
        EXPECT_EQ(Testi(), std::vector<std::string>{"Con la malta M2,5 la resistenza caratteristica fbk non può superare 30 N/mm2."});
    }
}

// Both limits are inclusive: 30 enters with M2,5 and 40 with M10, while 30.1 is just past the
// first.
INSTANTIATE_TEST_SUITE_P(Casi, FbkMassimo,
                         ::testing::Values(CasoFbkMassimo{0, "30", true, "M25Con30Entra"},
                                           CasoFbkMassimo{2, "40", true, "M10Con40Entra"},
                                           CasoFbkMassimo{0, "30.1", false, "M25Con30e1NonEntra"}),
                         NomeDa([](const CasoFbkMassimo& c) { return c.caso; }));

TEST_F(Inserimento, CoefficienteCorrettivoNulloNonEntra)
{
    auto editor = Editor(Normativa::NTC2008);
    editor->DigitaElenco(Elenco::CmbM6, "Muro vecchio");
    // The switch comes before the typing because this coefficient belongs to existing masonry,
    // where its box is enabled.
    editor->ScegliMuraturaEsistente();
    editor->Digita(Casella::TxtM18, "0");
    EXPECT_FALSE(editor->Inserisci());
    EXPECT_EQ(Testi(), std::vector<std::string>{"Il coefficiente correttivo deve essere un numero maggiore di zero."});
}

TEST_F(Inserimento, UnNomeGiaInElencoSiRifiuta)
{
    // The temporary editor is gone after this statement, but its row stays in the shared list and
    // makes the next name a duplicate.
    ASSERT_TRUE(Laterizio("Muro A")->Inserisci());
    auto doppio = Laterizio("Muro A");
    EXPECT_FALSE(doppio->Inserisci());
    EXPECT_EQ(Testi(), std::vector<std::string>{"Attenzione Materiale esistente."});
    EXPECT_TRUE(doppio->Stato(Elenco::CmbM6).rosso);
    // The box texts were compared before this line, so the third insertion cannot disturb that
    // check.
    EXPECT_TRUE(Laterizio("muro A")->Inserisci());  // case counts
    EXPECT_EQ(lista.NumeroRighe(), 2);
}

TEST_F(Inserimento, LaModificaCercaInArchivioENonRinominaSuUnAltro)
{
    // An editor opened for a change looks its material up in the archive by name, so the archive
    // must hold it as well as the list.
    ScriviArchivio("MatArch2008.txt", {MaterialeNuovo("Muro A", 5.3f), MaterialeNuovo("Muro B", 4)});
    ASSERT_TRUE(Laterizio("Muro A")->Inserisci());
    ASSERT_TRUE(Laterizio("Muro B")->Inserisci());
    // The selected row is the one that the change will overwrite, so it must be chosen before the
    // insertion.
    lista.Seleziona(0);
    auto editor = EditorModifica(Normativa::NTC2008, "Muro A");
    ASSERT_TRUE(editor->Carica());
    EXPECT_EQ(editor->Didascalia(), "Modifica Materiale");
    EXPECT_EQ(editor->Stato(Elenco::CmbM6).testo, "Muro A");
    editor->DigitaElenco(Elenco::CmbM6, "Muro B");
    // Muro B is the name of the other row, so the rename is refused and the editor stays open for
    // another try.
    EXPECT_FALSE(editor->Inserisci());
    editor->DigitaElenco(Elenco::CmbM6, "Muro C");
    EXPECT_TRUE(editor->Inserisci());
    // The change replaces row 0 where it stands and adds none: Muro B is still row 1.
    EXPECT_EQ(lista.Riga(0)[0], "Muro C");
    EXPECT_EQ(lista.Riga(1)[0], "Muro B");
}

TEST_F(Inserimento, UnNomeAssenteDallArchivioChiudeLaModifica)
{
    // Nothing has archived this name, so Carica must return false and explain why in a single box.
    auto editor = EditorModifica(Normativa::NTC2008, "Muro Z");
    EXPECT_FALSE(editor->Carica());
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Materiale non presente in archivio.\r\nPremere prima Chiudi per salvare il materiale in archivio.");
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].title, "Attenzione ");
}

}  // namespace
