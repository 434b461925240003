// The scripted pointer, status bar and progress display keep what a user would have seen.
#include "platform/platformerror.h"
#include "platform/scriptedfeedback.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Kind = ProgressEvent::Kind;

TEST(ScriptedMousePointer, KeepsTheLastPointerAndTheOrderOfChanges)
{
    ScriptedMousePointer pointer;
    EXPECT_EQ(pointer.Current(), Pointer::Default);
    pointer.Set(Pointer::Hourglass);
    pointer.Set(Pointer::Arrow);
    EXPECT_EQ(pointer.Current(), Pointer::Arrow);
    // The initial Default pointer is not a change, so the history does not list it.
    EXPECT_EQ(pointer.History(), (std::vector<Pointer>{Pointer::Hourglass, Pointer::Arrow}));
}

TEST(ScriptedStatusBar, PanelsKeepTheirLastTextAndUnwrittenOnesHaveNone)
{
    ScriptedStatusBar bar;
    bar.SetText(6, "Calcolo FEM non eseguito");
    bar.SetText(1, "Quota n°2 (300 cm)");
    bar.SetText(6, "Calcolo Non Eseguito");
    EXPECT_EQ(bar.Text(6), "Calcolo Non Eseguito");
    EXPECT_EQ(bar.Text(1), "Quota n°2 (300 cm)");
    // Writing panel 6 does not fill the lower ones: a panel never written gives nullopt, not an
    // empty text.
    EXPECT_EQ(bar.Text(4), std::nullopt);
}

TEST(ScriptedStatusBar, PanelsAreNumberedFromOne)
{
    ScriptedStatusBar bar;
    EXPECT_THROW(bar.SetText(0, "x"), PlatformError);
    // Only writing to panel 0 throws; reading it just finds no text.
    EXPECT_EQ(bar.Text(0), std::nullopt);
}

TEST(ScriptedProgress, RecordsTheRunInOrderAndItsFinalState)
{
    ScriptedProgress progress;
    progress.SetCaption("Stampa Relazione di Calcolo");
    progress.Start(3);
    progress.SetStepLabel("Modello Statico");
    progress.SetValue(1);
    progress.SetStepLabel("Verifica Statica");
    progress.SetValue(3);

    // Caption and label events carry a text and the number 0, start and value events a number and
    // an empty text.
    const std::vector<ProgressEvent> expected{
        {Kind::Caption, 0, "Stampa Relazione di Calcolo"},
        {Kind::Start, 3, ""},
        {Kind::StepLabel, 0, "Modello Statico"},
        {Kind::Value, 1, ""},
        {Kind::StepLabel, 0, "Verifica Statica"},
        {Kind::Value, 3, ""},
    };
    EXPECT_EQ(progress.Events(), expected);
    EXPECT_EQ(progress.Maximum(), 3);
    EXPECT_EQ(progress.Value(), 3);
    EXPECT_EQ(progress.StepLabel(), "Verifica Statica");
    EXPECT_EQ(progress.Caption(), "Stampa Relazione di Calcolo");
}

TEST(ScriptedProgress, StartingAgainResetsTheValue)
{
    ScriptedProgress progress;
    progress.Start(10);
    progress.SetValue(10);
    progress.Start(1);
    EXPECT_EQ(progress.Value(), 0);
    // The new maximum of 1 replaces the old 10, so a value of 2 that the first run would have
    // taken is refused.
    EXPECT_THROW(progress.SetValue(2), PlatformError);
}

// A wrong maximum in a run shows up as a value the bar would refuse.
TEST(ScriptedProgress, RefusesValuesOutsideTheRange)
{
    ScriptedProgress progress;
    EXPECT_THROW(progress.SetValue(0), PlatformError);  // not started
    EXPECT_THROW(progress.Start(-1), PlatformError);
    progress.Start(7);
    EXPECT_THROW(progress.SetValue(8), PlatformError);
    EXPECT_THROW(progress.SetValue(-1), PlatformError);
    EXPECT_EQ(progress.Value(), 0);
    // Refused calls leave no trace: neither the failed Start nor the failed values are in the
    // record, and the value stays 0.
    EXPECT_EQ(progress.Events(), (std::vector<ProgressEvent>{{Kind::Start, 7, ""}}));
}

}  // namespace
}  // namespace platform
