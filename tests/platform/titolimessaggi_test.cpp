// The message boxes on the offscreen platform: each as wide as a title bar needs to show its
// caption whole, however short its text; each line of its text on a line of its own, however the
// program joins them.
#include "applicazione.h"
#include "nomicasi.h"
#include "spaziotitolo.h"

#include "platform/qt/qtmessageboxes.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>

namespace platform::qt {
namespace {

struct Scatola {
    const char* nome;
    MessageBox box;
};

const Scatola Scatole[] = {
    {"Nodo coincidente", {"Nodo coincidente!", ButtonSet::Ok, Icon::Exclamation, "Verifica input"}},
    {"Domanda breve", {"Salvare?", ButtonSet::YesNo, Icon::Question, "Messaggio di Servizio"}},
    {"Elaborazione interrotta", {"Errore", ButtonSet::Ok, Icon::Critical, "Elaborazione interrotta"}},
    {"Senza icona", {"1", ButtonSet::OkCancel, Icon::None, "Attenzione "}},
};

void PrintTo(const Scatola& scatola, std::ostream* os) { *os << scatola.nome; }

class TitoliMessaggi : public testing::TestWithParam<Scatola> {};

TEST_P(TitoliMessaggi, TheBoxIsAsWideAsItsCaptionNeeds)
{
    ApplicazioneDiProva();
    const std::unique_ptr<QMessageBox> box = CreateMessageBox(GetParam().box);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    EXPECT_GE(box->width(), SpazioTitolo(*box));
    EXPECT_EQ(box->windowTitle().toStdString(), GetParam().box.title);
}

INSTANTIATE_TEST_SUITE_P(Messaggi, TitoliMessaggi, testing::ValuesIn(Scatole), PerNome());

// Two lines of a box's text, as the program joins them.
struct DueRighe {
    const char* nome;
    const char* testo;
};

void PrintTo(const DueRighe& righe, std::ostream* os) { *os << righe.nome; }

class RigheMessaggi : public testing::TestWithParam<DueRighe> {};

TEST_P(RigheMessaggi, EachLineOnALineOfItsOwn)
{
    ApplicazioneDiProva();
    const std::unique_ptr<QMessageBox> box =
        CreateMessageBox({GetParam().testo, ButtonSet::Ok, Icon::Exclamation, "Messaggio importante"});
    EXPECT_EQ(box->text(), QStringLiteral("Attenzione nessuna Quota è attiva.\nPer la definizione dei pannelli"));
}

const DueRighe Giunture[] = {
    {"CrLf", "Attenzione nessuna Quota è attiva.\r\nPer la definizione dei pannelli"},
    {"LoneCr", "Attenzione nessuna Quota è attiva.\rPer la definizione dei pannelli"},
    {"Lf", "Attenzione nessuna Quota è attiva.\nPer la definizione dei pannelli"},
};

INSTANTIATE_TEST_SUITE_P(Messaggi, RigheMessaggi, testing::ValuesIn(Giunture), PerNome());

}  // namespace
}  // namespace platform::qt
