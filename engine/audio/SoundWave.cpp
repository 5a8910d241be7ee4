/*
 * Makes wave objects from sound files, copying the parsed header values into them.
 */
#include "audio/SoundWave.h"

#include "assets/AssetManager.h"
#include "audio/SoundFileInfo.h"

IMPLEMENT_CLASS(USoundWave, "/Script/Engine.SoundWave")
void USoundWave::DescribeClass(TClassBuilder<USoundWave>&) {}

USoundWave* USoundWave::Load(const std::filesystem::path& File, std::string& Error)
{
    FSoundFileInfo Info;
    std::string Fault;
    // Checked before the object is made, so a bad file leaves no half-filled wave behind.
    if (!ReadSoundFileInfo(File, Info, Fault))
    {
        const FAssetManager* Assets = FAssetManager::Get();
        Error = Format("{} {}", Assets != nullptr ? Assets->DescribeFile(File) : File.string(), Fault);
        return nullptr;
    }
    // Named after the file without folder or extension: music/theme.ogg becomes theme.
    auto* Wave = NewObject<USoundWave>(nullptr, nullptr, FName(File.stem().string()));
    Wave->File = File;
    Wave->Duration = Info.Duration;
    Wave->SampleRate = Info.SampleRate;
    Wave->NumChannels = Info.NumChannels;
    return Wave;
}
