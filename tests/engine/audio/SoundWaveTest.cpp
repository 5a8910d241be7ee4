/*
 * Checks how the headers of a sound file become the duration, sample rate and channel count of a
 * USoundWave, and how bad files are refused. The inputs are byte strings: WAV files from MakeWav,
 * some patched or cut at fixed offsets, and small Ogg streams put together by the two helpers
 * here. Load writes them to disk and goes through the asset manager, so a refusal shows as a null
 * object together with log text.
 */
#include "audio/SoundWave.h"
#include "assets/AssetManager.h"
#include "audio/AudioAssets.h"
#include "core/Log.h"
#include "support/SoundFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// One Ogg page holding Body, whose granule position says how many samples have been decoded by its end.
std::string OggPage(uint64_t Granule, const std::string& Body)
{
    std::string Page = "OggS";
    // These two zero bytes are the stream version and the page flags.
    Page.push_back('\0');
    Page.push_back('\0');
    // Ogg stores the granule position low byte first: 132300, which is 0x204CC, is written as CC
    // 04 02 and five zeros.
    for (int Index = 0; Index < 8; ++Index)
    {
        Page.push_back(static_cast<char>((Granule >> (8 * Index)) & 0xFFu));
    }
    // Serial number, page number and checksum, four bytes each, stay zero.
    Page.append(12, '\0');
    // The page has a single segment whose length is one byte. A length of 255 would mean that the
    // packet goes on, so Body must stay below 255 bytes.
    Page.push_back('\1');
    Page.push_back(static_cast<char>(Body.size()));
    return Page + Body;
}

std::string VorbisIdentification(uint8_t Channels, uint32_t Rate)
{
    std::string Header = "\1vorbis";
    Header.append(4, '\0');
    Header.push_back(static_cast<char>(Channels));
    for (int Index = 0; Index < 4; ++Index)
    {
        Header.push_back(static_cast<char>((Rate >> (8 * Index)) & 0xFFu));
    }
    // The fields so far take 7 + 4 + 1 + 4 = 16 bytes; 14 zeros fill the header up to the 30 bytes
    // of a Vorbis identification packet.
    Header.append(30 - Header.size(), '\0');
    return Header;
}

class SoundWaveTest : public testing::Test
{
protected:
    // Each file in a content folder of its own, whose manager keeps the asset alive for the test.
    UObject* Load(const std::string& Name, const std::string& Bytes)
    {
        Folders.push_back(std::make_unique<FTempFolder>());
        Folders.back()->Write("Sounds/" + Name, Bytes);
        Managers.push_back(std::make_unique<FAssetManager>(Folders.back()->Path()));
        RegisterAudioAssetLoaders(*Managers.back());
        // The asset path is the file name up to its first dot: SW_Mono.wav is loaded as
        // /Game/Sounds/SW_Mono.
        return Managers.back()->LoadObject("/Game/Sounds/" + Name.substr(0, Name.find('.')));
    }
    const std::filesystem::path& LastFolder() const { return Folders.back()->Path(); }

    std::vector<std::unique_ptr<FTempFolder>> Folders;
    std::vector<std::unique_ptr<FAssetManager>> Managers;
};

TEST_F(SoundWaveTest, ReadsFormatAndDurationFromTheHeaders)
{
    auto* Wav = Cast<USoundWave>(Load("SW_Mono.wav", MakeWav(0.5f, 22050)));
    ASSERT_NE(Wav, nullptr);
    EXPECT_FLOAT_EQ(Wav->GetDuration(), 0.5f);
    EXPECT_EQ(Wav->GetSampleRate(), 22050);
    EXPECT_EQ(Wav->GetNumChannels(), 1);
    EXPECT_EQ(Wav->GetFile(), LastFolder() / "Sounds/SW_Mono.wav");
    EXPECT_EQ(Wav->GetSoundWave(), Wav);

    // The last page's granule position over the rate gives the length: 132300 / 44100 = 3 s. Its
    // body is no real audio, so the result can't come from decoding.
    const std::string Ogg = OggPage(0, VorbisIdentification(2, 44100)) + OggPage(44100 * 3, "audio");
    auto* Vorbis = Cast<USoundWave>(Load("SW_Theme.ogg", Ogg));
    ASSERT_NE(Vorbis, nullptr);
    EXPECT_FLOAT_EQ(Vorbis->GetDuration(), 3.f);
    EXPECT_EQ(Vorbis->GetSampleRate(), 44100);
    EXPECT_EQ(Vorbis->GetNumChannels(), 2);
}

TEST_F(SoundWaveTest, RefusesDamagedOrUnsupportedFilesNamingTheFault)
{
    std::string TwentyFourBit = MakeWav(0.1f);
    // Offsets in the canonical WAV header: 34 holds the bits per sample, 22 the channel count, and
    // 26 the third byte of the sample rate, where 0x7F means more than 8 million Hz.
    TwentyFourBit[34] = 24;
    std::string NoChannels = MakeWav(0.1f);
    NoChannels[22] = 0;
    const std::string Wav = MakeWav(0.1f);
    const std::string Truncated = Wav.substr(0, Wav.size() - 10);
    // 36 bytes hold the RIFF header (12) and the format chunk (24), and end just before the data
    // chunk.
    const std::string FormatOnly = Wav.substr(0, 36);
    std::string HugeRate = MakeWav(0.1f);
    HugeRate[26] = 0x7F;

    // Valid WAV bytes under an .ogg name have to fail as Ogg, so the contents don't override the
    // extension. The cut Ogg string is given its length because it contains zero bytes.
    const struct
    {
        const char* File;
        std::string Bytes;
        const char* Fault;
    } Cases[] = {
        {"SW_Empty.wav", "", "is not a RIFF WAVE file"},
        {"SW_Text.wav", "hello, this is no sound", "is not a RIFF WAVE file"},
        {"SW_Deep.wav", TwentyFourBit, "has encoding 1 with 24 bits"},
        {"SW_Silent.wav", NoChannels, "has 0 channels"},
        {"SW_Fast.wav", HugeRate, "has a sample rate of"},
        {"SW_Short.wav", Truncated, "is truncated"},
        {"SW_NoData.wav", FormatOnly, "has no data chunk"},
        {"SW_Riff.ogg", Wav, "is not an Ogg file"},
        {"SW_Opus.ogg", OggPage(0, std::string(30, 'x')), "is not an Ogg Vorbis file"},
        {"SW_Cut.ogg", std::string("OggS\0\0", 6), "is not an Ogg file"},
    };
    for (const auto& Case : Cases)
    {
        // A fresh capture for each case keeps an earlier case's message from satisfying this one's
        // checks.
        FLogCapture Log;
        EXPECT_EQ(Load(Case.File, Case.Bytes), nullptr) << Case.File;
        EXPECT_TRUE(Log.Contains(Case.File)) << Log.Joined();
        EXPECT_TRUE(Log.Contains(Case.Fault)) << Case.File << ": " << Log.Joined();
    }
}
} // namespace
