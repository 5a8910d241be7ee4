#include "backend/FrameDescription.h"

#include <algorithm>

void FFrameDescription::Clear()
{
    // In the order the strings were made, so that the next frame takes each text's memory back for it.
    for (std::string& File : TextureFiles)
    {
        SpareFileNames.Keep(File);
    }
    for (FDrawText& Text : Texts)
    {
        SpareTexts.Keep(Text.Text);
    }
    for (FDrawElement& Element : Widgets)
    {
        if (auto* Text = std::get_if<FDrawText>(&Element))
        {
            SpareTexts.Keep(Text->Text);
        }
    }
    TextureFiles.clear();
    TextureSources.clear();
    Quads.clear();
    Texts.clear();
    Widgets.clear();
}

int32 FFrameDescription::TextureIndex(const std::filesystem::path& File)
{
    // The tiles of a layer mostly share one sheet, so the texture found last is tried first.
    if (LastTexture < TextureSources.size() && TextureSources[LastTexture] == &File)
    {
        return static_cast<int32>(LastTexture);
    }
    const auto Found = std::find(TextureSources.begin(), TextureSources.end(), &File);
    if (Found != TextureSources.end())
    {
        LastTexture = static_cast<size_t>(Found - TextureSources.begin());
        return static_cast<int32>(LastTexture);
    }
    // Files a caller named directly have no source and match none.
    TextureSources.resize(TextureFiles.size());
    TextureSources.push_back(&File);
    TextureFiles.push_back(SpareFileNames.Take(File.native()));
    LastTexture = TextureFiles.size() - 1;
    return static_cast<int32>(LastTexture);
}

const std::filesystem::path* FFrameDescription::GetTextureSource(int32 Index) const
{
    return Index >= 0 && static_cast<size_t>(Index) < TextureSources.size() ? TextureSources[Index] : nullptr;
}

void FFrameDescription::AddText(FDrawText Draw, std::string_view Text)
{
    Draw.Text = SpareTexts.Take(Text);
    Texts.push_back(std::move(Draw));
}

void FFrameDescription::AddWidgetText(const FDrawText& Draw, std::string_view Text)
{
    // Made in place: the screens' texts are most of the widgets' elements, and moving each whole text
    // into the list costs more than placing it there.
    std::get<FDrawText>(Widgets.emplace_back(std::in_place_type<FDrawText>, Draw)).Text =
        SpareTexts.Take(Text);
}
