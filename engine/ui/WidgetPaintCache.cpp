#include "ui/WidgetPaintCache.h"

bool FWidgetPaintCache::Replay(const FWidgetGeometry& Allotted, FFrameDescription& Frame) const
{
    if (!bValid || !(Allotted == Geometry))
    {
        return false;
    }
    // A box's nine quads share one texture: it is looked up once for them.
    const std::filesystem::path* LastFile = nullptr;
    int32 LastTexture = INDEX_NONE;
    for (size_t Index = 0; Index < Count; ++Index)
    {
        const FKept& Entry = Kept[Index];
        if (const auto* Text = std::get_if<FDrawText>(&Entry.Element))
        {
            Frame.AddWidgetText(*Text, Entry.Text);
            continue;
        }
        FDrawQuad& Quad = std::get<FDrawQuad>(Frame.Widgets.emplace_back(Entry.Element));
        if (Entry.TextureFile != nullptr)
        {
            if (Entry.TextureFile != LastFile)
            {
                LastFile = Entry.TextureFile;
                LastTexture = Frame.TextureIndex(*LastFile);
            }
            Quad.Texture = LastTexture;
        }
    }
    return true;
}

void FWidgetPaintCache::Record(const FWidgetGeometry& Allotted, FFrameDescription& Frame, size_t Begin)
{
    bValid = false;
    Count = Frame.Widgets.size() - Begin;
    if (Kept.size() < Count)
    {
        Kept.resize(Count);
    }
    for (size_t Index = 0; Index < Count; ++Index)
    {
        FDrawElement& Drawn = Frame.Widgets[Begin + Index];
        FKept& Entry = Kept[Index];
        Entry.TextureFile = nullptr;
        if (auto* Text = std::get_if<FDrawText>(&Drawn))
        {
            Entry.Text.assign(Text->Text);
            // The frame's string is lent out while the rest of the text is copied, then taken back.
            std::string Lent;
            Lent.swap(Text->Text);
            Entry.Element = *Text;
            Text->Text.swap(Lent);
            continue;
        }
        const FDrawQuad& Quad = std::get<FDrawQuad>(Drawn);
        if (Quad.Texture != INDEX_NONE)
        {
            Entry.TextureFile = Frame.GetTextureSource(Quad.Texture);
            if (Entry.TextureFile == nullptr)
            {
                // A texture named without its file cannot be found again in another frame.
                return;
            }
        }
        Entry.Element = Quad;
    }
    Geometry = Allotted;
    bValid = true;
}
