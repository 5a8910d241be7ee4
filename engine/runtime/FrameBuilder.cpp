#include "runtime/FrameBuilder.h"

#include "fx/FXSystemComponent.h"
#include "paper2d/PaperSpriteComponent.h"
#include "paper2d/PaperTileLayer.h"
#include "paper2d/PaperTileMapComponent.h"
#include "paper2d/PaperTileSet.h"
#include "ui/ViewportWidgets.h"
#include "world/Actor.h"
#include "world/DebugStrings.h"
#include "world/PlayerController.h"
#include "world/TextRenderComponent.h"
#include "world/ViewProjection.h"
#include "world/World.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace
{
// A depth as an integer that sorts as the float does. Negative zero counts as zero, and a depth that is not
// a number gets a place of its own instead of breaking the sort.
uint32 DepthKey(float Depth)
{
    const auto Bits = std::bit_cast<uint32>(Depth + 0.f);
    return (Bits & 0x80000000u) != 0 ? ~Bits : Bits | 0x80000000u;
}

// Where a layer's tiles land on screen: tile (x, y) has its top-left corner at Origin + x Across + y Down.
struct FTileGrid
{
    FVector2D Origin;
    FVector2D Across;
    FVector2D Down;
};

// The widgets come after the scene, whether or not there is a view of it, and after the scene has named
// its textures.
void AddWidgets(UWorld* World, FFrameDescription& Frame)
{
    if (UViewportWidgets* Widgets = World != nullptr ? World->GetSubsystem<UViewportWidgets>() : nullptr)
    {
        Widgets->Paint(Frame);
    }
}
} // namespace

// The quads of the scene's primitives, appended in the order the scene is walked, each with its place in
// the drawing order.
class FFrameBuilder::FSceneQuads
{
public:
    FSceneQuads(const FViewProjection& InProjection, FFrameBuilder& Builder)
        : Projection(InProjection), Frame(Builder.Frame), QuadOrder(Builder.QuadOrder),
          TileLayers(Builder.TileLayers), TileColumns(Builder.TileColumns), TileRows(Builder.TileRows)
    {
        // A shake that rolls the camera turns the whole picture: how far shows in the screen direction of
        // the board plane's X axis.
        const FVector2D Across = Projection.WorldToScreen({1.f, 0.f, 0.f}) - Projection.WorldToScreen({});
        RollDegrees = std::atan2(Across.Y, Across.X) * (180.f / std::numbers::pi_v<float>);
        bRolled = std::abs(RollDegrees) > 1e-3f;
        const float Radians = -RollDegrees * (std::numbers::pi_v<float> / 180.f);
        RollCos = std::cos(Radians);
        RollSin = std::sin(Radians);
    }

    void AddPrimitive(const UPrimitiveComponent& Primitive, FPrimitiveKindCache::EKind Kind)
    {
        using EKind = FPrimitiveKindCache::EKind;
        switch (Kind)
        {
        case EKind::Sprite:
            AddSprite(static_cast<const UPaperSpriteComponent&>(Primitive));
            break;
        case EKind::TileMap:
            AddTileMap(static_cast<const UPaperTileMapComponent&>(Primitive));
            break;
        case EKind::Label:
            AddLabel(static_cast<const UTextRenderComponent&>(Primitive));
            break;
        case EKind::Particles:
            AddParticles(static_cast<const UFXSystemComponent&>(Primitive));
            break;
        case EKind::NotDrawn:
            break;
        }
    }

private:
    // The screen rectangle of a box in the board's plane: left and top from its minimum X and maximum Z.
    void Place(FDrawQuad& Quad, const FVector& Min, const FVector& Max) const
    {
        Quad.ScreenMin = Projection.WorldToScreen({Min.X, Min.Y, Max.Z});
        Quad.ScreenMax = Projection.WorldToScreen({Max.X, Max.Y, Min.Z});
        if (bRolled)
        {
            Turn(Quad, Projection.WorldToScreen((Min + Max) * 0.5f));
        }
    }

    // In a rolled view the corners projected above span a turned rectangle: the quad becomes the upright
    // rectangle of the same size about Centre, turned with the view.
    void Turn(FDrawQuad& Quad, const FVector2D& Centre) const
    {
        const FVector2D Diagonal = Quad.ScreenMax - Quad.ScreenMin;
        const FVector2D Half = FVector2D(Diagonal.X * RollCos - Diagonal.Y * RollSin,
                                         Diagonal.X * RollSin + Diagonal.Y * RollCos) *
                               0.5f;
        Quad.ScreenMin = Centre - Half;
        Quad.ScreenMax = Centre + Half;
        Quad.RotationDegrees += RollDegrees;
    }

    void AddParticles(const UFXSystemComponent& Component)
    {
        const UFXSystemAsset* System = Component.GetSimulation().GetSystem();
        if (System == nullptr)
        {
            return;
        }
        const FVector Origin = Component.GetComponentLocation();
        const FVector Scale = Component.GetComponentTransform().Scale3D;
        const float Depth = Origin.Y;
        const int32 Priority = Component.GetTranslucentSortPriority();
        // What the particles of one emitter share, found once per run of its particles: the emitter's
        // particles mostly follow one another.
        int32 EmitterIndex = INDEX_NONE;
        const FParticleEmitter* Emitter = nullptr;
        int32 Texture = INDEX_NONE;
        const FLinearColor* Parameter = nullptr;
        for (const FParticle& Particle : Component.GetSimulation().GetParticles())
        {
            if (Particle.Emitter != EmitterIndex)
            {
                EmitterIndex = Particle.Emitter;
                Emitter = &System->Emitters[static_cast<size_t>(EmitterIndex)];
                if (Emitter->Texture != nullptr)
                {
                    Texture = Frame.TextureIndex(Emitter->Texture->GetSourceFile());
                    Parameter = Emitter->ColorParameter.IsNone()
                                    ? nullptr
                                    : Component.GetColorParameters().Find(Emitter->ColorParameter);
                }
            }
            if (Emitter->Texture == nullptr)
            {
                continue;
            }
            const float Life = Particle.GetLifeFraction();
            const float Half = 0.5f * Particle.Size * (1.f + (Emitter->EndSizeScale - 1.f) * Life) * Scale.X;
            const FVector Centre(Origin.X + Particle.Position.X * Scale.X, Origin.Y,
                                 Origin.Z + Particle.Position.Y * Scale.Z);
            FDrawQuad& Quad = Add(Priority, Depth);
            Quad.Texture = Texture;
            Place(Quad, Centre - FVector(Half, 0.f, Half), Centre + FVector(Half, 0.f, Half));
            Quad.Tint = ParticleColor(*Emitter, Parameter, Life);
        }
    }

    // The emitter's colour at Life, times its colour parameter's value when the component sets one.
    static FLinearColor ParticleColor(const FParticleEmitter& Emitter, const FLinearColor* Parameter,
                                      float Life)
    {
        auto Mix = [Life](float Start, float End) { return Start + (End - Start) * Life; };
        FLinearColor Color(
            Mix(Emitter.StartColor.R, Emitter.EndColor.R), Mix(Emitter.StartColor.G, Emitter.EndColor.G),
            Mix(Emitter.StartColor.B, Emitter.EndColor.B), Mix(Emitter.StartColor.A, Emitter.EndColor.A));
        if (Parameter != nullptr)
        {
            Color = {Color.R * Parameter->R, Color.G * Parameter->G, Color.B * Parameter->B,
                     Color.A * Parameter->A};
        }
        return Color;
    }

    void AddSprite(const UPaperSpriteComponent& Sprite)
    {
        const UPaperSpriteComponent::FDrawing Drawing = Sprite.GetDrawing();
        if (Drawing.Texture == nullptr || !Drawing.Bounds.bIsValid)
        {
            return;
        }
        FDrawQuad& Quad = Add(Sprite.GetTranslucentSortPriority(), Sprite.GetComponentLocation().Y);
        Quad.Texture = Frame.TextureIndex(Drawing.Texture->GetSourceFile());
        Place(Quad, Drawing.Bounds.Min, Drawing.Bounds.Max);
        Quad.Tint = Drawing.Color;
    }

    // Texts are drawn after every quad, so a label is never covered by the pictures around it.
    void AddLabel(const UTextRenderComponent& Label)
    {
        if (Label.GetText().IsEmpty())
        {
            return;
        }
        Frame.AddText({{},
                       Projection.WorldToScreen(Label.GetComponentLocation()),
                       Label.GetWorldSize() * Projection.GetPixelsPerWorldUnit(),
                       Label.GetTextRenderColor(),
                       {0.5f, 0.5f}},
                      Label.GetText().ToString());
    }

    void AddTileMap(const UPaperTileMapComponent& Component)
    {
        const UPaperTileMap* Map = Component.GetTileMap();
        if (Map == nullptr)
        {
            return;
        }
        // Layers of one map are drawn in the editor's order, bottom layer first.
        const float Depth = Component.GetComponentLocation().Y;
        for (int32 LayerIndex = 0; LayerIndex < static_cast<int32>(Map->GetTileLayers().size()); ++LayerIndex)
        {
            const UPaperTileLayer& Layer = *Map->GetTileLayers()[LayerIndex];
            if (Layer.IsHiddenInGame())
            {
                continue;
            }
            // Placing and projecting are both affine, so a tile's screen corners follow from three
            // projected points: one projection per layer instead of two per tile.
            const FVector2D Origin =
                Projection.WorldToScreen(Component.GetTileCornerPosition(0, 0, LayerIndex, true));
            const FTileGrid Grid{
                Origin,
                Projection.WorldToScreen(Component.GetTileCornerPosition(1, 0, LayerIndex, true)) - Origin,
                Projection.WorldToScreen(Component.GetTileCornerPosition(0, 1, LayerIndex, true)) - Origin};
            bool bFresh = false;
            FTileLayerCache::FLayerQuads& Tiles = TileLayers.Find(Layer, bFresh);
            if (!bFresh)
            {
                for (int32 Y = 0; Y < Layer.GetLayerHeight(); ++Y)
                {
                    for (int32 X = 0; X < Layer.GetLayerWidth(); ++X)
                    {
                        AddTile(Layer, X, Y, Tiles);
                    }
                }
            }
            AddLayer(Tiles, Grid, Component.GetTranslucentSortPriority(), Depth + LayerIndex * 1e-3f);
        }
    }

    // A layer's tiles placed on screen at one place in the drawing order, each with its sheet's index in
    // this frame.
    void AddLayer(const FTileLayerCache::FLayerQuads& Tiles, const FTileGrid& Grid, int32 Priority,
                  float Depth)
    {
        const uint32 DepthBits = DepthKey(Depth);
        // Corner (x, y) is TileColumns[x] + TileRows[y]: the sums of Origin + x Across + y Down in their
        // order, so the very same floats, with each product made once per column or row, not twice per tile.
        TileColumns.clear();
        for (int32 X = 0; X <= Tiles.Extent.X; ++X)
        {
            TileColumns.push_back(Grid.Origin + Grid.Across * static_cast<float>(X));
        }
        TileRows.clear();
        for (int32 Y = 0; Y <= Tiles.Extent.Y; ++Y)
        {
            TileRows.push_back(Grid.Down * static_cast<float>(Y));
        }
        const size_t First = Frame.Quads.size();
        Frame.Quads.insert(Frame.Quads.end(), Tiles.Quads.begin(), Tiles.Quads.end());
        const std::filesystem::path* Sheet = nullptr;
        int32 Texture = INDEX_NONE;
        for (size_t Tile = 0; Tile < Tiles.Quads.size(); ++Tile)
        {
            if (Tiles.Sheets[Tile] != Sheet)
            {
                Sheet = Tiles.Sheets[Tile];
                Texture = Frame.TextureIndex(*Sheet);
            }
            FDrawQuad& Quad = Frame.Quads[First + Tile];
            const FIntPoint Cell = Tiles.Cells[Tile];
            Quad.Texture = Texture;
            Quad.ScreenMin = TileColumns[Cell.X] + TileRows[Cell.Y];
            Quad.ScreenMax = TileColumns[Cell.X + 1] + TileRows[Cell.Y + 1];
            if (bRolled)
            {
                Turn(Quad, (Quad.ScreenMin + Quad.ScreenMax) * 0.5f);
            }
            QuadOrder.push_back(FQuadOrder::Of(Priority, DepthBits, First + Tile));
        }
    }

    // What tile (X, Y) of Layer shows, when it shows anything.
    void AddTile(const UPaperTileLayer& Layer, int32 X, int32 Y, FTileLayerCache::FLayerQuads& Tiles)
    {
        const FPaperTileInfo Tile = Layer.GetCell(X, Y);
        FIntPoint Origin;
        if (!Tile.IsValid() || Tile.TileSet->GetTileSheetTexture() == nullptr ||
            !Tile.TileSet->GetTileOrigin(Tile.GetTileIndex(), Origin))
        {
            return;
        }
        Tiles.Cells.push_back({X, Y});
        Tiles.Extent = {std::max(Tiles.Extent.X, X + 1), std::max(Tiles.Extent.Y, Y + 1)};
        Tiles.Sheets.push_back(&Tile.TileSet->GetTileSheetTexture()->GetSourceFile());
        FDrawQuad& Quad = Tiles.Quads.emplace_back();
        Quad.Source = {Origin.X, Origin.Y, Tile.TileSet->GetTileSize().X, Tile.TileSet->GetTileSize().Y};
        // The editor's diagonal flip mirrors a tile across its main diagonal: a quarter turn clockwise
        // after a vertical flip, with the other two flips trading axes.
        const bool bHorizontal = Tile.HasFlag(PaperTileFlipHorizontal);
        const bool bVertical = Tile.HasFlag(PaperTileFlipVertical);
        if (Tile.HasFlag(PaperTileFlipDiagonal))
        {
            Quad.RotationDegrees = 90.f;
            Quad.bFlipHorizontal = bVertical;
            Quad.bFlipVertical = !bHorizontal;
        }
        else
        {
            Quad.bFlipHorizontal = bHorizontal;
            Quad.bFlipVertical = bVertical;
        }
        Quad.Tint.A = Layer.GetOpacity();
    }

    // A new quad with its place in the drawing order, for the caller to fill where it lies.
    FDrawQuad& Add(int32 Priority, float Depth)
    {
        QuadOrder.push_back(FQuadOrder::Of(Priority, DepthKey(Depth), Frame.Quads.size()));
        return Frame.Quads.emplace_back();
    }

    const FViewProjection& Projection;
    FFrameDescription& Frame;
    std::vector<FQuadOrder>& QuadOrder;
    FTileLayerCache& TileLayers;
    std::vector<FVector2D>& TileColumns;
    std::vector<FVector2D>& TileRows;
    // Clockwise on screen, with the cosine and sine of the turn that undoes it, which every quad of a
    // rolled view needs.
    float RollDegrees = 0.f;
    float RollCos = 1.f;
    float RollSin = 0.f;
    bool bRolled = false;
};

const FFrameDescription& FFrameBuilder::Build(UWorld* World, FIntPoint ViewportSize)
{
    Frame.Clear();
    QuadOrder.clear();
    Frame.ViewportSize = ViewportSize;
    Frame.ClearColor = {0.02f, 0.02f, 0.05f, 1.f};
    const APlayerController* Player = World != nullptr ? World->GetFirstPlayerController() : nullptr;
    const std::optional<FViewProjection> Projection =
        Player != nullptr ? Player->GetViewProjection() : std::nullopt;
    if (!Projection)
    {
        AddWidgets(World, Frame);
        return Frame;
    }
    FSceneQuads Scene(*Projection, *this);
    PrimitiveKinds.Clear();
    World->ForEachActor<AActor>(
        [&](AActor* Actor)
        {
            if (Actor->IsHidden())
            {
                return;
            }
            for (UActorComponent* Component : Actor->GetComponents())
            {
                // Every kind that draws is a primitive.
                const FPrimitiveKindCache::EKind Kind = PrimitiveKinds.Find(Component->GetClass());
                if (Kind == FPrimitiveKindCache::EKind::NotDrawn)
                {
                    continue;
                }
                const auto& Primitive = static_cast<const UPrimitiveComponent&>(*Component);
                if (!Primitive.IsPendingKill() && Primitive.IsVisible() && !Primitive.IsHiddenInGame())
                {
                    Scene.AddPrimitive(Primitive, Kind);
                }
            }
        });
    TileLayers.EndFrame();
    SortQuads();
    if (const UDebugStrings* Strings = World->GetSubsystem<UDebugStrings>())
    {
        for (const FDebugString& String : Strings->GetStrings())
        {
            Frame.AddText({{}, Projection->WorldToScreen(String.Location), 14.f, String.Color}, String.Text);
        }
    }
    AddWidgets(World, Frame);
    return Frame;
}

void FFrameBuilder::SortQuads()
{
    RunEnds.clear();
    for (size_t Index = 1; Index < QuadOrder.size(); ++Index)
    {
        if (QuadOrder[Index] < QuadOrder[Index - 1])
        {
            RunEnds.push_back(Index);
        }
    }
    if (RunEnds.empty())
    {
        return;
    }
    RunEnds.push_back(QuadOrder.size());
    // The quads of the first run that come before every later one are in their place already: mostly the
    // background and the tile map's layers, the bulk of the frame, which the walk meets first. Only what
    // follows them is merged and moved.
    const auto FirstBreak = QuadOrder.begin() + static_cast<std::ptrdiff_t>(RunEnds.front());
    const size_t Settled = static_cast<size_t>(
        std::upper_bound(QuadOrder.begin(), FirstBreak, *std::min_element(FirstBreak, QuadOrder.end())) -
        QuadOrder.begin());
    // The walk meets most quads in order: a primitive lifted to a higher priority than those walked around
    // it, and effects walked after what they cover, start the only other runs. Merging neighbouring runs
    // until one is left costs a pass per halving of the runs, where a full sort costs many.
    MergedOrder.resize(QuadOrder.size());
    // Both lists hold the settled entries, which no merge touches, whichever ends up as QuadOrder.
    std::copy(QuadOrder.begin(), QuadOrder.begin() + static_cast<std::ptrdiff_t>(Settled),
              MergedOrder.begin());
    while (RunEnds.size() > 1)
    {
        size_t Begin = Settled;
        size_t Merged = 0;
        for (size_t Run = 0; Run < RunEnds.size(); Run += 2)
        {
            const size_t Middle = RunEnds[Run];
            const size_t End = Run + 1 < RunEnds.size() ? RunEnds[Run + 1] : Middle;
            std::merge(QuadOrder.begin() + Begin, QuadOrder.begin() + Middle, QuadOrder.begin() + Middle,
                       QuadOrder.begin() + End, MergedOrder.begin() + Begin);
            RunEnds[Merged++] = End;
            Begin = End;
        }
        RunEnds.resize(Merged);
        QuadOrder.swap(MergedOrder);
    }
    SortedQuads.clear();
    for (size_t Entry = Settled; Entry < QuadOrder.size(); ++Entry)
    {
        SortedQuads.push_back(Frame.Quads[QuadOrder[Entry].Index]);
    }
    std::copy(SortedQuads.begin(), SortedQuads.end(),
              Frame.Quads.begin() + static_cast<std::ptrdiff_t>(Settled));
}
