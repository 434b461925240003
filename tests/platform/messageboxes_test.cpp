// The scripted message boxes: what they record, how they answer, and the shortcut through the
// installed services.
#include "platform/platformerror.h"
#include "platform/scriptedplatform.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
namespace {

// Two answers are queued for three boxes, so both sources of an answer are covered: the first two
// calls take No and Cancel in the order queued, and the third finds the queue empty and gets Yes,
// the first button of YesNoCancel.
TEST(ScriptedMessageBoxes, RecordsEveryBoxAndAnswersInQueueOrder)
{
    ScriptedMessageBoxes boxes;
    boxes.Answer(Button::No);
    boxes.Answer(Button::Cancel);

    const MessageBox question{"Vuoi salvare la Struttura ?", ButtonSet::YesNoCancel, Icon::Question};
    const MessageBox warning{"Impossibile leggere il File /tmp/a.sis", ButtonSet::OkCancel, Icon::Exclamation,
                             "Attenzione "};
    EXPECT_EQ(boxes.Show(question), Button::No);
    EXPECT_EQ(boxes.Show(warning), Button::Cancel);
    EXPECT_EQ(boxes.Show(question), Button::Yes);  // queue used up

    // The question shown twice must be listed twice: the record keeps repeats and order, and holds
    // the box answered by default beside those answered from the queue.
    EXPECT_EQ(boxes.Shown(), (std::vector<MessageBox>{question, warning, question}));
    EXPECT_EQ(boxes.PendingAnswers(), 0u);
}

struct DefaultCase {
    ButtonSet buttons;
    Button expected;
    const char* nome = "";
    // GoogleTest prints the parameter of a failing test through this operator; without it the
    // struct would show as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const DefaultCase& c) { return out << c.buttons; }
};

class DefaultAnswer : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultAnswer, IsTheFirstButtonOfTheSet)
{
    // Nothing is queued, so Show has to fall back on the box's default, and the box sets no
    // default button of its own.
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(boxes.Show({"?", GetParam().buttons}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ButtonSets, DefaultAnswer,
                         ::testing::Values(DefaultCase{ButtonSet::Ok, Button::Ok, "Ok"},
                                           DefaultCase{ButtonSet::OkCancel, Button::Ok, "OkCancel"},
                                           DefaultCase{ButtonSet::YesNo, Button::Yes, "YesNo"},
                                           DefaultCase{ButtonSet::YesNoCancel, Button::Yes, "YesNoCancel"}),
                         PerNome());

TEST(ScriptedMessageBoxes, ABoxWithADefaultButtonOfItsOwnGetsItWhenNoAnswerIsQueued)
{
    ScriptedMessageBoxes boxes;
    MessageBox conferma{"Vuoi continuare?", ButtonSet::OkCancel, Icon::Information, "ATTENZIONE"};
    // Ok is the first button of OkCancel and would be the fallback; naming Cancel here is what
    // makes the two outcomes distinguishable.
    conferma.defaultButton = Button::Cancel;
    EXPECT_EQ(DefaultButton(conferma), Button::Cancel);
    EXPECT_EQ(boxes.Show(conferma), Button::Cancel);
    // A queued answer goes before the default button: Ok comes back although the box still names
    // Cancel.
    boxes.Answer(Button::Ok);
    EXPECT_EQ(boxes.Show(conferma), Button::Ok);
}

struct OfferCase {
    ButtonSet buttons;
    Button answer;
    bool offered;
    const char* nome = "";
    friend std::ostream& operator<<(std::ostream& out, const OfferCase& c)
    {
        return out << c.buttons << " answered " << c.answer;
    }
};

class QueuedAnswer : public ::testing::TestWithParam<OfferCase> {};

// A script that answers with a button the box does not have is a broken test, not a user choice.
TEST_P(QueuedAnswer, MustBeOneOfTheButtonsShown)
{
    const OfferCase& c = GetParam();
    ScriptedMessageBoxes boxes;
    boxes.Answer(c.answer);
    if (c.offered)
        EXPECT_EQ(boxes.Show({"?", c.buttons}), c.answer);
    else
        EXPECT_THROW(boxes.Show({"?", c.buttons}), PlatformError);
    // The box is recorded before its answer is checked, so the count is 1 even when Show has
    // thrown.
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    ButtonSets, QueuedAnswer,
    ::testing::Values(OfferCase{ButtonSet::Ok, Button::Ok, true, "Ok_Ok"},
                      OfferCase{ButtonSet::Ok, Button::Cancel, false, "Ok_Cancel"},
                      OfferCase{ButtonSet::Ok, Button::Yes, false, "Ok_Yes"},
                      OfferCase{ButtonSet::OkCancel, Button::Cancel, true, "OkCancel_Cancel"},
                      OfferCase{ButtonSet::OkCancel, Button::No, false, "OkCancel_No"},
                      OfferCase{ButtonSet::YesNo, Button::No, true, "YesNo_No"},
                      OfferCase{ButtonSet::YesNo, Button::Cancel, false, "YesNo_Cancel"},
                      OfferCase{ButtonSet::YesNo, Button::Ok, false, "YesNo_Ok"},
                      OfferCase{ButtonSet::YesNoCancel, Button::Cancel, true, "YesNoCancel_Cancel"},
                      OfferCase{ButtonSet::YesNoCancel, Button::Ok, false, "YesNoCancel_Ok"}),
    PerNome());

TEST(ShowMessage, GoesToTheInstalledBoxesWithTheApplicationTitleByDefault)
{
    ScriptedPlatform fake;
    // One answer serves two boxes: the second offers Ok alone and gets it by default, so its
    // result is not checked.
    fake.messageBoxes.Answer(Button::No);

    EXPECT_EQ(ShowMessage("Vuoi far partire il disegno in formato DXF da Autocad?", ButtonSet::YesNo, Icon::Question),
              Button::No);
    ShowMessage("Nodo iniziale = Nodo finale - Riseleziona il secondo nodo", ButtonSet::Ok, Icon::Critical, "Errore");

    // A fatal assertion, because the lines below index into the list and would read past its end
    // if a box were missing.
    ASSERT_EQ(fake.messageBoxes.Shown().size(), 2u);
    EXPECT_EQ(fake.messageBoxes.Shown()[0].title, "Lapidara");
    EXPECT_EQ(fake.messageBoxes.Shown()[1],
              (MessageBox{"Nodo iniziale = Nodo finale - Riseleziona il secondo nodo", ButtonSet::Ok, Icon::Critical,
                          "Errore"}));
}

TEST(AskYesNo, AsksWithTheQuestionIconAndIsTrueOnlyForYes)
{
    ScriptedPlatform fake;
    // The answers are used in this order, so the same question is true the first time and false
    // the second.
    fake.messageBoxes.Answer(Button::Yes);
    fake.messageBoxes.Answer(Button::No);

    EXPECT_TRUE(AskYesNo("Vuoi cancellare i nodi selezionati"));
    EXPECT_FALSE(AskYesNo("Vuoi cancellare i nodi selezionati"));

    ASSERT_EQ(fake.messageBoxes.Shown().size(), 2u);
    EXPECT_EQ(fake.messageBoxes.Shown()[0],
              (MessageBox{"Vuoi cancellare i nodi selezionati", ButtonSet::YesNo, Icon::Question, "Lapidara"}));
}

TEST(TestoConElenco, OgniVoceSuUnaRigaDopoLIntroduzione)
{
    const std::string intro = "Materiali:";
    // The line break belongs to each item, not to the introduction: an empty list adds nothing. An
    // empty item still takes its line, which is why two breaks stand together in the last case.
    EXPECT_EQ(TestoConElenco(intro, {}), "Materiali:");
    EXPECT_EQ(TestoConElenco(intro, {"Muro A"}), "Materiali:\r\nMuro A");
    EXPECT_EQ(TestoConElenco(intro, {"Muro B", "", "Muro A"}), "Materiali:\r\nMuro B\r\n\r\nMuro A");
}

}  // namespace
}  // namespace platform
