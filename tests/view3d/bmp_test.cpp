// The BMP file of the view: clipping, row stride, header bytes, pixel order, safe rewriting.
#include "platform/scriptedplatform.h"
#include "textio/filefaults.h"
#include "textio/files.h"
#include "view3d/bmp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <unistd.h>

namespace {

using cadgl::RettangoloVista;

// Builds the value from the highest byte down, since the file stores the lowest first: 28 00 00 00
// in hex reads as 40. The cast to uint8_t keeps a char above 0x7F from being sign-extended and
// filling the upper bits.
uint32_t Leggi32(const std::string& s, std::size_t i)
{
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | static_cast<uint8_t>(s[i + k]);
    return v;
}

uint16_t Leggi16(const std::string& s, std::size_t i)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(s[i]) | static_cast<uint8_t>(s[i + 1]) << 8);
}

TEST(Bmp, TheRectangleIsOnePixelWiderThenCutAtTheViewport)
{
    // The third value grows by one and is then limited: 600 would become 601 and is cut back to
    // 600, while 100 becomes 101. The fourth value gains nothing and is only cut, 500 to 400.
    EXPECT_EQ(cadgl::RitagliaRettangolo(600, 400, {0, 0, 600, 400}), (RettangoloVista{0, 0, 600, 400}));
    EXPECT_EQ(cadgl::RitagliaRettangolo(600, 400, {0, 0, 100, 50}), (RettangoloVista{0, 0, 101, 50}));
    EXPECT_EQ(cadgl::RitagliaRettangolo(600, 400, {0, 0, 600, 500}), (RettangoloVista{0, 0, 600, 400}));
    // A negative left edge is passed on as it is; only the width changes, from 10 to 11.
    EXPECT_EQ(cadgl::RitagliaRettangolo(600, 400, {-5, 0, 10, 10}), (RettangoloVista{-5, 0, 11, 10}));
}

TEST(Bmp, RowsArePaddedToFourBytes)
{
    // Three bytes a pixel: 600 give 1800, already a multiple of four; 601 give 1803, rounded up to
    // 1804; one gives 3, rounded up to 4.
    EXPECT_EQ(cadgl::PassoRiga(600), 1800);
    EXPECT_EQ(cadgl::PassoRiga(601), 1804);
    EXPECT_EQ(cadgl::PassoRiga(1), 4);
}

TEST(Bmp, HeadersAsTheFormatLaysThemOut)
{
    // The size is 1800 * 400 = 720000 pixel bytes plus 58 bytes before them: 14 of file header, 40
    // of info header and 4 zero bytes. The offset stored at byte 10 has to name the same 58, or
    // readers would start the picture in the wrong place.
    const std::string f = cadgl::FileBmp(600, 400, std::vector<uint8_t>(1800 * 400, 0));
    ASSERT_EQ(f.size(), 720058u);
    EXPECT_EQ(f.substr(0, 2), "BM");
    EXPECT_EQ(Leggi32(f, 2), 720058u);
    EXPECT_EQ(Leggi32(f, 6), 0u);
    EXPECT_EQ(Leggi32(f, 10), 58u);
    EXPECT_EQ(Leggi32(f, 14), 40u);
    EXPECT_EQ(Leggi32(f, 18), 600u);
    EXPECT_EQ(Leggi32(f, 22), 400u);
    EXPECT_EQ(Leggi16(f, 26), 1);
    EXPECT_EQ(Leggi16(f, 28), 24);
    EXPECT_EQ(Leggi32(f, 30), 0u);
    EXPECT_EQ(Leggi32(f, 34), 720000u);
    EXPECT_EQ(Leggi32(f, 38), 2952u);
    EXPECT_EQ(Leggi32(f, 42), 2952u);
    EXPECT_EQ(Leggi32(f, 46), 0u);
    EXPECT_EQ(Leggi32(f, 50), 0u);
    EXPECT_EQ(Leggi32(f, 54), 0u);
}

TEST(Bmp, PixelsTurnToBlueGreenRedAndThePaddingStaysZero)
{
    // Two rows of one pixel: bottom red, top green; stride 4.
    const std::vector<uint8_t> righe = {255, 0, 0, 0, 0, 255, 0, 0};
    const std::string f = cadgl::FileBmp(1, 2, righe);
    ASSERT_EQ(f.size(), 58u + 8u);
    // The length 8 is needed because the text begins with a zero byte; without it the string would
    // end there and be empty. Red FF 00 00 turns into 00 00 FF, while green reads the same in both
    // orders.
    const std::string atteso("\x00\x00\xff\x00\x00\xff\x00\x00", 8);
    EXPECT_EQ(f.substr(58), atteso);
}

TEST(Bmp, ReplacesAnOldFileWholeAndReportsAFailedWrite)
{
    platform::ScriptedPlatform piattaforma;
    // The process number in the name keeps two runs at the same time out of each other's folder.
    const auto cartella = std::filesystem::temp_directory_path() / ("lapidara_bmp_test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    const auto file = cartella / "vista.bmp";
    // The old file is longer than the new one, 1000 bytes against 58 + 4 = 62, so a tail left
    // behind by overwriting in place would show in the comparison.
    textio::WriteFileAtomic(file, std::string(1000, 'x'));
    const std::string nuovo = cadgl::FileBmp(1, 1, {1, 2, 3, 0});
    EXPECT_TRUE(cadgl::ScriviBmp(file, nuovo));
    EXPECT_EQ(textio::ReadFileBytes(file), nuovo);

    // The folder "manca" is never created, so this write has to fail.
    const auto impossibile = cartella / "manca" / "vista.bmp";
    EXPECT_FALSE(cadgl::ScriviBmp(impossibile, nuovo));
    // Exactly one message: the successful write before it must not have shown any.
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text, "Impossibile scrivere il File " + impossibile.string());
    // A folder in the way of the picture: the folder stays as it was.
    EXPECT_FALSE(cadgl::ScriviBmp(cartella, nuovo));
    EXPECT_TRUE(std::filesystem::is_directory(cartella));
    std::filesystem::remove_all(cartella);
}

TEST(Bmp, AFailedWriteOrRenameLeavesTheOldPictureByteForByte)
{
    platform::ScriptedPlatform piattaforma;
    const auto cartella = std::filesystem::temp_directory_path() / ("lapidara_bmp_guasti_test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    const auto file = cartella / "vista.bmp";
    const std::string vecchio(1000, 'x');
    textio::WriteFileAtomic(file, vecchio);
    // The two faults strike at different moments, while the new content is written and when it is
    // to take the old file's name; the old bytes must survive both.
    for (const textio::FileOperation operazione : {textio::FileOperation::Write, textio::FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operazione));
        textio::FailFileOperation(operazione, 1);
        EXPECT_FALSE(cadgl::ScriviBmp(file, cadgl::FileBmp(1, 1, {1, 2, 3, 0})));
        // The injected fault is cleared before the file is read back, so that it cannot disturb
        // the checks or the next pass.
        textio::ResetFileFaults();
        EXPECT_EQ(textio::ReadFileBytes(file), vecchio);
        // The folder may hold only vista.bmp; a temporary file left over from the failed attempt
        // would be a second entry.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella), std::filesystem::directory_iterator()),
                  1);
        // Stops the test here if no message came, because back() on an empty list is undefined.
        ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
        EXPECT_EQ(piattaforma.messageBoxes.Shown().back().text, "Impossibile scrivere il File " + file.string());
    }
    std::filesystem::remove_all(cartella);
}

}  // namespace
